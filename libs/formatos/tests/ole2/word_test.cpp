// Word text from the file information block: where it is found, fields, paragraphs, encodings
// and the share of good characters.
#include <gtest/gtest.h>

#include "formatos/ole2/achados.hpp"

namespace tessel::formatos::ole2 {
namespace {

using B = std::vector<std::uint8_t>;
using P = std::vector<std::string>;

B fib_em(std::size_t deslocamento, std::uint16_t nfib, std::size_t tamanho = 2048) {
  B b(tamanho, 0);
  b[deslocamento] = 0xEC;
  b[deslocamento + 1] = 0xA5;
  b[deslocamento + 2] = static_cast<std::uint8_t>(nfib);
  b[deslocamento + 3] = static_cast<std::uint8_t>(nfib >> 8);
  return b;
}

TEST(Ole2Word, AchaOFibEmPassosDe512) {
  EXPECT_EQ(achar_fib(fib_em(512, 0x00C1)), 512u);
  EXPECT_EQ(achar_fib(fib_em(512, 100)), std::nullopt);
  EXPECT_EQ(achar_fib(fib_em(512, 512)), std::nullopt);
  EXPECT_EQ(achar_fib(fib_em(700, 0x00C1)), std::nullopt);
  EXPECT_EQ(achar_fib(fib_em(1536, 0x00C1)), 1536u);
}

// A stream of the FIB and the text from 0x800: UTF-16 units, or bytes.
B fluxo(const std::u16string& texto, std::uint32_t ccp, bool utf16 = true) {
  B b = fib_em(0, 0x00C1);
  for (int k = 0; k < 4; ++k) b[76 + k] = static_cast<std::uint8_t>(ccp >> (8 * k));
  for (char16_t c : texto) {
    b.push_back(static_cast<std::uint8_t>(c));
    if (utf16) b.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  return b;
}
B fluxo(const std::u16string& texto) {
  return fluxo(texto, static_cast<std::uint32_t>(texto.size()));
}

TEST(Ole2Word, CamposEParagrafos) {
  EXPECT_EQ(extrair_texto_word(fluxo(u"A\x13 PAGE \x14"
                                     u"3\x15"
                                     u"B")),
            (P{"A3B"}));
  EXPECT_EQ(extrair_texto_word(fluxo(u"A\x13 PAGE \x15"
                                     u"B")),
            (P{"AB"}));
  EXPECT_EQ(extrair_texto_word(fluxo(u"\x15"
                                     u"AB")),
            (P{"AB"}));
  EXPECT_EQ(extrair_texto_word(fluxo(u"a\x0d\x0d"
                                     u"b")),
            (P{"a", "", "b"}));
  EXPECT_EQ(extrair_texto_word(fluxo(u"a\x0d")), (P{"a"}));
  EXPECT_EQ(extrair_texto_word(fluxo(u"abcdefghij\x07klmnopqrst\x1euvw\x1fxyz")),
            (P{"abcdefghij\tklmnopqrst-uvwxyz"}));
  EXPECT_EQ(extrair_texto_word(fluxo(u"\x09\x0d\x0b")), std::nullopt);
  EXPECT_EQ(extrair_texto_word(fluxo(u"abcdefgh", 5)), (P{"abcde"}));
  EXPECT_EQ(extrair_texto_word(fluxo(u"abc", 1000)), (P{"abc"}));
  EXPECT_EQ(extrair_texto_word(fluxo(u"abc", 0)), std::nullopt);
  B curto = fluxo(u"");
  curto.resize(2047);
  EXPECT_EQ(extrair_texto_word(curto), std::nullopt);
}

TEST(Ole2Word, CodificacaoPelaAmostra) {
  // 200 units: with 141 high bytes zero the text is UTF-16, with 140 it is read as bytes.
  for (const int zeros : {141, 140}) {
    std::u16string texto;
    for (int i = 0; i < 200; ++i) texto.push_back(i < zeros ? u'a' : u'\x6161');
    const auto r = extrair_texto_word(fluxo(texto, 400));
    ASSERT_TRUE(r);
    // As units: 141 "a" and 59 ideographs of 3 UTF-8 bytes; as bytes: the zeros are dropped.
    EXPECT_EQ(r->at(0).size(), zeros == 141 ? 141u + 3 * 59 : 140u + 2 * 60) << zeros;
  }
}

TEST(Ole2Word, OitoBitsEParteBoa) {
  EXPECT_EQ(extrair_texto_word(fluxo(u"\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9", 10, false)),
            (P{"éééééééééé"}));
  // 85 good characters out of 100 pass, 84 do not; the euro sign is not good.
  for (const int bons : {85, 84}) {
    std::u16string texto(static_cast<std::size_t>(bons), u'x');
    texto.append(static_cast<std::size_t>(100 - bons), u'\x80');
    EXPECT_EQ(extrair_texto_word(fluxo(texto, 100, false)).has_value(), bons == 85) << bons;
  }
}

}  // namespace
}  // namespace tessel::formatos::ole2
