// Writing a pair of files that go together (a report and its journal, a summary and its JSON form)
// under names nobody holds: both are published, or neither.
#pragma once

#include <expected>
#include <filesystem>
#include <string_view>

#include "nucleo/erro_es.hpp"

namespace tessel::formatos {

// Taken when anything is there, a dangling link included (it would block the exclusive
// creation). A name whose metadata cannot be read counts as free: the creation then tells.
bool livre(const std::filesystem::path& caminho);

// Publishes `texto_a` under exactly `a`, then `texto_b` under exactly `b`. True when both are
// there; false when one of the names was taken meanwhile (nothing of this call is left: try other
// names); an error of the system otherwise, again with nothing left. These files complete a copy
// already written: a program that is closing still writes them.
std::expected<bool, nucleo::ErroES> publicar_par(const std::filesystem::path& a,
                                                 std::string_view texto_a,
                                                 const std::filesystem::path& b,
                                                 std::string_view texto_b);

}  // namespace tessel::formatos
