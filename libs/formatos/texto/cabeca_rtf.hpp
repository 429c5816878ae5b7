// An RTF whose head was lost (zeroed, cut off): no reader opens a text that does not start with
// "{\rtf". Its body is given a header of its own: the code page its 8-bit characters are in, and a
// font table naming every font its body selects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::texto {

struct CabecaRtf {
  std::vector<std::uint8_t> cabeca;  // "{\rtf1\ansi\ansicpgN..." up to where the body goes on
  std::size_t inicio_do_corpo = 0;   // what stands before it is left of the lost head's tables
  int pagina = 1252;
};

// None when the text starts as an RTF does. Any other text given as RTF gets a head, even one
// with no control word left: no reader opens an RTF that does not start as one.
std::optional<CabecaRtf> refazer_cabeca_rtf(Bytes t);

// Whether the text starts as every RTF does.
bool comeca_como_rtf(Bytes t);

}  // namespace tessel::formatos::texto
