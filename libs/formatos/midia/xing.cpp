/*
 * Finds the Xing or Info tag inside the first frame, reads the optional fields its flags announce,
 * and either gives the declared byte count or mends the header in place. Each field's position
 * depends on the flags before it, so fields are located in order: frame count, byte count, table.
 * The correction locates and compares everything before its first write, so a false result leaves
 * the buffer as it was. The table is rebuilt by walking the frames of the original.
 */
#include "formatos/midia/xing.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "formatos/escritor_bytes.hpp"
#include "formatos/midia/quadro_mp3.hpp"

namespace tessel::formatos::midia {
namespace {

constexpr std::uint32_t FLAG_QUADROS = 1;
constexpr std::uint32_t FLAG_BYTES = 2;
constexpr std::uint32_t FLAG_INDICE = 4;
constexpr std::uint64_t TAMANHO_INDICE = 100;
// Byte counts less than this far apart, either way, are held to agree: 4095 off passes, 4096 does
// not. The frame count has no such margin.
constexpr std::int64_t TOLERANCIA_BYTES = 4096;

// Where "Xing" or "Info" stands in the first frame: after the header and the side information.
std::uint64_t posicao_etiqueta(const QuadroMp3& q) {
  // The 4-byte frame header plus the side information: 32 bytes in MPEG-1 with two channels, 17
  // with one; 17 and 9 in the later versions.
  if (q.versao == MPEG1) return q.mono ? 21 : 36;
  return q.mono ? 13 : 21;
}

// The table of contents: for each percent of the frames, where that frame starts, as a share of
// 256 of the sound's length.
std::array<std::uint8_t, TAMANHO_INDICE> montar_indice(std::uint64_t total, Bytes original,
                                                       const std::vector<TrechoMp3>& trechos,
                                                       std::uint64_t quadros) {
  std::array<std::uint8_t, TAMANHO_INDICE> indice{};
  // Cut to 32 bits like the byte count written in the header, and at least 1 so the division below
  // cannot be by zero.
  const std::uint64_t divisor = std::max<std::uint64_t>(static_cast<std::uint32_t>(total), 1);
  std::size_t j = 0;
  // Both run on across the runs: they count frames and bytes of the joined sound, not positions in
  // the original.
  std::uint64_t k = 0, deslocamento = 0;
  // The frame entry jj points to: of 250 frames, entry 50 points to frame 125.
  const auto alvo = [&](std::size_t jj) { return std::min(quadros - 1, jj * quadros / 100); };
  for (const auto& t : trechos) {
    for (std::uint64_t x = t.inicio; x < t.fim && j < TAMANHO_INDICE; ++k) {
      const auto q = cabecalho_quadro_mp3(original, x);
      if (!q) break;  // never: every frame of a run was read so before
      // A loop, since a short sound gives several entries the same frame: of 50 frames, entries 0
      // and 1 both point to frame 0.
      while (j < TAMANHO_INDICE && alvo(j) == k) {
        indice[j++] =
            static_cast<std::uint8_t>(std::min<std::uint64_t>(255, deslocamento * 256 / divisor));
      }
      x += q->tamanho;
      deslocamento += q->tamanho;
    }
  }
  return indice;
}

}  // namespace

std::optional<std::uint64_t> bytes_declarados_xing(Bytes inicio) {
  const auto primeiro = cabecalho_quadro_mp3(inicio, 0);
  if (!primeiro) return std::nullopt;
  const std::uint64_t o = posicao_etiqueta(*primeiro);
  if (!comeca_com(inicio, o, bytes_de_texto("Xing")) &&
      !comeca_com(inicio, o, bytes_de_texto("Info")))
    return std::nullopt;
  const auto flags = ler_be32(inicio, o + 4);
  if (!flags || !(*flags & FLAG_BYTES)) return std::nullopt;
  // The byte count follows the frame count when there is one: offset o + 12, else o + 8.
  const auto bytes = ler_be32(inicio, o + 8 + ((*flags & FLAG_QUADROS) ? 4 : 0));
  if (!bytes) return std::nullopt;
  return *bytes;
}

bool corrigir_xing(std::span<std::uint8_t> inicio, std::uint64_t total, Bytes original,
                   const std::vector<TrechoMp3>& trechos) {
  const Bytes lido(inicio.data(), inicio.size());
  const auto primeiro = cabecalho_quadro_mp3(lido, 0);
  if (!primeiro) return false;
  const std::uint64_t o = posicao_etiqueta(*primeiro);
  if (!comeca_com(lido, o, bytes_de_texto("Xing")) && !comeca_com(lido, o, bytes_de_texto("Info")))
    return false;
  const auto flags = ler_be32(lido, o + 4);
  if (!flags) return false;

  std::uint64_t quadros = 0;
  for (const auto& t : trechos) quadros += t.quadros;
  const auto quadros_esperados = static_cast<std::uint32_t>(quadros - 1);  // not the header's own
  const auto bytes_esperados = static_cast<std::uint32_t>(total);

  std::uint64_t pos = o + 8;
  std::optional<std::uint64_t> campo_quadros, campo_bytes, campo_indice;
  if (*flags & FLAG_QUADROS) {
    // A count cut off by the end of the buffer gives up the whole correction; the reads further
    // down rely on this check.
    if (!ler_be32(lido, pos)) return false;
    campo_quadros = pos;
    pos += 4;
  }
  if (*flags & FLAG_BYTES) {
    if (!ler_be32(lido, pos)) return false;
    campo_bytes = pos;
    pos += 4;
  }
  // A table that does not fit is only left alone: the counts are still mended.
  if ((*flags & FLAG_INDICE) && cabe(pos, TAMANHO_INDICE, lido.size())) campo_indice = pos;

  const bool quadros_certos =
      !campo_quadros || *ler_be32(lido, *campo_quadros) == quadros_esperados;
  // Compared in signed 64 bits, since an unsigned difference would wrap when the declared count is
  // the smaller.
  const bool bytes_certos =
      !campo_bytes || std::abs(std::int64_t{*ler_be32(lido, *campo_bytes)} -
                               std::int64_t{bytes_esperados}) < TOLERANCIA_BYTES;
  if ((!campo_quadros && !campo_bytes) || (quadros_certos && bytes_certos)) return false;

  if (campo_quadros) gravar_be32(inicio, *campo_quadros, quadros_esperados);
  if (campo_bytes) gravar_be32(inicio, *campo_bytes, bytes_esperados);
  if (campo_indice) {
    // Takes the full frame count, the header's own frame included, because the walk counts that
    // one as frame 0.
    const auto indice = montar_indice(total, original, trechos, quadros);
    std::copy(indice.begin(), indice.end(),
              inicio.begin() + static_cast<std::ptrdiff_t>(*campo_indice));
  }
  return true;
}

}  // namespace tessel::formatos::midia
