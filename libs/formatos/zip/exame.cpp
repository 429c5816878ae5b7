// Examination of one item: where its data lies, whether it reads, and the state it gets.
#include <algorithm>

#include "formatos/zip/item.hpp"
#include "formatos/zip/leitura.hpp"
#include "formatos/zip/nome_entrada.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
using nucleo::traduzir;

std::string_view nome_do_metodo(std::uint16_t metodo) {
  switch (metodo) {
    case 0: return "store";
    case 8: return "deflate";
    case 9: return "deflate64";
    case 12: return "bzip2";
    case 14: return "lzma";
    case 93: return "zstd";
    case 95: return "xz";
    case 99: return "AES";
    default: return "?";
  }
}

std::optional<DescritorDados> buscar_descritor(Bytes dados, std::uint64_t inicio) {
  static constexpr auto ASSINATURA = bytes_assinatura(ASSINATURA_DESCRITOR);
  std::uint64_t desde = inicio;
  while (auto p = buscar(dados, ASSINATURA.span(), desde)) {
    const std::uint64_t distancia = *p - inicio;
    const auto crc = ler_le32(dados, *p + 4);
    if (ler_le32(dados, *p + 8) == distancia) {
      return DescritorDados{*p, *crc, distancia, ler_le32(dados, *p + 12)};
    }
    if (ler_le64(dados, *p + 8) == distancia) {
      return DescritorDados{*p, *crc, distancia, ler_le64(dados, *p + 16)};
    }
    desde = *p + 1;
  }
  return std::nullopt;
}

namespace {

// The extra field without its zip64 blocks (the writer makes its own); the walk stops at the
// first block that does not fit.
std::vector<std::uint8_t> extra_sem_zip64(Bytes extra) {
  std::vector<std::uint8_t> saida;
  LeitorBytes leitor(extra);
  while (true) {
    const std::uint64_t pos = leitor.posicao();
    const auto id = leitor.le16();
    const auto tamanho = leitor.le16();
    if (!id || !tamanho || !leitor.pular(*tamanho)) break;
    const Bytes bloco = extra.subspan(pos, leitor.posicao() - pos);
    if (*id != ID_ZIP64) saida.insert(saida.end(), bloco.begin(), bloco.end());
  }
  return saida;
}

// The fields an item takes from its central entry when it has one, else from its header. A
// central method this engine does not know, beside a known one in the header, is taken for damage
// to the central entry: the header's is used.
struct Fontes {
  std::uint16_t flags, metodo;
  std::uint64_t comprimido, descomprimido;
  std::uint32_t crc, atributos_externos;
  std::uint16_t versao_criador;
  bool metodo_do_cabecalho = false;
};

Fontes fontes(const CabecalhoLocal& cabecalho, const EntradaCentral* central) {
  if (central == nullptr) {
    return Fontes{cabecalho.flags,
                  cabecalho.metodo,
                  cabecalho.comprimido,
                  cabecalho.descomprimido,
                  cabecalho.crc,
                  0,
                  20};
  }
  Fontes f{central->flags,         central->metodo, central->comprimido,
           central->descomprimido, central->crc,    central->atributos_externos,
           central->versao_criador};
  if (nome_do_metodo(central->metodo) == "?" && nome_do_metodo(cabecalho.metodo) != "?") {
    f.metodo = cabecalho.metodo;
    f.metodo_do_cabecalho = true;
  }
  return f;
}

// Where an item's data lies: its end, whether all of it is in the file, and how far the search
// for that end had to read.
struct Faixa {
  std::uint64_t fim = 0;
  bool completa = false;
  // False when no header gave the compressed size (the end was searched or left to the decoder).
  bool tamanho_conhecido = true;
  std::optional<std::uint64_t> tamanho_esperado;
  std::uint64_t fim_examinado = 0;
  std::optional<DescritorDados> descritor;  // the one that told the end, when one did
};

Faixa localizar_dados(Bytes dados, const CabecalhoLocal& cabecalho, const EntradaCentral* central,
                      const Fontes& f) {
  const std::uint64_t L = dados.size();
  const std::uint64_t inicio = cabecalho.inicio_dados;
  const bool senha = (f.flags & FLAG_SENHA) != 0;
  Faixa faixa;
  faixa.fim_examinado = std::min(inicio, L);
  auto faixa_conhecida = [&] {
    faixa.fim = somar(inicio, f.comprimido).value_or(UINT64_MAX);
    faixa.completa = faixa.fim <= L;
  };
  if ((f.flags & FLAG_DESCRITOR) == 0) {
    faixa.tamanho_esperado = f.descomprimido;
    faixa_conhecida();
    return faixa;
  }
  if (central != nullptr) {
    faixa.tamanho_esperado = f.descomprimido;
  } else if (cabecalho.descomprimido != 0) {
    faixa.tamanho_esperado = cabecalho.descomprimido;
  }
  if (central != nullptr || cabecalho.comprimido != 0) {
    faixa_conhecida();
    return faixa;
  }
  faixa.tamanho_conhecido = false;
  faixa.fim = L;
  if (f.metodo == 8 && !senha) {
    // A deflate stream finds its own end.
    faixa.completa = true;
  } else if (L < inicio) {
    faixa.completa = false;
  } else {
    // Stored, encrypted or of a method that is not decoded here: only the descriptor after the
    // data tells where it ends. Without one the item cannot be told from what follows it, and
    // taking the rest of the file would swallow every item behind it.
    faixa.descritor = buscar_descritor(dados, inicio);
    if (faixa.descritor) {
      faixa.fim = faixa.descritor->posicao;
      faixa.completa = true;
      faixa.fim_examinado = faixa.descritor->posicao;
      if (!faixa.tamanho_esperado && faixa.descritor->descomprimido)
        faixa.tamanho_esperado = faixa.descritor->descomprimido;
    } else {
      faixa.completa = false;
      faixa.fim_examinado = L;
    }
  }
  return faixa;
}

// The CRC-32 the item's data should have: the central entry's, the header's, or, when the header
// defers it to a data descriptor, the one found right after the data read (`fim_lido`).
std::optional<std::uint32_t> crc_esperado(Bytes dados, const CabecalhoLocal& cabecalho,
                                          const EntradaCentral* central, std::uint16_t flags,
                                          std::uint64_t fim_lido) {
  if (central != nullptr) return central->crc;
  if ((flags & FLAG_DESCRITOR) == 0) return cabecalho.crc;
  const auto primeiro = ler_le32(dados, fim_lido);
  if (primeiro == ASSINATURA_DESCRITOR) return ler_le32(dados, fim_lido + 4);
  return primeiro;  // a descriptor written without its signature
}

}  // namespace

