/*
 * Checks how a long answer is split: entregar returns a short text as it is, but for a long one it
 * keeps the text and returns a notice with an id and a piece count. The pieces are then asked for
 * by id and index through parte, and guardadas tells how many answers are still held.
 */
#include "respostas_em_partes.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tessel::app {
namespace {

TEST(RespostasEmPartes, CurtaPassaInteira) {
  RespostasEmPartes partes(8);
  EXPECT_EQ(partes.entregar("[1,2,3]"), "[1,2,3]");
  EXPECT_EQ(partes.guardadas(), 0u);
}

TEST(RespostasEmPartes, LongaVemEmPedacosQueNaoPartemUmCaractere) {
  RespostasEmPartes partes(8);
  // "ção" and "修" take several bytes each: no piece may end inside them.
  const std::string texto = R"({"a":"ação 修復済み ok"})";
  const std::string aviso = partes.entregar(texto);
  ASSERT_TRUE(aviso.starts_with(RespostasEmPartes::AVISO)) << aviso;
  const std::string resto = aviso.substr(RespostasEmPartes::AVISO.size());
  // After the prefix the notice reads "<id> <count>".
  const std::string id = resto.substr(0, resto.find(' '));
  const int n = std::stoi(resto.substr(resto.find(' ') + 1));
  ASSERT_GT(n, 1);
  std::string junto;
  for (int i = 0; i < n; ++i) {
    const auto parte =
        partes.parte(std::string(RespostasEmPartes::PEDIDO) + id + " " + std::to_string(i));
    ASSERT_TRUE(parte.has_value()) << i;
    EXPECT_LE(parte->size(), 8u);
    ASSERT_FALSE(parte->empty());
    // A UTF-8 continuation byte has the form 10xxxxxx, so a piece starting with one would have cut
    // a character.
    EXPECT_NE(static_cast<unsigned char>(parte->front()) & 0xC0, 0x80u) << i;
    junto += *parte;
  }
  EXPECT_EQ(junto, texto);
  // Every piece taken: the answer is forgotten.
  EXPECT_EQ(partes.guardadas(), 0u);
  EXPECT_FALSE(partes.parte(std::string(RespostasEmPartes::PEDIDO) + id + " 0").has_value());
}

TEST(RespostasEmPartes, PedidosQueNaoServem) {
  RespostasEmPartes partes(4);
  // Ten bytes in pieces of four make 4 + 4 + 2, hence three pieces, with valid indexes 0 to 2.
  ASSERT_EQ(partes.entregar("0123456789"), std::string(RespostasEmPartes::AVISO) + "1 3");
  for (const std::string pedido :
       {"1 0", "\x01parte 2 0", "\x01parte 1 3", "\x01parte 1", "\x01parte x 0", "\x01parte 1 0 ",
        "\x01parte  1 0", "\x01parte 1 -1"}) {
    EXPECT_FALSE(partes.parte(pedido).has_value()) << pedido;
  }
  // Taking the last piece alone does not release the answer.
  EXPECT_EQ(partes.parte("\x01parte 1 2"), "89");
  EXPECT_EQ(partes.guardadas(), 1u);
}

}  // namespace
}  // namespace tessel::app
