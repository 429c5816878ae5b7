// Sector chains of a compound file: following a chain through an allocation table, and reading
// one stream from regular sectors, by its chain or, when the chain breaks, in file order.
// Neither fails: damage becomes a translated observation and a part state.
#pragma once

#include <cstdint>

#include "formatos/ole2/registros.hpp"

namespace tessel::formatos::ole2 {

// The chain from `inicio`, at most `limite` sectors. It stops, keeping what it collected, at
// ENDOFCHAIN or the limit (no problem), at a special mark, a repeated sector or an index
// outside the table (each with its problem).
CorrenteOle2 seguir_corrente(std::uint32_t inicio, const TabelaSetores& tabela,
                             std::uint64_t limite);

// The stream of declared size `tamanho` whose first sector is `inicio`, read through the FAT;
// when the chain is broken or short, the sectors from `inicio` on in file order are tried too
// and the reading that gave more bytes is kept.
LeituraFluxo ler_fluxo_ole2(const SetoresOle2& setores, std::uint32_t inicio,
                            std::uint64_t tamanho);

}  // namespace tessel::formatos::ole2
