// What the package passes (Office, OpenDocument) share: the parts they read whole into memory
// under one budget, the names references are compared with, the removal of the elements that
// name lost parts, and the item a rebuilt part becomes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "formatos/zip/estrutura.hpp"
#include "formatos/zip/ooxml.hpp"

namespace tessel::formatos::zip {

// Parts held in memory whole are at most this large (after inflation), and so are all the ready
// bytes of one package together: a few kilobytes of crafted deflate data can stand for hundreds
// of megabytes of XML, and a package may hold many such parts.
inline constexpr std::uint64_t LIMITE_PARTE = 0x0FFFFFFF;
inline constexpr std::uint64_t LIMITE_PRONTOS = 0x0FFFFFFF;

bool cabe_nos_prontos(std::uint64_t n, std::uint64_t prontos);
std::uint64_t bytes_prontos(const DiagnosticoZip& diag);

// The item's data decoded into memory (at most `LIMITE_PARTE` bytes), or nothing.
std::optional<std::vector<std::uint8_t>> inflar(Bytes dados, const ItemZip& item);

// The names a reference may match: each present part by its URI key and, when the name holds
// something that does not decode, by its bytes in lower case.
class NomesPresentes {
 public:
  explicit NomesPresentes(const std::vector<std::string>& nomes);
  // Whether a resolved reference names a present part. When the reference cannot be read with
  // certainty it counts as present: a part is called lost only when surely so.
  bool tem(std::string_view referencia) const;

 private:
  std::unordered_set<std::string> chaves_;
};

// The text without the elements that begin with `abertura` (ended by "/>" or by `fechamento`)
// for which `fica` says no, given the element's text; the number removed. Every other byte is
// kept as it is.
std::pair<std::vector<std::uint8_t>, std::uint64_t> sem_elementos(
    const std::vector<std::uint8_t>& texto, std::string_view abertura, std::string_view fechamento,
    const std::function<bool(std::string_view)>& fica);

// A rebuilt part as an item of the package, with `metodo` 8 (compressed anew) or 0 (stored).
ItemZip item_refeito(PecaRefeita peca, std::uint16_t metodo = 8);

// Adds a remark to the item's, after the one it has (each language chains two its own way).
void anotar(ItemZip& item, const std::string& observacao);

}  // namespace tessel::formatos::zip
