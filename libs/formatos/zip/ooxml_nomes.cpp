// Part names, references and content types of an Office package.
#include <algorithm>
#include <array>
#include <charconv>
#include <span>

#include "formatos/zip/nome_entrada.hpp"
#include "formatos/zip/ooxml.hpp"
#include "nucleo/percentual.hpp"
#include "nucleo/utf8.hpp"

namespace tessel::formatos::zip {
namespace {

// The text with its XML entities decoded; nothing for an entity that is not one.
std::optional<std::string> decodificar_entidades(std::string_view t) {
  std::string s;
  s.reserve(t.size());
  for (std::size_t i = 0; i < t.size();) {
    if (t[i] != '&') {
      s.push_back(t[i++]);
      continue;
    }
    // An entity runs from '&' to the next ';'. In "a &amp; b" i is 2 and fim is 6, so nome is
    // "amp". A bare '&' with no ';' after it fails the whole text, not just that spot.
    const std::size_t fim = t.find(';', i);
    if (fim == std::string_view::npos) return std::nullopt;
    const std::string_view nome = t.substr(i + 1, fim - i - 1);
    if (nome == "amp")
      s.push_back('&');
    else if (nome == "lt")
      s.push_back('<');
    else if (nome == "gt")
      s.push_back('>');
    else if (nome == "quot")
      s.push_back('"');
    else if (nome == "apos")
      s.push_back('\'');
    else if (nome.size() >= 2 && nome[0] == '#') {
      // "#x41" is read in base 16 and "#65" in base 10, and both give 'A'.
      const bool hexa = nome[1] == 'x' || nome[1] == 'X';
      const std::string_view digitos = nome.substr(hexa ? 2 : 1);
      std::uint32_t c = 0;
      const auto [fim_num, erro] =
          std::from_chars(digitos.data(), digitos.data() + digitos.size(), c, hexa ? 16 : 10);
      // from_chars stops at the first character that is not a digit, so the end pointer must be
      // compared too: otherwise "#12z" would pass as 12. "#x" leaves no digits, and a number
      // beyond 32 bits comes back as an error.
      if (digitos.empty() || erro != std::errc{} || fim_num != digitos.data() + digitos.size())
        return std::nullopt;
      // Zero is no XML character, and surrogates or values above 0x10FFFF have no UTF-8 form, so
      // they must not reach anexar_utf8.
      if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
      nucleo::anexar_utf8(s, c);
    } else {
      return std::nullopt;
    }
    // Reading goes on after the ';', so what an entity produced is not decoded again: "&amp;lt;"
    // becomes the text "&lt;", not "<".
    i = fim + 1;
  }
  return s;
}

// substr shortens the piece when s is shorter than p, so the comparison fails without a length
// test.
bool comeca_com(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
// The length test must come first: without it the subtraction would wrap and substr would throw
// for a position past the end.
bool termina_com(std::string_view s, std::string_view p) {
  return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

}  // namespace

std::optional<std::string> valor_atributo(std::string_view elemento, std::string_view nome) {
  for (const char aspas : {'"', '\''}) {
    // The leading space keeps a name from matching the tail of a longer one: a search for "Id"
    // does not stop at ` sheetId="`.
    std::string agulha = " ";
    agulha.append(nome);
    agulha.push_back('=');
    agulha.push_back(aspas);
    const std::size_t pos = elemento.find(agulha);
    if (pos == std::string_view::npos) continue;
    const std::size_t inicio = pos + agulha.size();
    // Only the quote that opened the value closes it, so the other kind may stand inside.
    const std::size_t fim = elemento.find(aspas, inicio);
    // Only an absent attribute leads on to the other quote; one found but unclosed ends the search
    // here.
    if (fim == std::string_view::npos) return std::nullopt;
    return decodificar_entidades(elemento.substr(inicio, fim - inicio));
  }
  return std::nullopt;
}

std::string resolver_alvo(std::string_view base, std::string_view alvo) {
  // The pieces are views into base and alvo, joined into an owned string before the return. With
  // base "xl/worksheets" and alvo "../media/a.png", ".." drops "worksheets" and the result is
  // "xl/media/a.png".
  std::vector<std::string_view> segmentos;
  auto partir = [](std::string_view t, auto&& fazer) {
    std::size_t i = 0;
    // The bound is inclusive so that the text after the last '/' is handed over even when empty;
    // both callers drop empty pieces. With no '/' left, barra is the size and i goes one past it,
    // which ends the loop.
    while (i <= t.size()) {
      const std::size_t barra = std::min(t.find('/', i), t.size());
      fazer(t.substr(i, barra - i));
      i = barra + 1;
    }
  };
  if (!comeca_com(alvo, "/")) {
    // The base's pieces are taken as they stand, apart from empty ones; "." and ".." are
    // interpreted in the target only.
    partir(base, [&](std::string_view p) {
      if (!p.empty()) segmentos.push_back(p);
    });
  }
  partir(alvo, [&](std::string_view p) {
    if (p.empty() || p == ".") return;
    if (p == "..") {
      // At the root there is nothing to climb out of and ".." is ignored: "../../a.xml" from "xl"
      // gives "a.xml".
      if (!segmentos.empty()) segmentos.pop_back();
      return;
    }
    segmentos.push_back(p);
  });
  // The result has no leading '/', the form in which the part names in this file are written.
  std::string r;
  for (std::size_t i = 0; i < segmentos.size(); ++i) {
    if (i > 0) r.push_back('/');
    r.append(segmentos[i]);
  }
  return r;
}

std::optional<std::string> chave_de_parte(std::string_view nome) {
  auto decodificado = nucleo::decodificar_percentual(nome);
  if (!decodificado) return std::nullopt;
  std::string s = std::move(*decodificado);
  // This check must follow the decoding, since escapes can produce any byte: "%FF" is well formed
  // as an escape but is not UTF-8.
  if (!utf8_valido(std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size())))
    return std::nullopt;
  // Lower case comes after the decoding so that "%41" and "a" give the same key. Bytes of
  // non-ASCII characters lie outside 'A' to 'Z' and pass unchanged, whatever the locale.
  std::transform(s.begin(), s.end(), s.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return s;
}

std::vector<std::pair<std::uint32_t, std::string>> numero_planilha(
    const std::vector<std::string>& nomes) {
  constexpr std::string_view PREFIXO = "xl/worksheets/sheet";
  constexpr std::string_view SUFIXO = ".xml";
  std::vector<std::pair<std::uint32_t, std::string>> r;
  for (const auto& nome : nomes) {
    // The length test keeps prefix and suffix from sharing characters and the length computed
    // below from wrapping. For "xl/worksheets/sheet12.xml", 25 characters less 19 and 4 leave the
    // two of "12".
    if (nome.size() < PREFIXO.size() + SUFIXO.size() || !comeca_com(nome, PREFIXO) ||
        !termina_com(nome, SUFIXO)) {
      continue;
    }
    std::string_view meio =
        std::string_view(nome).substr(PREFIXO.size(), nome.size() - PREFIXO.size() - SUFIXO.size());
    // One plus sign is accepted, as in "sheet+3.xml", and removed here because from_chars does not
    // take it.
    if (comeca_com(meio, "+")) meio.remove_prefix(1);
    // all_of is true for an empty range, so "sheet.xml" needs the separate test.
    if (meio.empty() ||
        !std::all_of(meio.begin(), meio.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    std::uint32_t n = 0;
    const auto [fim, erro] = std::from_chars(meio.data(), meio.data() + meio.size(), n);
    // What still fails here is a number too large for 32 bits, such as 4294967296; that name is
    // left out.
    if (erro != std::errc{} || fim != meio.data() + meio.size()) continue;
    r.emplace_back(n, nome);
  }
  // Pairs compare by number first, so sheet2 comes before sheet10. Names with equal numbers are
  // all kept: "sheet01.xml" and "sheet1.xml" both count as 1 and follow in name order.
  std::sort(r.begin(), r.end());
  return r;
}

std::optional<std::string_view> tipo_por_nome(std::string_view nome, bool com_macros) {
  // With an empty sufixo the name must equal chave. Otherwise chave may stand anywhere in the
  // name, which must also end with sufixo: "theme/theme" with ".xml" covers "xl/theme/theme1.xml"
  // and "word/theme/theme1.xml" alike.
  struct Linha {
    std::string_view chave, sufixo, tipo;
  };
  // These names are also in LINHAS with their macro-free types, so this table has to be searched
  // first, and only for a package with macros.
  static constexpr std::array<Linha, 3> PRINCIPAIS_COM_MACROS = {{
      {"xl/workbook.xml", "", "application/vnd.ms-excel.sheet.macroEnabled.main+xml"},
      {"word/document.xml", "", "application/vnd.ms-word.document.macroEnabled.main+xml"},
      {"ppt/presentation.xml", "",
       "application/vnd.ms-powerpoint.presentation.macroEnabled.main+xml"},
  }};
  // The first matching row wins, so order matters. The last row has an empty chave, found in any
  // name, and takes every ".bin" the rows above did not; a new ".bin" row must go before it.
  // "xl/embeddings/oleObject1.bin" stops at the OLE row, while "xl/other.bin" reaches
  // application/octet-stream.
  static constexpr Linha LINHAS[] = {
      {"xl/workbook.xml", "",
       "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"},
      {"word/document.xml", "",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"},
      {"ppt/presentation.xml", "",
       "application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml"},
      {"word/styles.xml", "",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"},
      {"word/settings.xml", "",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"},
      {"word/webSettings.xml", "",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.webSettings+xml"},
      {"word/fontTable.xml", "",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml"},
      {"word/numbering.xml", "",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml"},
      {"word/footnotes.xml", "",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml"},
      {"word/endnotes.xml", "",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.endnotes+xml"},
      {"word/comments.xml", "",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml"},
      {"word/header", ".xml",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"},
      {"word/footer", ".xml",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml"},
      {"xl/worksheets/sheet", ".xml",
       "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"},
      {"xl/styles.xml", "",
       "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"},
      {"xl/sharedStrings.xml", "",
       "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"},
      {"xl/calcChain.xml", "",
       "application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml"},
      {"xl/drawings/drawing", ".xml", "application/vnd.openxmlformats-officedocument.drawing+xml"},
      {"xl/charts/chart", ".xml",
       "application/vnd.openxmlformats-officedocument.drawingml.chart+xml"},
      {"ppt/slides/slide", ".xml",
       "application/vnd.openxmlformats-officedocument.presentationml.slide+xml"},
      {"ppt/slideLayouts/slideLayout", ".xml",
       "application/vnd.openxmlformats-officedocument.presentationml.slideLayout+xml"},
      {"ppt/slideMasters/slideMaster", ".xml",
       "application/vnd.openxmlformats-officedocument.presentationml.slideMaster+xml"},
      {"ppt/notesSlides/notesSlide", ".xml",
       "application/vnd.openxmlformats-officedocument.presentationml.notesSlide+xml"},
      {"ppt/notesMasters/notesMaster", ".xml",
       "application/vnd.openxmlformats-officedocument.presentationml.notesMaster+xml"},
      {"ppt/presProps.xml", "",
       "application/vnd.openxmlformats-officedocument.presentationml.presProps+xml"},
      {"ppt/viewProps.xml", "",
       "application/vnd.openxmlformats-officedocument.presentationml.viewProps+xml"},
      {"ppt/tableStyles.xml", "",
       "application/vnd.openxmlformats-officedocument.presentationml.tableStyles+xml"},
      {"theme/theme", ".xml", "application/vnd.openxmlformats-officedocument.theme+xml"},
      {"docProps/core.xml", "", "application/vnd.openxmlformats-package.core-properties+xml"},
      {"docProps/app.xml", "",
       "application/vnd.openxmlformats-officedocument.extended-properties+xml"},
      // Parts common enough that a rebuilt map without them makes Office complain.
      {"docProps/custom.xml", "",
       "application/vnd.openxmlformats-officedocument.custom-properties+xml"},
      {"customXml/itemProps", ".xml",
       "application/vnd.openxmlformats-officedocument.customXmlProperties+xml"},
      {"word/charts/chart", ".xml",
       "application/vnd.openxmlformats-officedocument.drawingml.chart+xml"},
      {"ppt/charts/chart", ".xml",
       "application/vnd.openxmlformats-officedocument.drawingml.chart+xml"},
      {"xl/tables/table", ".xml",
       "application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml"},
      {"xl/comments", ".xml",
       "application/vnd.openxmlformats-officedocument.spreadsheetml.comments+xml"},
      {"word/vbaData.xml", "", "application/vnd.ms-word.vbaData+xml"},
      // Binary parts by what they are: only embedded objects are OLE objects.
      {"vbaProject", ".bin", "application/vnd.ms-office.vbaProject"},
      {"/embeddings/oleObject", ".bin", "application/vnd.openxmlformats-officedocument.oleObject"},
      {"xl/printerSettings/printerSettings", ".bin",
       "application/vnd.openxmlformats-officedocument.spreadsheetml.printerSettings"},
      {"word/printerSettings/printerSettings", ".bin",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.printerSettings"},
      {"ppt/printerSettings/printerSettings", ".bin",
       "application/vnd.openxmlformats-officedocument.presentationml.printerSettings"},
      {"/activeX/activeX", ".bin", "application/vnd.ms-office.activeX"},
      {"", ".bin", "application/octet-stream"},
  };
  if (com_macros) {
    for (const auto& l : PRINCIPAIS_COM_MACROS) {
      if (nome == l.chave) return l.tipo;
    }
  }
  for (const auto& l : LINHAS) {
    if (l.sufixo.empty()
            ? nome == l.chave
            : (nome.find(l.chave) != std::string_view::npos && termina_com(nome, l.sufixo))) {
      return l.tipo;
    }
  }
  // A part without a type here gets no Override from texto_content_types and is left to the
  // Default of its extension, if there is one.
  return std::nullopt;
}

}  // namespace tessel::formatos::zip
