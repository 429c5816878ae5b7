// The zip repair step and the writing of each item by its state.
#include "formatos/zip/reparo.hpp"

#include <algorithm>

#include "formatos/motores.hpp"
#include "formatos/nomes.hpp"
#include "formatos/vista.hpp"
#include "formatos/zip/escritor.hpp"
#include "formatos/zip/leitura.hpp"
#include "formatos/zip/verificacao.hpp"
#include "nucleo/idioma.hpp"
#include "nucleo/utf8.hpp"

namespace tessel::formatos::zip {
namespace {

using nucleo::ErroES;
using nucleo::traduzir;

constexpr std::uint16_t FLAGS_RECOMPRIMIDO = 0x0806;  // deflate options and the UTF-8 name bit
constexpr std::uint16_t FLAG_SO_UTF8 = FLAG_UTF8;
constexpr std::uint64_t RESERVA_DESCOMPRIMIDO = 0xF0000000;
constexpr std::uint64_t RESERVA_COMPRIMIDO = 0x70000000;
// A "mimetype" larger than this is no media type: it is written like any other item.
constexpr std::uint64_t LIMITE_MIMETYPE = 64 * 1024;

void diario_reparo(Diario& diario, Nivel nivel, std::string mensagem) {
  registrar(diario, nivel, ETAPA_REPARO, std::move(mensagem));
}

// A damaged item written back with what could be decoded of it.
void anotar_salvo(Diario& diario, const ItemZip& item) {
  diario_reparo(diario, Nivel::aviso,
                traduzir("zip-item-salvo", {{"nome", item.nome},
                                            {"tamanho", formatar_tamanho(item.salvo)},
                                            {"obs", item.observacao}}));
}

ModeloEntrada modelo(const ItemZip& item, std::uint16_t flags) {
  return ModeloEntrada{item.nome_bruto, item.extra,    item.atributos_externos, flags,
                       item.hora_dos,   item.data_dos, item.versao_criador};
}

// Compressed anew from memory (ready bytes); their sizes never need a zip64 field.
std::expected<void, ErroES> gravar_pronto(EscritorZip& escritor, const ItemZip& item) {
  const ModeloEntrada m = modelo(item, item.flags & FLAGS_RECOMPRIMIDO);
  auto posicao = escritor.cabecalho_local(m, 8, 0, 0, 0, false);
  if (!posicao) return std::unexpected(posicao.error());
  EscritaDeflate deflate(escritor);
  if (auto r = deflate.escrever(*item.pronto); !r) return r;
  auto comprimidos = deflate.terminar();
  if (!comprimidos) return std::unexpected(comprimidos.error());
  if (deflate.descomprimidos() > LIMITE_32 || *comprimidos > LIMITE_32)
    return std::unexpected(ErroES{0, ERRO_4GB});
  if (auto r = escritor.corrigir_cabecalho(*posicao, item.nome_bruto.size(), deflate.crc(),
                                           *comprimidos, deflate.descomprimidos(), false);
      !r) {
    return r;
  }
  escritor.registro_central(m, 8, deflate.crc(), *comprimidos, deflate.descomprimidos(), *posicao);
  return {};
}

// Decoded from the original and compressed anew; the CRC and sizes are those of the bytes
// actually decoded, so the entry agrees with its data even when the decoding stopped early.
std::expected<void, ErroES> gravar_recomprimido(EscritorZip& escritor, Bytes dados,
                                                const ItemZip& item) {
  const bool reserva = item.salvo >= RESERVA_DESCOMPRIMIDO || item.comprimido >= RESERVA_COMPRIMIDO;
  const ModeloEntrada m = modelo(item, item.flags & FLAGS_RECOMPRIMIDO);
  auto posicao = escritor.cabecalho_local(m, 8, 0, 0, 0, reserva);
  if (!posicao) return std::unexpected(posicao.error());
  EscritaDeflate deflate(escritor);
  auto leitura =
      ler_item_deflate(dados, item.metodo, item.inicio_dados, item.fim_dados, item.dados_completos,
                       [&](std::span<const std::uint8_t> b) { return deflate.escrever(b); });
  if (!leitura) return std::unexpected(leitura.error());
  auto comprimidos = deflate.terminar();
  if (!comprimidos) return std::unexpected(comprimidos.error());
  if (!reserva && (deflate.descomprimidos() > LIMITE_32 || *comprimidos > LIMITE_32)) {
    return std::unexpected(ErroES{0, ERRO_4GB});
  }
  if (auto r = escritor.corrigir_cabecalho(*posicao, item.nome_bruto.size(), deflate.crc(),
                                           *comprimidos, deflate.descomprimidos(), reserva);
      !r) {
    return r;
  }
  escritor.registro_central(m, 8, deflate.crc(), *comprimidos, deflate.descomprimidos(), *posicao);
  return {};
}

// The item's compressed bytes copied as they are. An entry that keeps bit 3 (an encrypted one,
// whose password check may rest on it) gets its data descriptor after the data.
std::expected<void, ErroES> gravar_copia(EscritorZip& escritor, Bytes dados, const ItemZip& item,
                                         std::uint16_t flags, std::uint64_t descomprimido) {
  const ModeloEntrada m = modelo(item, flags);
  const bool zip64 = item.comprimido > LIMITE_32 || descomprimido > LIMITE_32;
  auto posicao =
      escritor.cabecalho_local(m, item.metodo, item.crc, item.comprimido, descomprimido, zip64);
  if (!posicao) return std::unexpected(posicao.error());
  if (auto r = escritor.escrever_dados(dados.subspan(item.inicio_dados, item.comprimido)); !r)
    return r;
  if ((flags & FLAG_DESCRITOR) != 0) {
    if (auto r = escritor.descritor(item.crc, item.comprimido, descomprimido, zip64); !r) return r;
  }
  escritor.registro_central(m, item.metodo, item.crc, item.comprimido, descomprimido, *posicao);
  return {};
}

// "mimetype" goes stored, with no extra field: OpenDocument and EPUB readers look for its text
// at a fixed offset of the file.
std::optional<std::expected<void, ErroES>> gravar_mimetype(EscritorZip& escritor, Bytes dados,
                                                           const ItemZip& item) {
  if (item.pronto || item.salvo > LIMITE_MIMETYPE) return std::nullopt;
  if (item.estado != EstadoParte::Integro && item.estado != EstadoParte::ComErros &&
      item.estado != EstadoParte::Parcial) {
    return std::nullopt;
  }
  auto m = ler_item_memoria(dados, item.metodo, item.inicio_dados, item.fim_dados,
                            item.dados_completos, LIMITE_MIMETYPE);
  if (!m) return std::nullopt;
  ModeloEntrada modelo_mimetype = modelo(item, item.flags & FLAG_SO_UTF8);
  modelo_mimetype.extra = {};
  return escritor.gravar_item_zip(modelo_mimetype, m->leitura.crc, m->bytes);
}

std::expected<void, ErroES> gravar_item(EscritorZip& escritor, Bytes dados, const ItemZip& item,
                                        Diario& diario) {
  if (item.estado == EstadoParte::Perdido) {
    diario_reparo(diario, Nivel::aviso,
                  traduzir("zip-item-perdido", {{"nome", item.nome}, {"motivo", item.observacao}}));
    return {};
  }
  if (item.pronto) {
    if (item.estado == EstadoParte::Gerado && item.metodo == 0) {
      // A rebuilt part that must stay stored ("mimetype").
      ModeloEntrada m = modelo(item, item.flags & FLAG_SO_UTF8);
      m.extra = {};
      if (auto r = escritor.gravar_item_zip(m, somar_crc(0, *item.pronto), *item.pronto); !r)
        return r;
    } else if (auto r = gravar_pronto(escritor, item); !r) {
      return r;
    }
    const std::string detalhe =
        item.estado == EstadoParte::Gerado ? traduzir("estado-refeito") : item.observacao;
    diario_reparo(diario, Nivel::ok,
                  traduzir("zip-item-nota", {{"nome", item.nome}, {"obs", detalhe}}));
    return {};
  }
  if (item.nome == "mimetype") {
    if (auto r = gravar_mimetype(escritor, dados, item)) {
      if (*r && item.estado != EstadoParte::Integro) anotar_salvo(diario, item);
      return *r;
    }
  }
  switch (item.estado) {
    case EstadoParte::Integro: {
      if (item.salvo == 0) {
        // Nothing decoded: an empty stored entry, whatever bytes the original held.
        ModeloEntrada m = modelo(item, item.flags & FLAG_SO_UTF8);
        return escritor.gravar_item_zip(m, 0, {});
      }
      return gravar_copia(escritor, dados, item, item.flags & ~FLAG_DESCRITOR, item.salvo);
    }
    case EstadoParte::ComErros:
    case EstadoParte::Parcial: {
      if (auto r = gravar_recomprimido(escritor, dados, item); !r) return r;
      anotar_salvo(diario, item);
      return {};
    }
    case EstadoParte::NaoConferido: {
      if (auto r =
              gravar_copia(escritor, dados, item, item.flags, item.tamanho_esperado.value_or(0));
          !r)
        return r;
      diario_reparo(diario, Nivel::aviso,
                    traduzir("zip-item-nota", {{"nome", item.nome}, {"obs", item.observacao}}));
      return {};
    }
    case EstadoParte::Gerado:
    case EstadoParte::Perdido: return {};
  }
  return {};
}

}  // namespace

std::vector<const ItemZip*> ordenar_para_gravar(const std::vector<ItemZip>& itens) {
  std::vector<const ItemZip*> ordem;
  ordem.reserve(itens.size());
  for (const auto& i : itens) ordem.push_back(&i);
  auto chave = [](const ItemZip* i) {
    return i->nome == "mimetype" ? 0 : i->nome == "[Content_Types].xml" ? 1 : 2;
  };
  std::stable_sort(ordem.begin(), ordem.end(),
                   [&](const ItemZip* a, const ItemZip* b) { return chave(a) < chave(b); });
  return ordem;
}

std::expected<std::filesystem::path, ErroES> gravar_pacote(Bytes dados, const DiagnosticoZip& diag,
                                                           const std::filesystem::path& destino,
                                                           Diario& diario) {
  auto escritor = EscritorZip::criar(destino);
  if (!escritor) return std::unexpected(escritor.error());
  const std::uint64_t orcamento = orcamento_gravados(dados.size());
  for (const ItemZip* item : ordenar_para_gravar(diag.itens)) {
    if (auto r = gravar_item(*escritor, dados, *item, diario); !r)
      return std::unexpected(r.error());
    // The copy outgrows anything the original's data can honestly give: stop, and the writer
    // removes what it wrote.
    if (escritor->deslocamento() > orcamento)
      return std::unexpected(ErroES{0, traduzir("zip-bomba")});
  }
  if (auto r = escritor->finalizar(); !r) return std::unexpected(r.error());
  return escritor->destino();
}

namespace {

// "Relatório.DOCX" gives "Relatório" and "DOCX"; "dados" gives "dados" and "zip"; ".config"
// keeps its whole name.
std::pair<std::string, std::string> nome_e_extensao(const std::filesystem::path& original) {
  if (original.filename().empty()) return {nucleo::traduzir("arquivo"), "zip"};
  const std::string nome = nucleo::texto_caminho(original.filename());
  const std::size_t ponto = nome.rfind('.');
  if (ponto == std::string::npos || ponto == 0) return {nome, "zip"};
  return {nome.substr(0, ponto), nome.substr(ponto + 1)};
}

std::string minusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return s;
}

}  // namespace

