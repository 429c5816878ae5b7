#include "formatos/ole2/motor.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "formatos/nomes.hpp"
#include "formatos/ole2/achados.hpp"
#include "formatos/ole2/conteiner.hpp"
#include "formatos/ole2/montagem.hpp"
#include "formatos/ole2/principal.hpp"
#include "formatos/ole2/protecao.hpp"
#include "formatos/ole2/resgate.hpp"
#include "formatos/ole2/texto.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::ole2 {
namespace {

using nucleo::traduzir;

bool na_raiz(const std::vector<FluxoOle2>& fluxos, std::string_view nome) {
  return std::any_of(fluxos.begin(), fluxos.end(), [&](const FluxoOle2& f) {
    return f.caminho.size() == 1 && f.estado != EstadoParte::Perdido &&
           mesmo_nome_ascii(f.caminho[0], nome);
  });
}

std::string juntar(const std::vector<std::string>& caminho) {
  std::string texto;
  for (const auto& nome : caminho) texto += (texto.empty() ? "" : "/") + nome;
  return texto;
}

enum class Tipo { Word, Excel, PowerPoint, Outlook, Documento };

// The kind of document the streams make up, journaled.
Tipo reconhecer(const std::vector<FluxoOle2>& fluxos, Diagnostico& diag, Diario& diario) {
  std::string id;
  Tipo tipo = Tipo::Documento;
  if (na_raiz(fluxos, "WordDocument")) {
    if (!na_raiz(fluxos, "1Table") && !na_raiz(fluxos, "0Table"))
      anotar_problema(diag, diario, traduzir("ole2-sem-1table"));
    id = "ole2-tipo-word";
    tipo = Tipo::Word;
  } else if (na_raiz(fluxos, "Workbook") || na_raiz(fluxos, "Book")) {
    id = "ole2-tipo-excel";
    tipo = Tipo::Excel;
  } else if (achar_powerpoint(fluxos)) {
    if (!na_raiz(fluxos, "Current User"))
      anotar_problema(diag, diario, traduzir("ole2-sem-current-user"));
    id = "ole2-tipo-powerpoint";
    tipo = Tipo::PowerPoint;
  } else if (std::any_of(fluxos.begin(), fluxos.end(), [](const FluxoOle2& f) {
               return !f.caminho.empty() && f.caminho[0].starts_with("__substg1.0_");
             })) {
    id = "ole2-tipo-outlook";
    tipo = Tipo::Outlook;
  } else {
    id = "ole2-tipo-documento";
  }
  registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO,
            traduzir("ole2-reconhecido", {{"tipo", traduzir(id)}}));
  return tipo;
}

// The class ids Word, Excel and PowerPoint give the root of their files.
constexpr std::array<std::array<std::uint8_t, 16>, 4> CLASSES_COM_PRINCIPAL = {{
    {0x06, 0x09, 0x02, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46},  // Word 97
    {0x20, 0x08, 0x02, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46},  // Excel 97
    {0x10, 0x08, 0x02, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46},  // Excel 5 and later
    {0x10, 0x8D, 0x81, 0x64, 0x9B, 0x4F, 0xCF, 0x11, 0x86, 0xEA, 0x00, 0xAA, 0x00, 0xB9, 0x29,
     0xE8},  // PowerPoint 97
}};

// Whether what is left says the file was a Word, Excel or PowerPoint document, whose main
// stream then must be there: the root's class, a companion stream, or entries lost.
bool devia_ter_principal(const LeituraOle2& leitura) {
  return leitura.entradas_perdidas > 0 ||
         std::find(CLASSES_COM_PRINCIPAL.begin(), CLASSES_COM_PRINCIPAL.end(),
                   leitura.clsid_raiz) != CLASSES_COM_PRINCIPAL.end() ||
         na_raiz(leitura.fluxos, "1Table") || na_raiz(leitura.fluxos, "0Table") ||
         na_raiz(leitura.fluxos, "Current User");
}

// The main stream of the document's kind, when it is there.
const FluxoOle2* principal(const std::vector<FluxoOle2>& fluxos, Tipo tipo) {
  for (const FluxoOle2& f : fluxos) {
    if (f.caminho.size() != 1 || f.estado == EstadoParte::Perdido) continue;
    const std::string& n = f.caminho[0];
    if ((tipo == Tipo::Word && mesmo_nome_ascii(n, "WordDocument")) ||
        (tipo == Tipo::Excel && (mesmo_nome_ascii(n, "Workbook") || mesmo_nome_ascii(n, "Book"))) ||
        (tipo == Tipo::PowerPoint && mesmo_nome_ascii(n, "PowerPoint Document")))
      return &f;
  }
  return nullptr;
}

