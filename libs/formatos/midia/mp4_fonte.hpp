// The bytes of an MP4 file as the box walks read them: either one span (the mapped original) or
// the pieces of a repaired result (rebuilt boxes and ranges of the original), read in place with
// no contiguous copy of the whole.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "formatos/leitor_bytes.hpp"
#include "formatos/motores.hpp"

namespace tessel::formatos::midia::mp4 {

class FonteMp4 {
 public:
  explicit FonteMp4(Bytes dados);
  explicit FonteMp4(const Saida& saida);  // the Saida must outlive the source

  std::uint64_t tamanho() const { return tamanho_; }

  std::optional<std::uint32_t> be32(std::uint64_t pos) const;
  std::optional<std::uint64_t> be64(std::uint64_t pos) const;
  // Whether the `agulha.size()` bytes at `pos` equal `agulha`.
  bool igual(std::uint64_t pos, Bytes agulha) const;

  // First occurrence of `agulha` (at most 8 bytes) at or after `desde`, or nothing.
  std::optional<std::uint64_t> buscar(Bytes agulha, std::uint64_t desde) const;
  // Whether every byte from `pos` to the end is zero.
  bool zeros_ate_o_fim(std::uint64_t pos) const;

  // The `n` bytes at `pos` when they lie in one piece (always so for a single span).
  std::optional<Bytes> trecho(std::uint64_t pos, std::uint64_t n) const;
  // A copy of the `n` bytes at `pos`; nothing when they do not fit. The bytes exist: this
  // never allocates more than the source holds.
  std::optional<std::vector<std::uint8_t>> copia(std::uint64_t pos, std::uint64_t n) const;

 private:
  // Copies dest.size() bytes at pos; false when they do not fit.
  bool copiar(std::uint64_t pos, std::span<std::uint8_t> destino) const;
  // Index of the piece holding `pos` (pos < tamanho_).
  std::size_t peca_de(std::uint64_t pos) const;

  std::vector<Bytes> pecas_;
  std::vector<std::uint64_t> inicios_;  // start of each piece in the whole
  std::uint64_t tamanho_ = 0;
};

}  // namespace tessel::formatos::midia::mp4
