// The BMP engine over any byte string: it never fails, reads only inside the data, and a header
// that declares gigabytes costs no memory; FFmpeg's check survives what it saves.
#include <cstddef>
#include <cstdint>
#include <span>

#include "formatos/diario.hpp"
#include "formatos/imagem/bmp.hpp"
#include "formatos/imagem/validacao_imagem.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  namespace f = tessel::formatos;
  const std::span<const std::uint8_t> bytes(dados, tamanho);
  f::Diario diario;
  const f::ResultadoMotor r = f::imagem::motor_bmp(bytes, diario);
  if (r.diagnostico.tamanho != tamanho) __builtin_trap();
  if (r.diagnostico.bytes_esperados != r.saida.tamanho()) __builtin_trap();
  if (r.saida.tamanho() > 0xFFFFFFFFull + tamanho) __builtin_trap();
  // Outputs grown to gigabytes are checked by the tests; here only what fits a fuzzer's memory.
  // Only that FFmpeg's check survives the copy: the engine does not mirror every rule of FFmpeg's
  // decoder (run-length data of 24 or 32 bits near its buffer's end, bit-field codes with too few
  // bits), so a copy called sound may still be refused there; the repair step lowers that verdict.
  if (r.saida.tamanho() <= (8u << 20))
    (void)f::imagem::conferir_imagem(r.saida, f::imagem::FormatoImagem::Bmp);
  return 0;
}
