#include "nucleo/utf8.hpp"

#include <gtest/gtest.h>

using tessel::nucleo::texto_caminho;
using tessel::nucleo::texto_utf8;

TEST(TextoUtf8, TrocaSequenciasInvalidasPorSubstituto) {
  const std::string R = "\xEF\xBF\xBD";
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
  EXPECT_EQ(texto_caminho(std::filesystem::path("/tmp/fo\xE9.txt")), "/tmp/fo\xEF\xBF\xBD.txt");
}

TEST(TextoVisivel, EscapaOQueQuebraOuReordenaUmaLinha) {
  using tessel::nucleo::texto_visivel;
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
       "\xE2\x81\xA6SHA\xE2\x81\xA9"},  // isolates stay
      {"caf\xE9.docx", "caf\\xE9.docx"},
      {"\xE2\x9C", "\\xE2\\x9C"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(texto_visivel(caso.entrada), caso.esperado) << caso.entrada;
}
