/*
 * Decodes an image with the decoder for the expected format and turns the outcome into a
 * validation: whether it opened, how many parts it has, how many were read whole, and why not all.
 * The checks run from the worst outcome to the best, and the first that applies decides.
 */
#include "formatos/imagem/validacao_imagem.hpp"

#include <algorithm>

#include "formatos/imagem/decodificadores.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::imagem {

Validacao validar_imagem(Bytes bytes, FormatoImagem formato, bool cortada) {
  Decodificada r;
  switch (formato) {
    case FormatoImagem::Jpeg: r = decodificar_jpeg(bytes); break;
    case FormatoImagem::Png: r = decodificar_png(bytes); break;
    case FormatoImagem::Gif: r = decodificar_gif(bytes); break;
    case FormatoImagem::Bmp: r = decodificar_bmp(bytes); break;
  }
  return validacao_decodificada(std::move(r), cortada);
}

Validacao validacao_decodificada(Decodificada r, bool cortada) {
  if (!r) return Validacao{false, 0, 0, std::move(r.error())};
  if (r->largura == 0 || r->altura == 0)
    return Validacao{false, 0, 0, nucleo::traduzir("val-imagem-sem-pixels")};
  // Tested before the warnings, so a picture with missing rows is reported with its row counts
  // even when it is known to be cut short.
  if (r->linhas_lidas) {
    return Validacao{true, 1, 0,
                     nucleo::traduzir("val-jpeg-linhas-alem-dos-dados",
                                      {{"linhas", *r->linhas_lidas}, {"total", r->altura}})};
  }
  if (r->aviso && !(cortada && r->so_avisos_de_corte))
    return Validacao{true, 1, 0, std::move(r->aviso)};
  if (r->quadros_declarados) {
    // An animation: each frame a part; what was read whole counts in rows of the picture, so
    // many for each frame read.
    const std::uint64_t total = *r->quadros_declarados, lidos = std::min(r->quadros_lidos, total);
    std::optional<std::string> erro;
    if (lidos < total) erro = r->erro_quadro.value_or(nucleo::traduzir("motivo-desconhecido"));
    return Validacao{true, total, lidos, std::move(erro), lidos * r->altura};
  }
  return Validacao{true, 1, 1, std::nullopt};
}

Validacao conferir_imagem(const Saida& saida, FormatoImagem formato, bool cortada) {
  // The size is checked before contigua() gathers the output into one block, so an oversized
  // bitmap never costs that memory.
  if (formato == FormatoImagem::Bmp && saida.tamanho() > MAXIMO_BMP)
    return Validacao{false, 0, 0, erro_bmp_grande()};
  const std::vector<std::uint8_t> bytes = saida.contigua();
  return validar_imagem(bytes, formato, cortada);
}

}  // namespace tessel::formatos::imagem
