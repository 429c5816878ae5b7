/*
 * Checks two ways of making arbitrary bytes fit to show: one puts U+FFFD in place of ill-formed
 * sequences, the other writes hidden characters and bad bytes as visible escapes. Expected results
 * come from tables in the code and from a JSON table in the page's notation, which a helper turns
 * into the report's escapes before the comparison.
 */
#include "nucleo/utf8.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

using tessel::nucleo::texto_caminho;
using tessel::nucleo::texto_utf8;

TEST(TextoUtf8, TrocaSequenciasInvalidasPorSubstituto) {
  const std::string R = "\xEF\xBF\xBD";
  // The number of substitutes matters. E2 9C is a valid start cut short and gives one; in ED A0 80
  // the second byte is already out of range, so each of the three bytes gives its own.
  const struct {
    std::string entrada, esperado;
  } casos[] = {
      {"", ""},
      {"relatório ✓ 日本 𝄞", "relatório ✓ 日本 𝄞"},
      {"a\xFF"
       "b",
       "a" + R + "b"},
      {"\xC3", R},      // cut two-byte sequence
      {"\xE2\x9C", R},  // cut three-byte sequence: one maximal subpart
      {"\xE2\x9C"
       "a",
       R + "a"},
      {"\xC0\xAF", R + R},                  // overlong
      {"\xED\xA0\x80", R + R + R},          // surrogate
      {"\xF4\x90\x80\x80", R + R + R + R},  // above U+10FFFF
      {"\x80\x80", R + R},                  // lone continuation bytes
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& caso : casos) EXPECT_EQ(texto_utf8(caso.entrada), caso.esperado) << caso.entrada;
}

TEST(TextoUtf8, CaminhoComBytesQuaisquer) {
  // E9 opens a three-byte sequence, but the dot is no continuation byte, so only E9 is replaced
  // and the extension survives.
  EXPECT_EQ(texto_caminho(std::filesystem::path("/tmp/fo\xE9.txt")), "/tmp/fo\xEF\xBF\xBD.txt");
}

// The page marks each character of the set as "⟨U+XXXX⟩"; the report writes the same character as
// \n, \r, \t, \xHH (ASCII) or \u{XXXX}. Both read one table of cases.
namespace {
// Copies everything outside the marks byte by byte. Each opening mark needs hexadecimal digits and
// a closing mark after it, as neither is checked here.
std::string como_no_relatorio(std::string visivel) {
  const std::string abre = "\xE2\x9F\xA8U+";  // ⟨U+
  const std::string fecha = "\xE2\x9F\xA9";   // ⟩
  std::string s;
  std::size_t i = 0;
  while (i < visivel.size()) {
    if (visivel.compare(i, abre.size(), abre) != 0) {
      s += visivel[i++];
      continue;
    }
    const std::size_t fim = visivel.find(fecha, i);
    // The opening mark takes 5 bytes, so for ⟨U+202E⟩ at i = 0 the closing one is at 9 and the
    // digits are substr(5, 4).
    const std::string hex = visivel.substr(i + abre.size(), fim - i - abre.size());
    const unsigned c = static_cast<unsigned>(std::stoul(hex, nullptr, 16));
    char e[16];
    if (c == '\n') {
      s += "\\n";
    } else if (c == '\r') {
      s += "\\r";
    } else if (c == '\t') {
      s += "\\t";
    } else if (c < 0x80) {
      std::snprintf(e, sizeof e, "\\x%02X", c);
      s += e;
    } else {
      // The digits are copied as the table has them, so they must already have the width and case
      // that texto_visivel writes: at least four, upper-case.
      s += "\\u{" + hex + "}";
    }
    i = fim + fecha.size();
  }
  return s;
}
}  // namespace

TEST(TextoVisivel, MarcaOMesmoConjuntoQueAPagina) {
  std::ifstream arquivo(TESSEL_FONTE "/libs/nucleo/tests/texto_visivel.json");
  const auto casos = nlohmann::json::parse(arquivo);
  // With an empty table the loop below would pass without checking anything.
  ASSERT_GT(casos.size(), 10u);
  for (const auto& caso : casos) {
    const auto entrada = caso["entrada"].get<std::string>();
    EXPECT_EQ(tessel::nucleo::texto_visivel(entrada),
              como_no_relatorio(caso["visivel"].get<std::string>()))
        << entrada;
  }
}

TEST(TextoVisivel, EscapaOQueQuebraOuReordenaUmaLinha) {
  using tessel::nucleo::texto_visivel;
  // Unlike texto_utf8, which gives one substitute for a cut E2 9C, each bad byte gets its own
  // escape here, so its value stays readable. Backslashes and quotes already in the text are not
  // escaped.
  const struct {
    std::string entrada, esperado;
  } casos[] = {
      {"relatório ✓ 日本 𝄞 \\ \"", "relatório ✓ 日本 𝄞 \\ \""},
      {"a\nb\rc\td", "a\\nb\\rc\\td"},
      {"x\x1B[31m\x7F", "x\\x1B[31m\\x7F"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\xC2\x85\xC2\x9B", "\\u{0085}\\u{009B}"},          // C1: NEL, CSI
      {"\xE2\x80\xA8\xE2\x80\xA9", "\\u{2028}\\u{2029}"},  // line, paragraph separators
      {"\xE2\x80\xAE"
       "fdp.exe",
       "\\u{202E}fdp.exe"},  // right-to-left override
      {"\xE2\x81\xA6"
       "SHA\xE2\x81\xA9",
       "\xE2\x81\xA6SHA\xE2\x81\xA9"},  // the catalog's isolate around a clean fragment stays
      {"caf\xE9.docx", "caf\\xE9.docx"},
      {"\xE2\x9C", "\\xE2\\x9C"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(texto_visivel(caso.entrada), caso.esperado) << caso.entrada;
}
