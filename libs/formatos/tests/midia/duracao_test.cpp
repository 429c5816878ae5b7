/*
 * Checks texto_duracao against a table of seconds and expected texts. Rounding to whole seconds
 * comes before the choice of form, so 3599.5 becomes 3600 and gains an hours field. Negative
 * values and NaN give 0:00.
 */
#include "formatos/midia/duracao.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace tessel::formatos::midia {
namespace {

TEST(MidiaDuracao, MinutosAbaixoDeUmaHoraEHorasDaiEmDiante) {
  const struct {
    double segundos;
    const char* texto;
  } casos[] = {
      {0, "0:00"},
      {187, "3:07"},
      {3599, "59:59"},
      {3599.4, "59:59"},
      {3599.5, "1:00:00"},  // halves away from zero
      {3600, "1:00:00"},
      {100000, "27:46:40"},
      {0.5, "0:01"},
      {0.49, "0:00"},
      {-5, "0:00"},
      {std::nan(""), "0:00"},
      {-std::numeric_limits<double>::infinity(), "0:00"},
      // Beyond the largest 64-bit count: that count, 18446744073709551615 s.
      {1e30, "5124095576030431:00:15"},
      {std::numeric_limits<double>::infinity(), "5124095576030431:00:15"},
  };
  // The seconds are streamed to tell which case failed, as the cases have no names.
  for (const auto& c : casos) EXPECT_EQ(texto_duracao(c.segundos), c.texto) << c.segundos;
}

}  // namespace
}  // namespace tessel::formatos::midia
