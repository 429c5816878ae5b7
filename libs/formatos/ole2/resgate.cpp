/*
 * Turns the raw bytes of a damaged legacy Office file into one new file through a chain of
 * attempts: sheets of cells, then Word text reached by its file information block, then loose runs
 * of readable text. The first attempt that yields a file ends the chain, and one that returns
 * nothing passes control on. All of them fill in the same diagnosis, which is concluded before it
 * is moved into the result. The counting functions measure what such a rescue would give without
 * building a file.
 */
#include "formatos/ole2/resgate.hpp"

#include <unicode/uchar.h>

#include <algorithm>
#include <utility>

#include "formatos/identificacao/deteccao.hpp"
#include "formatos/office_novo/pacote.hpp"
#include "formatos/ole2/achados.hpp"
#include "formatos/ole2/protecao.hpp"
#include "formatos/ole2/texto.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::ole2 {
namespace {

using nucleo::traduzir;

// Compared with the size of UTF-8 text, so it counts bytes: twenty accented letters of two bytes
// each reach it.
constexpr std::size_t MIN_TEXTO = 40;
constexpr char BOM_UTF8[] = "\xEF\xBB\xBF";

// The expected size stays empty because loose text has no declared length; the sheet rescue fills
// it in afterwards.
Parte parte_resgatada(std::string nome, std::string observacao, std::uint64_t recuperado = 0) {
  return Parte{std::move(nome), EstadoParte::Parcial, std::nullopt, recuperado,
               std::move(observacao)};
}

// An empty paragraph counts as blank, and so does one of no-break spaces, since the test is
// Unicode's white space property and not ASCII's.
bool em_branco(const std::string& texto) {
  for (char32_t c : utf8_para_pontos(texto))
    if (!u_isUWhiteSpace(static_cast<UChar32>(c))) return false;
  return true;
}

// The paragraphs of the Word text the raw bytes hold, found by its file information block.
std::optional<std::vector<std::string>> texto_word(Bytes dados) {
  const auto fib = achar_fib(dados);
  if (!fib) return std::nullopt;
  auto paragrafos = extrair_texto_word(ler_fluxo_achado(dados, *fib));
  if (!paragrafos || paragrafos->empty()) return std::nullopt;
  return paragrafos;
}

// Sheets handed in win over a search of the raw bytes, which runs only when the list is empty.
// Without sheets from either source it returns before touching the diagnosis, so the Word attempt
// gets it as it came.
std::optional<ResultadoOle2> resgatar_celulas(Bytes dados, Diagnostico& diag, Diario& diario,
                                              std::vector<PlanilhaResgatada> planilhas) {
  if (planilhas.empty()) planilhas = resgatar_planilhas(dados);
  if (planilhas.empty()) return std::nullopt;
  // The new spreadsheet holds cells, not the container's streams: its parts are its sheets,
  // each measured by the cells kept over those its records declare.
  diag.partes.clear();
  std::uint64_t celulas = 0;
  for (const auto& p : planilhas) {
    celulas += p.celulas.size();
    Parte parte =
        parte_resgatada(traduzir("ole2-parte-planilha", {{"nome", p.nome}}),
                        traduzir("ole2-obs-celulas", {{"n", p.celulas.size()}}), p.celulas.size());
    // Keeps the expected count from falling below the kept one, even for a sheet whose declared
    // count was left at 0: 12 kept over 0 declared gives 12 of 12.
    parte.tamanho_esperado = std::max<std::uint64_t>(p.celulas_declaradas, p.celulas.size());
    diag.partes.push_back(std::move(parte));
  }
  auto pacote = office_novo::montar_xlsx(planilhas);
  if (!pacote) return std::nullopt;
  // The size of the new package, not the share of the source that was read. It has to be taken
  // here because the return moves the package away.
  diag.bytes_recuperados = pacote->size();
  concluir(diag, diario, Veredito::ParcialmenteRecuperavel,
           traduzir("ole2-concl-xlsx", {{"celulas", celulas}, {"planilhas", planilhas.size()}}));
  return ResultadoOle2{std::move(diag), SaidaResgate{std::move(*pacote), "xlsx",
                                                     "ole2-sufixo-dados", planilhas.size()}};
}

// Adds its part to those already listed, unlike the sheet rescue, which replaces them.
std::optional<ResultadoOle2> resgatar_word(Bytes dados, Diagnostico& diag, Diario& diario) {
  const auto paragrafos = texto_word(dados);
  if (!paragrafos) return std::nullopt;
  // Only the reported number leaves blank paragraphs out; the document receives them all, so
  // spacing survives. "Total", "" and "Fim" report 2 and write 3.
  const auto n = static_cast<std::uint64_t>(std::count_if(
      paragrafos->begin(), paragrafos->end(), [](const std::string& p) { return !em_branco(p); }));
  diag.partes.push_back(
      parte_resgatada(traduzir("ole2-parte-texto"), traduzir("ole2-obs-paragrafos", {{"n", n}})));
  auto pacote = office_novo::montar_docx(*paragrafos);
  if (!pacote) return std::nullopt;
  diag.bytes_recuperados = pacote->size();
  concluir(diag, diario, Veredito::ParcialmenteRecuperavel,
           traduzir("ole2-concl-docx", {{"n", n}}));
  return ResultadoOle2{std::move(diag),
                       SaidaResgate{std::move(*pacote), "docx", "ole2-sufixo-texto", 1}};
}

// Why nothing could be saved, as far as the bytes tell: a password, content of another type, or
// neither structure nor text.
std::string conclusao_sem_nada(Bytes dados) {
  // Asked first because a password explains the failure even when the bytes are also recognised as
  // some type.
  if (marcas_de_senha(dados)) return traduzir("ole2-concl-protegido");
  const auto tipo = detectar_tipo(dados, std::nullopt);
  const InfoExtensao* linha = tipo ? buscar_extensao(*tipo) : nullptr;
  // An empty engine differs from both engines named below, so a listed type that has none still
  // counts as another type. An undetected type leaves `linha` null and ends in the general
  // message.
  const auto motor = linha ? escolher_motor(linha->extensao) : std::nullopt;
  // Text-like bytes are what any damaged file may look like: no sign of another type.
  if (linha && motor != Motor::Ole2 && motor != Motor::Texto)
    return traduzir("ole2-concl-outro-tipo", {{"tipo", descricao_tipo(*linha)}});
  return traduzir("ole2-concl-nada-texto");
}

}  // namespace

