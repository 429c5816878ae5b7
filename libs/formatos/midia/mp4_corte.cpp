/*
 * Shrinks a track's index in place so that it describes a leading run of its samples.
 * aparar_trilha builds a complete replacement list for the children of stbl while the parsed table
 * still reads from the old ones, swaps the list in, then writes the new duration into mdhd, tkhd
 * and the edit list. Tables whose final entry count is unknown beforehand (stts, ctts, stss, stsc)
 * start with a zero count at offset 4, which is patched once the entries are appended. The movie
 * header is handled separately, from a duration the caller passes.
 */
#include "formatos/midia/mp4_corte.hpp"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "formatos/diagnostico.hpp"

namespace tessel::formatos::midia {

namespace {

using Payload = std::vector<std::uint8_t>;

constexpr std::uint32_t saturar32(std::uint64_t v) {
  return v > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                       : static_cast<std::uint32_t>(v);
}

// A field past the end of the payload reads as 0 instead of failing, so a truncated table still
// yields its last entry.
std::uint32_t u32_ou_0(Bytes d, std::uint64_t pos) { return ler_be32(d, pos).value_or(0); }

// Entries of 4-byte-and-more width starting at 8 whose first field lies in the payload, at most
// as many as stored: entries past the payload would all read as 0, and a stored count must not
// make the rebuilt table grow past what the file holds.
std::uint64_t entradas_presentes(Bytes p, std::uint64_t largura) {
  if (p.size() < 12) return 0;
  // With 8-byte entries and a 20-byte payload this gives (20 - 12) / 8 + 1 = 2: the second entry
  // starts at 16, and its missing second field reads as 0.
  return std::min<std::uint64_t>(u32_ou_0(p, 4), (p.size() - 12) / largura + 1);
}

// The result is exactly 4 bytes even for a short payload, so the count appended next lands at
// offset 4, where the callers patch it.
Payload versao_e_flags(Bytes p) {
  if (p.size() < 4) return Payload(4, 0);
  return Payload(p.begin(), p.begin() + 4);
}

// A duration field of a header box (mvhd, mdhd: 16 / 24; tkhd: 20 / 28): 64 bits in a version-1
// box that holds them, otherwise 32 bits saturated, left alone when the payload is too short.
void gravar_duracao(Caixa& caixa, std::size_t pos_v0, std::size_t pos_v1, std::uint64_t valor) {
  if (caixa.conteiner) return;
  Payload& p = caixa.dados;
  // Version 1 stores the two timestamps before the duration in 8 bytes each, which moves the
  // field: in mvhd and mdhd from 4 + 4 + 4 + 4 = 16 to 4 + 8 + 8 + 4 = 24. In tkhd, 4 more
  // reserved bytes make these 20 and 28.
  if (!p.empty() && p[0] == 1) {
    if (p.size() >= pos_v1 + 8) {
      gravar_be64_em(p, pos_v1, valor);
    } else if (p.size() >= pos_v1 + 4) {
      gravar_be32_em(p, pos_v1, saturar32(valor));
    }
  } else if (p.size() >= pos_v0 + 4) {
    gravar_be32_em(p, pos_v0, saturar32(valor));
  }
}

// The entry width follows `offsets_64` while novas_tabelas keeps the old box type, so the two must
// agree: 8-byte entries belong in a co64, 4-byte ones in an stco.
Payload nova_stco(const TabelaAmostras& t, std::uint64_t pedacos) {
  Payload p(4, 0);
  anexar_be32(p, saturar32(pedacos));
  for (std::uint64_t c = 0; c < pedacos; ++c) {
    if (t.offsets_64) {
      anexar_be64(p, t.offset(c));
    } else {
      anexar_be32(p, static_cast<std::uint32_t>(t.offset(c)));
    }
  }
  return p;
}

// stts and ctts: the entries cover exactly the kept samples.
Payload nova_tempos(Bytes original, std::uint64_t mantidas) {
  Payload p = versao_e_flags(original);
  anexar_be32(p, 0);
  std::uint32_t n = 0;
  std::uint64_t resta = mantidas;
  const std::uint64_t entradas = entradas_presentes(original, 8);
  for (std::uint64_t k = 0; k < entradas && resta > 0; ++k) {
    // The entry that crosses the cut is shortened and ends the loop. Keeping 12 samples of (10,
    // 100), (5, 200) writes (10, 100), (2, 200) and a count of 2.
    const std::uint64_t conta = std::min<std::uint64_t>(resta, u32_ou_0(original, 8 + 8 * k));
    anexar_be32(p, static_cast<std::uint32_t>(conta));
    anexar_be32(p, u32_ou_0(original, 12 + 8 * k));
    resta -= conta;
    ++n;
  }
  gravar_be32_em(p, 4, n);
  return p;
}

Payload nova_stss(Bytes original, std::uint64_t mantidas) {
  Payload p = versao_e_flags(original);
  anexar_be32(p, 0);
  std::uint32_t n = 0;
  const std::uint64_t entradas = entradas_presentes(original, 4);
  for (std::uint64_t k = 0; k < entradas; ++k) {
    const std::uint32_t amostra = u32_ou_0(original, 8 + 4 * k);
    // Sample numbers in stss start at 1, so with 30 samples kept number 30 stays and 31 goes. The
    // loop runs to the end, so the entries need not be sorted.
    if (amostra <= mantidas) {
      anexar_be32(p, amostra);
      ++n;
    }
  }
  gravar_be32_em(p, 4, n);
  return p;
}

// Walks the kept chunks one by one and writes an entry only where a chunk differs from the one
// before, since an stsc entry holds until the next one starts.
Payload nova_stsc(const TabelaAmostras& t, const CorteTrilha& corte) {
  Payload p(8, 0);
  std::uint32_t corridas = 0;
  Pedaco anterior;
  PercursoPedacos percurso(t);
  for (std::uint64_t i = 0; i < corte.pedacos; ++i) {
    auto pedaco = percurso.proximo();
    if (!pedaco) break;
    // A non-zero `no_ultimo` means the cut falls inside the last chunk. It must be applied before
    // the comparison below, so that the shortened chunk opens its own run: three chunks of 10 with
    // `no_ultimo` 4 give entries at chunk 1 (10 samples) and chunk 3 (4 samples).
    if (i + 1 == corte.pedacos && corte.no_ultimo != 0) {
      pedaco->amostras = static_cast<std::uint32_t>(corte.no_ultimo);
    }
    // `anterior` holds nothing real until the first entry is written, hence the check on
    // `corridas`.
    if (corridas > 0 && *pedaco == anterior) continue;
    anexar_be32(p, static_cast<std::uint32_t>(i + 1));
    anexar_be32(p, pedaco->amostras);
    anexar_be32(p, pedaco->descricao);
    anterior = *pedaco;
    ++corridas;
  }
  gravar_be32_em(p, 4, corridas);
  return p;
}

// stsz and stz2 both become an stsz. A constant size stays a size and a count.
Payload nova_stsz(const Caixa& original, const TabelaAmostras& t, std::uint64_t mantidas) {
  std::uint32_t fixo = 0;
  // Only an stsz has a sample size at offset 4; in an stz2 those bytes are reserved bits and the
  // width of its entries.
  if (original.tipo == fourcc("stsz") && original.dados.size() > 7) {
    fixo = u32_ou_0(original.dados, 4);
  }
  if (t.tamanho_fixo != 0) fixo = t.tamanho_fixo;
  Payload p(4, 0);
  anexar_be32(p, fixo);
  anexar_be32(p, saturar32(mantidas));
  // A non-zero constant size applies to every sample, and the format then has no per-sample list.
  if (fixo == 0) {
    for (std::uint64_t k = 0; k < mantidas; ++k) anexar_be32(p, t.tamanho(k));
  }
  return p;
}

bool descartada(std::uint32_t tipo) {
  for (const char* t : {"saio", "saiz", "sbgp", "stps", "stsh", "subs"}) {
    if (tipo == fourcc(t)) return true;
  }
  return false;
}

// Returns a new list in the old order instead of editing the children, because `t` still reads
// from them. A type that is neither rebuilt nor discarded, such as stsd, is copied unchanged.
std::vector<Caixa> novas_tabelas(const Caixa& stbl, const CorteTrilha& corte,
                                 const TabelaAmostras& t) {
  std::vector<Caixa> novas;
  for (const auto& filha : stbl.filhas) {
    const std::uint32_t tipo = filha.tipo;
    const Bytes p = payload_de(filha);
    if (tipo == fourcc("stco") || tipo == fourcc("co64")) {
      novas.push_back(Caixa::folha(tipo, nova_stco(t, corte.pedacos)));
    } else if (tipo == fourcc("stts") || tipo == fourcc("ctts")) {
      novas.push_back(Caixa::folha(tipo, nova_tempos(p, corte.amostras)));
    } else if (tipo == fourcc("stss")) {
      novas.push_back(Caixa::folha(tipo, nova_stss(p, corte.amostras)));
    } else if (tipo == fourcc("stsc")) {
      novas.push_back(Caixa::folha(tipo, nova_stsc(t, corte)));
    } else if (tipo == fourcc("stsz") || tipo == fourcc("stz2")) {
      novas.push_back(Caixa::folha(fourcc("stsz"), nova_stsz(filha, t, corte.amostras)));
    } else if (tipo == fourcc("sdtp")) {
      // An sdtp is 4 bytes of version and flags plus one byte per sample, so 100 kept samples need
      // 104 bytes. A shorter payload is kept whole.
      const std::uint64_t n = std::min<std::uint64_t>(p.size(), somar_saturado(corte.amostras, 4));
      novas.push_back(Caixa::folha(tipo, Payload(p.begin(), p.begin() + static_cast<long>(n))));
    } else if (!descartada(tipo)) {
      novas.push_back(filha);
    }
  }
  return novas;
}

// A single edit can simply take the new duration, its other fields staying as they are. With
// several edits, or none, there is no one entry to adjust, so the edts is removed.
void aparar_edicao(Caixa& trak, std::uint64_t duracao) {
  Caixa* edts = primeira(trak, fourcc("edts"));
  if (edts == nullptr) return;
  Caixa* elst = primeira(*edts, fourcc("elst"));
  if (elst == nullptr || elst->conteiner) return;
  Payload& p = elst->dados;
  if (p.size() > 7 && u32_ou_0(p, 4) == 1) {
    if (p[0] == 1) {
      if (p.size() >= 16) gravar_be64_em(p, 8, duracao);
    } else if (p.size() >= 12) {
      // A duration past 32 bits saturates: the low bits alone would cut the film short.
      gravar_be32_em(p, 8, saturar32(duracao));
    }
    return;
  }
  std::erase_if(trak.filhas, [](const Caixa& c) { return c.tipo == fourcc("edts"); });
}

}  // namespace

// The product of a 64-bit and a 32-bit value needs up to 96 bits, hence the 128-bit step. 90000
// units at 30000 per second become 90000 * 600 / 30000 = 1800 in a movie scale of 600. A media
// scale of 0 counts as 1 to avoid dividing by zero.
std::uint64_t duracao_no_filme(std::uint64_t tempo_midia, std::uint32_t escala_filme,
                               std::uint32_t escala_midia) {
  __extension__ using U128 = unsigned __int128;
  const U128 d =
      static_cast<U128>(tempo_midia) * escala_filme / std::max<std::uint32_t>(1, escala_midia);
  return d > std::numeric_limits<std::uint64_t>::max() ? std::numeric_limits<std::uint64_t>::max()
                                                       : static_cast<std::uint64_t>(d);
}

// An `n` beyond the table is cut to its sample count. A constant size needs one multiplication;
// otherwise the sizes are added one by one, and both ways saturate.
std::uint64_t soma_tamanhos(const TabelaAmostras& t, std::uint64_t n) {
  n = std::min(n, t.n_amostras);
  if (t.tamanho_fixo != 0) {
    __extension__ using U128 = unsigned __int128;
    const U128 s = static_cast<U128>(n) * t.tamanho_fixo;
    return s > std::numeric_limits<std::uint64_t>::max() ? std::numeric_limits<std::uint64_t>::max()
                                                         : static_cast<std::uint64_t>(s);
  }
  std::uint64_t soma = 0;
  for (std::uint64_t k = 0; k < n; ++k) soma = somar_saturado(soma, t.tamanho(k));
  return soma;
}

// Media time goes into mdhd as it is, while tkhd and the edit list count in movie units and take
// the converted `d`. A track without an stbl still gets its durations rewritten.
void aparar_trilha(Caixa& trak, const CorteTrilha& corte, const TabelaAmostras& tabela,
                   std::uint64_t tempo_mantido, std::uint32_t escala_filme,
                   std::uint32_t escala_midia) {
  const std::uint64_t d = duracao_no_filme(tempo_mantido, escala_filme, escala_midia);
  if (Caixa* stbl = stbl_da_trilha(trak)) {
    std::vector<Caixa> novas = novas_tabelas(*stbl, corte, tabela);
    stbl->filhas = std::move(novas);  // `tabela` pointed into the old children: not used after
  }
  if (Caixa* mdia = primeira(trak, fourcc("mdia"))) {
    if (Caixa* mdhd = primeira(*mdia, fourcc("mdhd"))) gravar_duracao(*mdhd, 16, 24, tempo_mantido);
  }
  if (Caixa* tkhd = primeira(trak, fourcc("tkhd"))) gravar_duracao(*tkhd, 20, 28, d);
  aparar_edicao(trak, d);
}

void regravar_duracao_filme(Caixa& moov, std::uint64_t duracao_max) {
  if (Caixa* mvhd = primeira(moov, fourcc("mvhd"))) gravar_duracao(*mvhd, 16, 24, duracao_max);
}

}  // namespace tessel::formatos::midia
