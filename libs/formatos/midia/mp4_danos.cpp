#include "formatos/midia/mp4_danos.hpp"

#include <algorithm>
#include <optional>

#include "formatos/diagnostico.hpp"

namespace tessel::formatos::midia {

namespace {

// The type of the track's first sample description, or nothing.
std::optional<std::uint32_t> tipo_da_descricao(const Caixa& trak) {
  const Caixa* stbl = stbl_da_trilha(trak);
  const Caixa* stsd = stbl ? primeira(*stbl, fourcc("stsd")) : nullptr;
  if (stsd == nullptr || stsd->conteiner) return std::nullopt;
  return ler_be32(stsd->dados, 12);
}

// Uncompressed sound (and the G.711 laws): every byte pattern is a sample, and zeros are silence.
bool som_sem_compressao(const Caixa& trak) {
  const auto tipo = tipo_da_descricao(trak);
  if (!tipo) return false;
  for (const char* t : {"lpcm", "sowt", "twos", "in24", "in32", "fl32", "fl64", "raw ", "NONE",
                        "ipcm", "fpcm", "ulaw", "alaw"})
    if (*tipo == fourcc(t)) return true;
  return false;
}

// The size of the NAL length prefixes of an H.264 track (1, 2 or 4), or nothing for another codec.
std::optional<std::uint64_t> prefixo_h264(const Caixa& trak) {
  const Caixa* stbl = stbl_da_trilha(trak);
  const Caixa* stsd = stbl ? primeira(*stbl, fourcc("stsd")) : nullptr;
  if (stsd == nullptr || stsd->conteiner) return std::nullopt;
  const Bytes p = stsd->dados;
  // version and flags, entry count, then the first entry: size, type, 78 bytes of a picture
  // entry's fields, and its child boxes.
  const auto tamanho = ler_be32(p, 8);
  const auto tipo = ler_be32(p, 12);
  if (!tamanho || !tipo || (*tipo != fourcc("avc1") && *tipo != fourcc("avc3")))
    return std::nullopt;
  const std::uint64_t fim = std::min<std::uint64_t>(p.size(), 8 + std::uint64_t{*tamanho});
  std::uint64_t a = 8 + 8 + 78;
  while (cabe(a, 8, fim)) {
    const std::uint64_t z = ler_be32(p, a).value_or(0);
    if (z < 8 || !cabe(a, z, fim)) return std::nullopt;
    if (ler_be32(p, a + 4) == fourcc("avcC")) {
      if (z < 13) return std::nullopt;
      const std::uint64_t n = (p[static_cast<std::size_t>(a + 12)] & 3u) + 1;
      if (n == 3) return std::nullopt;
      return n;
    }
    a += z;
  }
  return std::nullopt;
}

// Whether an H.264 sample breaks the rules of its NAL units.
bool h264_danificada(Bytes amostra, std::uint64_t prefixo) {
  std::uint64_t a = 0;
  while (a < amostra.size()) {
    if (!cabe(a, prefixo, amostra.size())) return true;
    std::uint64_t n = 0;
    for (std::uint64_t k = 0; k < prefixo; ++k)
      n = (n << 8) | amostra[static_cast<std::size_t>(a + k)];
    a += prefixo;
    if (n == 0 || !cabe(a, n, amostra.size())) return true;
    const Bytes nal = amostra.subspan(static_cast<std::size_t>(a), static_cast<std::size_t>(n));
    for (std::size_t k = 2; k < nal.size(); ++k) {
      if (nal[k - 2] == 0 && nal[k - 1] == 0 && nal[k] <= 2) return true;
    }
    a += n;
  }
  return false;
}

bool so_zeros(Bytes amostra) {
  return !amostra.empty() &&
         std::all_of(amostra.begin(), amostra.end(), [](std::uint8_t b) { return b == 0; });
}

}  // namespace

TesteAmostra::TesteAmostra(const Caixa& trak) : prefixo_(prefixo_h264(trak)) {
  // A compressed sound frame is never all zeros; an uncompressed one is, wherever it is silent.
  som_ = !prefixo_ && tipo_trilha(trak) == "mp4-trilha-som" && !som_sem_compressao(trak);
}

bool TesteAmostra::danificada(Bytes amostra) const {
  if (prefixo_) return h264_danificada(amostra, *prefixo_);
  return som_ && so_zeros(amostra);
}

std::uint64_t amostras_danificadas(const Caixa& trak, const TabelaAmostras& tabela,
                                   std::uint64_t amostras, Bytes dados, std::uint64_t origem,
                                   std::uint64_t& orcamento) {
  const TesteAmostra teste(trak);
  if (!teste.existe()) return 0;
  std::uint64_t danificadas = 0, k = 0, c = 0;
  PercursoPedacos percurso(tabela);
  for (auto pedaco = percurso.proximo(); pedaco && k < amostras; pedaco = percurso.proximo(), ++c) {
    std::uint64_t pos = somar_saturado(tabela.offset(c), origem);
    for (std::uint64_t i = 0; i < pedaco->amostras && k < amostras; ++i, ++k) {
      const std::uint64_t tamanho = tabela.tamanho(k);
      // A sample that lies past the data (its size or its chunk's offset damaged) is the caller's
      // to count; the ones after it are still looked at.
      if (!cabe(pos, tamanho, dados.size())) {
        pos = somar_saturado(pos, tamanho);
        continue;
      }
      if (tamanho > orcamento) return danificadas;
      orcamento -= tamanho;
      const Bytes amostra =
          dados.subspan(static_cast<std::size_t>(pos), static_cast<std::size_t>(tamanho));
      if (teste.danificada(amostra)) ++danificadas;
      pos += tamanho;
    }
  }
  return danificadas;
}

}  // namespace tessel::formatos::midia
