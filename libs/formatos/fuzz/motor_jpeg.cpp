// The JPEG engine over any byte string: it never fails, reads only inside the data, and what it
// saves is what it counts; libjpeg-turbo's check survives whatever the engine saves, and takes
// whole every copy the engine calls sound or repaired.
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
  const auto [r, cortada, decodificada] = f::imagem::examinar_jpeg(bytes, diario);
  if (r.diagnostico.tamanho != tamanho) __builtin_trap();
  if (r.diagnostico.bytes_recuperados != r.saida.tamanho()) __builtin_trap();
  if (r.saida.vazia() != (r.diagnostico.veredito == f::Veredito::Irrecuperavel)) __builtin_trap();
  // The copy grows by its end marker and the standard tables it puts back where the photo's were
  // lost: at most four quantisation tables of 16-bit entries and the four Huffman tables, under
  // 1 KiB.
  if (r.saida.tamanho() > tamanho + 2 + 1024) __builtin_trap();
  // The engine decodes its copy with the check's decoder: a copy it calls sound or repaired is
  // one the check, decoding the same bytes afresh, takes whole.
  if (r.saida.vazia()) return 0;
  if (!decodificada) __builtin_trap();
  const f::Validacao v =
      f::imagem::conferir_imagem(r.saida, f::imagem::FormatoImagem::Jpeg, cortada);
  const f::Veredito veredito = r.diagnostico.veredito;
  if ((veredito == f::Veredito::Saudavel || veredito == f::Veredito::Reparavel) &&
      (!v.abriu || v.arquivos_ok != v.arquivos_total || v.arquivos_total == 0))
    __builtin_trap();
  return 0;
}
