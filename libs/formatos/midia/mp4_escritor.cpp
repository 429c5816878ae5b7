/*
 * Produces the output file as a sequence of pieces: the top-level boxes in their old order, with
 * padding left out, mdat headers made anew and one moov replaced. The size of the moov decides
 * where media data lands, and those positions decide whether its offset tables need 64 bits, so
 * the layout is repeated until no table widens. Only then are the offsets shifted and the pieces
 * emitted. The layout pass and the final write must skip and size boxes alike, or the offsets
 * would miss their data.
 */
#include "formatos/midia/mp4_escritor.hpp"

#include <algorithm>
#include <limits>

#include "formatos/midia/mp4_tabelas.hpp"

namespace tessel::formatos::midia {

namespace {

// First payload length whose total no longer fits the 32-bit size field: 0xFFFFFFF7 + 8 is
// 0xFFFFFFFF, one byte more overflows.
constexpr std::uint64_t LIMITE_HEADER_CURTO = 0xFFFFFFF8;

bool preenchimento(std::uint32_t tipo) {
  return tipo == fourcc("free") || tipo == fourcc("skip") || tipo == fourcc("wide");
}

// The copied payload of an mdat entry: [s, e).
std::pair<std::uint64_t, std::uint64_t> payload_mdat(const CaixaTopo& c, std::uint64_t l,
                                                     std::uint64_t limite_dados) {
  // Both ends are clamped so the range lies inside the file and is empty rather than reversed. A
  // box at 1000 with an 8-byte header and end 5000 gives [1008, 3000) for a data limit of 3000,
  // and [1008, 1008) for a limit of 500.
  const std::uint64_t s = std::min(c.pos + c.cabecalho, l);
  const std::uint64_t e = std::min(std::max(limite_dados, s), std::min(l, c.fim));
  return {s, std::max(s, e)};
}

// Entries of a chunk-offset table that its payload holds (at most the stored count).
std::uint64_t entradas(Bytes p, std::uint64_t largura) {
  if (p.size() < 8) return 0;
  // Only whole entries count, so the in-place writes of deslocar_offsets stay inside the payload.
  return std::min<std::uint64_t>(ler_be32(p, 4).value_or(0), (p.size() - 8) / largura);
}

// The map holding v (inicio <= v <= fim), or nothing.
const MapaMdat* mapa_de(const std::vector<MapaMdat>& mapas, std::uint64_t v) {
  // The binary search needs the maps in ascending order of `inicio`; they are pushed in the order
  // of the box list.
  auto it = std::upper_bound(mapas.begin(), mapas.end(), v,
                             [](std::uint64_t x, const MapaMdat& m) { return x < m.inicio; });
  if (it == mapas.begin()) return nullptr;
  --it;
  return v <= it->fim ? &*it : nullptr;
}

// An offset that no map covers is returned unchanged.
std::int64_t movido(const std::vector<MapaMdat>& mapas, std::uint64_t v) {
  const MapaMdat* m = mapa_de(mapas, v);
  const std::int64_t s = static_cast<std::int64_t>(v);
  return m ? s + m->desvio : s;
}

// Needs at least the 8 bytes of version, flags and count, which are carried over. The entries keep
// their old values: shifting them here would make the next pass look up moved offsets in maps of
// old positions.
void alargar(Caixa& tabela, std::uint64_t n) {
  std::vector<std::uint8_t> p(tabela.dados.begin(), tabela.dados.begin() + 8);
  for (std::uint64_t k = 0; k < n; ++k)
    anexar_be64(p, ler_be32(tabela.dados, 8 + 4 * k).value_or(0));
  tabela.dados = std::move(p);
  tabela.tipo = fourcc("co64");
}

std::vector<std::uint8_t> cabecalho_mdat(std::uint64_t n) {
  std::vector<std::uint8_t> h;
  if (n < LIMITE_HEADER_CURTO) {
    anexar_be32(h, static_cast<std::uint32_t>(n + 8));
    anexar_be32(h, fourcc("mdat"));
  } else {
    // A size field of 1 announces that the real size follows the type as 64 bits.
    anexar_be32(h, 1);
    anexar_be32(h, fourcc("mdat"));
    anexar_be64(h, n + 16);
  }
  return h;
}

}  // namespace

namespace mp4 {

// One layout pass: places every box at its output position `p`, records how far each mdat payload
// moves, then widens the tables that cannot hold their shifted offsets. A true result means the
// moov has grown, so the maps just filled are out of date.
bool passo_de_layout(const std::vector<CaixaTopo>& caixas, std::uint64_t l, Caixa& moov_novo,
                     std::size_t indice, std::uint64_t limite_dados, std::uint64_t origem,
                     std::vector<MapaMdat>& mapas) {
  mapas.clear();
  std::uint64_t p = 0;
  for (std::size_t i = 0; i < caixas.size(); ++i) {
    const CaixaTopo& c = caixas[i];
    if (preenchimento(c.tipo)) continue;
    if (c.tipo == fourcc("mdat")) {
      const auto [s, e] = payload_mdat(c, l, limite_dados);
      const std::uint64_t n = e - s;
      const std::uint64_t h = n >= LIMITE_HEADER_CURTO ? 16 : 8;
      // Boxes before the real start are never media data: s >= origem.
      mapas.push_back({s - origem, e - origem,
                       static_cast<std::int64_t>(p + h) - static_cast<std::int64_t>(s - origem)});
      p += h + n;
    } else if (c.tipo == fourcc("moov")) {
      if (i == indice) p += tamanho_caixa(moov_novo);
    } else if (c.completa(l)) {
      p += c.fim - c.pos;
    }
  }
  bool alargou = false;
  for (Caixa* tabela : tabelas_offsets(moov_novo)) {
    if (tabela->tipo != fourcc("stco")) continue;
    const std::uint64_t n = entradas(tabela->dados, 4);
    for (std::uint64_t k = 0; k < n; ++k) {
      const std::uint64_t v = ler_be32(tabela->dados, 8 + 4 * k).value_or(0);
      if (movido(mapas, v) > static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max())) {
        // One offset past 32 bits converts the whole table, adding 4 bytes per entry. The loop
        // must stop there, since the payload no longer has 4-byte entries.
        alargar(*tabela, n);
        alargou = true;
        break;
      }
    }
  }
  return alargou;
}

Layout assentar_layout(const std::vector<CaixaTopo>& caixas, std::uint64_t l, Caixa& moov_novo,
                       std::size_t indice, std::uint64_t limite_dados, std::uint64_t origem) {
  // Every pass that widens turns at least one more `stco` into a `co64`, which is never examined
  // again: the loop ends after at most one pass per table.
  Layout layout;
  // The maps returned come from the pass that widened nothing, so they match the final size of the
  // moov.
  do {
    ++layout.passos;
  } while (passo_de_layout(caixas, l, moov_novo, indice, limite_dados, origem, layout.mapas));
  return layout;
}

// Must run once, after the layout has settled: it overwrites the old offsets the maps are keyed
// by, and a second run would shift them again.
void deslocar_offsets(Caixa& moov_novo, const std::vector<MapaMdat>& mapas) {
  for (Caixa* tabela : tabelas_offsets(moov_novo)) {
    const bool largo = tabela->tipo == fourcc("co64");
    const std::uint64_t largura = largo ? 8 : 4;
    const std::uint64_t n = entradas(tabela->dados, largura);
    for (std::uint64_t k = 0; k < n; ++k) {
      const std::size_t pos = static_cast<std::size_t>(8 + largura * k);
      const std::uint64_t v = largo ? ler_be64(tabela->dados, pos).value_or(0)
                                    : ler_be32(tabela->dados, pos).value_or(0);
      const std::int64_t novo = movido(mapas, v);
      // A shift that would lead below zero is written as 0 instead of wrapping to a huge offset.
      const std::uint64_t escrito = novo > 0 ? static_cast<std::uint64_t>(novo) : 0;
      if (largo) {
        gravar_be64_em(tabela->dados, pos, escrito);
      } else {
        // The value fits, because the last layout pass found no entry of a remaining stco above 32
        // bits.
        gravar_be32_em(tabela->dados, pos, static_cast<std::uint32_t>(escrito));
      }
    }
  }
}

}  // namespace mp4