std::uint64_t fim_previsto(Bytes dados, const CabecalhoLocal& cabecalho,
                           const EntradaCentral* central) {
  const Faixa faixa = localizar_dados(dados, cabecalho, central, fontes(cabecalho, central));
  if (faixa.completa && (faixa.tamanho_conhecido || faixa.descritor)) return faixa.fim;
  return cabecalho.inicio_dados;
}

void dar_nome(ItemZip& item, std::span<const std::uint8_t> nome_bruto, std::uint16_t flags) {
  item.flags = static_cast<std::uint16_t>((item.flags & ~FLAG_UTF8) | (flags & FLAG_UTF8));
  if ((item.flags & FLAG_UTF8) != 0 && !utf8_valido(nome_bruto)) {
    item.flags &= static_cast<std::uint16_t>(~FLAG_UTF8);
    item.divergente = true;
  }
  item.nome = decodificar_nome(nome_bruto, item.flags);
  item.nome_bruto.assign(nome_bruto.begin(), nome_bruto.end());
}

ItemZip examinar_item(Bytes dados, const CabecalhoLocal& cabecalho, const EntradaCentral* central,
                      std::string_view origem) {
  const std::uint64_t L = dados.size();
  const Fontes f = fontes(cabecalho, central);

  ItemZip item;
  item.flags = f.flags;
  dar_nome(item, cabecalho.nome_bruto, f.flags);
  item.divergente = item.divergente || f.metodo_do_cabecalho;
  item.extra = extra_sem_zip64(cabecalho.extra);
  item.inicio_dados = cabecalho.inicio_dados;
  item.atributos_externos = f.atributos_externos;
  item.metodo = f.metodo;
  item.hora_dos = cabecalho.hora_dos;
  item.data_dos = cabecalho.data_dos;
  item.versao_criador = f.versao_criador;
  item.nome_metodo = nome_do_metodo(f.metodo);
  item.origem = origem;

  const std::uint64_t inicio = cabecalho.inicio_dados;
  const bool senha = (f.flags & FLAG_SENHA) != 0;
  const bool decodificavel = !senha && (f.metodo == 0 || f.metodo == 8);

  const Faixa faixa = localizar_dados(dados, cabecalho, central, f);
  item.fim_dados = faixa.fim;
  item.dados_completos = faixa.completa;
  item.tamanho_esperado = faixa.tamanho_esperado;
  item.fim_examinado = faixa.fim_examinado;

  // Data gone.
  if (inicio >= L && !(f.comprimido == 0 && faixa.tamanho_conhecido)) {
    item.observacao = traduzir("zip-obs-trecho-sumiu");
    item.estado = EstadoParte::Perdido;
    return item;
  }

  // Encrypted, or compressed by a method not decoded here: copied as it is when whole.
  if (!decodificavel) {
    item.observacao =
        senha ? traduzir("zip-obs-senha")
              : traduzir("zip-obs-compressao", {{"metodo", std::string(item.nome_metodo)}});
    item.estado = item.dados_completos ? EstadoParte::NaoConferido : EstadoParte::Perdido;
    item.comprimido = std::min(L, item.fim_dados) - std::min(inicio, L);
    item.crc = faixa.descritor ? faixa.descritor->crc : f.crc;
    return item;
  }

  // Read, dropping the bytes.
  std::optional<LeituraItem> rapida;
  if (f.metodo == 8) {
    rapida = ler_deflate_rapido(dados, inicio, item.fim_dados);
    if (rapida && crc_esperado(dados, cabecalho, central, f.flags, inicio + rapida->lidos) !=
                      std::optional<std::uint32_t>(rapida->crc)) {
      rapida.reset();
    }
  }
  const LeituraItem r =
      rapida ? std::move(*rapida)
             : ler_item_descartando(dados, f.metodo, inicio, item.fim_dados, item.dados_completos);
  item.comprimido = r.lidos;
  item.crc = r.crc;
  item.fim_examinado = std::max(item.fim_examinado, inicio + r.lidos);
  if (f.metodo == 8 && r.parada == ParadaLeitura::Fim) {
    item.dados_completos = true;
    item.fim_dados = inicio + r.lidos;
  }
  const auto esperado = crc_esperado(dados, cabecalho, central, f.flags, inicio + r.lidos);

  // Outcome.
  switch (r.parada) {
    case ParadaLeitura::Fim:
      item.salvo = r.gerados;
      // Sizes the headers give that the data does not have (a zip64 size of 2^64 - 1, say):
      // readers refuse the entry as it stands.
      if ((faixa.tamanho_conhecido && item.fim_dados != faixa.fim) ||
          (item.tamanho_esperado && *item.tamanho_esperado != r.gerados)) {
        item.divergente = true;
      }
      if (!esperado) {
        item.estado = EstadoParte::Integro;
        item.observacao = traduzir("zip-obs-sem-crc");
      } else if (*esperado == r.crc) {
        item.estado = EstadoParte::Integro;
      } else {
        item.estado = EstadoParte::ComErros;
        item.observacao = traduzir("zip-obs-crc-diferente");
      }
      break;
    case ParadaLeitura::Cortado:
    case ParadaLeitura::Erro:
    case ParadaLeitura::MetodoNaoSuportado:
      if (r.gerados > 0) {
        item.estado = EstadoParte::Parcial;
        item.salvo = r.gerados;
        item.observacao = r.parada == ParadaLeitura::Cortado
                              ? traduzir("zip-obs-cortado")
                              : traduzir("zip-obs-ilegivel", {{"erro", r.erro}});
      } else if (item.tamanho_esperado == std::uint64_t{0}) {
        item.estado = EstadoParte::Integro;
      } else if (r.parada == ParadaLeitura::Cortado) {
        item.estado = EstadoParte::Perdido;
        item.observacao = traduzir("zip-obs-acaba-no-comeco");
      } else {
        item.estado = EstadoParte::Perdido;
        item.observacao = r.erro;
      }
      break;
  }
  return item;
}

}  // namespace tessel::formatos::zip
