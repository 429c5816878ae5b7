// The sample tables of a track: sample sizes, chunk offsets and the chunk-to-sample runs, read in
// place from the payloads of the index tree, plus durations, timescales and track kinds.
//
// Entry counts stored in a damaged table never size anything: a constant-size table stays a size
// and a count, the chunk map stays runs, and only the entries the payload really holds count
// (a table claiming more entries than it holds lists no phantom samples or chunks at offset 0).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "formatos/leitor_bytes.hpp"
#include "formatos/midia/mp4_caixas.hpp"

namespace tessel::formatos::midia {

// The tables of one track, as views into the `stbl`'s payloads: they must not outlive the tree,
// nor an edit of those boxes.
struct TabelaAmostras {
  // Sample sizes: all `tamanho_fixo` when it is not 0, otherwise `bits`-wide entries.
  std::uint64_t n_amostras = 0;
  std::uint32_t tamanho_fixo = 0;
  Bytes tamanhos;
  int bits = 32;  // 4, 8, 16 (stz2) or 32 (stsz)
  // Chunk offsets, 32- or 64-bit entries.
  std::uint64_t n_pedacos = 0;
  Bytes offsets;
  bool offsets_64 = false;
  // The chunk map: the runs held in the payload (12 bytes each), and one more run of empty chunks
  // when the stored count claims runs past the payload.
  std::uint64_t n_corridas = 0;
  Bytes corridas;
  bool corrida_vazia_no_fim = false;
  // Some stored count (sizes, offsets, runs) claims more entries than its payload holds.
  bool contagem_excede = false;

  std::uint32_t tamanho(std::uint64_t k) const;  // k < n_amostras
  std::uint64_t offset(std::uint64_t k) const;   // k < n_pedacos
};

// One chunk of the chunk map: its sample count and sample description index.
struct Pedaco {
  std::uint32_t amostras = 0;
  std::uint32_t descricao = 0;
  bool operator==(const Pedaco&) const = default;
};

// The chunk map run by run, expanded one chunk at a time; never more chunks than offsets.
class PercursoPedacos {
 public:
  explicit PercursoPedacos(const TabelaAmostras& t) : t_(t) {}
  std::optional<Pedaco> proximo();

 private:
  std::uint32_t primeiro_de(std::uint64_t corrida) const;
  Pedaco pedaco_de(std::uint64_t corrida) const;

  const TabelaAmostras& t_;
  std::uint64_t dados_ = 0;    // chunks given so far
  std::uint64_t corrida_ = 0;  // the next run to enter
  std::uint64_t atual_ = 0;    // the run being expanded
  std::uint64_t repetir_ = 0;  // chunks left in it
};

struct CorteTrilha {
  std::uint64_t amostras = 0;
  std::uint64_t pedacos = 0;
  std::uint64_t no_ultimo = 0;
  bool operator==(const CorteTrilha&) const = default;
};

// The tables of an `stbl`, or nothing when it is not a container or lacks a size table
// (`stsz`, else `stz2`), an offset table (`stco`, else `co64`) or `stsc`.
std::optional<TabelaAmostras> ler_tabelas_amostras(const Caixa& stbl);

// Whether some stored count claims more entries than its table holds (sizes, offsets, chunk
// map, sample times, sync samples). A reader that trusts the counts refuses such a track (a count
// of 2^32 - 1 over a few hundred entries); the entries themselves may still be sound.
bool contagens_excedem(const Caixa& stbl, const TabelaAmostras& t);

// Whether the chunk map places exactly the samples listed, in exactly the chunks that have
// offsets: otherwise where each sample lies cannot be told.
bool mapa_coerente(const TabelaAmostras& t);

// Both: the tables agree with each other.
bool tabelas_coerentes(const Caixa& stbl, const TabelaAmostras& t);

// The samples, in decoding order, that end at or before `limite`; the walk stops at the first
// sample that does not.
CorteTrilha amostras_no_limite(const TabelaAmostras& tabela, std::uint64_t limite);

// The samples up to the last one, in decoding order, that ends at or before `limite`. Those before
// it that do not (a size or a chunk offset that a damaged entry made point past the data) are
// `fora`, with their listed sizes in `bytes_fora`: players skip what they cannot read there and
// go on with the samples after them, so the track is not cut there. With none of them the cut is
// `amostras_no_limite`'s.
struct AlcanceTrilha {
  CorteTrilha corte;
  std::uint64_t fora = 0;
  std::uint64_t bytes_fora = 0;
};
AlcanceTrilha amostras_alcancaveis(const TabelaAmostras& tabela, std::uint64_t limite);

// Duration of the first n samples in media timescale units, from the first `stts`.
std::uint64_t duracao_amostras(const Caixa& stbl, std::uint64_t n);

// The timescale of an `mvhd` or `mdhd` (1 when it cannot be read or reads 0).
std::uint32_t escala_tempo(const Caixa& caixa);

// The kind of a track, as the id of its name: mp4-trilha-video, -som, -legenda or -dados.
std::string_view tipo_trilha(const Caixa& trak);

// The chunk-offset leaves (`stco`, `co64`) of every track of a `moov`, for editing in place.
std::vector<Caixa*> tabelas_offsets(Caixa& moov);

// The `stbl` of a track (first mdia / minf / stbl, each a container), or nothing.
const Caixa* stbl_da_trilha(const Caixa& trak);
Caixa* stbl_da_trilha(Caixa& trak);

}  // namespace tessel::formatos::midia
