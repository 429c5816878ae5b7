// The keys a page takes from its ancestors when it does not hold them itself, resolved once per
// node of the tree.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "formatos/pdf/lexico.hpp"
#include "formatos/pdf/objetos.hpp"

namespace tessel::formatos::pdf {

// Keys a page takes from its ancestors when it does not have them itself.
inline constexpr std::string_view HERDADAS[] = {"MediaBox", "Resources", "CropBox", "Rotate"};

// The inheritable values each node hands down to its kids: its own, else what its parent hands
// down. Each node is resolved once, however many pages sit under it, and a /Parent chain is
// climbed without recursion (a loop simply ends it).
class Heranca {
 public:
  using Valores = std::array<std::optional<Bytes>, std::size(HERDADAS)>;

  explicit Heranca(const MapaObjetos& mapa) : mapa_(mapa) {}

  // What the parent of `objeto` hands down to it.
  const Valores& do_pai(const ObjetoPdf& objeto) {
    const auto pai = pai_de(objeto);
    return pai ? de(*pai) : vazio_;
  }

 private:
  std::optional<std::uint64_t> pai_de(const ObjetoPdf& o) const {
    const Bytes texto = texto_dicionario(o).bytes;
    const auto dic = ler_dicionario_do_texto(texto);
    if (!dic) return std::nullopt;
    const auto pai = valor_da_chave(*dic, texto, "Parent");
    if (!pai) return std::nullopt;
    const auto ref = ler_referencia(*pai);
    if (!ref) return std::nullopt;
    return ref->first;
  }

  const Valores& de(std::uint64_t num) {
    std::vector<std::uint64_t> cadeia;  // nodes still to resolve, the nearest first
    std::unordered_set<std::uint64_t> na_cadeia;
    std::optional<std::uint64_t> atual = num;
    while (atual && !resolvidos_.contains(*atual) && na_cadeia.insert(*atual).second) {
      const auto it = mapa_.find(*atual);
      if (it == mapa_.end()) break;
      cadeia.push_back(*atual);
      atual = pai_de(it->second);
    }
    const Valores* base = &vazio_;
    if (atual) {
      if (const auto it = resolvidos_.find(*atual); it != resolvidos_.end()) base = &it->second;
    }
    for (auto c = cadeia.rbegin(); c != cadeia.rend(); ++c) {
      Valores v = *base;
      const Bytes texto = texto_dicionario(mapa_.at(*c)).bytes;
      if (const auto dic = ler_dicionario_do_texto(texto)) {
        for (std::size_t k = 0; k < v.size(); ++k) {
          if (const auto proprio = valor_da_chave(*dic, texto, HERDADAS[k]);
              proprio && !proprio->empty()) {
            v[k] = proprio;
          }
        }
      }
      base = &resolvidos_.insert_or_assign(*c, std::move(v)).first->second;
    }
    return *base;
  }

  const MapaObjetos& mapa_;
  std::unordered_map<std::uint64_t, Valores> resolvidos_;
  const Valores vazio_{};
};

}  // namespace tessel::formatos::pdf
