// The Xing or Info header in the first frame of an MP3's sound: frame count, byte count and
// table of contents, which players trust for the duration and for seeking.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "formatos/leitor_bytes.hpp"
#include "formatos/midia/mp3.hpp"

namespace tessel::formatos::midia {

// The most the header reaches into the sound: tag offset 36 in a two-channel MPEG-1 frame,
// "Xing", flags, frame count, byte count and the 100-byte table.
inline constexpr std::uint64_t ALCANCE_XING = 36 + 4 + 4 + 4 + 4 + 100;

// `inicio` holds the first bytes of the joined sound (the runs of `original`, in order, `total`
// bytes in all). When a Xing or Info header there announces a frame count or byte count that the
// runs do not bear out, both counts are rewritten and the table of contents rebuilt from where
// the frames really are; gives true when it rewrote anything.
// The sound's length in bytes as the Xing or Info header in the first frame of `inicio` declares
// it, when it has one with a byte count.
std::optional<std::uint64_t> bytes_declarados_xing(Bytes inicio);

bool corrigir_xing(std::span<std::uint8_t> inicio, std::uint64_t total, Bytes original,
                   const std::vector<TrechoMp3>& trechos);

}  // namespace tessel::formatos::midia
