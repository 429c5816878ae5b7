// A GIF frame checked row by row and, when its data breaks off (cut by the end of the file, or
// damaged inside), made whole again: its rows decoded as far as its data goes, the rows it lost
// filled, and the rows encoded anew.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::imagem {

struct QuadroRefeito {
  // The code-size byte, the sub-blocks and the block terminator; they follow the frame's own
  // descriptor and local colour table.
  std::vector<std::uint8_t> dados;
  std::uint64_t linhas_lidas = 0;
  std::uint64_t altura = 0;
};

// `cabecalho`: the header and global colour table; `quadro`: the frame from its descriptor
// through its last complete sub-block (its terminator left out).
enum class EstadoQuadro {
  Inteiro,       // every row decodes
  Quebrado,      // at least one row decodes, not all; or all, from codes that make more pixels
                 // than the frame holds (damage, the pixels after it unproven)
  Ilegivel,      // not one row decodes, or the frame is larger than 2^28 pixels
  NaoConferido,  // more pixels than `orcamento` has left: not decoded
};
// Decoding costs a pixel's work per pixel, and LZW packs over a thousand pixels in a byte: the
// caller gives a budget of pixels in proportion to the file, which each frame decoded uses up.
// `linhas_sas`, when given, receives the rows its codes make before any code past the table,
// once they were counted, for `refazer_quadro` to take instead of counting them again.
EstadoQuadro examinar_quadro(Bytes cabecalho, Bytes quadro, std::uint64_t& orcamento,
                             std::optional<std::uint64_t>* linhas_sas = nullptr);

// The same frame encoded again with every row; `tamanho_codigo`: its LZW minimum code size; the
// rows that do not decode take the index `preenchimento`. Nothing when not even one row decodes,
// or when the frame is larger than 2^28 pixels.
std::optional<QuadroRefeito> refazer_quadro(Bytes cabecalho, Bytes quadro,
                                            std::uint8_t tamanho_codigo, std::uint8_t preenchimento,
                                            std::optional<std::uint64_t> linhas_sas = std::nullopt);

}  // namespace tessel::formatos::imagem