// A Word document's text is read through its table stream (the pieces of its text): one that
// is not whole leaves a reader nothing it can trust.
bool tabela_word_danificada(const std::vector<FluxoOle2>& fluxos) {
  for (const FluxoOle2& f : fluxos) {
    if (f.caminho.size() == 1 &&
        (mesmo_nome_ascii(f.caminho[0], "1Table") || mesmo_nome_ascii(f.caminho[0], "0Table")) &&
        f.estado != EstadoParte::Integro)
      return true;
  }
  return false;
}

const FluxoOle2* na_raiz_achado(const std::vector<FluxoOle2>& fluxos, std::string_view nome) {
  for (const FluxoOle2& f : fluxos)
    if (f.caminho.size() == 1 && f.estado != EstadoParte::Perdido &&
        mesmo_nome_ascii(f.caminho[0], nome))
      return &f;
  return nullptr;
}

// Whether the main stream's own records hold together as its program reads them.
bool principal_se_le(const std::vector<FluxoOle2>& fluxos, const FluxoOle2& p, Tipo tipo) {
  auto dados_de = [&](std::string_view nome) -> std::optional<Bytes> {
    if (const FluxoOle2* f = na_raiz_achado(fluxos, nome)) return Bytes(f->dados);
    return std::nullopt;
  };
  if (tipo == Tipo::Word) return word_se_le(p.dados, dados_de(tabela_do_word(p.dados)));
  if (tipo == Tipo::Excel) return excel_se_le(p.dados);
  if (tipo == Tipo::PowerPoint) return powerpoint_se_le(p.dados, dados_de("Current User"));
  return true;
}

// Whether the rescue reads clearly more of the document than its damaged main stream gives
// (a quarter more: a rescued file loses the formatting): cells of a workbook, characters of a
// Word text. A Word text or a presentation whose records do not hold shows a reader nothing
// of the container, so any text the rescue finds is more. Other kinds keep their container.
bool resgate_le_mais(Bytes dados, const std::vector<FluxoOle2>& fluxos, const FluxoOle2& f,
                     Tipo tipo, bool registros_ok) {
  auto bem_mais = [](std::uint64_t resgate, std::uint64_t conteiner) {
    return resgate > conteiner + conteiner / 4;
  };
  if (tipo == Tipo::Excel)
    return bem_mais(celulas(resgatar_planilhas(dados)), celulas(planilhas_do_fluxo(f.dados)));
  if (tipo == Tipo::PowerPoint) return !registros_ok && caracteres_resgataveis(dados) > 0;
  if (tipo != Tipo::Word) return false;
  // Both texts are measured alike: the container's through its own piece table (what a reader
  // of the copy follows, damaged pieces and all), the rescue's as it would be written.
  const FluxoOle2* tabela = na_raiz_achado(fluxos, tabela_do_word(f.dados));
  auto texto =
      texto_pelas_pecas(f.dados, tabela ? std::optional<Bytes>(tabela->dados) : std::nullopt);
  if (!texto && registros_ok && !tabela_word_danificada(fluxos))
    texto = extrair_texto_word(f.dados);
  return bem_mais(caracteres_resgataveis(dados), texto ? caracteres_de_texto(*texto) : 0);
}

// The bytes of a stream with errors that its own records vouch for: how far a workbook's or a
// presentation's records run; for a main stream whose records do not hold, the share of its
// content a reader still gets (cells walked over cells declared, characters of text over the
// characters the Word block counts). Nothing for streams without records to follow.
std::uint64_t verificado(const FluxoOle2& f, bool principal, Tipo tipo, bool registros_ok,
                         const std::vector<FluxoOle2>& fluxos) {
  const std::uint64_t n = f.dados.size();
  auto parte_de = [n](std::uint64_t lido, std::uint64_t total) -> std::uint64_t {
    if (total == 0) return 0;
    return static_cast<std::uint64_t>(static_cast<double>(n) *
                                      static_cast<double>(std::min(lido, total)) /
                                      static_cast<double>(total));
  };
  const std::string& nome = f.caminho.empty() ? std::string() : f.caminho.back();
  if (principal && !registros_ok && tipo == Tipo::Excel) {
    const auto planilhas = planilhas_com_lacunas(f.dados);
    std::uint64_t declaradas = 0;
    for (const auto& pl : planilhas) declaradas += pl.celulas_declaradas;
    const std::uint64_t lidas = celulas(planilhas_do_fluxo(f.dados));
    return parte_de(lidas, std::max(declaradas, lidas));
  }
  if (principal && !registros_ok && tipo == Tipo::Word) {
    const FluxoOle2* tabela = na_raiz_achado(fluxos, tabela_do_word(f.dados));
    const auto texto =
        texto_pelas_pecas(f.dados, tabela ? std::optional<Bytes>(tabela->dados) : std::nullopt);
    return parte_de(texto ? caracteres_de_texto(*texto) : 0, ler_le32(f.dados, 0x4C).value_or(0));
  }
  if (f.caminho.size() == 1 &&
      (mesmo_nome_ascii(nome, "Workbook") || mesmo_nome_ascii(nome, "Book")))
    return std::min(alcance_biff(f.dados), n);
  if (f.caminho.size() == 1 && mesmo_nome_ascii(nome, "PowerPoint Document"))
    return std::min(alcance_powerpoint(f.dados), n);
  return 0;
}

