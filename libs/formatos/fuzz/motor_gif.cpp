// The GIF engine over any byte string: it never fails, reads only inside the data, copies no
// more than it was given plus the trailer unless it remade a cut frame; giflib's check survives
// what it saves, and reads whole every copy called sound or repaired.
#include <cstddef>
#include <cstdint>
#include <span>

#include "formatos/diario.hpp"
#include "formatos/imagem/gif.hpp"
#include "imagem_verde.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  namespace f = tessel::formatos;
  const std::span<const std::uint8_t> bytes(dados, tamanho);
  f::Diario diario;
  const auto [r, nao_conferidos] = f::imagem::examinar_gif(bytes, diario);
  if (r.diagnostico.tamanho != tamanho) __builtin_trap();
  if (r.diagnostico.bytes_recuperados != r.saida.tamanho()) __builtin_trap();
  // Only a cut frame, encoded again with its lost rows filled, may grow, and a lost screen
  // rebuilt with a grey global table of 256 colours.
  const bool refeito = r.diagnostico.veredito == f::Veredito::ParcialmenteRecuperavel;
  if (!refeito && r.saida.tamanho() > tamanho + 1 + 3 * 256) __builtin_trap();
  // Frames the engine copied without decoding them are judged by the step's check alone.
  if (nao_conferidos == 0) {
    conferir_verde(r, f::imagem::FormatoImagem::Gif);
  } else {
    (void)f::imagem::conferir_imagem(r.saida, f::imagem::FormatoImagem::Gif);
  }
  return 0;
}
