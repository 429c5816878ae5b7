/*
 * Searches a byte span forwards or backwards for a byte sequence, giving its absolute position or
 * nothing.
 */
#include "formatos/leitor_bytes.hpp"

#include <algorithm>
#include <cstring>

namespace tessel::formatos {

std::optional<std::uint64_t> buscar(Bytes dados, Bytes agulha, std::uint64_t desde) {
  // This comes first because the subtraction below would wrap for a start past the end.
  if (desde > dados.size()) return std::nullopt;
  if (agulha.empty()) return desde;
  if (desde == dados.size()) return std::nullopt;
  const void* achado =
      ::memmem(dados.data() + desde, dados.size() - desde, agulha.data(), agulha.size());
  if (achado == nullptr) return std::nullopt;
  return static_cast<std::uint64_t>(static_cast<const std::uint8_t*>(achado) - dados.data());
}

std::optional<std::uint64_t> buscar_ultimo(Bytes dados, Bytes agulha, std::uint64_t ate) {
  const std::uint64_t limite = std::min<std::uint64_t>(ate, dados.size());
  // A needle longer than the data must leave here, or the room computed below would wrap.
  if (agulha.empty() || agulha.size() > dados.size()) return std::nullopt;
  // The last start that both lies before `ate` and leaves room for the whole needle.
  std::uint64_t inicio = std::min<std::uint64_t>(limite, dados.size() - agulha.size() + 1);
  const auto primeiro = agulha[0];
  // Stepping down before the test lets position 0 be tried without wrapping. For 10 bytes and a
  // needle of 3, the first start tried is 7.
  while (inicio > 0) {
    --inicio;
    const std::uint8_t* p = dados.data() + inicio;
    if (*p == primeiro && std::memcmp(p, agulha.data(), agulha.size()) == 0) return inicio;
  }
  return std::nullopt;
}

}  // namespace tessel::formatos
