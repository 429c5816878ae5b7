// The WAV engine: a RIFF/WAVE sound file diagnosed chunk by chunk and written anew around the
// original's sample data (a fresh header, the format, the LIST and fact chunks, the data).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "formatos/diario.hpp"
#include "formatos/motores.hpp"

namespace tessel::formatos::midia {

// The sound format in use. Every field is little-endian in the fmt body; a field whose bytes lie
// outside the body read is 0. The byte rate is not kept: it is rewritten in the output.
struct FormatoWav {
  std::vector<std::uint8_t> corpo;  // the fmt body as read, at most 64 bytes
  std::uint32_t taxa = 0;           // samples per second, body offset 4
  std::uint16_t tag = 0;            // 1 integer PCM, 3 floating-point PCM; offset 0
  std::uint16_t canais = 0;         // offset 2
  std::uint16_t bits = 0;           // bits per sample, offset 14
  std::uint16_t alinhamento = 0;    // bytes per sample frame, offset 12
};

// The format presumed when the file's own is missing or unusable: CD audio (16-bit PCM stereo
// at 44.1 kHz), with its 16-byte body.
FormatoWav formato_cd_padrao();

// The container's form: plain RIFF with 32-bit sizes, or RF64 / BW64, whose true sizes are in
// a ds64 chunk (their 32-bit fields say 0xFFFFFFFF).
enum class FormaWav { Riff, Rf64, Bw64 };

// A chunk kept for the output: its identifier and its body, a range of the original.
struct BlocoWav {
  std::string id;
  std::span<const std::uint8_t> corpo;
};

// The repaired file: RIFF header, fmt chunk with `corpo_formato`, the chunks given, and a data
// chunk holding `som` (a range of the original, never copied). An RF64 or BW64 form is kept, its
// true sizes in a ds64 chunk; a RIFF sound or file past what 32-bit sizes describe is written as
// RF64. `alinhamento` gives the sample count that chunk carries.
Saida montar_wav(std::span<const std::uint8_t> corpo_formato, const std::vector<BlocoWav>& blocos,
                 std::span<const std::uint8_t> som, std::uint16_t alinhamento,
                 FormaWav forma = FormaWav::Riff);

// Diagnoses the bytes and builds the repaired file; never fails. Journals under "diagnóstico".
ResultadoMotor motor_wav(std::span<const std::uint8_t> bytes, Diario& diario);

}  // namespace tessel::formatos::midia
