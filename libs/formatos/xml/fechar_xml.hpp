// Closing of a cut XML text: drop the unfinished end, then close every element still open. Shared
// by the engines that meet cut XML: package parts of the zip engine, XML and HTML of the text one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tessel::formatos {

// The text up to its last complete construct followed by a closing tag for every element left
// open, or nothing when it holds no usable XML (no ">", nothing left after the cut, or no element
// at all). It knows no schema and checks no names; a comment, CDATA section, processing
// instruction or declaration that the cut left open is dropped whole, so no closing tag ever lands
// inside one. Wherever the input was well-formed up to the cut, the result is well-formed.
std::optional<std::vector<std::uint8_t>> fechar_xml(std::span<const std::uint8_t> texto);

}  // namespace tessel::formatos
