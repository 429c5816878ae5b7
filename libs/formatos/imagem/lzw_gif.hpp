// A GIF frame's LZW codes walked strictly, without making its pixels: a code past the end of
// the table built so far is damage (careful readers stop there: "code out of range", "broken
// data stream"), though giflib decodes on through it and hands out garbage rows; so are codes
// that make more pixels than the frame holds before the end code ("superfluous pixels").
#pragma once

#include <cstdint>

#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::imagem {

struct ExameLzw {
  bool codigo_invalido = false;  // a code past the table came before the end code
  std::uint64_t pixels = 0;      // pixels the codes before it (or before the end) make
};

// `sub_blocos`: the frame's data from its first sub-block's size byte on; `tamanho_minimo`: the
// LZW minimum code size byte before it. Stops at the end code, at a 0 size byte or at the end of
// the data. One pass over the bytes, whatever the frame declares.
ExameLzw examinar_lzw(Bytes sub_blocos, std::uint8_t tamanho_minimo);

}  // namespace tessel::formatos::imagem
