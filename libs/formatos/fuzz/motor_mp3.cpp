// The MP3 engine and the frame-header reader over any byte string: they never fail, read only
// inside the data, and what they return holds together.
#include <cstddef>
#include <cstdint>
#include <span>

#include "formatos/diario.hpp"
#include "formatos/midia/mp3.hpp"
#include "formatos/midia/quadro_mp3.hpp"
#include "resultado_motor.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  using namespace tessel::formatos;
  const std::span<const std::uint8_t> bytes(dados, tamanho);
  Diario diario;
  const ResultadoMotor r = midia::motor_mp3(bytes, diario);
  conferir_resultado(r, tamanho, "mp3");
  // The output is made of the input's bytes, never more of them.
  if (r.saida.tamanho() > tamanho) __builtin_trap();
  for (std::uint64_t p = 0; p < 8 && p <= tamanho; ++p) {
    const auto q = midia::confirmar_quadro_mp3(bytes, p, tamanho);
    if (q && p + q->tamanho > tamanho) __builtin_trap();  // a confirmed frame lies before the end
  }
  return 0;
}
