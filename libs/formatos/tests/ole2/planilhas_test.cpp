// Spreadsheet cells from BIFF8 records found in raw bytes.
#include <bit>

#include <gtest/gtest.h>

#include "formatos/ole2/achados.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::ole2 {
namespace {

using B = std::vector<std::uint8_t>;

// Little-endian, low byte first; bits above the sixteenth are dropped, so u32 can pass its halves
// directly.
void u16(B& b, std::uint32_t v) {
  b.insert(b.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)});
}
void u32(B& b, std::uint32_t v) {
  u16(b, v & 0xFFFF);
  u16(b, v >> 16);
}
void f64(B& b, double d) {
  const auto v = std::bit_cast<std::uint64_t>(d);
  u32(b, static_cast<std::uint32_t>(v));
  u32(b, static_cast<std::uint32_t>(v >> 32));
}
B texto8(const std::string& s) { return B(s.begin(), s.end()); }

// The length field counts the body alone, without the 4 bytes of type and length.
B reg(std::uint16_t tipo, const B& corpo) {
  B r;
  u16(r, tipo);
  u16(r, static_cast<std::uint32_t>(corpo.size()));
  r.insert(r.end(), corpo.begin(), corpo.end());
  return r;
}
// The 6 bytes that open a cell record: row, column and format index. MULRK has no format index
// here, so its test data cuts this back to 4.
B celula(std::uint16_t linha, std::uint16_t coluna, std::uint16_t xf = 0) {
  B c;
  u16(c, linha);
  u16(c, coluna);
  u16(c, xf);
  return c;
}
B mais(B a, const B& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// 0x0600 is the BIFF8 version. Type 5 opens the workbook globals, 0x10 a worksheet and 0x20 a
// chart.
B bof(std::uint16_t tipo) {
  B c;
  u16(c, 0x0600);
  u16(c, tipo);
  c.resize(16, 0);
  return reg(0x0809, c);
}
// The four bytes for the sheet's stream position stay zero, so names cannot be matched by offset.
// The sixth byte is the sheet type, 0 for a worksheet and 2 for a chart; the last one marks
// one-byte characters.
B boundsheet(const std::string& nome, std::uint8_t tipo) {
  B c = {0, 0, 0, 0, 0, tipo, static_cast<std::uint8_t>(nome.size()), 0};
  return reg(0x0085, mais(c, texto8(nome)));
}
B numero(std::uint16_t l, std::uint16_t c, double d) {
  B corpo = celula(l, c);
  f64(corpo, d);
  return reg(0x0203, corpo);
}

// A file whose workbook stream starts at offset 576: its tail is the stream.
B arquivo(const std::vector<B>& registros) {
  B b(576, 0);
  for (const auto& r : registros) b.insert(b.end(), r.begin(), r.end());
  return b;
}

// Fixes the double alternative, so that num(1) compares as a double and not as another type.
CelulaResgatada num(double d) { return d; }
CelulaResgatada txt(std::string s) { return s; }

TEST(Ole2Planilhas, ValoresRk) {
  auto rk = [](std::uint32_t r) {
    B c = celula(0, 0);
    u32(c, r);
    const auto p =
        resgatar_planilhas(arquivo({bof(5), bof(0x10), reg(0x027E, c), reg(0x000A, {})}));
    return std::get<double>(p.at(0).celulas.at({0, 0}));
  };
  // Bit 1 marks a 30-bit integer and bit 0 a division by 100. 6 is binary 110: an integer, 6 >> 2
  // = 1.
  EXPECT_EQ(rk(6), 1.0);
  // With both bits clear the value is the upper half of a double, and 0x3FF00000 is that of 1.0;
  // the next case sets bit 0 and gives 1.0 / 100.
  EXPECT_EQ(rk(0x3FF00000), 1.0);
  EXPECT_EQ(rk(0x3FF00001), 0.01);
  // The shift must keep the sign: 0xFFFFFFFE gives -1, where an unsigned shift would give
  // 1073741823.
  EXPECT_EQ(rk(0xFFFFFFFE), -1.0);
}

TEST(Ole2Planilhas, RegistrosDeCelulaENomes) {
  nucleo::fixar_idioma("pt-BR");
  // SST: "um", then a 10-character string split after 4 one-byte characters whose CONTINUE
  // goes on in 16-bit units, then a string cut by the end of the data.
  B sst;
  u32(sst, 3);
  u32(sst, 3);
  u16(sst, 2);
  sst.push_back(0);
  sst.insert(sst.end(), {'u', 'm'});
  u16(sst, 10);
  sst.push_back(0);
  sst.insert(sst.end(), {'a', 'b', 'c', 'd'});
  B continuacao = {0x01};
  for (char c : std::string("efghij")) u16(continuacao, static_cast<std::uint8_t>(c));
  // Announces 50 characters but only two follow, so the cell that points at string 2 must be
  // missing from the result.
  u16(continuacao, 50);
  continuacao.push_back(0);
  continuacao.insert(continuacao.end(), {'x', 'y'});
  auto labelsst = [](std::uint16_t l, std::uint16_t c, std::uint32_t i) {
    B b = celula(l, c);
    u32(b, i);
    return reg(0x00FD, b);
  };
  B mulrk = celula(1, 0);
  // Keeps row and first column; the format index comes again with each value. The values 6 and 10
  // decode to 1 and 2, in columns 0 and 1.
  mulrk.resize(4);
  for (std::uint32_t v : {6u, 10u}) {
    u16(mulrk, 0);
    u32(mulrk, v);
  }
  u16(mulrk, 1);  // last column
  // One value needs 4 + 6 + 2 = 12 bytes; with 11 the record holds no complete cell and row 9
  // stays empty.
  B mulrk_curto = celula(9, 0);
  mulrk_curto.resize(11, 0);
  B label = celula(2, 0);
  u16(label, 4);
  label.push_back(0);
  label.insert(label.end(), {'C', 0xE9, 'u', '!'});
  B formula_num = celula(3, 0);
  f64(formula_num, 42.5);
  formula_num.resize(20, 0);
  B formula_txt = celula(3, 1);
  // 0xFFFF in the last two of the 8 result bytes means the result is not a number. A first byte of
  // 0 announces text in the STRING record that follows; 1 announces a boolean, held in the third
  // byte.
  formula_txt.insert(formula_txt.end(), {0, 0, 0, 0, 0, 0, 0xFF, 0xFF});
  formula_txt.resize(20, 0);
  B formula_bool = celula(3, 2);
  formula_bool.insert(formula_bool.end(), {1, 0, 1, 0, 0, 0, 0xFF, 0xFF});
  formula_bool.resize(20, 0);
  B string1 = {3, 0, 0, 'a', 'b', 'c'};
  // Follows string1 with no new text formula between them, so it must not overwrite "abc".
  B string2 = {3, 0, 0, 'x', 'x', 'x'};
  B boolerr = celula(4, 0);
  boolerr.insert(boolerr.end(), {1, 0});
  B erro = celula(4, 1);
  // The second byte set to 1 makes this an error code instead of a boolean, and the cell is left
  // out.
  erro.insert(erro.end(), {7, 1});

  const auto p = resgatar_planilhas(arquivo({
      bof(5),
      boundsheet("Um", 0),
      boundsheet("Gr\xE1"
                 "fico",
                 2),
      boundsheet("Dois", 0),
      reg(0x00FC, sst),
      reg(0x003C, continuacao),
      reg(0x000A, {}),
      bof(0x10),
      labelsst(0, 0, 0),
      labelsst(0, 1, 1),
      labelsst(0, 2, 2),
      reg(0x00BD, mulrk),
      reg(0x00BD, mulrk_curto),
      reg(0x0204, label),
      reg(0x0006, formula_num),
      reg(0x0006, formula_txt),
      reg(0x0207, string1),
      reg(0x0207, string2),
      reg(0x0006, formula_bool),
      reg(0x0205, boolerr),
      reg(0x0205, erro),
      numero(5, ULTIMA_COLUNA, 1),
      numero(5, ULTIMA_COLUNA + 1, 2),
      bof(0x20),
      numero(7, 7, 7),
      reg(0x000A, {}),  // an embedded chart ends the worksheet
      numero(8, 8, 8),
      bof(0x10),
      numero(0, 0, 2),
      reg(0x000A, {}),
  }));
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].nome, "Um");
  // The whole map is compared, so an extra cell fails too. Absent are the cut string at (0, 2),
  // the error at (4, 1), row 9, the column past ULTIMA_COLUNA and (8, 8), which comes after the
  // chart's end.
  const std::map<std::pair<std::uint16_t, std::uint16_t>, CelulaResgatada> esperado = {
      {{0, 0}, txt("um")},
      {{0, 1}, txt("abcdefghij")},
      {{1, 0}, num(1)},
      {{1, 1}, num(2)},
      {{2, 0}, txt("Céu!")},
      {{3, 0}, num(42.5)},
      {{3, 1}, txt("abc")},
      {{3, 2}, CelulaResgatada(true)},
      {{4, 0}, CelulaResgatada(true)},
      {{5, ULTIMA_COLUNA}, num(1)},
      {{7, 7}, num(7)}};
  EXPECT_EQ(p[0].celulas, esperado);
  EXPECT_EQ(p[1].nome, "Gráfico");  // names go by position among all sheets named
  EXPECT_EQ(p[1].celulas.size(), 1u);
}

