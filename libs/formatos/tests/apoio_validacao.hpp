// A check's result as a table of cases holds it: its message as plain text (none when null).
// GCC 12 at -O3 reports a false -Wmaybe-uninitialized on an array of cases that holds a
// std::optional<std::string>, as `Validacao::erro` is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "formatos/validacao.hpp"

namespace tessel::formatos::teste {

struct Leitura {
  bool abriu = false;
  std::uint64_t total = 0;
  std::uint64_t ok = 0;
  const char* erro = nullptr;
  Validacao validacao() const {
    return {abriu, total, ok, erro ? std::optional<std::string>(erro) : std::nullopt};
  }
};

}  // namespace tessel::formatos::teste