// Streams copied with errors count by what was verified of them.
void medir_com_erros(Diagnostico& diag, const std::vector<FluxoOle2>& fluxos, const FluxoOle2* p,
                     Tipo tipo, bool registros_ok) {
  for (std::size_t i = 0; i < fluxos.size() && i < diag.partes.size(); ++i) {
    Parte& parte = diag.partes[i];
    if (parte.estado != EstadoParte::ComErros && parte.estado != EstadoParte::NaoConferido)
      continue;
    parte.tamanho_esperado = fluxos[i].dados.size();
    parte.recuperado = verificado(fluxos[i], &fluxos[i] == p, tipo, registros_ok, fluxos);
  }
}

// Whether a workbook's record chain stops at a zeroed stretch with more records after it:
// readers end the workbook there, while a record garbled in place still lets them go on by
// its length.
bool cadeia_para_em_zeros(Bytes fluxo) {
  const std::uint64_t fim = alcance_biff(fluxo);
  if (fim + 4 > fluxo.size() || ler_le32(fluxo, fim) != 0u) return false;
  return !std::all_of(fluxo.begin() + static_cast<std::ptrdiff_t>(fim), fluxo.end(),
                      [](std::uint8_t b) { return b == 0; });
}

// Called only with at least one stream that kept bytes.
void julgar(Diagnostico& diag, Diario& diario) {
  const Contagem c = contar_partes(diag.partes);
  if (c.com_erros + c.parciais + c.perdidos > 0) {
    concluir(diag, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("ole2-concl-parcial", {{"integras", c.integros},
                                             {"com_erros", c.com_erros},
                                             {"parciais", c.parciais},
                                             {"perdidas", c.perdidos}}));
  } else if (!diag.achados.empty()) {
    concluir(diag, diario, Veredito::Reparavel, traduzir("ole2-concl-reparavel"));
  } else {
    concluir(diag, diario, Veredito::Saudavel,
             traduzir("ole2-concl-saudavel", {{"total", diag.partes.size()}}));
  }
}

}  // namespace

bool achar_powerpoint(const std::vector<FluxoOle2>& fluxos) {
  return na_raiz(fluxos, "PowerPoint Document");
}

