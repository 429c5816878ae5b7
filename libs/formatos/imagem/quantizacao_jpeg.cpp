/*
 * Reads quantisation tables from DQT bodies, estimates a photo's scale from the entries that
 * survive, and writes a segment with the lost entries filled in. Tables keep their stored zigzag
 * order throughout, and padrao alone translates a stored position into the row-by-row standard
 * tables. The scale object has to observe the surviving tables before its value is asked for, and
 * that value is then handed to the segment writer.
 */
#include "formatos/imagem/quantizacao_jpeg.hpp"

#include <algorithm>
#include <cmath>

namespace tessel::formatos::imagem {
namespace {

// The example tables of the JPEG standard (its annex K), in natural (row by row) order.
constexpr std::array<std::uint8_t, COEFICIENTES_JPEG> LUMINANCIA = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr std::array<std::uint8_t, COEFICIENTES_JPEG> CROMINANCIA = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
// The natural position of each coefficient in the order a DQT segment stores them.
constexpr std::array<std::uint8_t, COEFICIENTES_JPEG> ZIGUEZAGUE = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

constexpr std::uint8_t DQT = 0xDB;
// Quality 75 scales the standard tables by a half.
constexpr double ESCALA_COMUM = 0.5;

// The standard entry at position k of the stored (zigzag) order.
std::uint8_t padrao(std::uint8_t id, std::size_t k) {
  // Position 2 in stored order is natural position 8, the start of the second row, so table 0
  // gives 12 there.
  return (id == 0 ? LUMINANCIA : CROMINANCIA)[ZIGUEZAGUE[k]];
}

}  // namespace

bool TabelaQuantizacao::estragada() const {
  return std::find(valores.begin(), valores.end(), 0) != valores.end();
}
bool TabelaQuantizacao::zerada() const {
  return std::all_of(valores.begin(), valores.end(), [](std::uint16_t v) { return v == 0; });
}

std::vector<TabelaQuantizacao> ler_tabelas_quantizacao(Bytes corpo) {
  std::vector<TabelaQuantizacao> tabelas;
  for (std::uint64_t k = 0; k < corpo.size();) {
    TabelaQuantizacao t;
    t.id = corpo[k] & 0x0F;
    t.dezesseis_bits = (corpo[k] >> 4) != 0;
    const std::uint64_t largura = t.dezesseis_bits ? 2 : 1;
    // A table that does not fit whole ends the reading and the tables before it are kept; one
    // takes 65 bytes at 8 bits and 129 at 16.
    if (k + 1 + COEFICIENTES_JPEG * largura > corpo.size()) break;
    for (std::size_t i = 0; i < COEFICIENTES_JPEG; ++i) {
      const std::uint64_t p = k + 1 + i * largura;
      // Wide entries are big-endian: bytes 0x01 0x2C give 300.
      t.valores[i] =
          t.dezesseis_bits ? static_cast<std::uint16_t>(corpo[p] << 8 | corpo[p + 1]) : corpo[p];
    }
    tabelas.push_back(t);
    k += 1 + COEFICIENTES_JPEG * largura;
  }
  return tabelas;
}

TabelaQuantizacao tabela_perdida(std::uint8_t id) {
  TabelaQuantizacao t;
  // The entries stay at their default of 0, which marks them lost, and the precision stays at 8
  // bits.
  t.id = id;
  return t;
}

void EscalaQuantizacao::observar(const TabelaQuantizacao& t) {
  // Zero entries are left out, since their ratio of 0 would drag the median down. An 8 at position
  // 0 of table 0 gives 8 / 16 = 0.5.
  for (std::size_t k = 0; k < COEFICIENTES_JPEG; ++k)
    if (t.valores[k] != 0) razoes_.push_back(double(t.valores[k]) / padrao(t.id, k));
}

double EscalaQuantizacao::valor() const {
  if (razoes_.empty()) return ESCALA_COMUM;
  // nth_element reorders what it works on, hence the copy. With an even count the upper middle
  // ratio is taken: 0.4, 0.5, 0.6 and 0.9 give 0.6.
  std::vector<double> r = razoes_;
  const auto meio = r.begin() + static_cast<std::ptrdiff_t>(r.size() / 2);
  std::nth_element(r.begin(), meio, r.end());
  return *meio;
}

std::vector<std::uint8_t> segmento_quantizacao(const std::vector<TabelaQuantizacao>& tabelas,
                                               double escala) {
  std::vector<std::uint8_t> s = {0xFF, DQT, 0, 0};
  for (const TabelaQuantizacao& t : tabelas) {
    s.push_back(static_cast<std::uint8_t>((t.dezesseis_bits ? 0x10 : 0) | t.id));
    const double maximo = t.dezesseis_bits ? 65535 : 255;
    for (std::size_t k = 0; k < COEFICIENTES_JPEG; ++k) {
      std::uint16_t v = t.valores[k];
      // The lower bound keeps a tiny scale from writing 0 again, and the upper one keeps the value
      // within the table's precision: 16 at scale 0.01 rounds to 0 and becomes 1.
      if (v == 0)
        v = static_cast<std::uint16_t>(
            std::clamp(std::round(padrao(t.id, k) * escala), 1.0, maximo));
      if (t.dezesseis_bits) s.push_back(static_cast<std::uint8_t>(v >> 8));
      s.push_back(static_cast<std::uint8_t>(v));
    }
  }
  // The length counts its own two bytes but not the marker: one 8-bit table makes 69 bytes and a
  // length of 67.
  const std::size_t comprimento = s.size() - 2;
  s[2] = static_cast<std::uint8_t>(comprimento >> 8);
  s[3] = static_cast<std::uint8_t>(comprimento);
  return s;
}

}  // namespace tessel::formatos::imagem
