// What a stream's own structure proves of a reading that may hold swapped pieces: a stream read
// in file order, or a small stream read from a mini stream that was, is whole only where its
// records hold; and a stream whose records hold is whole however it was read.
#pragma once

#include <string>
#include <vector>

#include "formatos/ole2/registros.hpp"

namespace tessel::formatos::ole2 {

// A property set ("\x05SummaryInformation" and the like): its header, each section inside the
// stream, each property's offset inside its section and a value of a known type that fits.
bool propriedades_se_leem(Bytes fluxo);

// Sets each stream's state by what its own records prove: `mini_incerto` when the mini stream
// was not read whole through its chain (its observation `obs_mini`); `no_mini[i]` when stream i
// was read from the mini stream.
void confirmar_pelos_registros(LeituraOle2& leitura, bool mini_incerto, const std::string& obs_mini,
                               const std::vector<bool>& no_mini);

}  // namespace tessel::formatos::ole2
