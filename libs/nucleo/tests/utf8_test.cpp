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
