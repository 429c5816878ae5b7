/*
 * Checks a cursor over a span of bytes and the free functions that read or search at a given
 * offset. The nine bytes count up from 1, so an expected value shows which offsets were read and
 * in what order. A request that doesn't fit gives nullopt or false and leaves the cursor where it
 * was, which the position checks after the failed calls rely on.
 */
#include "formatos/leitor_bytes.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace tessel::formatos {
namespace {

const std::vector<std::uint8_t> DADOS = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09};

TEST(LeitorBytes, LeiturasNasDuasOrdensDeBytes) {
  LeitorBytes l(DADOS);
  EXPECT_EQ(l.u8(), 0x01);
  EXPECT_EQ(l.le16(), 0x0302);
  EXPECT_EQ(l.be16(), 0x0405);
  EXPECT_EQ(l.posicao(), 5u);
  EXPECT_EQ(l.le32(), 0x09080706u);
  EXPECT_TRUE(l.no_fim());

  EXPECT_EQ(ler_le64(DADOS, 0), 0x0807060504030201u);
  EXPECT_EQ(ler_be64(DADOS, 1), 0x0203040506070809u);
  EXPECT_EQ(ler_be32(DADOS, 5), 0x06070809u);
}

TEST(LeitorBytes, NadaAlemDoFimENenhumAvancoAoFalhar) {
  // Three bytes are left from offset 6, so requests for 4 or 8 must fail whole.
  LeitorBytes l(DADOS, 6);
  EXPECT_EQ(l.le32(), std::nullopt);
  EXPECT_EQ(l.be64(), std::nullopt);
  EXPECT_EQ(l.trecho(4), std::nullopt);
  EXPECT_FALSE(l.pular(4));
  EXPECT_EQ(l.posicao(), 6u);
  EXPECT_FALSE(l.ir_para(10));
  // An offset equal to the size is a valid place to stand, the end; 10 is past it.
  EXPECT_TRUE(l.ir_para(9));
  EXPECT_EQ(l.u8(), std::nullopt);

  // Positions near the top of the range must not wrap into the data.
  EXPECT_EQ(ler_le32(DADOS, UINT64_MAX - 1), std::nullopt);
  // 2 + (2^64 - 2) wraps to 0, which a plain comparison of the sum with the size would accept.
  EXPECT_EQ(trecho_em(DADOS, 2, UINT64_MAX - 1), std::nullopt);
  EXPECT_EQ(somar(UINT64_MAX, 1), std::nullopt);
  EXPECT_EQ(ler_le16(Bytes{}, 0), std::nullopt);
  LeitorBytes alem(DADOS, 100);
  EXPECT_TRUE(alem.no_fim());
}

TEST(LeitorBytes, TrechoEConsumo) {
  LeitorBytes l(DADOS);
  const auto t = l.trecho(3);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->size(), 3u);
  EXPECT_EQ((*t)[2], 0x03);
  const std::vector<std::uint8_t> quatro_cinco = {0x04, 0x05};
  const std::vector<std::uint8_t> errado = {0x04, 0x06};
  EXPECT_FALSE(l.consumir(errado));
  EXPECT_EQ(l.posicao(), 3u);
  EXPECT_TRUE(l.consumir(quatro_cinco));
  EXPECT_EQ(l.restante(), 4u);
  EXPECT_EQ(l.resto().front(), 0x06);
}

TEST(LeitorBytes, Buscas) {
  const Bytes texto = bytes_de_texto("obj 1 obj 2 obj");
  EXPECT_EQ(buscar(texto, bytes_de_texto("obj")), 0u);
  EXPECT_EQ(buscar(texto, bytes_de_texto("obj"), 1), 6u);
  EXPECT_EQ(buscar(texto, bytes_de_texto("xyz")), std::nullopt);
  EXPECT_EQ(buscar(texto, bytes_de_texto("obj"), 100), std::nullopt);
  EXPECT_EQ(buscar_ultimo(texto, bytes_de_texto("obj")), 12u);
  // The limit shuts out the match that starts at 12, leaving the one at 6.
  EXPECT_EQ(buscar_ultimo(texto, bytes_de_texto("obj"), 12), 6u);
  EXPECT_EQ(buscar_ultimo(texto, bytes_de_texto("obj"), 0), std::nullopt);
  EXPECT_EQ(buscar_ultimo(bytes_de_texto("ob"), bytes_de_texto("obj")), std::nullopt);
  LeitorBytes l(texto, 7);
  // The result counts from the start of the data, not from the cursor at 7.
  EXPECT_EQ(l.buscar(bytes_de_texto("obj")), 12u);
  EXPECT_TRUE(comeca_com(texto, 12, bytes_de_texto("obj")));
  EXPECT_FALSE(comeca_com(texto, 13, bytes_de_texto("obj")));
}

}  // namespace
}  // namespace tessel::formatos
