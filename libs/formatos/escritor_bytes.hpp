// Numbers written into bytes an engine builds: appended little- or big-endian, or set in place.
// The counterpart of leitor_bytes.hpp for the headers engines write anew.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos {

namespace detalhe {
template <typename T, bool GrandeEndian>
void por(std::vector<std::uint8_t>& b, T v) {
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    const std::size_t desloca = 8 * (GrandeEndian ? sizeof(T) - 1 - i : i);
    b.push_back(static_cast<std::uint8_t>(v >> desloca));
  }
}
template <typename T, bool GrandeEndian>
bool gravar_em(std::span<std::uint8_t> d, std::uint64_t pos, T v) {
  if (!cabe(pos, sizeof(T), d.size())) return false;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    const std::size_t desloca = 8 * (GrandeEndian ? sizeof(T) - 1 - i : i);
    d[pos + i] = static_cast<std::uint8_t>(v >> desloca);
  }
  return true;
}
}  // namespace detalhe

// Appended at the end of `b`.
inline void por_le16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  detalhe::por<std::uint16_t, false>(b, v);
}
inline void por_le32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  detalhe::por<std::uint32_t, false>(b, v);
}
inline void por_le64(std::vector<std::uint8_t>& b, std::uint64_t v) {
  detalhe::por<std::uint64_t, false>(b, v);
}
inline void por_be32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  detalhe::por<std::uint32_t, true>(b, v);
}
inline void por_bytes(std::vector<std::uint8_t>& b, Bytes s) {
  b.insert(b.end(), s.begin(), s.end());
}

// Set in place at `pos`; false (and nothing written) when the bytes do not fit.
inline bool gravar_le16(std::span<std::uint8_t> d, std::uint64_t pos, std::uint16_t v) {
  return detalhe::gravar_em<std::uint16_t, false>(d, pos, v);
}
inline bool gravar_le32(std::span<std::uint8_t> d, std::uint64_t pos, std::uint32_t v) {
  return detalhe::gravar_em<std::uint32_t, false>(d, pos, v);
}
inline bool gravar_be32(std::span<std::uint8_t> d, std::uint64_t pos, std::uint32_t v) {
  return detalhe::gravar_em<std::uint32_t, true>(d, pos, v);
}

}  // namespace tessel::formatos
