// The WAV engine over any byte string: it never fails, reads only inside the data, and what it
// returns holds together.
#include <cstddef>
#include <cstdint>
#include <span>

#include "formatos/diario.hpp"
#include "formatos/midia/wav.hpp"
#include "resultado_motor.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  using namespace tessel::formatos;
  Diario diario;
  const ResultadoMotor r = midia::motor_wav(std::span<const std::uint8_t>(dados, tamanho), diario);
  conferir_resultado(r, tamanho, "wav");
  // One part at most; a written file holds at least a header and the sound counted. The smallest
  // header is 42 bytes: a codec's format written back as it was may be the 14-byte WAVEFORMAT.
  if (r.diagnostico.partes.size() > 1) __builtin_trap();
  if (!r.saida.vazia() && r.saida.tamanho() < 42 + r.diagnostico.bytes_recuperados)
    __builtin_trap();
  return 0;
}
