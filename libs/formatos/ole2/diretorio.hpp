// The directory of a compound file: its entries read by their chain or found by searching the
// whole file, and the paths the tree of entries gives them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formatos/ole2/registros.hpp"

namespace tessel::formatos::ole2 {

inline constexpr std::uint32_t TAMANHO_ENTRADA = 128;

// The 128-byte entry at `pos` (which must fit). A name whose length field is implausible (not
// even, not 2 to 64, or without its terminating zero where it says) is read up to its first
// U+0000 within the field; U+0000 inside a name is dropped; both mark the name as mended.
EntradaDiretorio ler_entrada(Bytes dados, std::uint64_t pos);

// Whether the whole sector at `pos` reads as directory entries: every record's type is one the
// format knows, and its colour flag is red or black.
bool setor_de_diretorio(Bytes dados, std::uint64_t pos, std::uint32_t ss);

// Completes a directory whose tree names ids past its end or empty in what was read: sectors
// of the file (other than those in `usados`, the sectors the directory was read from) that
// read as directory entries and hold a named entry at every slot the tree names there fill
// that directory sector, at its place; each is added to `usados`. At most
// `MAX_SETORES_COMPLETADOS` sectors are added.
void completar_diretorio(Bytes dados, std::uint32_t ss, std::vector<EntradaDiretorio>& entradas,
                         std::vector<std::uint64_t>& usados);
inline constexpr std::size_t MAX_SETORES_COMPLETADOS = 64;

// The ids the tree reaches from the root that no entry holds: past the list, or empty there.
std::vector<std::uint32_t> entradas_perdidas(const std::vector<EntradaDiretorio>& entradas);

// The entries of the sectors of a chain, in order: a sector past the end stops the reading, one
// cut by the end gives its whole entries.
std::vector<EntradaDiretorio> ler_diretorio_pela_corrente(
    Bytes dados, std::uint32_t ss, const std::vector<std::uint32_t>& setores);

// Whether entries read by their chain make a directory: entry 0 is the root and at least two
// entries are not empty.
bool diretorio_aceito(const std::vector<EntradaDiretorio>& entradas);

// The best run of sectors that begins with a root entry, over the whole file; nothing when
// none holds two entries. `setores` receives the file sectors it was read from.
std::optional<std::vector<EntradaDiretorio>> procurar_diretorio(
    Bytes dados, std::uint32_t ss, std::vector<std::uint64_t>* setores = nullptr);

// Paths from the root's child down (the root gets none), then the orphans of type 1 or 2 placed
// under the root; `orfas` counts them.
std::vector<std::optional<std::vector<std::string>>> caminhos_da_arvore(
    const std::vector<EntradaDiretorio>& entradas, std::uint64_t& orfas);

// Makes the joined paths unique, in ascending id order, by appending "_" to a path's last name
// while its joined text was taken by an earlier entry.
void tornar_caminhos_unicos(std::vector<std::optional<std::vector<std::string>>>& caminhos);

}  // namespace tessel::formatos::ole2
