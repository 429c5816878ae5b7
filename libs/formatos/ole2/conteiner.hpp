// Reading a possibly damaged compound file straight from its bytes: header, FAT and DIFAT,
// directory (by its chain or by searching the whole file), mini stream, orphaned entries, and
// every stream with the bytes that could be read and its state.
#pragma once

#include <optional>

#include "formatos/diagnostico.hpp"
#include "formatos/diario.hpp"
#include "formatos/ole2/registros.hpp"

namespace tessel::formatos::ole2 {

// Every finding becomes a problem line of `diagnostico` or a journal entry, in a fixed order.
// Nothing when the file is under 512 bytes or no directory is found.
std::optional<LeituraOle2> ler_conteiner(Bytes dados, Diagnostico& diagnostico, Diario& diario);

// Where the compound file starts: 0 when the file begins with the signature (or nothing better
// is found), else the first offset within the head where the signature stands with a sector
// size the format knows behind it (a file saved behind a mail or web header).
std::uint64_t inicio_do_conteiner(Bytes dados);

// How far into a file the signature is looked for.
inline constexpr std::uint64_t CABECA_PROCURADA = 1 << 20;

// The bytes read across all streams of one file stop at this multiple of its size: a directory
// whose entries all point at the same sectors cannot make the reading grow without end.
inline constexpr std::uint64_t MULTIPLO_LEITURA = 4;

}  // namespace tessel::formatos::ole2
