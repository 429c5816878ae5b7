// Quantisation tables of a JPEG photo: which are damaged, and what stands in for what was lost.
// Most encoders scale the example tables of the JPEG standard by their quality setting, so the
// entries a photo still holds tell that scale, and the standard table at that scale is the nearest
// guess for an entry or a table lost. A photo decoded with guessed entries keeps its shapes; its
// colours and contrast come out only approximately right.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::imagem {

inline constexpr std::size_t COEFICIENTES_JPEG = 64;

// One table of a DQT segment, its entries in the segment's (zigzag) order.
struct TabelaQuantizacao {
  std::uint8_t id = 0;  // 0 to 3
  bool dezesseis_bits = false;
  // An entry of 0 is a lost one: no encoder writes it (it would divide by zero), and libjpeg
  // takes it silently, decoding that coefficient as nothing. A zeroed stretch leaves such tables.
  std::array<std::uint16_t, COEFICIENTES_JPEG> valores{};

  bool estragada() const;  // some entry is 0
  bool zerada() const;     // every entry is 0
};

// The tables of a DQT body whose layout was checked (whole tables of 8 or 16 bits, nothing more).
std::vector<TabelaQuantizacao> ler_tabelas_quantizacao(Bytes corpo);

// A table with every entry lost: the standard one at the photo's scale takes its place.
TabelaQuantizacao tabela_perdida(std::uint8_t id);

// The scale of a photo's tables against the standard ones (luminance for table 0, chrominance
// for the others), from every entry it still holds: their median ratio. Without any entry, the
// scale of quality 75, the most common default.
class EscalaQuantizacao {
 public:
  void observar(const TabelaQuantizacao& tabela);
  double valor() const;

 private:
  std::vector<double> razoes_;
};

// A DQT segment (marker, length, tables) holding `tabelas` with every lost entry filled with the
// standard table's entry at `escala`, each table in its own precision.
std::vector<std::uint8_t> segmento_quantizacao(const std::vector<TabelaQuantizacao>& tabelas,
                                               double escala);

}  // namespace tessel::formatos::imagem
