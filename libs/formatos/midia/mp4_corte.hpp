// Trimming the index of a cut track to the samples kept: its sample tables rebuilt to describe
// exactly those samples, the tables that cannot be trimmed reliably dropped, and the media,
// track, edit and movie durations rewritten. The chunk offsets stay the original file's.
#pragma once

#include <cstdint>

#include "formatos/midia/mp4_caixas.hpp"
#include "formatos/midia/mp4_tabelas.hpp"

namespace tessel::formatos::midia {

// A duration in media units expressed in movie units, truncated; saturates instead of wrapping.
std::uint64_t duracao_no_filme(std::uint64_t tempo_midia, std::uint32_t escala_filme,
                               std::uint32_t escala_midia);

// Sum of the sizes of the first n samples.
std::uint64_t soma_tamanhos(const TabelaAmostras& tabela, std::uint64_t n);

// Edits `trak` in place. `tabela` must have been read from this track's `stbl`; `tempo_mantido`
// is the media duration of the kept samples.
void aparar_trilha(Caixa& trak, const CorteTrilha& corte, const TabelaAmostras& tabela,
                   std::uint64_t tempo_mantido, std::uint32_t escala_filme,
                   std::uint32_t escala_midia);

// The movie duration in the first `mvhd` of the `moov`, in movie units.
void regravar_duracao_filme(Caixa& moov, std::uint64_t duracao_max);

}  // namespace tessel::formatos::midia
