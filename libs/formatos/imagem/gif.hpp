// The GIF engine: the header and colour table, every complete extension and frame copied in
// order, a frame cut by the end of the file decoded as far as it goes and encoded again whole
// (its lost rows filled), and a trailer.
#pragma once

#include <cstdint>

#include "formatos/leitor_bytes.hpp"
#include "formatos/motores.hpp"

namespace tessel::formatos::imagem {

// Diagnoses the image and rebuilds it; once the header is accepted the output is returned with
// every verdict. The output holds ranges of `bytes`, which must outlive it.
ResultadoMotor motor_gif(Bytes bytes, Diario& diario);

// The same, and how many frames were copied without being decoded (large, highly compressed
// frames past the examination's budget): for those only the step's check has the last word.
struct ResultadoGif {
  ResultadoMotor resultado;
  std::uint64_t nao_conferidos = 0;
};
ResultadoGif examinar_gif(Bytes bytes, Diario& diario);

}  // namespace tessel::formatos::imagem
