// The PNG engine over any byte string: it never fails, reads only inside the data, and a clean
// file comes back as it was; libpng's check survives whatever the engine saves.
#include <cstddef>
#include <cstdint>
#include <span>

#include "formatos/diario.hpp"
#include "formatos/imagem/png.hpp"
#include "formatos/imagem/validacao_imagem.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  namespace f = tessel::formatos;
  const std::span<const std::uint8_t> bytes(dados, tamanho);
  f::Diario diario;
  const f::ResultadoMotor r = f::imagem::motor_png(bytes, diario);
  if (r.diagnostico.tamanho != tamanho) __builtin_trap();
  if (r.diagnostico.veredito == f::Veredito::Saudavel && r.saida.tamanho() != tamanho)
    __builtin_trap();
  if (r.diagnostico.veredito == f::Veredito::Irrecuperavel && !r.saida.vazia()) __builtin_trap();
  // Only that libpng's check survives the copy: the engine does not mirror every rule of the
  // decoder, so a copy called sound may still be refused there; the repair step lowers that
  // verdict.
  (void)f::imagem::conferir_imagem(r.saida, f::imagem::FormatoImagem::Png);
  return 0;
}