// Counts the cells kept, not those the sheets' records declare.
std::uint64_t celulas(const std::vector<PlanilhaResgatada>& planilhas) {
  std::uint64_t n = 0;
  for (const auto& p : planilhas) n += p.celulas.size();
  return n;
}

// Counts code points, not bytes: "ação" gives 4 although it takes 6 bytes. Breaks between
// paragraphs are not counted.
std::uint64_t caracteres(const std::vector<std::string>& paragrafos) {
  std::uint64_t n = 0;
  for (const auto& p : paragrafos) n += utf8_para_pontos(p).size();
  return n;
}

// Follows the same order and the same minimum as the rescue's two text attempts, so both must
// change together. Cells are not looked for, and tabs and line breaks add nothing to the count.
std::uint64_t caracteres_resgataveis(Bytes dados) {
  if (const auto paragrafos = texto_word(dados)) return caracteres_de_texto(*paragrafos);
  const std::string texto = coletar_trechos(dados);
  if (texto.size() < MIN_TEXTO) return 0;
  return caracteres_de_texto({texto});
}

ResultadoOle2 resgatar_ole2(Bytes dados, Diagnostico diagnostico, Diario& diario,
                            std::vector<PlanilhaResgatada> planilhas) {
  // Set before the attempts so that every outcome, even the one without a file, is measured
  // against the whole source.
  diagnostico.bytes_esperados = dados.size();
  if (auto r = resgatar_celulas(dados, diagnostico, diario, std::move(planilhas)))
    return std::move(*r);
  if (auto r = resgatar_word(dados, diagnostico, diario)) return std::move(*r);

  const std::string texto = coletar_trechos(dados);
  if (texto.size() < MIN_TEXTO) {
    // Nothing is written: what the container's streams held is not saved either.
    diagnostico.bytes_recuperados = 0;
    concluir(diagnostico, diario, Veredito::Irrecuperavel, conclusao_sem_nada(dados));
    return ResultadoOle2{std::move(diagnostico), SaidaNada{}};
  }
  // The minimum length above guarantees a last character for `back()`. A final line without its
  // line feed still counts: "a\nb" gives 1 + 1 = 2, "a\nb\n" gives 2 + 0.
  const auto linhas = static_cast<std::uint64_t>(std::count(texto.begin(), texto.end(), '\n')) +
                      (texto.back() == '\n' ? 0 : 1);
  diagnostico.partes.push_back(parte_resgatada(
      traduzir("ole2-parte-texto"), traduzir("ole2-obs-trechos", {{"n", linhas}}), texto.size()));
  diagnostico.bytes_recuperados = texto.size();
  concluir(diagnostico, diario, Veredito::ParcialmenteRecuperavel, traduzir("ole2-concl-txt"));
  // Copies three bytes and leaves out the literal's closing zero. The mark tells programs that the
  // text is UTF-8; it is not part of the recovered bytes counted above.
  std::vector<std::uint8_t> bytes(BOM_UTF8, BOM_UTF8 + 3);
  bytes.insert(bytes.end(), texto.begin(), texto.end());
  return ResultadoOle2{std::move(diagnostico),
                       SaidaResgate{std::move(bytes), "txt", "ole2-sufixo-texto", 1}};
}

}  // namespace tessel::formatos::ole2
