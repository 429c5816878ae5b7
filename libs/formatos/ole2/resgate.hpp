// The rescue of a legacy Office file whose container cannot be used: its content is searched
// for in the raw bytes and saved into a new file of a modern kind.
#pragma once

#include "formatos/diario.hpp"
#include "formatos/ole2/registros.hpp"

namespace tessel::formatos::ole2 {

// Keeps the parts and problem lines `diagnostico` already holds, adds its own, concludes, and
// says what the repair step must write.
// `planilhas`, when not empty, are the cells to save: those a damaged workbook stream of the
// container still gave, which the raw bytes may no longer show in order.
ResultadoOle2 resgatar_ole2(Bytes dados, Diagnostico diagnostico, Diario& diario,
                            std::vector<PlanilhaResgatada> planilhas = {});

}  // namespace tessel::formatos::ole2