std::expected<ResultadoZip, nucleo::ErroES> reparar_zip(const std::filesystem::path& caminho,
                                                        const std::filesystem::path& pasta,
                                                        Diario& diario,
                                                        const AcompanhamentoPasso& acompanhamento) {
  using nucleo::traduzir;
  auto vista = abrir_mapeado(caminho);
  if (!vista) return std::unexpected(nucleo::ErroES{0, vista.error().texto()});
  const auto [stem, extensao] = nome_e_extensao(caminho);
  DiagnosticoZip diag;
  while (true) {
    diag = motor_zip(vista->bytes(), diario, minusculas(extensao), acompanhamento.trabalhadores);
    if (!acompanhamento.antes_de_gravar) break;
    auto de_novo = acompanhamento.antes_de_gravar();
    if (!de_novo) return std::unexpected(std::move(de_novo.error()));
    if (!*de_novo) break;
  }
  if (diag.estourou) return std::unexpected(nucleo::ErroES{0, traduzir("zip-bomba")});
  if (diag.veredito == Veredito::Irrecuperavel) return std::unexpected(erro_nada_aproveitavel());
  if (auto r = criar_pasta(pasta); !r) return std::unexpected(r.error());

  const NomeLivre nome = caminho_saida(pasta, stem, traduzir("sufixo-reparado"), extensao);
  const std::filesystem::path& escolhido = nome.caminho;
  if (nome.encurtado) anotar_nome_encurtado(diario, ETAPA_REPARO, escolhido);
  registrar(diario, Nivel::info, ETAPA_REPARO,
            traduzir("zip-gravando", {{"caminho", nucleo::texto_caminho(escolhido)}}));
  // Another repair may have taken the name meanwhile: the package then has the next one.
  auto gravado = gravar_pacote(vista->bytes(), diag, escolhido, diario);
  if (!gravado) {
    // A write from a mapped page past a new end of the original fails with "Bad address": the
    // cut original is what the user must hear of.
    if (auto intacta = vista->conferir(); !intacta)
      return std::unexpected(nucleo::ErroES{0, intacta.error().texto()});
    return std::unexpected(gravado.error());
  }
  const std::filesystem::path& saida = *gravado;

  // Another program cut the original while it was read: the engine saw zeros there, so what was
  // written is no repair of it. The file was published by this step a moment ago: ours to remove.
  if (auto intacta = vista->conferir(); !intacta) {
    std::error_code ignorado;
    std::filesystem::remove(saida, ignorado);
    return std::unexpected(nucleo::ErroES{0, intacta.error().texto()});
  }
  if (acompanhamento.leitura_concluida) acompanhamento.leitura_concluida();
  Validacao validacao = validar_zip(saida, diario, acompanhamento.trabalhadores);
  return ResultadoZip{saida, std::move(diag), std::move(validacao)};
}

}  // namespace tessel::formatos::zip
