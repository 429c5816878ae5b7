// The independent check of a repaired sound or film: FFmpeg reads the result as the format
// named, and decodes its packets once.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "formatos/motores.hpp"
#include "formatos/validacao.hpp"

namespace tessel::formatos::midia {

// Reads the bytes in place (never a copy, so a large result costs no memory) with the demuxer
// named by `formato` ("wav", "mp3" or "mp4"), and decodes the default audio track's packets one
// after the other. Never fails:
//  - the demuxer refuses the bytes: `abriu` false, `erro` = FFmpeg's own message;
//  - no audio track: `abriu` false, `erro` = `val-sem-trilha-audio`;
//  - a track whose codec the demuxer cannot name: `abriu` false, `erro` = `val-audio-ilegivel`;
//  - no decoder for the track: the container alone is read, every packet of every track counts;
//  - otherwise `arquivos_total` = the track's packets, `arquivos_ok` = those decoded without an
//    error (a packet the demuxer marks as damaged, or whose decoding logs an error, is not);
//  - no packet at all: `abriu` false, `erro` = `val-audio-ilegivel`.
Validacao validar_audio(const Saida& saida, std::string_view formato);

// The same check, with the length of sound it went through: the seconds of the track's packets
// it counted, and of those it decoded without an error (by the packets' own durations).
struct ConferenciaAudio {
  Validacao validacao;
  double segundos = 0;
  double segundos_ok = 0;
};
ConferenciaAudio conferir_audio(const Saida& saida, std::string_view formato);

// The sample frames the decoder makes of the default audio track, errors or not: what a player
// that plays on past an error gets (0 when the bytes do not open or hold no sound it decodes);
// and whether it met an error on the way.
struct AmostrasDecodificadas {
  std::uint64_t amostras = 0;
  bool com_erros = false;
};
AmostrasDecodificadas amostras_decodificadas(const Saida& saida, std::string_view formato);

// Reads the bytes the same way and decodes every packet of every sound or picture track it has a
// decoder for, each track once; the picture tracks only until `orcamento_video` bytes of their
// packets were decoded, so that a large film costs a bounded time (later picture packets are not
// counted). Never fails once the demuxer took the bytes:
//  - the demuxer refuses the bytes: `abriu` false, `erro` = FFmpeg's own message;
//  - otherwise `arquivos_total` = the packets decoded (0 when no track has a decoder),
//    `arquivos_ok` = those read and decoded without an error; when some were not, `erro` = the
//    last error FFmpeg logged.
// What that reading found of one track, when asked: its ID as the container gives it (an MP4
// track's track_ID), whether it had a decoder, the seconds of its packets decoded whole (without an
// error, and for a picture not after a damaged one before the next key frame), and the seconds of
// picture packets past the budget, read but not decoded.
struct LeituraTrilha {
  std::int64_t id = 0;
  bool decodificada = false;
  double segundos_ok = 0;
  double segundos_sem_decodificar = 0;
  std::uint64_t pacotes_ok = 0;  // packets decoded without an error
};
Validacao validar_trilhas(const Saida& saida, std::string_view formato,
                          std::uint64_t orcamento_video,
                          std::vector<LeituraTrilha>* por_trilha = nullptr);

}  // namespace tessel::formatos::midia
