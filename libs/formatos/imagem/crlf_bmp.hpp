// A bitmap sent through a text-mode transfer: every line feed byte (0A) got a carriage return
// (0D) in front of it, shifting every pixel after the first. Undone where it shows: the file is
// longer than its header says, and taking the carriage return out of every 0D 0A pair gives a
// file exactly as long as its own header says.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::imagem {

// The bitmap as it was before the transfer, or nothing when the file does not show it.
std::optional<std::vector<std::uint8_t>> desfazer_crlf_bmp(Bytes bytes);

}  // namespace tessel::formatos::imagem
