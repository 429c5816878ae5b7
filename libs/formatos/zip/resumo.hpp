// The zip engine's result as the common diagnosis every engine gives.
#pragma once

#include "formatos/diagnostico.hpp"
#include "formatos/zip/estrutura.hpp"

namespace tessel::formatos::zip {

// Problem lines, conclusion, one part per item, counts, byte totals and verdict, in the current
// language. Takes the record over; journals nothing.
Diagnostico resumo_zip(DiagnosticoZip diag);

}  // namespace tessel::formatos::zip
