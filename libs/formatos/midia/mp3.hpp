// The MP3 engine: tags set aside, the runs of agreeing frames collected, damaged stretches left
// out by resynchronising on the next confirmed frame, the Xing or Info header's counts and table
// of contents made true, and the file written anew from ranges of the original.
#pragma once

#include <cstdint>
#include <span>

#include "formatos/diario.hpp"
#include "formatos/motores.hpp"

namespace tessel::formatos::midia {

// One run of consecutive agreeing frames, by its offsets in the original. A run that starts
// where the one before it ends follows it with no damage between: the sound changes its kind
// there (another sample rate, as in two recordings joined).
struct TrechoMp3 {
  std::uint64_t inicio = 0;  // its first frame
  std::uint64_t fim = 0;     // just after its last whole frame
  std::uint64_t amostras = 0;
  std::uint64_t quadros = 0;
  std::uint32_t taxa = 0;  // samples per second of its frames
  // Frames found in a damaged stretch by their headers alone (the stretch did not chain): a
  // player decodes them as it finds them, so they are kept, but their data may be damaged.
  bool danificado = false;
};

// Diagnoses the bytes and builds the repaired file; never fails. Journals under "diagnóstico".
ResultadoMotor motor_mp3(std::span<const std::uint8_t> bytes, Diario& diario);

}  // namespace tessel::formatos::midia
