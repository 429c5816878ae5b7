// The animation of a PNG (its acTL, fcTL and fdAT chunks) checked frame by frame: which frames
// the file holds whole, and the chunks the copy keeps so that its frame count tells the truth.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "formatos/imagem/png.hpp"

namespace tessel::formatos::imagem {

// The picture's layout, from its header.
struct LeiautePng {
  std::uint32_t largura = 0, altura = 0;
  std::uint8_t profundidade = 8, tipo_cor = 0, entrelacamento = 0;
};

struct AnimacaoPng {
  bool presente = false;         // an animation control chunk before the pixels
  std::uint64_t declarados = 0;  // the frames it announces
  std::uint64_t no_arquivo = 0;  // frame control chunks the file holds
  // Frames whole, in order, before the first that is not (its data lost, cut or damaged, or
  // its chunks out of sequence): the copy keeps these and no frame after them.
  std::uint64_t inteiros = 0;
  // For each chunk of the lists before and after the pixels: whether the copy leaves it out
  // (the control and data chunks of the frames not kept).
  std::vector<bool> fora_antes, fora_depois;

  // No frame control chunk comes before the pixels: the picture stands before the frames, one
  // picture more than the animation counts (readers show it first).
  bool imagem_fora = false;
  // The file holds frame chunks but no animation control chunk that can be read: without it the
  // frames cannot be placed, and the copy is the still picture.
  bool sem_controle = false;

  // Frames the file announces or holds that the copy does not have whole.
  std::uint64_t total() const { return declarados > no_arquivo ? declarados : no_arquivo; }
  bool perdeu_quadros() const { return (presente && inteiros < total()) || sem_controle; }
  // Pictures a reader shows of the file: the frames, and the picture outside them.
  std::uint64_t imagens() const {
    if (!presente && !sem_controle) return 1;
    return total() + (imagem_fora ? 1 : 0);
  }
  // Frames kept whole other than the picture's own data.
  std::uint64_t quadros_proprios() const {
    if (!presente || inteiros == 0) return 0;
    return imagem_fora ? inteiros : inteiros - 1;
  }
};

// `antes` and `depois`: the chunks kept before and after the first pixel chunk, in file order;
// `imagem_inteira`: the default image (the pixel chunks) decodes whole, which decides the first
// frame where the default image is one.
AnimacaoPng examinar_animacao(std::span<const BlocoPng> antes, std::span<const BlocoPng> depois,
                              bool imagem_inteira, const LeiautePng& leiaute);

// The animation control chunk's data with its frame count set to `quadros` (plays kept).
std::vector<std::uint8_t> controle_com_quadros(Bytes actl, std::uint64_t quadros);

}  // namespace tessel::formatos::imagem
