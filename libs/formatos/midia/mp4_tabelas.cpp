/*
 * Reads the sample tables of one track out of its parsed `stbl` and works out how many of its
 * samples lie inside a byte limit. The sizes, chunk offsets and chunk runs are gathered into one
 * `TabelaAmostras` that refers to the payload bytes and keeps counts cut to the entries really
 * present, with a flag when a stored count exceeds them. Chunks are then expanded from the runs
 * one at a time by `PercursoPedacos`, which the coherence test and both reach measures share. The
 * rest finds the duration, time scale, kind and offset tables of a track in the same box tree.
 */
#include "formatos/midia/mp4_tabelas.hpp"

#include <algorithm>

#include "formatos/diagnostico.hpp"

namespace tessel::formatos::midia {

namespace {

// Entries of `largura` bytes that a payload holds after a header of `cabecalho` bytes, at most
// `declaradas`.
std::uint64_t presentes(Bytes payload, std::uint64_t cabecalho, std::uint64_t largura,
                        std::uint64_t declaradas) {
  // The early return also keeps the unsigned subtraction below from wrapping. A cut last entry is
  // dropped: 27 bytes after a 12-byte header at 4 bytes each hold 15 / 4 = 3 entries.
  if (payload.size() <= cabecalho) return 0;
  return std::min(declaradas, (payload.size() - cabecalho) / largura);
}

std::uint32_t u32_ou_0(Bytes d, std::uint64_t pos) { return ler_be32(d, pos).value_or(0); }

Bytes resto_de(Bytes d, std::uint64_t pos) {
  return pos <= d.size() ? d.subspan(static_cast<std::size_t>(pos)) : Bytes{};
}

// `achou` is set as soon as the box exists, even when its payload is too short to use, so that an
// empty table is told apart from a missing one. An `stsz` wins over an `stz2`.
void ler_tamanhos(const Caixa& stbl, TabelaAmostras& t, bool& achou) {
  if (const Caixa* stsz = primeira(stbl, fourcc("stsz"))) {
    achou = true;
    const Bytes p = payload_de(*stsz);
    if (p.size() < 12) return;
    const std::uint32_t fixo = u32_ou_0(p, 4);
    const std::uint32_t n = u32_ou_0(p, 8);
    if (n == 0) return;
    t.bits = 32;
    t.tamanhos = resto_de(p, 12);
    // With a constant size there are no entries to count against the payload, so the declared
    // count is kept as it is and may be huge. Code that walks samples has to multiply in this
    // case, not loop.
    if (fixo != 0) {
      t.tamanho_fixo = fixo;
      t.n_amostras = n;
    } else {
      t.n_amostras = presentes(p, 12, 4, n);
      t.contagem_excede = t.n_amostras < n;
    }
    return;
  }
  if (const Caixa* stz2 = primeira(stbl, fourcc("stz2"))) {
    achou = true;
    const Bytes p = payload_de(*stz2);
    if (p.size() < 12) return;
    const std::uint8_t campo = p[7];
    const std::uint32_t n = u32_ou_0(p, 8);
    t.bits = campo == 4 ? 4 : campo == 8 ? 8 : 16;
    t.tamanhos = resto_de(p, 12);
    // Two samples share a byte at 4 bits, so 5 bytes hold 10 samples; at 16 bits the same 5 bytes
    // hold 2 and the odd byte is left out.
    const std::uint64_t cabem = t.bits == 4   ? t.tamanhos.size() * 2
                                : t.bits == 8 ? t.tamanhos.size()
                                              : t.tamanhos.size() / 2;
    t.n_amostras = std::min<std::uint64_t>(n, cabem);
    t.contagem_excede = t.n_amostras < n;
  }
}

void ler_offsets(const Caixa& stbl, TabelaAmostras& t, bool& achou) {
  const Caixa* tabela = primeira(stbl, fourcc("stco"));
  t.offsets_64 = false;
  if (tabela == nullptr) {
    tabela = primeira(stbl, fourcc("co64"));
    t.offsets_64 = tabela != nullptr;
  }
  if (tabela == nullptr) return;
  achou = true;
  const Bytes p = payload_de(*tabela);
  if (p.size() < 8) return;
  t.offsets = resto_de(p, 8);
  const std::uint32_t declarados = u32_ou_0(p, 4);
  t.n_pedacos = presentes(p, 8, t.offsets_64 ? 8 : 4, declarados);
  // Joined to the earlier value so that an excess already found in the sizes is not lost.
  t.contagem_excede = t.contagem_excede || t.n_pedacos < declarados;
}

// Whether the table of `tipo` in the stbl, when there is one, stores a count of entries of
// `largura` bytes (after the version and count words) that its payload does not hold whole.
bool tabela_excede(const Caixa& stbl, const char* tipo, std::uint64_t largura) {
  const Caixa* tabela = primeira(stbl, fourcc(tipo));
  if (tabela == nullptr) return false;
  const Bytes p = payload_de(*tabela);
  // Too short to hold a count, so there is nothing to exceed; this also protects the subtraction
  // below.
  if (p.size() < 8) return false;
  return u32_ou_0(p, 4) > (p.size() - 8) / largura;
}

}  // namespace

// Size of sample `k`, counted from 0; an entry past the payload reads as 0. At 4 bits the high
// half comes first: byte 0x5A gives 5 to the even sample and 10 to the odd one.
std::uint32_t TabelaAmostras::tamanho(std::uint64_t k) const {
  if (tamanho_fixo != 0) return tamanho_fixo;
  switch (bits) {
    case 4: {
      const std::uint8_t b = ler_u8(tamanhos, k / 2).value_or(0);
      return k % 2 == 0 ? b >> 4 : b & 0x0F;
    }
    case 8: return ler_u8(tamanhos, k).value_or(0);
    case 16: return ler_be16(tamanhos, 2 * k).value_or(0);
    default: return u32_ou_0(tamanhos, 4 * k);
  }
}

std::uint64_t TabelaAmostras::offset(std::uint64_t k) const {
  if (offsets_64) return ler_be64(offsets, 8 * k).value_or(0);
  return u32_ou_0(offsets, 4 * k);
}

std::uint32_t PercursoPedacos::primeiro_de(std::uint64_t corrida) const {
  if (corrida >= t_.n_corridas) return 0;  // the run of empty chunks past the payload
  return u32_ou_0(t_.corridas, 12 * corrida);
}

Pedaco PercursoPedacos::pedaco_de(std::uint64_t corrida) const {
  if (corrida >= t_.n_corridas) return {};
  return {u32_ou_0(t_.corridas, 12 * corrida + 4), u32_ou_0(t_.corridas, 12 * corrida + 8)};
}

// Gives the next chunk, or nothing once `n_pedacos` chunks were given or the runs ended.
// `repetir_` is what remains of the current run and `dados_` the chunks given so far, so a run
// that claims too many chunks is still cut at the table's total.
std::optional<Pedaco> PercursoPedacos::proximo() {
  const std::uint64_t total = t_.n_corridas + (t_.corrida_vazia_no_fim ? 1 : 0);
  while (dados_ < t_.n_pedacos) {
    if (repetir_ > 0) {
      --repetir_;
      ++dados_;
      return pedaco_de(atual_);
    }
    if (corrida_ >= total) return std::nullopt;
    // A run covers the chunks up to the next run's first chunk (the last one up to the end);
    // a run that does not advance adds nothing. The arithmetic is the table's own, 32 bits.
    const std::uint32_t primeiro = primeiro_de(corrida_);
    // Chunk numbers start at 1, hence the + 1 for the last run: with 5 chunks and runs starting at
    // 1 and 4, the first covers 4 - 1 = 3 and the second 6 - 4 = 2. When an empty run follows, its
    // first chunk reads as 0, so the run before it adds nothing.
    const std::uint32_t seguinte = corrida_ + 1 < total
                                       ? primeiro_de(corrida_ + 1)
                                       : static_cast<std::uint32_t>(t_.n_pedacos + 1);
    // `corrida_` already points at the next run while `atual_` remembers the one being repeated.
    atual_ = corrida_++;
    if (primeiro < seguinte) repetir_ = seguinte - primeiro;
  }
  return std::nullopt;
}

// Nothing is returned only when the box was not parsed into children or lacks a size, offset or
// run table. A table that is there but unreadable leaves its count at 0.
std::optional<TabelaAmostras> ler_tabelas_amostras(const Caixa& stbl) {
  if (!stbl.conteiner) return std::nullopt;
  TabelaAmostras t;
  bool tamanhos = false, offsets = false;
  // Must come before the other readers: it assigns `contagem_excede`, while they only add to it.
  ler_tamanhos(stbl, t, tamanhos);
  ler_offsets(stbl, t, offsets);
  const Caixa* stsc = primeira(stbl, fourcc("stsc"));
  if (!tamanhos || !offsets || stsc == nullptr) return std::nullopt;
  const Bytes p = payload_de(*stsc);
  if (p.size() >= 8) {
    const std::uint32_t declaradas = u32_ou_0(p, 4);
    t.corridas = resto_de(p, 8);
    // An entry counts when its first field is there; its other fields read as 0 past the end.
    t.n_corridas = std::min<std::uint64_t>(declaradas, (t.corridas.size() + 11) / 12);
    // With 30 bytes of runs and 4 declared, (30 + 11) / 12 keeps 3 and the fourth becomes the
    // empty run. The excess flag below asks for whole entries, 30 / 12 = 2, so even 3 declared
    // would raise it.
    t.corrida_vazia_no_fim = declaradas > t.n_corridas;
    t.contagem_excede = t.contagem_excede || declaradas > t.corridas.size() / 12;
  }
  return t;
}

bool contagens_excedem(const Caixa& stbl, const TabelaAmostras& t) {
  return t.contagem_excede || tabela_excede(stbl, "stts", 8) || tabela_excede(stbl, "ctts", 8) ||
         tabela_excede(stbl, "stss", 4);
}

// Expands the runs and compares the totals with the other two tables: 3 chunks of 10 samples and 2
// of 5 need exactly 5 offsets and 40 sizes. The sum saturates, so it cannot wrap round to a
// matching count.
bool mapa_coerente(const TabelaAmostras& t) {
  std::uint64_t pedacos = 0, amostras = 0;
  PercursoPedacos percurso(t);
  for (auto pedaco = percurso.proximo(); pedaco; pedaco = percurso.proximo()) {
    ++pedacos;
    amostras = somar_saturado(amostras, pedaco->amostras);
  }
  return pedacos == t.n_pedacos && amostras == t.n_amostras;
}

bool tabelas_coerentes(const Caixa& stbl, const TabelaAmostras& t) {
  return !contagens_excedem(stbl, t) && mapa_coerente(t);
}

// Counts the unbroken prefix of samples that end inside `limite`, stopping at the first that does
// not. With limit 1000, size 100 and chunks of 5 samples at 200 and 800, the first fits whole and
// the second holds (1000 - 800) / 100 = 2: the result is 7 samples, 2 chunks, 2 in the last.
CorteTrilha amostras_no_limite(const TabelaAmostras& t, std::uint64_t limite) {
  const std::uint64_t n_total = t.n_amostras;
  std::uint64_t mantidas = 0;
  std::uint64_t c = 0;
  std::uint64_t ultimo = 0;
  PercursoPedacos percurso(t);
  for (auto pedaco = percurso.proximo(); pedaco; pedaco = percurso.proximo(), ++c) {
    const std::uint64_t n = pedaco->amostras;
    ultimo = n;
    // An empty chunk holds no sample but still advances `c`, which must stay in step with the
    // offset table.
    if (n == 0) continue;
    const std::uint64_t inicio = t.offset(c);
    std::uint64_t cabem = 0;  // samples of this chunk that end inside the limit
    const std::uint64_t restantes = n_total - mantidas;
    if (t.tamanho_fixo != 0) {
      const std::uint64_t lugar = inicio > limite ? 0 : (limite - inicio) / t.tamanho_fixo;
      cabem = std::min({n, restantes, lugar});
    } else {
      std::uint64_t fim = inicio;
      const std::uint64_t ate = std::min(n, restantes);
      while (cabem < ate) {
        // Saturated because an offset near the 64-bit top would otherwise wrap to a small end and
        // seem to fit. An end equal to the limit fits.
        fim = somar_saturado(fim, t.tamanho(mantidas + cabem));
        if (fim > limite) break;
        ++cabem;
      }
    }
    // Also taken when the sizes run out before the chunk does, since `restantes` caps `cabem`.
    if (cabem < n) return {mantidas + cabem, cabem > 0 ? c + 1 : c, cabem};
    mantidas += n;
  }
  return {mantidas, c, ultimo};
}

// Unlike `amostras_no_limite`, goes on past chunks that lie outside, so one bad offset does not
// hide the samples after it. The cut reaches the last sample found inside, and `fora` tells how
// many before it are not.
AlcanceTrilha amostras_alcancaveis(const TabelaAmostras& t, std::uint64_t limite) {
  AlcanceTrilha r{amostras_no_limite(t, limite), 0, 0};
  std::uint64_t mantidas = 0, c = 0, fora = 0, bytes_fora = 0;
  PercursoPedacos percurso(t);
  for (auto pedaco = percurso.proximo(); pedaco && mantidas < t.n_amostras;
       pedaco = percurso.proximo(), ++c) {
    const std::uint64_t n = std::min<std::uint64_t>(pedaco->amostras, t.n_amostras - mantidas);
    if (n == 0) continue;
    // The samples of a chunk lie one after another: those that end inside the limit come first.
    const std::uint64_t inicio = t.offset(c);
    std::uint64_t cabem = 0;
    if (t.tamanho_fixo != 0) {
      cabem = std::min(n, inicio > limite ? 0 : (limite - inicio) / t.tamanho_fixo);
    } else {
      for (std::uint64_t fim = inicio; cabem < n; ++cabem) {
        fim = somar_saturado(fim, t.tamanho(mantidas + cabem));
        if (fim > limite) break;
      }
    }
    // `fora` is copied before this chunk's own missing samples are added, so those after the last
    // reachable one are not counted. With chunks of 10, the first inside, the second outside and 4
    // of the third inside, the cut is 24 samples with 10 outside, so 14 can be read.
    if (cabem > 0 && mantidas + cabem > r.corte.amostras)
      r = {{mantidas + cabem, c + 1, cabem}, fora, bytes_fora};
    if (t.tamanho_fixo != 0) {
      // A constant size may come with a count of billions: multiplied, not walked.
      __extension__ using U128 = unsigned __int128;
      const U128 b = static_cast<U128>(n - cabem) * t.tamanho_fixo;
      bytes_fora =
          somar_saturado(bytes_fora, b > UINT64_MAX ? UINT64_MAX : static_cast<std::uint64_t>(b));
    } else {
      for (std::uint64_t k = mantidas + cabem; k < mantidas + n; ++k)
        bytes_fora = somar_saturado(bytes_fora, t.tamanho(k));
    }
    fora += n - cabem;
    mantidas += n;
  }
  return r;
}

// Duration of the first `n` samples in units of the media's time scale, 0 without a usable `stts`.
// Entries of 3 samples at 100 and 5 at 200 give, for `n` = 5, 300 + 400 = 700. Samples the entries
// do not cover add nothing.
std::uint64_t duracao_amostras(const Caixa& stbl, std::uint64_t n) {
  const Caixa* stts = primeira(stbl, fourcc("stts"));
  if (stts == nullptr || stts->conteiner) return 0;
  const Bytes p = stts->dados;
  if (p.size() < 8) return 0;
  // Entries past the payload read as 0 and add nothing: the walk ends with the payload.
  const std::uint64_t entradas = std::min<std::uint64_t>(u32_ou_0(p, 4), (p.size() - 8 + 7) / 8);
  std::uint64_t restante = n, total = 0;
  for (std::uint64_t k = 0; k < entradas; ++k) {
    const std::uint64_t conta = u32_ou_0(p, 8 + 8 * k);
    const std::uint64_t delta = u32_ou_0(p, 12 + 8 * k);
    const std::uint64_t tomar = std::min(restante, conta);
    total = somar_saturado(total, tomar * delta);  // both factors are below 2^32
    if (tomar == restante) break;
    restante -= tomar;
  }
  return total;
}

// Version 1 headers store the two dates before the scale in 8 bytes each, so it sits at 20 instead
// of 12. A missing or zero scale becomes 1, which keeps the result usable as a divisor.
std::uint32_t escala_tempo(const Caixa& caixa) {
  if (caixa.conteiner || caixa.dados.empty()) return 1;
  const Bytes p = caixa.dados;
  std::uint32_t escala = 0;
  if (p[0] == 1) {
    if (p.size() > 23) escala = u32_ou_0(p, 20);
  } else if (p.size() > 15) {
    escala = u32_ou_0(p, 12);
  }
  return escala == 0 ? 1 : escala;
}

// Gives a message id for the kind of track, not its text; an absent, short or unknown handler
// counts as data.
std::string_view tipo_trilha(const Caixa& trak) {
  const Caixa* mdia = primeira(trak, fourcc("mdia"));
  const Caixa* hdlr = mdia ? primeira(*mdia, fourcc("hdlr")) : nullptr;
  if (hdlr == nullptr || hdlr->conteiner || hdlr->dados.size() <= 11) return "mp4-trilha-dados";
  const std::uint32_t tipo = u32_ou_0(hdlr->dados, 8);
  if (tipo == fourcc("vide")) return "mp4-trilha-video";
  if (tipo == fourcc("soun")) return "mp4-trilha-som";
  if (tipo == fourcc("sbtl") || tipo == fourcc("subt") || tipo == fourcc("text"))
    return "mp4-trilha-legenda";
  return "mp4-trilha-dados";
}

// Each level must have been parsed into children, so a non-null result can be searched without
// checking again.
const Caixa* stbl_da_trilha(const Caixa& trak) {
  const Caixa* mdia = primeira(trak, fourcc("mdia"));
  if (mdia == nullptr || !mdia->conteiner) return nullptr;
  const Caixa* minf = primeira(*mdia, fourcc("minf"));
  if (minf == nullptr || !minf->conteiner) return nullptr;
  const Caixa* stbl = primeira(*minf, fourcc("stbl"));
  if (stbl == nullptr || !stbl->conteiner) return nullptr;
  return stbl;
}

Caixa* stbl_da_trilha(Caixa& trak) {
  // Casting the const away is valid because the caller's `trak` is itself not const.
  return const_cast<Caixa*>(stbl_da_trilha(static_cast<const Caixa&>(trak)));
}

// The pointers lead into the tree of `moov`, which keeps ownership and must stay in place while
// they are used. Both kinds are collected if a track has both, though `ler_offsets` reads only the
// `stco`.
std::vector<Caixa*> tabelas_offsets(Caixa& moov) {
  std::vector<Caixa*> tabelas;
  if (!moov.conteiner) return tabelas;
  for (auto& trak : moov.filhas) {
    if (trak.tipo != fourcc("trak")) continue;
    Caixa* stbl = stbl_da_trilha(trak);
    if (stbl == nullptr) continue;
    for (auto& filha : stbl->filhas) {
      if (filha.tipo == fourcc("stco") || filha.tipo == fourcc("co64")) tabelas.push_back(&filha);
    }
  }
  return tabelas;
}

}  // namespace tessel::formatos::midia
