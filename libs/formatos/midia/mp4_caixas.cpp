/*
 * Reads a stretch of MP4 bytes into a tree of boxes, and writes such a tree back as bytes. One
 * recursive walk checks every header against the end of its enclosing list and reports leaves and
 * containers to callbacks; one caller builds the tree from them, the other only tests whether a
 * list is well formed and holds an mvhd. Writing works out each box's size from its contents, so a
 * tree may be edited freely between reading and writing. Numbers are big-endian in both
 * directions.
 */
#include "formatos/midia/mp4_caixas.hpp"

#include <algorithm>
#include <limits>

#include "formatos/midia/mp4_fonte.hpp"
#include "formatos/midia/mp4_lista.hpp"

namespace tessel::formatos::midia {

namespace mp4 {

namespace {

// One box of a list: its type and where its payload lies.
struct Cabecalho {
  std::uint32_t tipo = 0;
  std::uint64_t payload = 0;
  std::uint64_t fim = 0;
};

// The box at `a` in a list that ends at `n`; nothing when the list is malformed there.
std::optional<Cabecalho> cabecalho_em(const FonteMp4& f, std::uint64_t a, std::uint64_t n) {
  const auto tamanho32 = f.be32(a);
  const auto tipo = f.be32(a + 4);
  if (!tamanho32 || !tipo) return std::nullopt;
  std::uint64_t tamanho = *tamanho32;
  std::uint64_t cabecalho = 8;
  // A 32-bit size of 1 means the real size follows the type as 64 bits, which makes the header 16
  // bytes long.
  if (*tamanho32 == 1) {
    if (!cabe(a, 16, n)) return std::nullopt;
    const auto t64 = f.be64(a + 8);
    if (!t64) return std::nullopt;
    tamanho = *t64;
    cabecalho = 16;
  } else if (*tamanho32 == 0) {
    // Size 0 means the box runs to the end of the list that holds it, so it is the last one there.
    tamanho = n - a;
  }
  // A size below its own header would put the payload past the box's end and could keep the walk
  // from advancing. With a = 100 and a size of 24, the payload is [108, 124).
  if (tamanho < cabecalho || !cabe(a, tamanho, n)) return std::nullopt;
  return Cabecalho{*tipo, a + cabecalho, a + tamanho};
}

// Walks the list in [ini, fim): `folha(cab)` for every leaf, `abrir(cab)` / `fechar()` around the
// children of every container. False when any box fails, the containers nest too deep, or the
// headers read would pass what `orcamento` still allows (when there is one: every header read
// takes one from it).
template <typename Folha, typename Abrir, typename Fechar>
bool percorrer(const FonteMp4& f, std::uint64_t ini, std::uint64_t fim, int profundidade,
               Folha& folha, Abrir& abrir, Fechar& fechar, std::uint64_t* orcamento) {
  // Bounds the recursion, so deeply nested input cannot exhaust the stack.
  if (profundidade > PROFUNDIDADE_MAXIMA_MP4) return false;
  std::uint64_t a = ini;
  // Fewer than 8 bytes left cannot hold a header; they end the list without making it fail.
  while (cabe(a, 8, fim)) {
    if (orcamento != nullptr) {
      if (*orcamento == 0) return false;
      // Taken before the header is read, so a malformed one costs as much as a good one.
      --*orcamento;
    }
    const auto cab = cabecalho_em(f, a, fim);
    if (!cab) return false;
    if (e_conteiner_mp4(cab->tipo)) {
      abrir(*cab);
      if (!percorrer(f, cab->payload, cab->fim, profundidade + 1, folha, abrir, fechar, orcamento))
        return false;
      fechar();
    } else if (!folha(*cab)) {
      return false;
    }
    a = cab->fim;
  }
  return true;
}

}  // namespace

// All or nothing: one bad box at any depth discards the whole list. An empty range gives an empty
// list.
std::optional<std::vector<Caixa>> ler_lista(const FonteMp4& f, std::uint64_t ini,
                                            std::uint64_t fim) {
  // The list being filled at each open level; the innermost last.
  std::vector<std::vector<Caixa>> niveis(1);
  std::vector<std::uint32_t> tipos;
  auto folha = [&](const Cabecalho& c) {
    auto dados = f.copia(c.payload, c.fim - c.payload);
    if (!dados) return false;
    niveis.back().push_back(Caixa::folha(c.tipo, std::move(*dados)));
    return true;
  };
  auto abrir = [&](const Cabecalho& c) {
    tipos.push_back(c.tipo);
    niveis.emplace_back();
  };
  auto fechar = [&] {
    // The finished level is moved into its box before it is popped; after the pop, the innermost
    // level is the parent's, which receives the box.
    Caixa caixa{tipos.back(), true, {}, std::move(niveis.back())};
    tipos.pop_back();
    niveis.pop_back();
    niveis.back().push_back(std::move(caixa));
  };
  if (!percorrer(f, ini, fim, 0, folha, abrir, fechar, nullptr)) return std::nullopt;
  // After a successful walk each opened level has been closed, so only the outermost list remains.
  return std::move(niveis.front());
}

// The budget is the caller's and stays spent even when the answer is false, so several calls can
// share one limit.
bool lista_com_mvhd(const FonteMp4& f, std::uint64_t ini, std::uint64_t fim,
                    std::uint64_t& orcamento) {
  int nivel = 0;
  bool mvhd = false;
  auto folha = [&](const Cabecalho& c) {
    // Only an mvhd directly in this list counts, not one inside a nested container.
    if (nivel == 0 && c.tipo == fourcc("mvhd")) mvhd = true;
    return true;
  };
  auto abrir = [&](const Cabecalho&) { ++nivel; };
  auto fechar = [&] { --nivel; };
  // Finding the mvhd does not stop the walk: a malformed box after it still makes the answer
  // false.
  return percorrer(f, ini, fim, 0, folha, abrir, fechar, &orcamento) && mvhd;
}

}  // namespace mp4

bool e_conteiner_mp4(std::uint32_t tipo) {
  return std::find(std::begin(CONTEINERES_MP4), std::end(CONTEINERES_MP4), tipo) !=
         std::end(CONTEINERES_MP4);
}

std::optional<std::vector<Caixa>> ler_caixas(Bytes payload) {
  const mp4::FonteMp4 f(payload);
  return mp4::ler_lista(f, 0, payload.size());
}

// Size of the box as it would be written, header included. A sum that overflows sticks at the
// 64-bit maximum instead of wrapping to a small size.
std::uint64_t tamanho_caixa(const Caixa& caixa) {
  std::uint64_t conteudo = 0;
  if (caixa.conteiner) {
    for (const auto& filha : caixa.filhas)
      conteudo = somar(conteudo, tamanho_caixa(filha)).value_or(UINT64_MAX);
  } else {
    conteudo = caixa.dados.size();
  }
  const std::uint64_t compacto = somar(conteudo, 8).value_or(UINT64_MAX);
  // Contents of 4294967287 bytes make 4294967295 and keep the 8-byte header; one byte more needs
  // the 16-byte header, for 4294967304 in all.
  if (compacto <= std::numeric_limits<std::uint32_t>::max()) return compacto;
  return somar(compacto, 8).value_or(UINT64_MAX);
}

// Appends the box to what the output already holds. The header's width must be settled before the
// contents are written, since widening it later would shift them; the size field is filled in
// afterwards from the bytes really written.
void gravar_caixa(const Caixa& caixa, std::vector<std::uint8_t>& saida) {
  const std::size_t inicio = saida.size();
  const std::uint64_t tamanho = tamanho_caixa(caixa);
  const bool largo = tamanho > std::numeric_limits<std::uint32_t>::max();
  anexar_be32(saida, largo ? 1 : 0);
  anexar_be32(saida, caixa.tipo);
  if (largo) anexar_be64(saida, 0);
  if (caixa.conteiner) {
    for (const auto& filha : caixa.filhas) gravar_caixa(filha, saida);
  } else {
    saida.insert(saida.end(), caixa.dados.begin(), caixa.dados.end());
  }
  const std::uint64_t escrito = saida.size() - inicio;
  if (largo) {
    gravar_be64_em(saida, inicio + 8, escrito);
  } else {
    gravar_be32_em(saida, inicio, static_cast<std::uint32_t>(escrito));
  }
}

std::vector<Caixa> clonar_caixas(const std::vector<Caixa>& caixas) {
  return caixas;  // every box owns its payload and children: the copy is deep
}

// Looks at this list's own boxes, not their children; with duplicates the earliest wins. The
// pointer goes into the vector, so adding or removing boxes can invalidate it.
const Caixa* primeira(const std::vector<Caixa>& lista, std::uint32_t tipo) {
  for (const auto& c : lista) {
    if (c.tipo == tipo) return &c;
  }
  return nullptr;
}
Caixa* primeira(std::vector<Caixa>& lista, std::uint32_t tipo) {
  for (auto& c : lista) {
    if (c.tipo == tipo) return &c;
  }
  return nullptr;
}
const Caixa* primeira(const Caixa& pai, std::uint32_t tipo) {
  return pai.conteiner ? primeira(pai.filhas, tipo) : nullptr;
}
Caixa* primeira(Caixa& pai, std::uint32_t tipo) {
  return pai.conteiner ? primeira(pai.filhas, tipo) : nullptr;
}

// A view, not a copy: it holds only while the box lives and its data is not resized. A container
// gives an empty view.
Bytes payload_de(const Caixa& caixa) {
  if (caixa.conteiner) return {};
  return caixa.dados;
}

// Overwrites in place, highest byte first (0x01020304 becomes 01 02 03 04). The caller must ensure
// that four bytes exist from the position on, as nothing is checked here.
void gravar_be32_em(std::vector<std::uint8_t>& dados, std::size_t pos, std::uint32_t valor) {
  for (int i = 0; i < 4; ++i) dados[pos + i] = static_cast<std::uint8_t>(valor >> (24 - 8 * i));
}
void gravar_be64_em(std::vector<std::uint8_t>& dados, std::size_t pos, std::uint64_t valor) {
  gravar_be32_em(dados, pos, static_cast<std::uint32_t>(valor >> 32));
  gravar_be32_em(dados, pos + 4, static_cast<std::uint32_t>(valor));
}
void anexar_be32(std::vector<std::uint8_t>& dados, std::uint32_t valor) {
  dados.resize(dados.size() + 4);
  gravar_be32_em(dados, dados.size() - 4, valor);
}
void anexar_be64(std::vector<std::uint8_t>& dados, std::uint64_t valor) {
  dados.resize(dados.size() + 8);
  gravar_be64_em(dados, dados.size() - 8, valor);
}

}  // namespace tessel::formatos::midia
