// The WAV format body judged beyond its three basic fields: the sub-format of the extensible form
// (a reader names no decoder for a sub-format it does not know, so the sound cannot be played),
// and the sample rate against the byte rate (one of them is wrong, and a wrong rate plays the
// sound at the wrong speed).
#pragma once

#include <cstdint>
#include <optional>

#include "formatos/leitor_bytes.hpp"
#include "formatos/midia/wav.hpp"

namespace tessel::formatos::midia {

inline constexpr std::uint16_t TAG_EXTENSIVEL = 0xFFFE;
// The extensible body: the 16 basic bytes, cbSize, valid bits, channel mask, the sub-format GUID.
inline constexpr std::uint64_t CORPO_EXTENSIVEL = 40;

// The format code the samples are in: the tag, or for the extensible form the code its sub-format
// names (0 when the sub-format is missing or of no family a reader knows).
std::uint32_t codigo_do_formato(const FormatoWav& f);

// Integer or floating-point PCM, plainly or through the extensible form.
bool formato_pcm(const FormatoWav& f);

// What mending the extensible form's sub-format did.
enum class Subformato {
  Intacto,    // not extensible, or its sub-format is one a reader knows
  Corrigido,  // the GUID was damaged but its code (PCM or float) was readable: the GUID rebuilt
  Presumido,  // nothing of it was readable: PCM or float presumed from the bits and the samples
};

// Mends an extensible body whose sub-format is missing, cut or damaged: the body becomes a whole
// 40-byte extensible body (what followed it kept) naming PCM or float. `amostras` are the first
// sound bytes, looked at only when the code itself has to be presumed.
Subformato mendar_subformato(FormatoWav& f, Bytes amostras);

// For a PCM body whose byte rate is not the block align times the sample rate (the align in use,
// or the one the body says when it was corrected): the rate the sound was recorded at. The byte
// rate's own rate is taken when it is a whole, usual rate and the sample rate is not; else the
// sample rate. Nothing when the two agree.
std::optional<std::uint32_t> taxa_em_desacordo(const FormatoWav& f, std::uint16_t alinhamento_lido);

}  // namespace tessel::formatos::midia
