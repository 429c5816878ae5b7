/*
 * Turns a length in seconds into clock text by rounding it once to a whole count and then
 * splitting that count into fields with integer arithmetic.
 */
#include "formatos/midia/duracao.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

namespace tessel::formatos::midia {
namespace {

constexpr std::uint64_t HORA = 3600;
constexpr std::uint64_t MINUTO = 60;
// 2^64: the first double that no unsigned 64-bit count holds.
constexpr double ALEM_DE_U64 = 18446744073709551616.0;

std::uint64_t inteiro(double segundos) {
  if (!(segundos > 0)) return 0;  // negative, zero or NaN
  const double r = std::round(segundos);
  // Converting a double this large, or infinity, to an integer would be undefined, so it is capped
  // first.
  if (r >= ALEM_DE_U64) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(r);
}

std::string dois_digitos(std::uint64_t v) {
  return std::string(v < 10 ? "0" : "") + std::to_string(v);
}

}  // namespace

std::string texto_duracao(double segundos) {
  // Rounding comes before the split so that it carries: 3599.5 becomes 3600 and reads "1:00:00",
  // not "59:60".
  const std::uint64_t s = inteiro(segundos);
  const std::string resto = ":" + dois_digitos(s % MINUTO);
  if (s < HORA) return std::to_string(s / MINUTO) + resto;
  return std::to_string(s / HORA) + ":" + dois_digitos(s / MINUTO % MINUTO) + resto;
}

}  // namespace tessel::formatos::midia
