// The top-level boxes of an MP4/MOV file, walked past what damaged recordings show: stray bytes
// between boxes, rubbish at the end, a last box cut short, and a media-data box whose declared
// size swallows the index written after it.
#pragma once

#include <cstdint>
#include <vector>

#include "formatos/diagnostico.hpp"
#include "formatos/diario.hpp"
#include "formatos/leitor_bytes.hpp"
#include "formatos/midia/mp4_caixas.hpp"

namespace tessel::formatos::midia {

namespace mp4 {
class FonteMp4;
}

struct CaixaTopo {
  std::uint64_t pos = 0;
  std::uint64_t cabecalho = 8;  // 8, or 16 for the 64-bit size form
  std::uint64_t fim = 0;        // just past the box as declared; may lie past the file's end
  std::uint32_t tipo = 0;

  bool completa(std::uint64_t tamanho_arquivo) const { return fim <= tamanho_arquivo; }
};

// The top-level types always accepted, and the ones the junk search looks for.
inline constexpr std::uint32_t TIPOS_TOPO[] = {
    fourcc("ftyp"), fourcc("moov"), fourcc("mdat"), fourcc("free"), fourcc("skip"),
    fourcc("wide"), fourcc("moof"), fourcc("mfra"), fourcc("uuid"), fourcc("pdin"),
};

// The boxes in file order; stray bytes, rubbish at the end and a corrected media-data size become
// problem lines (`anotar_problema`). Never fails.
std::vector<CaixaTopo> varrer_caixas(Bytes dados, Diagnostico& diagnostico, Diario& diario);

namespace mp4 {

// The box headers that the tests of index candidates inside media data may read in one walk:
// as many as a real index as long as the whole file could hold (each header covers at least
// 8 bytes), and as many again for false candidates. Overlapping candidates, each claiming to run
// to the end of the file, would otherwise cost the square of the file's length; once it is spent
// no further candidate qualifies.
std::uint64_t orcamento_busca_indice(std::uint64_t tamanho_arquivo);

// The same walk over a source of pieces (a repaired result read in place); `cabecalhos_lidos`,
// when given, receives the headers that the candidate tests read.
std::vector<CaixaTopo> varrer_fonte(const FonteMp4& fonte, Diagnostico& diagnostico, Diario& diario,
                                    std::uint64_t* cabecalhos_lidos = nullptr);

}  // namespace mp4

}  // namespace tessel::formatos::midia
