/*
 * Answers questions about objects by reading their dictionary text again on each call, and edits
 * such text by splicing. A DicionarioPdf holds positions in the text it was read from, so the two
 * must be passed on together. ref_paginas gives a root that percorrer_paginas can start from; the
 * walk classifies nodes with tipo_do_objeto and pagina_sem_tipo and takes their kids from
 * coletar_referencias. trocar_valores stands apart and returns new bytes, leaving its input
 * untouched.
 */
#include "formatos/pdf/dicionarios.hpp"

#include <algorithm>
#include <unordered_set>

#include "formatos/pdf/lexico.hpp"

namespace tessel::formatos::pdf {

std::optional<DicionarioPdf> dicionario_do_objeto(const ObjetoPdf& objeto) {
  return ler_dicionario_do_texto(texto_dicionario(objeto).bytes);
}

// The result is a view into the dictionary's bytes, not a copy. A /Type that is not a name, such
// as a reference, gives nothing.
std::optional<std::string_view> tipo_do_objeto(const ObjetoPdf& objeto) {
  const auto dic = dicionario_do_objeto(objeto);
  if (!dic) return std::nullopt;
  const auto valor = valor_da_chave(*dic, texto_dicionario(objeto).bytes, "Type");
  if (!valor || valor->empty() || (*valor)[0] != '/') return std::nullopt;
  return como_texto(valor->subspan(1));
}

bool pagina_sem_tipo(const ObjetoPdf& objeto) {
  const auto dic = dicionario_do_objeto(objeto);
  if (!dic) return false;
  // The dictionary is read once: this runs on every object of the file.
  if (const auto tipo = valor_da_chave(*dic, texto_dicionario(objeto).bytes, "Type")) {
    const std::string_view t = como_texto(*tipo);
    if (t == "/Page" || t == "/Pages") return false;
  }
  // Contents is what tells a page from a /Pages node, which can also carry Parent, MediaBox and
  // Resources.
  return entrada_da_chave(*dic, "Parent") && entrada_da_chave(*dic, "Contents") &&
         (entrada_da_chave(*dic, "MediaBox") || entrada_da_chave(*dic, "Resources"));
}

std::optional<std::uint64_t> ref_paginas(const MapaObjetos& mapa, std::uint64_t catalogo) {
  const auto it = mapa.find(catalogo);
  if (it == mapa.end()) return std::nullopt;
  const auto dic = dicionario_do_objeto(it->second);
  if (!dic) return std::nullopt;
  const auto valor = valor_da_chave(*dic, texto_dicionario(it->second).bytes, "Pages");
  if (!valor) return std::nullopt;
  const auto ref = ler_referencia(*valor);
  if (!ref) return std::nullopt;
  const auto raiz = mapa.find(ref->first);
  // An object whose type cannot be read gives an empty optional, which also compares unequal and
  // is refused.
  if (raiz == mapa.end() || tipo_do_objeto(raiz->second) != "Pages") return std::nullopt;
  return ref->first;
}

PaginasPercorridas percorrer_paginas(const MapaObjetos& mapa, std::uint64_t raiz) {
  PaginasPercorridas r;
  // One frame per open /Pages node: its kids still to visit (reversed), its declared /Count and
  // the pages listed before it, so that its own count is checked when it closes.
  struct No {
    std::vector<std::uint64_t> filhos;
    std::optional<std::uint64_t> contagem;
    std::uint64_t antes = 0;
  };
  // An explicit stack instead of recursion, so a deeply nested tree cannot exhaust the call stack.
  std::vector<No> pilha;
  std::unordered_set<std::uint64_t> visitados;
  const auto visitar = [&](std::uint64_t num) {
    // A number is expanded only on its first visit, which is what makes a looping tree end.
    if (!visitados.insert(num).second) {
      ++r.quebrados;
      return;
    }
    const auto it = mapa.find(num);
    const auto tipo = it != mapa.end() ? tipo_do_objeto(it->second) : std::nullopt;
    if (tipo == "Page") {
      r.paginas.push_back(num);
      return;
    }
    if (it != mapa.end() && pagina_sem_tipo(it->second)) {
      r.paginas.push_back(num);
      ++r.quebrados;  // the tree is written anew, the page with its type
      return;
    }
    if (tipo != "Pages") {
      ++r.quebrados;
      // With kids 3, 9, 4 and 9 missing, this stores 1: only page 3 was listed before the gap.
      r.faltando.push_back(r.paginas.size());
      r.numeros_faltando.push_back(num);
      return;
    }
    No no;
    no.antes = r.paginas.size();
    const Bytes texto = texto_dicionario(it->second).bytes;
    if (const auto dic = ler_dicionario_do_texto(texto)) {
      no.contagem = inteiro_da_chave(*dic, texto, "Count");
      // The stack is empty only for the root, since a parent stays on it while its kids are
      // visited.
      if (pilha.empty()) r.contagem_raiz = no.contagem;
      if (const auto kids = valor_da_chave(*dic, texto, "Kids")) {
        for (const auto& [k, g] : coletar_referencias(*kids)) no.filhos.push_back(k);
        // Kids are taken from the back, so reversing them restores array order: 3 5 8 is held as 8
        // 5 3.
        std::reverse(no.filhos.begin(), no.filhos.end());
      }
    }
    pilha.push_back(std::move(no));
  };
  visitar(raiz);
  while (!pilha.empty()) {
    No& topo = pilha.back();
    if (topo.filhos.empty()) {
      // A missing /Count compares unequal to any number, so it counts as broken too. With 2 pages
      // before the node and 5 now, the count must be 3.
      if (topo.contagem != r.paginas.size() - topo.antes) ++r.quebrados;
      pilha.pop_back();
      continue;
    }
    const std::uint64_t proximo = topo.filhos.back();
    topo.filhos.pop_back();
    visitar(proximo);  // may grow the stack: `topo` is not used after this
  }
  return r;
}

std::vector<std::pair<std::uint64_t, std::uint64_t>> coletar_referencias(Bytes texto) {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> refs;
  std::uint64_t p = 0;
  while (p < texto.size()) {
    // A number may start only at the beginning or after a delimiter; otherwise `12 0 R` could also
    // be read as `2 0 R`.
    if (e_digito(texto[p]) && (p == 0 || e_delimitador(texto[p - 1]))) {
      if (const auto ref = ler_referencia(texto.subspan(p))) {
        refs.push_back(*ref);
        // Resumes after the reference's `R`, so its generation is not tried as the start of
        // another one.
        const auto r = buscar(texto, bytes_de_texto("R"), p);
        p = r ? *r + 1 : texto.size();
        continue;
      }
    }
    ++p;
  }
  return refs;
}

// The keys in `trocas` must be distinct: the lookup finds only the first edit for a key, and a
// second one would be appended as if the key were missing.
std::vector<std::uint8_t> trocar_valores(Bytes texto, const DicionarioPdf& dic,
                                         const std::vector<Troca>& trocas) {
  std::vector<std::uint8_t> saida;
  saida.reserve(dic.termino - dic.inicio + 32);  // the text in hand, not a number read from it
  std::vector<bool> usada(trocas.size(), false);
  const auto copiar = [&](std::uint64_t de, std::uint64_t ate) {
    if (ate > de) saida.insert(saida.end(), texto.begin() + de, texto.begin() + ate);
  };
  const auto escrever = [&](const Troca& t) {
    saida.push_back('/');
    saida.insert(saida.end(), t.chave.begin(), t.chave.end());
    saida.push_back(' ');
    saida.insert(saida.end(), t.valor->begin(), t.valor->end());
  };
  // Start of the source text not yet handled. Changing A to 5 in `<< /A 1 /B 2 >>` copies `<< `,
  // writes `/A 5`, then moves past the old value, so ` /B 2 ` follows unchanged.
  std::uint64_t cursor = dic.inicio;
  for (const auto& e : dic.entradas) {
    const auto it = std::find_if(trocas.begin(), trocas.end(),
                                 [&](const Troca& t) { return t.chave == como_texto(e.chave); });
    if (it == trocas.end()) continue;
    const std::size_t i = static_cast<std::size_t>(it - trocas.begin());
    // The key's own `/`: a comment between key and value may hold a `/` of its own.
    copiar(cursor, e.barra);
    if (it->valor && !usada[i]) escrever(*it);
    // Marked for removals as well; a later occurrence of the key is then dropped without being
    // written again.
    usada[i] = true;
    cursor = e.valor_fim;
  }
  // Stops before the closing `>>`, so added keys land inside the dictionary.
  copiar(cursor, dic.termino - 2);
  for (std::size_t i = 0; i < trocas.size(); ++i) {
    if (trocas[i].valor && !usada[i]) escrever(trocas[i]);
  }
  saida.push_back('>');
  saida.push_back('>');
  return saida;
}

}  // namespace tessel::formatos::pdf
