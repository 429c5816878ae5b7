// A GIF frame cut by the end of the file, made whole again: its rows decoded as far as its data
// goes, the rows it lost filled, and the rows encoded anew.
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
// through its last complete sub-block; `tamanho_codigo`: its LZW minimum code size; the lost rows
// take the index `preenchimento`. Nothing when not even one row decodes, or when the frame is
// larger than 2^28 pixels.
std::optional<QuadroRefeito> refazer_quadro_cortado(Bytes cabecalho, Bytes quadro,
                                                    std::uint8_t tamanho_codigo,
                                                    std::uint8_t preenchimento);

}  // namespace tessel::formatos::imagem
