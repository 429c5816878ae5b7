// MPEG audio frame headers (layers 1, 2 and 3 of MPEG-1, MPEG-2 and MPEG-2.5): reading one
// header, and accepting a position as real sound only when the frames that follow agree.
#pragma once

#include <cstdint>
#include <optional>

#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::midia {

struct QuadroMp3 {
  std::uint64_t tamanho = 0;   // the whole frame, header included (at least 24)
  std::uint32_t taxa = 0;      // samples per second
  std::uint16_t amostras = 0;  // per channel: 384, 1152 or 576
  std::uint8_t versao = 0;     // as stored: 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
  std::uint8_t camada = 0;     // 1, 2 or 3
  bool mono = false;           // single-channel mode
};

inline constexpr std::uint8_t MPEG1 = 3;
inline constexpr std::uint8_t MPEG2 = 2;
inline constexpr std::uint8_t MPEG25 = 0;

// Two frames of the same kind: same version, layer and sample rate (bit rate, padding and
// channel mode may differ).
inline bool concordam(const QuadroMp3& a, const QuadroMp3& b) {
  return a.versao == b.versao && a.camada == b.camada && a.taxa == b.taxa;
}

// The frame header at `p`, or nothing when the four bytes do not fit or are no valid header
// (free format, reserved values, a frame shorter than 24 bytes).
std::optional<QuadroMp3> cabecalho_quadro_mp3(Bytes bytes, std::uint64_t p);

// The frame at `p` when it is real sound: it ends exactly at `fim` (the end of the region that
// may hold sound), or one or two agreeing frames follow it, the last ending by `fim`. Headers are
// read against all of `bytes`; only `fim` says where the region stops.
std::optional<QuadroMp3> confirmar_quadro_mp3(Bytes bytes, std::uint64_t p, std::uint64_t fim);

// Whether [desde, fim) holds frames that are real sound but for a reserved layer value (bits 00)
// in every header: somewhere, two headers with that value that end the region, or three, chain
// and agree once some real layer is read in their place. One pass; each position is tried with
// each of the three layers.
bool quadros_de_camada_reservada(Bytes bytes, std::uint64_t desde, std::uint64_t fim);

}  // namespace tessel::formatos::midia