Saida escrever_mp4(const std::vector<CaixaTopo>& caixas, Bytes original, Caixa& moov_novo,
                   std::size_t indice, std::uint64_t limite_dados, std::uint64_t origem) {
  const std::uint64_t l = original.size();
  // Settling, shifting and serialising must keep this order, and `moov_novo` is changed by the
  // first two: its tables may be wider and its offsets refer to the output.
  const auto layout = mp4::assentar_layout(caixas, l, moov_novo, indice, limite_dados, origem);
  mp4::deslocar_offsets(moov_novo, layout.mapas);

  Saida saida;
  for (std::size_t i = 0; i < caixas.size(); ++i) {
    const CaixaTopo& c = caixas[i];
    if (preenchimento(c.tipo)) continue;
    if (c.tipo == fourcc("mdat")) {
      const auto [s, e] = payload_mdat(c, l, limite_dados);
      saida.anexar(cabecalho_mdat(e - s));
      saida.anexar_trecho(
          original.subspan(static_cast<std::size_t>(s), static_cast<std::size_t>(e - s)));
    } else if (c.tipo == fourcc("moov")) {
      // Only the moov at `indice` is replaced and written; others are dropped, just as the layout
      // pass gives them no space.
      if (i != indice) continue;
      std::vector<std::uint8_t> bytes;
      gravar_caixa(moov_novo, bytes);
      saida.anexar(std::move(bytes));
    } else if (c.completa(l)) {
      saida.anexar_trecho(original.subspan(static_cast<std::size_t>(c.pos),
                                           static_cast<std::size_t>(c.fim - c.pos)));
    }
  }
  return saida;
}

}  // namespace tessel::formatos::midia
