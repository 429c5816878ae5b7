// The independent check of a repaired sound: FFmpeg reads the result as the format named,
// and decodes every packet of its default audio track once.
#pragma once

#include <string_view>

#include "formatos/motores.hpp"
#include "formatos/validacao.hpp"

namespace tessel::formatos::midia {

// Reads the bytes in place (never a copy, so a large result costs no memory) with the demuxer
// named by `formato` ("wav", "mp3" or "mp4"), and decodes the default audio track's packets one
// after the other. Never fails:
//  - the demuxer refuses the bytes: `abriu` false, `erro` = FFmpeg's own message;
//  - no audio track: `abriu` false, `erro` = `val-sem-trilha-audio`;
//  - no decoder for the track: the container alone is read, every packet of every track counts;
//  - otherwise `arquivos_total` = the track's packets, `arquivos_ok` = those decoded without an
//    error (a packet the demuxer marks as damaged, or whose decoding logs an error, is not);
//  - no packet at all: `abriu` false, `erro` = `val-audio-ilegivel`.
Validacao validar_audio(const Saida& saida, std::string_view formato);

}  // namespace tessel::formatos::midia
