/*
 * Pins the exact text the JSON writer gives: each value goes through serializar and is compared
 * with a literal string, so key order, number format and escapes are checked along with the data.
 */
#include "formatos/relatorio/json.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>

using namespace tessel::formatos;

TEST(Json, Validacao) {
  EXPECT_EQ(serializar(para_json(Validacao{true, 5, 4, std::nullopt})),
            R"({"abriu":true,"arquivos_total":5,"arquivos_ok":4,"erro":null})");
  EXPECT_EQ(serializar(para_json(Validacao{false, 0, 0, "sem \\ cabeçalho"})),
            R"({"abriu":false,"arquivos_total":0,"arquivos_ok":0,"erro":"sem \\ cabeçalho"})");
}

TEST(Json, Contagem) {
  // The last count is the largest 64-bit value; a pass through a double or a signed integer would
  // change its digits.
  EXPECT_EQ(
      serializar(para_json(Contagem{1, 2, 3, 4, 5, std::numeric_limits<std::uint64_t>::max()})),
      R"({"integros":1,"com_erros":2,"parciais":3,"perdidos":4,"nao_conferidos":5,"refeitos":18446744073709551615})");
}

TEST(Json, Percentual) {
  // JSON has no NaN or infinity, so both become null like a missing value. Whole numbers keep
  // their ".0", and 1e-5 must come out without an exponent.
  const struct {
    std::optional<double> valor;
    const char* texto;
  } casos[] = {
      {100.0, "100.0"},
      {0.0, "0.0"},
      {37.5, "37.5"},
      {62.5, "62.5"},
      {99.0, "99.0"},
      {std::nullopt, "null"},
      {std::nan(""), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
      {100.0 / 3.0, "33.333333333333336"},
      {0.0001, "0.0001"},
      {0.0002, "0.0002"},
      {1e-5, "0.00001"},
  };
  for (const auto& caso : casos) EXPECT_EQ(serializar(percentual_json(caso.valor)), caso.texto);
}

TEST(Json, PercentualEhOMaisCurtoQueVoltaIgual) {
  std::mt19937_64 gerador(3);
  for (int i = 0; i < 20000; ++i) {
    // The + 1 keeps the divisor above zero, and recuperado can reach esperado, so x stays between
    // 0 and 100.
    const std::uint64_t esperado = gerador() % 100000000 + 1,
                        recuperado = gerador() % (esperado + 1);
    const double x = static_cast<double>(recuperado) * 100.0 / static_cast<double>(esperado);
    const std::string texto = serializar(percentual_json(x));
    double lido = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), lido);
    ASSERT_EQ(lido, x) << texto;
    char curto[64];
    const auto fim = std::to_chars(curto, curto + sizeof curto, x).ptr;
    // The two spare bytes cover the added ".0": to_chars writes 100 in three bytes, the serializer
    // 100.0 in five.
    ASSERT_LE(texto.size(), static_cast<std::size_t>(fim - curto) + 2) << texto;
  }
}

TEST(Json, EscapesETextoInvalido) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["a"] = std::string("\"\\\b\f\n\r\t\x1f/é");
  // Bytes that are not UTF-8, put in without texto_json (a path): kept, as lone surrogates.
  j["b"] = std::string("x\xC3(");
  j["c"] = nlohmann::ordered_json::array({1, -2, true, nullptr});
  EXPECT_EQ(serializar(j),
            "{\"a\":\"\\\"\\\\\\b\\f\\n\\r\\t\\u001f/"
            "é\",\"b\":\"x\\udcc3(\",\"c\":[1,-2,true,null]}");
  EXPECT_EQ(texto_json("\xFF").get<std::string>(), "\xEF\xBF\xBD");
}
