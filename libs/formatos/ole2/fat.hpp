// The allocation table of a compound file whose header or FAT sectors were damaged: sectors that
// still read as FAT sectors are found by scanning the whole file and put back at the place in
// the table their own entries give them.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "formatos/ole2/registros.hpp"

namespace tessel::formatos::ole2 {

// Whether the sector at `pos` reads as a piece of an allocation table over `limite` sectors:
// every entry a sector number below `limite` or one of the four special values, no sector
// number twice (a sector follows one other at most), and, unless `vazia_serve`, not every entry
// free. A zeroed sector fails (every entry would name sector 0).
bool tabela_plausivel(Bytes dados, std::uint64_t pos, std::uint32_t ss, std::uint64_t limite,
                      bool vazia_serve = false);

// Fills the blocks of the FAT that are unknown (nullopt, or past the end of `blocos` up to the
// blocks the file's sectors need) with sectors found by scanning the file: a FAT sector marks
// itself (its own entry is FATSECT, which gives its block), or its chains run from each sector to
// the next, which tells the block they lie in. Sectors already used as blocks are not taken
// again. Gives how many blocks were filled. One pass over the file.
std::uint64_t procurar_fat(Bytes dados, std::uint32_t ss,
                           std::vector<std::optional<std::uint64_t>>& blocos);

// The sectors below `limite` a FAT marks as FAT or DIFAT sectors (FATSECT, DIFSECT), added to
// `estruturais`.
void marcados_como_fat(const TabelaSetores& fat, std::uint64_t limite,
                       std::unordered_set<std::uint32_t>& estruturais);

}  // namespace tessel::formatos::ole2
