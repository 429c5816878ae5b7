// Box lists read from a FonteMp4: the tree of a payload, and the cheap test of an index
// candidate (a walk of headers that copies no payload).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "formatos/midia/mp4_caixas.hpp"
#include "formatos/midia/mp4_fonte.hpp"

namespace tessel::formatos::midia::mp4 {

// The box list held in [ini, fim) of the source, by the rules of `ler_caixas`.
std::optional<std::vector<Caixa>> ler_lista(const FonteMp4& f, std::uint64_t ini,
                                            std::uint64_t fim);

// Whether [ini, fim) parses as a box list with an `mvhd` at its first level; reads headers only,
// each taken from `orcamento`: false when it runs out before the walk ends.
bool lista_com_mvhd(const FonteMp4& f, std::uint64_t ini, std::uint64_t fim,
                    std::uint64_t& orcamento);

}  // namespace tessel::formatos::midia::mp4
