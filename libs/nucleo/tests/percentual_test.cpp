/*
 * Checks percent-decoding against a table: escapes become raw bytes, while a malformed escape or a
 * refused character voids the whole result.
 */
#include "nucleo/percentual.hpp"

#include <gtest/gtest.h>

namespace tessel::nucleo {
namespace {

TEST(Percentual, DecodesEscapesAndRefusesWhatCutsAPath) {
  using namespace std::string_literals;
  struct Caso {
    std::string texto;
    // Compared with what an escape decodes to: %2F gives a slash under an empty set, but no value
    // under CORTAM_CAMINHO.
    std::string_view recusados;
    std::optional<std::string> esperado;
  };
  const Caso casos[] = {
      {"media/image%201.png", {}, "media/image 1.png"},
      {"%C3%A9t%c3%a9", {}, "\xC3\xA9t\xC3\xA9"},
      {"sem escape", {}, "sem escape"},
      {"a%2Fb", {}, "a/b"},
      {"a%2Fb", CORTAM_CAMINHO, std::nullopt},
      {"a%00b", CORTAM_CAMINHO, std::nullopt},
      {"a%00b", {}, "a\0b"s},
      {"fim%4", {}, std::nullopt},
      {"fim%", {}, std::nullopt},
      {"%G1", {}, std::nullopt},
  };
  for (const auto& c : casos)
    EXPECT_EQ(decodificar_percentual(c.texto, c.recusados), c.esperado) << c.texto;
}

}  // namespace
}  // namespace tessel::nucleo
