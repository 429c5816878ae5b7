// The MP4/MOV engine (also .m4v, .3gp, .m4a): walks the top-level boxes, decides whether the
// media data and the index are there, and then copies a fragmented file fragment by fragment, or
// trims the tracks of an ordinary file to the samples really present and lays it out anew. Media
// data is never copied: the output refers to ranges of the original.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "formatos/diario.hpp"
#include "formatos/leitor_bytes.hpp"
#include "formatos/motores.hpp"

namespace tessel::formatos::midia {

namespace mp4 {
// What one track of an ordinary file declares, for the measure the check of the copy takes: its
// track_ID, which part of the diagnosis is its, the seconds its own tables list (its media
// header's when the tables list no sample) and the seconds of its samples the copy holds.
struct TrilhaDeclarada {
  std::uint32_t id = 0;
  std::size_t parte = 0;
  double declarados = 0;
  double mantidos = 0;
  // Not a track: what the film declared is not known (a stretch of the index zeroed where tracks
  // may have stood, a box of type 0; or a fragmented film cut, whose later fragments nothing
  // lists).
  bool desconhecido = false;
};
}  // namespace mp4

// Never fails; the output refers to `dados`, which must outlive it. `trilhas`, when given,
// receives what each track of an ordinary file declares (nothing for the other paths).
ResultadoMotor motor_mp4(Bytes dados, Diario& diario);
ResultadoMotor motor_mp4(Bytes dados, Diario& diario, std::vector<mp4::TrilhaDeclarada>* trilhas);

namespace mp4 {
// A copy of a `moof` box (header included) whose absolute `base_data_offset`s in its track
// fragment headers are moved by `desvio`, for a fragment that moves in the output.
std::vector<std::uint8_t> moof_deslocado(Bytes moof, std::int64_t desvio);
// Where a `moof`'s offsets place its first track's data (base_data_offset plus the first run's
// data offset), when its first track fragment gives an absolute base.
std::optional<std::uint64_t> dados_apontados(Bytes moof);
}  // namespace mp4

}  // namespace tessel::formatos::midia
