// The minimal spreadsheet package of rescued cells, and the package-relationships part it shares
// with the document package.
#include <unicode/uchar.h>

#include <charconv>
#include <cmath>
#include <set>

#include "formatos/office_novo/modelos.hpp"
#include "formatos/office_novo/pacote.hpp"
#include "formatos/ole2/texto.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::office_novo {
namespace {

// Counted in code points, after forbidden characters are removed and before XML escaping, so an
// ampersand counts as one.
constexpr std::size_t MAX_NOME_PLANILHA = 31;

// Characters that spreadsheet programs refuse in a sheet name.
bool proibido(char32_t c) {
  return c == U'[' || c == U']' || c == U':' || c == U'*' || c == U'?' || c == U'/' || c == U'\\';
}

// True for an empty name too, so a name made only of forbidden characters ends up with a default
// one.
bool em_branco(const std::u32string& pontos) {
  for (char32_t c : pontos)
    if (!u_isUWhiteSpace(static_cast<UChar32>(c))) return false;
  return true;
}

// Spreadsheet programs take two sheet names that differ only by case as the same sheet.
std::u32string chave(const std::u32string& pontos) {
  std::u32string k;
  for (char32_t c : pontos)
    k.push_back(static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT)));
  return k;
}

std::string para_utf8(const std::u32string& pontos) {
  std::string s;
  for (char32_t c : pontos) ole2::anexar_utf8(s, c);
  return s;
}

// Numbers are tried first, then text; what remains must be a boolean. A number that is not finite
// gives an empty string, so its cell is left out of the row.
std::string celula(const std::string& ref, const ole2::CelulaResgatada& valor) {
  if (const auto* n = std::get_if<double>(&valor)) {
    const auto texto = texto_numero(*n);
    return texto ? "<c r=\"" + ref + "\"><v>" + *texto + "</v></c>" : "";
  }
  if (const auto* t = std::get_if<std::string>(&valor)) {
    return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" + escapar_xml(*t) +
           "</t></is></c>";
  }
  return "<c r=\"" + ref + "\" t=\"b\"><v>" + (std::get<bool>(valor) ? "1" : "0") + "</v></c>";
}

// Builds the rows in one pass, opening a new one whenever the row index changes, so the cells of a
// row must come together. Indices start at 0 and references at 1: cells (0,0), (0,2) and (3,1)
// give row 1 with A1 and C1, then row 4 with B4. Empty rows are not written.
std::string dados_da_planilha(const ole2::PlanilhaResgatada& p) {
  std::string dados;
  std::optional<std::uint16_t> linha;
  for (const auto& [chave, valor] : p.celulas) {
    if (linha != chave.first) {
      if (linha) dados += "</row>";
      linha = chave.first;
      dados += "<row r=\"" + std::to_string(chave.first + 1) + "\">";
    }
    dados += celula(letras_coluna(chave.second) + std::to_string(chave.first + 1), valor);
  }
  // Closes the last row; a sheet with no cells never opened one.
  if (linha) dados += "</row>";
  return dados;
}

}  // namespace

// Letters are found from last to first. There is no zero digit, so 1 is subtracted after each
// division: 26 gives A, then 26 / 26 - 1 = 0 gives another A, making AA. For 16383 the remainders
// are 3, 5 and 23, read back as XFD.
std::string letras_coluna(std::uint32_t coluna) {
  std::string letras;
  while (true) {
    letras.insert(letras.begin(), static_cast<char>('A' + coluna % 26));
    if (coluna < 26) break;
    coluna = coluna / 26 - 1;
  }
  return letras;
}

std::optional<std::string> texto_numero(double valor) {
  if (!std::isfinite(valor)) return std::nullopt;
  char bloco[400];  // the longest fixed form of a double (denormals) fits in 330 characters
  // Without a precision argument, to_chars writes the fewest digits that restore the value, and
  // the fixed format rules out an exponent. It does not depend on the locale, so the separator is
  // a point.
  const auto r = std::to_chars(std::begin(bloco), std::end(bloco), valor, std::chars_format::fixed);
  return std::string(bloco, r.ptr);
}

// Each name is cleaned and cut, then compared by its case-folded key with those already given.
// With sheets "Dados" and "dados", the second is a repeat and takes the default for n = 2, or for
// 3 and on if that is taken too.
std::vector<std::string> nomes_planilhas(const std::vector<ole2::PlanilhaResgatada>& planilhas) {
  std::vector<std::string> nomes;
  std::set<std::u32string> usados;
  for (std::size_t i = 0; i < planilhas.size(); ++i) {
    std::u32string limpo;
    for (char32_t c : ole2::utf8_para_pontos(planilhas[i].nome))
      if (!proibido(c) && limpo.size() < MAX_NOME_PLANILHA) limpo.push_back(c);
    // A blank or repeated name takes the default of its position, or of the next position
    // not taken, so that no two sheets share a name.
    for (std::size_t n = i + 1; em_branco(limpo) || usados.contains(chave(limpo)); ++n)
      limpo = ole2::utf8_para_pontos(nucleo::traduzir("ole2-planilha-padrao", {{"n", n}}));
    usados.insert(chave(limpo));
    // Escaping comes last so that entities affect neither the length limit nor the comparison.
    // Callers must not escape the result again.
    nomes.push_back(escapar_xml(para_utf8(limpo)));
  }
  return nomes;
}

Pacote montar_xlsx(const std::vector<ole2::PlanilhaResgatada>& planilhas) {
  const std::vector<std::string> nomes = nomes_planilhas(planilhas);
  std::string lista, relacoes, substituicoes;
  std::vector<std::pair<std::string, std::string>> partes_planilhas;
  for (std::size_t i = 0; i < planilhas.size(); ++i) {
    // This one number ties together the sheet id, the relationship id, the part's file name and
    // its content type override. If they disagreed, the workbook would point at the wrong sheet or
    // at none.
    const std::string n = std::to_string(i + 1);
    lista += "<sheet name=\"" + nomes[i] + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
    relacoes += "<Relationship Id=\"rId" + n + "\" Type=\"" + RT_WS +
                "\" Target=\"worksheets/sheet" + n + ".xml\"/>";
    substituicoes += "<Override PartName=\"/xl/worksheets/sheet" + n +
                     ".xml\" ContentType=\"application/"
                     "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    partes_planilhas.emplace_back("xl/worksheets/sheet" + n + ".xml",
                                  std::string(DECLARACAO) + "<worksheet xmlns=\"" + NS_S +
                                      "\"><sheetData>" + dados_da_planilha(planilhas[i]) +
                                      "</sheetData></worksheet>");
  }
  std::vector<std::pair<std::string, std::string>> partes = {
      {"[Content_Types].xml",
       std::string(DECLARACAO) + "<Types xmlns=\"" + NS_CT + "\">" + TIPOS_PADRAO +
           "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
           "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>" +
           substituicoes + "</Types>"},
      {"_rels/.rels", relacoes_pacote("xl/workbook.xml")},
      {"xl/workbook.xml", std::string(DECLARACAO) + "<workbook xmlns=\"" + NS_S + "\" xmlns:r=\"" +
                              NS_R + "\"><sheets>" + lista + "</sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels", std::string(DECLARACAO) + "<Relationships xmlns=\"" + NS_PR +
                                         "\">" + relacoes + "</Relationships>"}};
  // Moved rather than copied, since a worksheet's XML can be large.
  for (auto& p : partes_planilhas) partes.push_back(std::move(p));
  return empacotar_zip(partes);
}

}  // namespace tessel::formatos::office_novo