TEST(Ole2Planilhas, SemNomesAsPlanilhasLevamONomePadraoDaPosicao) {
  nucleo::fixar_idioma("pt-BR");
  const auto p = resgatar_planilhas(arquivo({bof(5), reg(0x000A, {}), bof(0x10), reg(0x000A, {}),
                                             bof(0x10), numero(0, 0, 1), reg(0x000A, {})}));
  // The first worksheet has no cells and is dropped, but it still takes a position, hence
  // "Planilha2" for the second.
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].nome, "Planilha2");
  EXPECT_TRUE(resgatar_planilhas(B(4096, 0)).empty());
}

TEST(Ole2Planilhas, FluxoAchado) {
  // 512-byte sectors; FAT in sector 0 links 1 -> 2 -> 4; a BOF at 1024 (sector 1) is read by
  // its chain, one at 1088 as the tail.
  B b(512 * 6, 0);
  // The sector size is stored as a power of two: 2^9 = 512.
  b[30] = 9;
  u32(b, 0);
  b.resize(512 * 6);
  // Offset 44 counts the FAT sectors, one here; offset 76 then names sector 0 as that one.
  for (int i = 0; i < 4; ++i) b[44 + i] = i == 0 ? 1 : 0;
  for (int i = 0; i < 4; ++i) b[76 + i] = 0;
  // Sector 0 starts right after the 512-byte header, so entry i lies at 512 + 4 * i.
  auto fat = [&](std::uint32_t i, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b[512 + 4 * i + k] = static_cast<std::uint8_t>(v >> (8 * k));
  };
  for (std::uint32_t i = 0; i < 128; ++i) fat(i, FREESECT);
  fat(1, 2);
  fat(2, 4);
  fat(4, ENDOFCHAIN);
  // Sector s starts at (s + 1) * 512 and is filled with its own number, so the bytes read back
  // show which sectors were followed.
  for (std::uint32_t s = 1; s <= 4; ++s)
    std::fill(b.begin() + (s + 1) * 512, b.begin() + (s + 2) * 512, static_cast<std::uint8_t>(s));
  const B cadeia = ler_fluxo_achado(b, 1024);
  // Three sectors of 512 bytes; sector 3 is not in the chain, so 4 comes straight after 2.
  ASSERT_EQ(cadeia.size(), 1536u);
  EXPECT_EQ(cadeia[0], 1);
  EXPECT_EQ(cadeia[512], 2);
  EXPECT_EQ(cadeia[1024], 4);
  EXPECT_EQ(ler_fluxo_achado(b, 1088), B(b.begin() + 1088, b.end()));
  fat(1, 1);  // a loop at once: one sector only, so the tail
  EXPECT_EQ(ler_fluxo_achado(b, 1024), B(b.begin() + 1024, b.end()));
}

}  // namespace
}  // namespace tessel::formatos::ole2
