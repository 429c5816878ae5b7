// The BMP engine over any byte string: it never fails, reads only inside the data, and a header
// that declares gigabytes costs no memory; FFmpeg's check survives what it saves, and reads whole
// every copy called sound or repaired.
#include <cstddef>
#include <cstdint>
#include <span>

#include "formatos/diario.hpp"
#include "formatos/imagem/bmp.hpp"
#include "imagem_verde.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  namespace f = tessel::formatos;
  const std::span<const std::uint8_t> bytes(dados, tamanho);
  f::Diario diario;
  const f::ResultadoMotor r = f::imagem::motor_bmp(bytes, diario);
  if (r.diagnostico.tamanho != tamanho) __builtin_trap();
  if (r.diagnostico.bytes_esperados != r.saida.tamanho()) __builtin_trap();
  if (r.saida.tamanho() > 0xFFFFFFFFull + tamanho) __builtin_trap();
  // Outputs grown to gigabytes are checked by the tests; here only what fits a fuzzer's memory.
  if (r.saida.tamanho() <= (8u << 20)) conferir_verde(r, f::imagem::FormatoImagem::Bmp);
  return 0;
}
