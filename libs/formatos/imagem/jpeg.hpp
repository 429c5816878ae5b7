// The JPEG engine: finds the start of the photo, drops damaged APPn and COM blocks, skips stray
// bytes, copies the scan data and closes the image; everything copied refers to the original.
// Damage it can see in the scan data in one pass (a zeroed stretch, restart markers out of order)
// makes the photo partial: the copy keeps it, and decoders show that stretch wrong.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "formatos/imagem/decodificadores.hpp"
#include "formatos/leitor_bytes.hpp"
#include "formatos/motores.hpp"

namespace tessel::formatos::imagem {

// Diagnoses the photo and builds its repaired bytes (empty when nothing can be saved). The
// output holds ranges of `bytes`, which must outlive it.
ResultadoMotor motor_jpeg(Bytes bytes, Diario& diario);

// The same, and whether the engine found the photo cut short and said so: its scan then ends
// where the file does, and the decoder's warnings of data ending early are expected.
// The engine decodes its copy in full, as the repair's check does, to see the damage inside the
// scan data that only a decoder finds (codes no table holds): `decodificada` is that decode, which
// the repair step's check takes as its own rather than decoding the same bytes twice.
struct ResultadoJpeg {
  ResultadoMotor resultado;
  bool cortada = false;
  std::optional<Decodificada> decodificada;
};
ResultadoJpeg examinar_jpeg(Bytes bytes, Diario& diario);

// The translated name of a block by its marker code (E0 JFIF, E1 EXIF, E2 colour profile...).
std::string nome_bloco_jpeg(std::uint8_t codigo);

}  // namespace tessel::formatos::imagem
