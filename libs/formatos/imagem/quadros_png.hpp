// The frames of an animated PNG, decoded one by one as a strict reader does: the chunks of every
// frame carry the next sequence number from 0 on, each frame control chunk places its frame
// inside the picture, and each frame's data decodes whole at its own size. The frames past the
// first that fails are not read.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "formatos/imagem/decodificadores.hpp"
#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::imagem {

struct QuadrosPng {
  // The animation control chunk's count, and one more for a picture that is not its first frame
  std::uint64_t declarados = 0;
  std::uint64_t inteiros = 0;       // frames decoded whole, in order, before the first that is not
  std::optional<std::string> erro;  // why the first frame not read failed
};

// Decodes a whole still PNG (one picture, no animation read).
using DecodificarPng = std::function<Decodificada(Bytes)>;

// Nothing when the file is no animation (no valid animation control chunk before its pixels).
// The picture's own data (the first frame when a frame control chunk comes before it, else a
// picture before the frames) is taken as read: its decode is the caller's. Each other frame is
// decoded with `decodificar` as a PNG of its own (its size, the picture's colour layout and
// palette, its data).
std::optional<QuadrosPng> conferir_quadros_png(Bytes png, const DecodificarPng& decodificar);

}  // namespace tessel::formatos::imagem
