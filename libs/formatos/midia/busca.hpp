// Searching damaged media for the first of several markers, in one pass.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::midia {

// The earliest position at which any of `agulhas` lies wholly inside `dados`, or nothing. One
// pass, so the cost is the distance to what is found, not the length of the data per marker.
inline std::optional<std::uint64_t> buscar_primeiro(Bytes dados,
                                                    std::initializer_list<Bytes> agulhas) {
  for (std::uint64_t p = 0; p < dados.size(); ++p) {
    for (const Bytes agulha : agulhas) {
      if (!agulha.empty() && dados[p] == agulha[0] && comeca_com(dados, p, agulha)) return p;
    }
  }
  return std::nullopt;
}

}  // namespace tessel::formatos::midia
