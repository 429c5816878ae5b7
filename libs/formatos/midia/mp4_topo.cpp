#include "formatos/midia/mp4_topo.hpp"

#include <algorithm>
#include <optional>

#include "formatos/midia/mp4_fonte.hpp"
#include "formatos/midia/mp4_lista.hpp"
#include "formatos/nomes.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::midia {

namespace mp4 {

namespace {

bool tipo_topo(std::uint32_t tipo) {
  return std::find(std::begin(TIPOS_TOPO), std::end(TIPOS_TOPO), tipo) != std::end(TIPOS_TOPO);
}

bool byte_permitido(std::uint8_t b) {
  return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == ' ' ||
         b == 0xA9;
}

bool tipo_permitido(std::uint32_t tipo) {
  for (int i = 0; i < 4; ++i) {
    if (!byte_permitido(static_cast<std::uint8_t>(tipo >> (24 - 8 * i)))) return false;
  }
  return true;
}

struct Cabecalho {
  std::uint64_t tamanho = 0;  // as declared (1 when the 64-bit field does not fit)
  std::uint64_t cabecalho = 8;
  std::uint64_t fim = 0;
  std::uint32_t tipo = 0;
};

// The header at i; the caller made sure that i + 8 <= L.
Cabecalho ler_cabecalho(const FonteMp4& f, std::uint64_t i) {
  const std::uint64_t l = f.tamanho();
  Cabecalho c;
  c.tamanho = f.be32(i).value_or(0);
  c.tipo = f.be32(i + 4).value_or(0);
  if (c.tamanho == 1 && cabe(i, 16, l)) {
    c.tamanho = f.be64(i + 8).value_or(0);
    c.cabecalho = 16;
  }
  const std::uint64_t extensao = c.tamanho == 0 ? l - i : c.tamanho;
  c.fim = somar(i, std::max(c.cabecalho, extensao)).value_or(UINT64_MAX);
  return c;
}

// The search for the index inside media data. Whether an occurrence of "moov" qualifies depends
// on the file alone, so what one search learnt serves the next: the walk's searches start ever
// further on, and together they read the file once. The candidates' own tests share one budget
// of header reads in proportion to the file.
class BuscaIndice {
 public:
  explicit BuscaIndice(const FonteMp4& f)
      : f_(f), orcamento_(orcamento_busca_indice(f.tamanho())), inicial_(orcamento_) {}

  std::uint64_t cabecalhos_lidos() const { return inicial_ - orcamento_; }

  // Start of the first qualifying index box whose type lies at or after `desde`, or nothing.
  std::optional<std::uint64_t> a_partir_de(std::uint64_t desde) {
    if (feita_ && desde >= desde_ && (!achado_ || desde <= *achado_ + 4)) {
      return achado_;
    }
    feita_ = true;
    desde_ = desde;
    achado_ = procurar(desde);
    return achado_;
  }

 private:
  std::optional<std::uint64_t> procurar(std::uint64_t s) {
    const std::uint64_t l = f_.tamanho();
    while (cabe(s, 4, l) && orcamento_ > 0) {
      const auto g = f_.buscar(bytes_de_texto("moov"), s);
      if (!g) return std::nullopt;
      const std::uint64_t b = *g - 4;  // s >= 4 always: see a_partir_de's callers
      const std::uint64_t z = f_.be32(b).value_or(0);
      if (z >= 16 && cabe(b, z, l) && lista_com_mvhd(f_, b + 8, b + z, orcamento_)) return b;
      s = *g + 4;
    }
    return std::nullopt;
  }

  const FonteMp4& f_;
  std::uint64_t orcamento_;
  const std::uint64_t inicial_;
  bool feita_ = false;
  std::uint64_t desde_ = 0;
  std::optional<std::uint64_t> achado_;
};

// A junk candidate at c: a known type whose size field could start a box.
bool candidato(const FonteMp4& f, std::uint64_t c) {
  const auto tipo = f.be32(c + 4);
  if (!tipo || !tipo_topo(*tipo)) return false;
  const std::uint64_t tamanho = f.be32(c).value_or(2);
  if (tamanho == 0 || tamanho == 1) return true;
  return tamanho >= 8 && c + tamanho <= f.tamanho() + (std::uint64_t{1} << 40);
}

// Whether the boxes walked so far hold a film's media data or index.
bool ja_tem_filme(const std::vector<CaixaTopo>& caixas) {
  return std::any_of(caixas.begin(), caixas.end(), [](const CaixaTopo& c) {
    return c.tipo == fourcc("mdat") || c.tipo == fourcc("moov") || c.tipo == fourcc("moof");
  });
}

}  // namespace

std::uint64_t orcamento_busca_indice(std::uint64_t tamanho_arquivo) {
  return tamanho_arquivo / 4 + 1024;
}

std::vector<CaixaTopo> varrer_fonte(const FonteMp4& f, Diagnostico& diagnostico, Diario& diario,
                                    std::uint64_t* cabecalhos_lidos) {
  const std::uint64_t l = f.tamanho();
  std::vector<CaixaTopo> caixas;
  BuscaIndice busca(f);
  std::uint64_t i = 0;
  while (cabe(i, 8, l)) {
    Cabecalho c = ler_cabecalho(f, i);
    const bool aceita =
        tipo_permitido(c.tipo) && (tipo_topo(c.tipo) || (c.tamanho >= 8 && cabe(i, c.tamanho, l)));
    if (aceita) {
      // A file type box after the film's own data or index starts another file, appended to this
      // one (a second film, or the same one again): it is no part of the film and is left out.
      if (c.tipo == fourcc("ftyp") && ja_tem_filme(caixas)) {
        anotar_problema(
            diagnostico, diario,
            nucleo::traduzir("mp4-outro-arquivo", {{"tamanho", formatar_tamanho(l - i)}}));
        break;
      }
      if (c.tipo == fourcc("mdat")) {
        // An index candidate must start inside the payload, so that the media data keeps its
        // header: its type lies at least 4 bytes past the payload's start.
        const auto b = busca.a_partir_de(i + c.cabecalho + 4);
        if (b && *b < c.fim) {
          anotar_problema(diagnostico, diario, nucleo::traduzir("mp4-mdat-corrigido"));
          c.fim = *b;
        }
      }
      caixas.push_back(CaixaTopo{i, c.cabecalho, c.fim, c.tipo});
      i = std::min(c.fim, l);
      continue;
    }
    std::optional<std::uint64_t> proxima;
    for (std::uint64_t k = i + 1; cabe(k, 8, l); ++k) {
      if (candidato(f, k)) {
        proxima = k;
        break;
      }
    }
    if (proxima) {
      anotar_problema(
          diagnostico, diario,
          nucleo::traduzir("mp4-lixo-entre", {{"tamanho", formatar_tamanho(*proxima - i)}}));
      i = *proxima;
      continue;
    }
    if (!f.zeros_ate_o_fim(i)) {
      anotar_problema(diagnostico, diario,
                      nucleo::traduzir("mp4-lixo-fim", {{"tamanho", formatar_tamanho(l - i)}}));
    }
    break;
  }
  if (cabecalhos_lidos != nullptr) *cabecalhos_lidos = busca.cabecalhos_lidos();
  return caixas;
}

}  // namespace mp4

std::vector<CaixaTopo> varrer_caixas(Bytes dados, Diagnostico& diagnostico, Diario& diario) {
  return mp4::varrer_fonte(mp4::FonteMp4(dados), diagnostico, diario);
}

}  // namespace tessel::formatos::midia