ResultadoOle2 motor_ole2(Bytes dados, Diario& diario) {
  Diagnostico diag = novo_diagnostico("ole2", dados.size());
  registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO,
            traduzir("ole2-examinando", {{"tamanho", formatar_tamanho(dados.size())}}));
  // Sectors count from the signature: bytes in front of it are no part of the document.
  if (const std::uint64_t inicio = inicio_do_conteiner(dados); inicio > 0) {
    anotar_problema(diag, diario,
                    traduzir("ole2-prefixo", {{"tamanho", formatar_tamanho(inicio)}}));
    dados = dados.subspan(static_cast<std::size_t>(inicio));
  }
  auto leitura = ler_conteiner(dados, diag, diario);
  if (!leitura) return resgatar_ole2(dados, std::move(diag), diario);

  for (const FluxoOle2& f : leitura->fluxos) {
    Parte parte{juntar(f.caminho), f.estado, std::nullopt, f.dados.size(), f.obs};
    diag.bytes_esperados = somar_saturado(diag.bytes_esperados, f.dados.size());
    if (f.estado != EstadoParte::Perdido)
      diag.bytes_recuperados = somar_saturado(diag.bytes_recuperados, f.dados.size());
    if (f.estado != EstadoParte::Integro) {
      registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO,
                traduzir("ole2-parte-problema", {{"nome", parte.nome}, {"obs", f.obs}}));
    }
    diag.partes.push_back(std::move(parte));
  }
  const Tipo tipo = reconhecer(leitura->fluxos, diag, diario);
  // Encrypted content shows nothing to the rescue: a protected file keeps its container, which
  // still opens with the password, or says why nothing can be done.
  const bool senha = protegido_por_senha(*leitura);
  if (senha) registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO, traduzir("ole2-protegido"));
  auto recusar_ou_resgatar = [&](Diagnostico d) {
    if (!senha) return resgatar_ole2(dados, std::move(d), diario);
    concluir(d, diario, Veredito::Irrecuperavel, traduzir("ole2-concl-protegido"));
    return ResultadoOle2{std::move(d), SaidaNada{}};
  };

  // A container of a kind without its main stream holds nothing a reader can show of the
  // document; one whose main stream is damaged may hold less than the rescue finds in the raw
  // bytes. The rescue then runs, and the container's parts stay in the diagnosis.
  const FluxoOle2* p = principal(leitura->fluxos, tipo);
  if (!p && tipo != Tipo::Outlook && devia_ter_principal(*leitura)) {
    anotar_problema(diag, diario, traduzir("ole2-sem-principal"));
    return recusar_ou_resgatar(std::move(diag));
  }
  // Streams that all open may still hold a document no program shows: the main stream's own
  // records are what a reader follows.
  const bool registros_ok = !p || senha || principal_se_le(leitura->fluxos, *p, tipo);
  if (!registros_ok) {
    Parte& parte = diag.partes[static_cast<std::size_t>(p - leitura->fluxos.data())];
    if (parte.estado == EstadoParte::Integro) {
      parte.estado = EstadoParte::ComErros;
      parte.observacao = traduzir("ole2-obs-registros");
      registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO,
                traduzir("ole2-parte-problema", {{"nome", parte.nome}, {"obs", parte.observacao}}));
    }
  }
  const bool danificado = p && (p->estado != EstadoParte::Integro || !registros_ok ||
                                (tipo == Tipo::Word && tabela_word_danificada(leitura->fluxos)));
  // A workbook whose head is lost opens in no reader as it stands: its cells go into a new
  // spreadsheet when the rest of the stream still gives them. So does one whose records do not
  // hold (readers stop at the first broken record, and may show no sheet at all), when the
  // cells read over the damaged stretches are no fewer than a reader walks to.
  if (!senha && danificado && tipo == Tipo::Excel) {
    if (auto planilhas = planilhas_apos_cabeca_perdida(p->dados); !planilhas.empty()) {
      anotar_problema(diag, diario,
                      traduzir("ole2-principal-danificado", {{"nome", juntar(p->caminho)}}));
      return resgatar_ole2(dados, std::move(diag), diario, std::move(planilhas));
    }
    if (!registros_ok && cadeia_para_em_zeros(p->dados)) {
      auto planilhas = planilhas_com_lacunas(p->dados);
      if (auto cruas = resgatar_planilhas(dados); celulas(cruas) > celulas(planilhas))
        planilhas = std::move(cruas);
      if (celulas(planilhas) > 0 && celulas(planilhas) >= celulas(planilhas_do_fluxo(p->dados))) {
        anotar_problema(diag, diario,
                        traduzir("ole2-principal-danificado", {{"nome", juntar(p->caminho)}}));
        return resgatar_ole2(dados, std::move(diag), diario, std::move(planilhas));
      }
    }
  }
  if (!senha && danificado && resgate_le_mais(dados, leitura->fluxos, *p, tipo, registros_ok)) {
    anotar_problema(diag, diario,
                    traduzir("ole2-principal-danificado", {{"nome", juntar(p->caminho)}}));
    return resgatar_ole2(dados, std::move(diag), diario);
  }

  // A container whose streams kept not a single byte would carry nothing of the document:
  // the rescue looks for the content in the raw bytes instead.
  if (diag.bytes_recuperados == 0) return recusar_ou_resgatar(std::move(diag));

  auto conteiner = montar_conteiner(*leitura);
  if (!conteiner) {
    anotar_problema(diag, diario, traduzir("ole2-conteiner-falhou", {{"erro", conteiner.error()}}));
    return recusar_ou_resgatar(std::move(diag));
  }
  medir_com_erros(diag, leitura->fluxos, p, tipo, registros_ok);
  julgar(diag, diario);
  return ResultadoOle2{std::move(diag), SaidaConteiner{std::move(*conteiner)}};
}

}  // namespace tessel::formatos::ole2
