/*
 * Turns a four-byte MPEG audio header into a frame's length and sample count, and tells real
 * frames from chance sync bytes. One header proves little, so a position counts only when the
 * lengths lead from frame to frame, with agreeing headers, to a third frame or exactly to the end.
 * The search for frames whose layer bits read as reserved follows the same chain, decoding patched
 * copies of the headers through the ordinary parser.
 */
#include "formatos/midia/quadro_mp3.hpp"

#include <algorithm>
#include <array>

namespace tessel::formatos::midia {
namespace {

// The tables reach exactly this at 8 kbit/s and 24000 Hz in MPEG-2 layer 3: 72000 * 8 / 24000 = 24
// bytes.
constexpr std::uint64_t MENOR_QUADRO = 24;

// Bit rates in kbit/s by index 0-14 (index 0, free format, is refused before the lookup).
constexpr std::array<std::array<std::uint16_t, 15>, 3> TAXAS_MPEG1 = {{
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // layer 1
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // layer 2
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // layer 3
}};
// MPEG-2 and MPEG-2.5 (lower sampling frequencies): layers 2 and 3 share a row.
constexpr std::array<std::array<std::uint16_t, 15>, 2> TAXAS_MPEG2 = {{
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},  // layer 1
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},       // layers 2 and 3
}};
constexpr std::array<std::uint32_t, 3> AMOSTRAGEM_MPEG1 = {44100, 48000, 32000};

constexpr std::uint8_t BITS_CAMADA = 0x06;  // of the header's second byte

// The header at `p` when its layer bits are the reserved 00, read as if they said `bits`.
std::optional<QuadroMp3> com_camada(Bytes bytes, std::uint64_t p, std::uint8_t bits) {
  const auto cab = trecho_em(bytes, p, 4);
  if (!cab || ((*cab)[1] & BITS_CAMADA) != 0) return std::nullopt;
  std::array<std::uint8_t, 4> lido{};
  std::copy(cab->begin(), cab->end(), lido.begin());
  // The OR can set the layer only because the field was just found to be 00; the patch goes into a
  // copy, so the input stays as it is.
  lido[1] = static_cast<std::uint8_t>(lido[1] | (bits << 1));
  return cabecalho_quadro_mp3(lido, 0);
}

}  // namespace

std::optional<QuadroMp3> cabecalho_quadro_mp3(Bytes bytes, std::uint64_t p) {
  const auto cab = trecho_em(bytes, p, 4);
  if (!cab) return std::nullopt;
  const std::uint8_t b0 = (*cab)[0], b1 = (*cab)[1], b2 = (*cab)[2], b3 = (*cab)[3];
  if (b0 != 0xFF || b1 < 0xE0) return std::nullopt;
  const std::uint8_t versao = (b1 >> 3) & 3;
  const std::uint8_t bits_camada = (b1 >> 1) & 3;
  const std::uint8_t indice_taxa = b2 >> 4;
  const std::uint8_t indice_amostragem = (b2 >> 2) & 3;
  // These refusals also keep the table lookups below in range: layer 1 to 3, rate index 1 to 14,
  // sampling index 0 to 2.
  if (versao == 1 || bits_camada == 0 || indice_taxa == 0 || indice_taxa == 15 ||
      indice_amostragem == 3)
    return std::nullopt;

  QuadroMp3 q;
  q.versao = versao;
  q.camada = static_cast<std::uint8_t>(4 - bits_camada);
  q.mono = b3 >= 0xC0;
  // Lower versions halve the MPEG-1 rates, so 44100 becomes 22050, then 11025.
  const std::uint32_t deslocamento = versao == MPEG1 ? 0 : versao == MPEG2 ? 1 : 2;
  q.taxa = AMOSTRAGEM_MPEG1[indice_amostragem] >> deslocamento;
  const std::uint64_t kbps = versao == MPEG1 ? TAXAS_MPEG1[q.camada - 1][indice_taxa]
                                             : TAXAS_MPEG2[q.camada == 1 ? 0 : 1][indice_taxa];
  const std::uint64_t enchimento = (b2 >> 1) & 1;
  if (q.camada == 1) {
    // Layer 1 counts in four-byte slots, so the division must truncate before the multiplication.
    q.tamanho = (12000 * kbps / q.taxa + enchimento) * 4;
    q.amostras = 384;
  } else if (q.camada == 2 || versao == MPEG1) {
    // At 128 kbit/s and 44100 Hz this gives 417 bytes, or 418 with the padding bit set.
    q.tamanho = 144000 * kbps / q.taxa + enchimento;
    q.amostras = 1152;
  } else {
    q.tamanho = 72000 * kbps / q.taxa + enchimento;
    q.amostras = 576;
  }
  if (q.tamanho < MENOR_QUADRO) return std::nullopt;
  return q;
}

std::optional<QuadroMp3> confirmar_quadro_mp3(Bytes bytes, std::uint64_t p, std::uint64_t fim) {
  const auto q1 = cabecalho_quadro_mp3(bytes, p);
  if (!q1) return std::nullopt;
  const std::uint64_t p2 = p + q1->tamanho;
  // A last frame has no successor to agree with, so ending exactly at `fim` is enough.
  if (p2 == fim) return q1;
  const auto q2 = cabecalho_quadro_mp3(bytes, p2);
  if (!q2 || !concordam(*q1, *q2)) return std::nullopt;
  const std::uint64_t r = p2 + q2->tamanho;
  if (r == fim) return q1;
  const auto q3 = cabecalho_quadro_mp3(bytes, r);
  if (q3 && concordam(*q1, *q3) && r + q3->tamanho <= fim) return q1;
  return std::nullopt;
}

// `fim` must not exceed the length of `bytes`, which is indexed directly here.
bool quadros_de_camada_reservada(Bytes bytes, std::uint64_t desde, std::uint64_t fim) {
  for (std::uint64_t p = desde; p < fim; ++p) {
    if (bytes[p] != 0xFF) continue;
    // The true layer is unknown, so each is tried, and one guess must hold for the whole chain.
    for (std::uint8_t bits = 1; bits <= 3; ++bits) {
      const auto q1 = com_camada(bytes, p, bits);
      if (!q1) continue;
      const std::uint64_t p2 = p + q1->tamanho;
      const auto q2 = com_camada(bytes, p2, bits);
      if (!q2 || !concordam(*q1, *q2)) continue;
      const std::uint64_t r = p2 + q2->tamanho;
      const auto q3 = com_camada(bytes, r, bits);
      // Unlike `confirmar_quadro_mp3`, a single frame ending at `fim` does not count: at least two
      // must agree.
      if (r == fim || (q3 && concordam(*q1, *q3) && r + q3->tamanho <= fim)) return true;
    }
  }
  return false;
}

}  // namespace tessel::formatos::midia
