// The BMP engine: the "BM" signature restored, a pixel offset that points into the header or
// past the end corrected, a cut bitmap grown back to full size with zero rows, and the size
// fields rewritten. The output is the input with a patched head and, when cut, zero bytes after.
#pragma once

#include "formatos/leitor_bytes.hpp"
#include "formatos/motores.hpp"

namespace tessel::formatos::imagem {

// Diagnoses the bitmap and repairs it (empty when the header is unusable). The output holds
// ranges of `bytes`, which must outlive it.
ResultadoMotor motor_bmp(Bytes bytes, Diario& diario);

}  // namespace tessel::formatos::imagem
