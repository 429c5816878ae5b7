// Damage a sample shows without a decoder, found in one pass over its bytes: zeroed or overwritten
// media data still lies where the tables say, so the tables alone take it for sound.
#pragma once

#include <cstdint>
#include <optional>

#include "formatos/leitor_bytes.hpp"
#include "formatos/midia/mp4_caixas.hpp"
#include "formatos/midia/mp4_tabelas.hpp"

namespace tessel::formatos::midia {

// The test a single sample of a track is put to (see below); a track of another kind has none.
class TesteAmostra {
 public:
  explicit TesteAmostra(const Caixa& trak);
  // Whether the track has a test at all.
  bool existe() const { return prefixo_.has_value() || som_; }
  bool danificada(Bytes amostra) const;

 private:
  std::optional<std::uint64_t> prefixo_;  // NAL length prefix of an H.264 track
  bool som_ = false;                      // a compressed sound track
};

// How many of the first `amostras` samples of a track show damage:
//  - H.264 (`avc1`/`avc3` with `avcC`): the NAL length prefixes do not fill the sample exactly, or
//    a NAL unit holds 00 00 00, 00 00 01 or 00 00 02, which its escaping never lets through;
//  - a compressed sound track: a sample of zero bytes only (uncompressed sound is silent so).
// Chunk offsets count from `origem` in `dados`; a sample that does not lie whole in `dados` is
// passed over, not counted. Each sample read spends its size from `orcamento`
// (bytes); once it runs out the rest is not examined, so overlapping chunks cost no more than the
// budget.
std::uint64_t amostras_danificadas(const Caixa& trak, const TabelaAmostras& tabela,
                                   std::uint64_t amostras, Bytes dados, std::uint64_t origem,
                                   std::uint64_t& orcamento);

}  // namespace tessel::formatos::midia
