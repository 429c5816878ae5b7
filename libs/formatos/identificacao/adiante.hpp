// Signatures that stand further into a file's head, behind bytes that merely look like text.
//
// A saved HTTP header, a mail header or any other stretch of text-like junk in front of a PDF, a
// compound file, a zip or MP3 sound makes the head look like text; the format behind it must
// still decide. Each signature is taken only with a confirmation of the structure that follows
// it, so that a text that merely mentions "%PDF-1.4" stays a text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tessel::formatos {

// Offset of the first confirmed PDF header, compound-file header or zip local header in the
// head, or none.
std::optional<std::size_t> estrutura_adiante(std::span<const std::uint8_t> cabeca);

// Whether a run of agreeing MPEG audio layer III frames stands anywhere in the head.
bool quadros_mp3_adiante(std::span<const std::uint8_t> cabeca);

}  // namespace tessel::formatos
