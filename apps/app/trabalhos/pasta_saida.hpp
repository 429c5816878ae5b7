// The folder the repaired copies of a file go into, and whether it can be written, asked before
// anything is repaired so that the diagnosis can say when the copy would have nowhere to go.
#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "nucleo/erro_es.hpp"

namespace tessel::app {

// The folder beside the original, named in the current language ("Reparados", "Repaired"...).
std::filesystem::path pasta_de_saida(const std::filesystem::path& original);

// Whether files can be created in `pasta`: in it when it exists, else in the nearest folder above
// it that exists (where it would be created). Asked of the system without writing anything; the
// error is the system's (a read-only disk, no permission, a name taken by a file).
std::expected<void, nucleo::ErroES> pasta_gravavel(const std::filesystem::path& pasta);

// The diagnosis's sentence when the copy of `original` could not be saved, or none.
std::optional<std::string> aviso_pasta_de_saida(const std::filesystem::path& original);

}  // namespace tessel::app
