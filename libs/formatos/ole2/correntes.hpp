// Sector chains of a compound file: following a chain through an allocation table, and reading
// one stream from regular sectors, by its chain or, when the chain breaks, in file order.
// Neither fails: damage becomes a translated observation and a part state.
#pragma once

#include <cstdint>

#include "formatos/ole2/registros.hpp"

namespace tessel::formatos::ole2 {

// The chain from `inicio`, at most `limite` sectors. It stops, keeping what it collected, at
// ENDOFCHAIN or the limit (no problem), at a special mark, a repeated sector or an index
// outside the table (each with its problem), or when `orcamento` has no visit left.
CorrenteOle2 seguir_corrente(std::uint32_t inicio, const TabelaSetores& tabela,
                             std::uint64_t limite, OrcamentoSetores* orcamento = nullptr);

// How far a stream's own records run from its start, in bytes: a reading whose records run
// further is the one its content confirms.
using ConferirRegistros = std::uint64_t (*)(Bytes fluxo);

// The stream of declared size `tamanho` whose first sector is `inicio`, read through the FAT.
// When the chain is broken or short, two more readings are tried: the chain up to its break
// followed by the sectors after its last good one, and the sectors from `inicio` on in file
// order. The reading whose records `conferir` (when given) follows furthest wins, then the one
// with more bytes; on equal notes the chain first, then the reading in file order.
LeituraFluxo ler_fluxo_ole2(const SetoresOle2& setores, std::uint32_t inicio, std::uint64_t tamanho,
                            ConferirRegistros conferir = nullptr);

// The sectors that start inside a file of `tamanho` bytes (the header's excluded).
std::uint64_t setores_no_arquivo(std::uint64_t tamanho, std::uint32_t ss);

}  // namespace tessel::formatos::ole2
