// Decoding of the name bytes of a zip entry into UTF-8 text.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tessel::formatos::zip {

// True when the bytes are valid UTF-8 as a whole.
bool utf8_valido(std::span<const std::uint8_t> bytes);

// A name as packages write them: UTF-8 without control characters.
bool nome_legivel(std::span<const std::uint8_t> nome);

// The bytes read as UTF-8, every invalid sequence replaced by U+FFFD.
std::string utf8_com_substituicao(std::span<const std::uint8_t> bytes);

// Every byte read by code page 437 (the zip format's default for names without the UTF-8 flag).
std::string de_cp437(std::span<const std::uint8_t> bytes);

// The name of an entry: with the UTF-8 flag (bit 11) the bytes as UTF-8 with replacement; without
// it, as UTF-8 when they are valid as a whole, else by code page 437.
std::string decodificar_nome(std::span<const std::uint8_t> bytes, std::uint16_t flags);

}  // namespace tessel::formatos::zip
