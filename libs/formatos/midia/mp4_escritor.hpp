// The layout of a repaired ordinary MP4/MOV: the top-level boxes in their order without padding,
// stray bytes or cut boxes, each media-data box with a fresh header around its in-file payload
// (taken as a range of the original, never copied), the edited index written once, and every
// chunk offset moved by the distance its data moved.
#pragma once

#include <cstdint>
#include <vector>

#include "formatos/leitor_bytes.hpp"
#include "formatos/midia/mp4_caixas.hpp"
#include "formatos/midia/mp4_topo.hpp"
#include "formatos/motores.hpp"

namespace tessel::formatos::midia {

// Where one media-data payload lies in the original, as the chunk offsets count, and how far it
// moves.
struct MapaMdat {
  std::uint64_t inicio = 0;
  std::uint64_t fim = 0;
  std::int64_t desvio = 0;
};

// `indice` is the position in `caixas` of the `moov` entry that receives `moov_novo`; other
// `moov` entries are left out, so the output has one index. Chunk-offset tables whose moved
// offsets no longer fit 32 bits are widened to `co64`, pass after pass until the layout settles.
// The chunk offsets count from `origem`, where the file really starts (past bytes that were put
// before it). The result refers to `original`.
Saida escrever_mp4(const std::vector<CaixaTopo>& caixas, Bytes original, Caixa& moov_novo,
                   std::size_t indice, std::uint64_t limite_dados, std::uint64_t origem = 0);

namespace mp4 {
// One layout pass: the maps of the payloads, and whether a table was widened (then the layout
// must be computed again).
bool passo_de_layout(const std::vector<CaixaTopo>& caixas, std::uint64_t tamanho_original,
                     Caixa& moov_novo, std::size_t indice, std::uint64_t limite_dados,
                     std::uint64_t origem, std::vector<MapaMdat>& mapas);
// The layout passes until one widens nothing: the maps of the settled layout, and how many passes
// it took.
struct Layout {
  std::vector<MapaMdat> mapas;
  int passos = 0;
};
Layout assentar_layout(const std::vector<CaixaTopo>& caixas, std::uint64_t tamanho_original,
                       Caixa& moov_novo, std::size_t indice, std::uint64_t limite_dados,
                       std::uint64_t origem = 0);
// Moves every chunk offset of the settled index.
void deslocar_offsets(Caixa& moov_novo, const std::vector<MapaMdat>& mapas);
}  // namespace mp4

}  // namespace tessel::formatos::midia
