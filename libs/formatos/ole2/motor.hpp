// The legacy Office engine (doc, xls, ppt, msg and the other compound files): reads the damaged
// file, makes each stream a part, recognises the document's kind, rebuilds the container and
// judges; when the container cannot be read or rebuilt, the rescue takes over.
#pragma once

#include <vector>

#include "formatos/diario.hpp"
#include "formatos/ole2/registros.hpp"

namespace tessel::formatos::ole2 {

// Never fails, opens no file; journals under "diagnóstico".
ResultadoOle2 motor_ole2(Bytes dados, Diario& diario);

// A root stream "PowerPoint Document" (ASCII letters in any case) that is not lost.
bool achar_powerpoint(const std::vector<FluxoOle2>& fluxos);

}  // namespace tessel::formatos::ole2
