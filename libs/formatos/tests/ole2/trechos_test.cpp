// Text runs: what is taken, and the linear scan against the plain one on random input.
#include <unicode/uchar.h>

#include <random>

#include <gtest/gtest.h>

#include "formatos/ole2/achados.hpp"
#include "formatos/ole2/texto.hpp"

namespace tessel::formatos::ole2 {
namespace {

using B = std::vector<std::uint8_t>;

B u16le(const std::u16string& s) {
  B b;
  for (char16_t c : s)
    b.insert(b.end(), {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8)});
  return b;
}
B bytes(const std::string& s) { return B(s.begin(), s.end()); }

TEST(Ole2Trechos, OQueELevado) {
  EXPECT_EQ(coletar_trechos(u16le(u"Relatório anual")), "Relatório anual\n");
  EXPECT_EQ(coletar_trechos(u16le(u"Olá mundo")), "");
  EXPECT_EQ(coletar_trechos(bytes("Hello World")), "");
  EXPECT_EQ(coletar_trechos(bytes("twenty letters in a row ok")), "twenty letters in a row ok\n");
  EXPECT_EQ(coletar_trechos(bytes("abcdefghijklmnopqrstuvwxyz")), "");
  EXPECT_EQ(coletar_trechos(u16le(u"abcdefghij\r\nklmnopqr\x2019")), "abcdefghij\n\nklmnopqr\n");
  EXPECT_EQ(coletar_trechos(bytes("caf\xe9 com leite e p\xe3o de queijo\x85resto")),
            "café com leite e pão de queijo\n");
}

// The scan as written in the plain way: at each position a full run of each kind.
std::string simples(const B& d) {
  std::string saida;
  auto aparar = [&](const std::u32string& t) {
    std::size_t a = 0, b = t.size();
    while (a < b && u_isUWhiteSpace(static_cast<UChar32>(t[a]))) ++a;
    while (b > a && u_isUWhiteSpace(static_cast<UChar32>(t[b - 1]))) --b;
    for (std::size_t i = a; i < b; ++i) anexar_utf8(saida, t[i]);
    saida += '\n';
  };
  auto alfa = [](const std::u32string& t) {
    std::size_t n = 0;
    for (char32_t c : t) n += u_isUAlphabetic(static_cast<UChar32>(c)) ? 1 : 0;
    return n;
  };
  std::size_t p = 0;
  while (p + 1 < d.size()) {
    std::u32string t;
    std::size_t q = p;
    for (; q + 1 < d.size(); q += 2) {
      const char32_t u = d[q] | (d[q + 1] << 8);
      if ((u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0x24F) || u == 9)
        t += u;
      else if (u == 0x0A || u == 0x0B || u == 0x0D)
        t += U'\n';
      else
        break;
    }
    if (alfa(t) > 11) {
      aparar(t);
      p = q;
      continue;
    }
    t.clear();
    bool espaco = false;
    for (q = p; q < d.size(); ++q) {
      const std::uint8_t b = d[q];
      if (b == 9 || (b >= 0x20 && b <= 0x7E) || b >= 0xA0) {
        t += b;
        espaco |= b == 0x20;
      } else if (b == 0x0A || b == 0x0D) {
        t += U'\n';
      } else {
        break;
      }
    }
    if (alfa(t) >= 20 && espaco) {
      aparar(t);
      p = q;
      continue;
    }
    ++p;
  }
  return saida;
}

TEST(Ole2Trechos, IgualAoPercursoSimplesEmDadosAleatorios) {
  std::mt19937 gerador(20240317);
  // Bytes that make runs of both kinds and break them: letters, spaces, zero and the high
  // bytes 1 and 2 of units, line breaks, Latin-1 letters, C1 controls.
  const B alfabeto = {'a', 'b',  'E',  'z',  ' ',  ' ',  0,    0,   0,   1,
                      2,   '\r', '\n', 0xE9, 0xA0, 0x85, 0x01, '.', '9', 0x07};
  for (int rodada = 0; rodada < 300; ++rodada) {
    B d(std::uniform_int_distribution<std::size_t>(0, 3000)(gerador));
    const int modo = rodada % 3;
    for (std::size_t i = 0; i < d.size(); ++i) {
      const auto x =
          alfabeto[std::uniform_int_distribution<std::size_t>(0, alfabeto.size() - 1)(gerador)];
      // Mode 1 writes UTF-16-looking text, mode 2 mostly letters and spaces, mode 0 anything.
      d[i] = modo == 1 && i % 2 == 1 ? (x % 3 == 0 ? 0 : x % 3) : modo == 2 && x < 3 ? 'q' : x;
    }
    ASSERT_EQ(coletar_trechos(d), simples(d)) << rodada;
  }
}

TEST(Ole2Trechos, UmMegaDeEspacosELinear) {
  EXPECT_EQ(coletar_trechos(B(1 << 20, ' ')), "");
  B utf16(1 << 20, 0);
  for (std::size_t i = 0; i < utf16.size(); i += 2) utf16[i] = ' ';
  EXPECT_EQ(coletar_trechos(utf16), "");
}

}  // namespace
}  // namespace tessel::formatos::ole2
