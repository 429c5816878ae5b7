// Queries and edits on objects already read: an object's /Type, a catalog's page-tree root, the
// walk of the page tree, every indirect reference in a text, and a dictionary rewritten with keys
// replaced, removed or added.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "formatos/pdf/objetos.hpp"

namespace tessel::formatos::pdf {

// The dictionary of an object (its plain body or its stream's dictionary), when it reads.
std::optional<DicionarioPdf> dicionario_do_objeto(const ObjetoPdf& objeto);

// The name after /Type, without its `/`, as written.
std::optional<std::string_view> tipo_do_objeto(const ObjetoPdf& objeto);

// A page whose /Type was lost or garbled by damage (no /Type, or a name other than /Page and
// /Pages), still known by its keys: a parent, content and a media box or resources, which only a
// page holds together.
bool pagina_sem_tipo(const ObjetoPdf& objeto);

// The page-tree root named by the catalog's /Pages, when it is in the map and is a /Pages node.
std::optional<std::uint64_t> ref_paginas(const MapaObjetos& mapa, std::uint64_t catalogo);

struct PaginasPercorridas {
  std::vector<std::uint64_t> paginas;  // in document order, each once
  // Nodes missing, neither /Page nor /Pages, reached a second time (a loop, or a page listed
  // twice), or /Pages nodes whose /Count is not the number of pages under them.
  std::uint64_t quebrados = 0;
  // For every kid the tree names that is not in the map as a page or a node (gone, or unreadable
  // as one), how many pages were listed before it: where its pages stood.
  std::vector<std::uint64_t> faltando;
  std::vector<std::uint64_t> numeros_faltando;  // those kids' numbers, in the same order
  // The root's own /Count: how many pages the tree says it holds.
  std::optional<std::uint64_t> contagem_raiz;
};
// Depth first from the root, kids in array order, each node visited once.
PaginasPercorridas percorrer_paginas(const MapaObjetos& mapa, std::uint64_t raiz);

// Every "N G R" in the text, in order, repeats kept.
std::vector<std::pair<std::uint64_t, std::uint64_t>> coletar_referencias(Bytes texto);

// One key edit: the new value text, or nothing to remove the key.
struct Troca {
  std::string_view chave;
  std::optional<std::string> valor;
};
// The dictionary's text from `<<` to `>>` with the edits made: a key's first occurrence replaced
// in place, later ones removed, missing keys added before `>>`; every other byte kept.
std::vector<std::uint8_t> trocar_valores(Bytes texto, const DicionarioPdf& dic,
                                         const std::vector<Troca>& trocas);

}  // namespace tessel::formatos::pdf
