#include "formatos/midia/mp4_fragmentos.hpp"

#include <algorithm>
#include <bit>
#include <limits>
#include <tuple>

#include "formatos/diagnostico.hpp"
#include "formatos/midia/mp4_danos.hpp"

namespace tessel::formatos::midia::mp4 {
namespace {

// tfhd flags
constexpr std::uint32_t BASE_PRESENTE = 0x000001;
constexpr std::uint32_t DESCRICAO_PRESENTE = 0x000002;
constexpr std::uint32_t DURACAO_PADRAO = 0x000008;
constexpr std::uint32_t TAMANHO_PADRAO = 0x000010;
constexpr std::uint32_t BASE_NO_MOOF = 0x020000;
// trun flags
constexpr std::uint32_t DESLOCAMENTO_PRESENTE = 0x000001;
constexpr std::uint32_t PRIMEIRAS_FLAGS = 0x000004;
constexpr std::uint32_t CAMPOS_POR_AMOSTRA = 0x000F00;
constexpr std::uint32_t DURACAO_POR_AMOSTRA = 0x000100;
constexpr std::uint32_t TAMANHO_POR_AMOSTRA = 0x000200;

// One trun as read: where its fields lie in the moof's bytes, and where its data starts.
struct Corrida {
  std::uint64_t caixa = 0;  // the box's offset in the moof bytes
  std::uint64_t fim = 0;    // just past the box
  std::uint32_t flags = 0;
  std::uint32_t contagem = 0;
  std::uint64_t entradas = 0;  // offset of the first sample entry in the moof bytes
  std::uint64_t passo = 0;     // bytes per sample entry
  std::uint64_t pos_deslocamento = 0;
  std::uint64_t dados = 0;  // file offset of its first sample
};

// One traf as read.
struct Traf {
  std::uint64_t caixa = 0;
  std::uint64_t fim = 0;
  std::uint32_t trilha = 0;
  std::optional<std::uint64_t> pos_base;  // offset of base_data_offset in the moof bytes
  std::uint64_t tamanho_padrao = 0;
  std::vector<Corrida> corridas;
  bool so_corridas = true;  // nothing but tfhd, tfdt and trun (nothing else lists samples)
};

// The size of sample k of a run.
std::uint64_t tamanho_amostra(Bytes m, const Traf& t, const Corrida& c, std::uint32_t k) {
  if (!(c.flags & TAMANHO_POR_AMOSTRA)) return t.tamanho_padrao;
  const std::uint64_t e = c.entradas + k * c.passo + ((c.flags & DURACAO_POR_AMOSTRA) ? 4 : 0);
  return ler_be32(m, e).value_or(0);
}

// The boxes in [a, b) of `d` (32-bit sizes only), each as (type, start, end); nothing when one
// does not fit.
std::optional<std::vector<std::tuple<std::uint32_t, std::uint64_t, std::uint64_t>>> caixas_em(
    Bytes d, std::uint64_t a, std::uint64_t b) {
  std::vector<std::tuple<std::uint32_t, std::uint64_t, std::uint64_t>> lista;
  while (cabe(a, 8, b)) {
    const std::uint64_t tamanho = *ler_be32(d, a);
    if (tamanho < 8 || !cabe(a, tamanho, b)) return std::nullopt;
    lista.emplace_back(*ler_be32(d, a + 4), a, a + tamanho);
    a += tamanho;
  }
  return lista;
}

// The default sample size the index's trex gives a track, or 0.
std::uint64_t tamanho_do_trex(const std::vector<Caixa>& indice, std::uint32_t trilha) {
  const Caixa* mvex = primeira(indice, fourcc("mvex"));
  if (mvex == nullptr || !mvex->conteiner) return 0;
  for (const Caixa& trex : mvex->filhas) {
    if (trex.tipo == fourcc("trex") && !trex.conteiner && ler_be32(trex.dados, 4) == trilha)
      return ler_be32(trex.dados, 16).value_or(0);
  }
  return 0;
}

// The index's track of that track_ID.
const Caixa* trilha_do_indice(const std::vector<Caixa>& indice, std::uint32_t trilha) {
  for (const Caixa& trak : indice) {
    if (trak.tipo != fourcc("trak")) continue;
    const Caixa* tkhd = primeira(trak, fourcc("tkhd"));
    if (tkhd == nullptr || tkhd->conteiner || tkhd->dados.empty()) continue;
    const std::uint64_t pos = tkhd->dados[0] == 1 ? 20 : 12;  // after the times of its version
    if (ler_be32(tkhd->dados, pos) == trilha) return &trak;
  }
  return nullptr;
}

// The trafs of a moof (its bytes `m`, at `pos_moof` in the file), with where each trun's data
// starts. Nothing when they cannot be read or their data cannot be placed.
std::optional<std::vector<Traf>> ler_moof(Bytes m, std::uint64_t pos_moof,
                                          const std::vector<Caixa>& indice) {
  // Written back with an 8-byte header, a moof is read only with one.
  if (m.size() < 8 || ler_be32(m, 0) == 1u) return std::nullopt;
  const auto filhas = caixas_em(m, 8, m.size());
  if (!filhas) return std::nullopt;
  std::vector<Traf> trafs;
  for (const auto& [tipo, a, b] : *filhas) {
    if (tipo != fourcc("traf")) continue;
    Traf t;
    t.caixa = a;
    t.fim = b;
    const auto dentro = caixas_em(m, a + 8, b);
    if (!dentro) return std::nullopt;
    std::optional<std::uint64_t> base;
    std::uint64_t fim_anterior = 0;
    bool achou_tfhd = false;
    for (const auto& [tipo_f, af, bf] : *dentro) {
      if (tipo_f == fourcc("tfhd")) {
        if (bf - af < 16) return std::nullopt;
        const std::uint32_t flags = ler_be32(m, af + 8).value_or(0) & 0xFFFFFF;
        const auto trilha = ler_be32(m, af + 12);
        if (!trilha) return std::nullopt;
        t.trilha = *trilha;
        std::uint64_t p = af + 16;
        if (flags & BASE_PRESENTE) {
          t.pos_base = p;
          base = ler_be64(m, p);
          if (!base || p + 8 > bf) return std::nullopt;
          p += 8;
        } else if ((flags & BASE_NO_MOOF) || trafs.empty()) {
          base = pos_moof;
        } else {
          return std::nullopt;  // the base is where the previous track's data ends: not followed
        }
        if (flags & DESCRICAO_PRESENTE) p += 4;
        if (flags & DURACAO_PADRAO) p += 4;
        t.tamanho_padrao = tamanho_do_trex(indice, t.trilha);
        if (flags & TAMANHO_PADRAO) {
          const auto z = ler_be32(m, p);
          if (!z || p + 4 > bf) return std::nullopt;
          t.tamanho_padrao = *z;
        }
        achou_tfhd = true;
      } else if (tipo_f == fourcc("trun")) {
        if (!achou_tfhd || bf - af < 16) return std::nullopt;
        Corrida c;
        c.caixa = af;
        c.fim = bf;
        c.flags = ler_be32(m, af + 8).value_or(0) & 0xFFFFFF;
        const auto contagem = ler_be32(m, af + 12);
        if (!contagem) return std::nullopt;
        c.contagem = *contagem;
        std::uint64_t p = af + 16;
        std::optional<std::int32_t> deslocamento;
        if (c.flags & DESLOCAMENTO_PRESENTE) {
          c.pos_deslocamento = p;
          deslocamento = static_cast<std::int32_t>(ler_be32(m, p).value_or(0));
          p += 4;
        }
        if (c.flags & PRIMEIRAS_FLAGS) p += 4;
        c.entradas = p;
        c.passo = 4 * static_cast<std::uint64_t>(std::popcount(c.flags & CAMPOS_POR_AMOSTRA));
        // Every entry must be there; without entries every sample needs a size to be placed.
        if (p > bf || (c.passo > 0 && (bf - p) / c.passo < c.contagem)) return std::nullopt;
        if (!(c.flags & TAMANHO_POR_AMOSTRA) && t.tamanho_padrao == 0 && c.contagem > 0)
          return std::nullopt;
        if (deslocamento) {
          c.dados = *base + static_cast<std::uint64_t>(static_cast<std::int64_t>(*deslocamento));
        } else if (!t.corridas.empty()) {
          c.dados = fim_anterior;
        } else if (t.pos_base) {
          c.dados = *base;
        } else {
          return std::nullopt;  // data at the moof's own first byte: no real layout
        }
        // Where the run's data ends is known only by walking it; the next run without an offset
        // starts there. Such chains are rare: they are followed, bounded by the entries present.
        fim_anterior = c.dados;
        for (std::uint32_t k = 0; k < c.contagem && c.passo > 0; ++k) {
          fim_anterior += tamanho_amostra(m, t, c, k);
        }
        if (c.passo == 0) fim_anterior += std::uint64_t{c.contagem} * t.tamanho_padrao;
        t.corridas.push_back(c);
      } else if (tipo_f != fourcc("tfdt")) {
        t.so_corridas = false;
      }
    }
    if (!achou_tfhd) return std::nullopt;
    trafs.push_back(std::move(t));
  }
  return trafs;
}

Bytes bytes_do_moof(Bytes dados, const CaixaTopo& moof) {
  return dados.subspan(static_cast<std::size_t>(moof.pos),
                       static_cast<std::size_t>(moof.fim - moof.pos));
}

}  // namespace

std::vector<DanoFragmento> danos_do_fragmento(Bytes dados, const CaixaTopo& moof,
                                              const CaixaTopo& mdat,
                                              const std::vector<Caixa>& indice,
                                              std::uint64_t& orcamento) {
  std::vector<DanoFragmento> danos;
  const Bytes m = bytes_do_moof(dados, moof);
  const auto trafs = ler_moof(m, moof.pos, indice);
  if (!trafs) return danos;
  const std::uint64_t inicio = mdat.pos + mdat.cabecalho;
  const std::uint64_t fim = std::min<std::uint64_t>(mdat.fim, dados.size());
  for (const Traf& t : *trafs) {
    const Caixa* trak = trilha_do_indice(indice, t.trilha);
    if (trak == nullptr) continue;
    const TesteAmostra teste(*trak);
    if (!teste.existe()) continue;
    std::uint64_t ruins = 0;
    for (const Corrida& c : t.corridas) {
      std::uint64_t pos = c.dados;
      for (std::uint32_t k = 0; k < c.contagem; ++k) {
        const std::uint64_t z = tamanho_amostra(m, t, c, k);
        if (pos < inicio || !cabe(pos, z, fim) || z > orcamento) break;
        orcamento -= z;
        if (teste.danificada(
                dados.subspan(static_cast<std::size_t>(pos), static_cast<std::size_t>(z))))
          ++ruins;
        pos += z;
      }
    }
    if (ruins > 0) danos.push_back({t.trilha, ruins});
  }
  return danos;
}

std::optional<FragmentoAparado> aparar_fragmento(Bytes dados, const CaixaTopo& moof,
                                                 const CaixaTopo& mdat,
                                                 const std::vector<Caixa>& indice,
                                                 std::uint64_t pos_saida) {
  const Bytes m = bytes_do_moof(dados, moof);
  const auto trafs = ler_moof(m, moof.pos, indice);
  if (!trafs || trafs->empty()) return std::nullopt;
  const std::uint64_t l = dados.size();
  const std::uint64_t inicio = mdat.pos + mdat.cabecalho;
  if (inicio > l) return std::nullopt;

  // Samples kept by run, in the order of the trafs and their runs.
  FragmentoAparado r;
  std::vector<std::uint32_t> mantidas;
  std::uint64_t fim_dados = inicio;
  std::uint64_t encolhe = 0;  // bytes the moof loses with the entries dropped
  for (const Traf& t : *trafs) {
    if (!t.so_corridas) return std::nullopt;
    const Caixa* trak = trilha_do_indice(indice, t.trilha);
    const std::optional<TesteAmostra> teste =
        trak ? std::optional<TesteAmostra>(TesteAmostra(*trak)) : std::nullopt;
    std::uint64_t ruins = 0;
    bool perdeu_antes = false;  // an earlier run of this traf lost samples
    for (const Corrida& c : t.corridas) {
      if (c.dados < inicio) return std::nullopt;
      std::uint64_t pos = c.dados;
      std::uint32_t k = 0;
      for (; k < c.contagem; ++k) {
        const std::uint64_t z = tamanho_amostra(m, t, c, k);
        if (!cabe(pos, z, l)) break;
        if (teste && teste->danificada(
                         dados.subspan(static_cast<std::size_t>(pos), static_cast<std::size_t>(z))))
          ++ruins;
        pos += z;
      }
      // A run placed after the previous one's data would move with what that one lost.
      if (k > 0 && perdeu_antes && !(c.flags & DESLOCAMENTO_PRESENTE)) return std::nullopt;
      perdeu_antes = perdeu_antes || k < c.contagem;
      if (k > 0) fim_dados = std::max(fim_dados, pos);
      mantidas.push_back(k);
      r.mantidas += k;
      r.listadas += c.contagem;
      encolhe += (c.contagem - k) * c.passo;
    }
    if (ruins > 0) r.danos.push_back({t.trilha, ruins});
  }
  if (r.mantidas == 0) return std::nullopt;

  // The moof again, each run cut to its samples kept, each size and data offset made right.
  const std::int64_t desvio = static_cast<std::int64_t>(pos_saida) -
                              static_cast<std::int64_t>(moof.pos) -
                              static_cast<std::int64_t>(encolhe);
  std::vector<std::uint8_t>& s = r.cabeca;
  const auto copiar = [&](std::uint64_t a, std::uint64_t b) {
    s.insert(s.end(), m.begin() + static_cast<std::ptrdiff_t>(a),
             m.begin() + static_cast<std::ptrdiff_t>(b));
  };
  const auto fechar = [&](std::size_t inicio_caixa) {
    gravar_be32_em(s, inicio_caixa, static_cast<std::uint32_t>(s.size() - inicio_caixa));
  };
  copiar(0, 8);
  std::size_t n = 0;
  std::uint64_t a = 8;
  for (const Traf& t : *trafs) {
    copiar(a, t.caixa);  // what lies between the trafs (mfhd and the rest), as it stands
    const std::size_t caixa_traf = s.size();
    copiar(t.caixa, t.caixa + 8);
    std::uint64_t b = t.caixa + 8;
    for (const Corrida& c : t.corridas) {
      copiar(b, c.caixa);  // tfhd, tfdt
      const std::size_t caixa_corrida = s.size();
      copiar(c.caixa, c.entradas + std::uint64_t{mantidas[n]} * c.passo);
      gravar_be32_em(s, caixa_corrida + 12, mantidas[n]);
      if (c.flags & DESLOCAMENTO_PRESENTE && !t.pos_base) {
        const auto d = static_cast<std::int32_t>(ler_be32(m, c.pos_deslocamento).value_or(0));
        gravar_be32_em(s, caixa_corrida + (c.pos_deslocamento - c.caixa),
                       static_cast<std::uint32_t>(d - static_cast<std::int32_t>(encolhe)));
      }
      fechar(caixa_corrida);
      b = c.fim;
      ++n;
    }
    copiar(b, t.fim);
    if (t.pos_base) {
      const std::uint64_t base = *ler_be64(m, *t.pos_base);
      gravar_be64_em(s, caixa_traf + (*t.pos_base - t.caixa),
                     base + static_cast<std::uint64_t>(desvio));
    }
    fechar(caixa_traf);
    a = t.fim;
  }
  copiar(a, m.size());
  fechar(0);

  // The bytes up to the media data as they stand, and its header with the length kept.
  s.insert(s.end(), dados.begin() + static_cast<std::ptrdiff_t>(moof.fim),
           dados.begin() + static_cast<std::ptrdiff_t>(mdat.pos));
  const std::uint64_t tamanho_mdat = fim_dados - mdat.pos;
  if (mdat.cabecalho == 16) {
    anexar_be32(s, 1);
    anexar_be32(s, fourcc("mdat"));
    anexar_be64(s, tamanho_mdat);
  } else {
    if (tamanho_mdat > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    anexar_be32(s, static_cast<std::uint32_t>(tamanho_mdat));
    anexar_be32(s, fourcc("mdat"));
  }
  r.dados =
      dados.subspan(static_cast<std::size_t>(inicio), static_cast<std::size_t>(fim_dados - inicio));
  return r;
}

}  // namespace tessel::formatos::midia::mp4
