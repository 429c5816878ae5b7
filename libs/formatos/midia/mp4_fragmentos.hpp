// The samples a fragment of a fragmented film lists (its track fragment boxes, with the defaults of
// the index's trex boxes), for two uses: the damage its samples show, as an ordinary film's
// samples are looked at; and the last fragment cut by the end of the file, rewritten to list only
// the samples that lie whole in the file, so that the copy keeps what a player gets from the cut
// file and lists nothing it does not hold.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "formatos/leitor_bytes.hpp"
#include "formatos/midia/mp4_caixas.hpp"
#include "formatos/midia/mp4_topo.hpp"

namespace tessel::formatos::midia::mp4 {

// Samples of one track of a fragment that show damage.
struct DanoFragmento {
  std::uint32_t trilha = 0;  // track_ID
  std::uint64_t ruins = 0;
};

// The samples of the fragment (`moof` followed by its `mdat`) that show damage, by track, looked
// at with each track's test (`TesteAmostra`). Only samples that lie inside the fragment's media
// data are looked at; each spends its size from `orcamento`. Nothing when the boxes cannot be read.
std::vector<DanoFragmento> danos_do_fragmento(Bytes dados, const CaixaTopo& moof,
                                              const CaixaTopo& mdat,
                                              const std::vector<Caixa>& indice,
                                              std::uint64_t& orcamento);

// A fragment whose media data the end of the file cuts, made whole: each trun lists only its
// samples up to the first that does not lie whole in the file, the media data ends after the last
// sample kept, and the data offsets say where the samples lie once the fragment is written at
// `pos_saida` of the copy. Samples kept that show damage (what follows a cut is often other
// bytes) are kept as they are, as in the other fragments, and counted.
struct FragmentoAparado {
  std::vector<std::uint8_t> cabeca;  // the moof rewritten, the bytes up to the mdat, its header
  Bytes dados;                       // the media data kept: a range of the original
  std::uint64_t mantidas = 0;        // samples kept
  std::uint64_t listadas = 0;        // samples the fragment listed
  std::vector<DanoFragmento> danos;  // samples kept that show damage, by track
};

// Nothing when no sample is whole, or the fragment holds what cannot be rewritten safely (boxes
// that describe each sample besides the runs, data offsets that chain from one track to the
// next, data outside its media data).
std::optional<FragmentoAparado> aparar_fragmento(Bytes dados, const CaixaTopo& moof,
                                                 const CaixaTopo& mdat,
                                                 const std::vector<Caixa>& indice,
                                                 std::uint64_t pos_saida);

}  // namespace tessel::formatos::midia::mp4
