// The independent re-reading of a repaired image: a full decode from memory by the format's own
// library, told which format to expect.
#pragma once

#include "formatos/imagem/decodificadores.hpp"
#include "formatos/leitor_bytes.hpp"
#include "formatos/motores.hpp"
#include "formatos/validacao.hpp"

namespace tessel::formatos::imagem {

enum class FormatoImagem { Png, Jpeg, Gif, Bmp };

// Decodes the whole image; one part, the image. The decoder's refusal becomes `erro` (its own
// words), an image without pixels `val-imagem-sem-pixels`. An image that decoded only with the
// decoder's warnings opened but its part was not read whole (`erro` the first warning), unless
// `cortada`: the engine found the image cut short and said so, and every warning is one that
// data ending early draws. Never fails.
Validacao validar_imagem(Bytes bytes, FormatoImagem formato, bool cortada = false);

// The same from a decode already made of the bytes (the JPEG engine decodes its copy to see the
// damage the decoder sees).
Validacao validacao_decodificada(Decodificada r, bool cortada = false);

// The same over a step's output: its bytes are brought together only when the decoder could
// take them (a bitmap grown back to gigabytes is refused first).
Validacao conferir_imagem(const Saida& saida, FormatoImagem formato, bool cortada = false);

}  // namespace tessel::formatos::imagem
