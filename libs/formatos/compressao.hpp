// Deflate salvage and zlib compression over zlib.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tessel::formatos {

struct ResultadoInflar {
  std::vector<std::uint8_t> dados;  // everything the decoder produced before it stopped
  bool chegou_ao_fim = false;       // the stream's end (and zlib check value) was read and right
};

// A generous bound for callers that cannot know how large the content should be: a few
// hundred bytes of crafted deflate data could otherwise inflate until memory runs out.
inline constexpr std::uint64_t LIMITE_INFLAR_PADRAO = 512ull * 1024 * 1024;

// Inflates a zlib (`cabecalho_zlib`) or raw deflate stream as far as the data allows. Stops at
// the stream's end (true; bytes after it are ignored), at any decoder error, or when the input
// runs out (false). Producing more than `limite` bytes ends it like an error: the first
// `limite` bytes are kept and the flag is false. Callers that know the expected size pass it.
ResultadoInflar inflar_resgate(std::span<const std::uint8_t> dados, bool cabecalho_zlib,
                               std::uint64_t limite = LIMITE_INFLAR_PADRAO);

// A complete zlib stream of `dados` at level 6; empty only if the encoder fails.
std::vector<std::uint8_t> comprimir_zlib(std::span<const std::uint8_t> dados);

}  // namespace tessel::formatos
