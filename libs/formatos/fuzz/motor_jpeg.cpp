// The JPEG engine over any byte string: it never fails, reads only inside the data, and what it
// saves is what it counts; libjpeg-turbo's check survives whatever the engine saves.
#include <cstddef>
#include <cstdint>
#include <span>

#include "formatos/diario.hpp"
#include "formatos/imagem/jpeg.hpp"
#include "formatos/imagem/validacao_imagem.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  namespace f = tessel::formatos;
  const std::span<const std::uint8_t> bytes(dados, tamanho);
  f::Diario diario;
  const auto [r, cortada] = f::imagem::examinar_jpeg(bytes, diario);
  if (r.diagnostico.tamanho != tamanho) __builtin_trap();
  if (r.diagnostico.bytes_recuperados != r.saida.tamanho()) __builtin_trap();
  if (r.saida.vazia() != (r.diagnostico.veredito == f::Veredito::Irrecuperavel)) __builtin_trap();
  if (r.saida.tamanho() > tamanho + 2) __builtin_trap();
  // Only that libjpeg-turbo's check survives the copy: the engine does not mirror every header
  // rule of the decoder, so a copy called sound may still be refused there; the repair step
  // lowers that verdict.
  (void)f::imagem::conferir_imagem(r.saida, f::imagem::FormatoImagem::Jpeg, cortada);
  return 0;
}
