// File types that run code when the desktop opens them with their default program: archives of
// programs (a Java archive may open in the Java runtime), scripts, launchers and executables.
// The page offers only "show in folder" for these, and `abrir` refuses them: opening a repaired
// copy must never start what it holds.
#pragma once

#include <filesystem>
#include <string_view>

namespace tessel::app {

// Whether the extension (compared in small ASCII letters) is one of those types.
bool extensao_executa(std::string_view extensao_minuscula);

// Whether opening `caminho` with its default program may run code: a file (not a folder) whose
// extension `extensao_executa` names.
bool executa_ao_abrir(const std::filesystem::path& caminho);

}  // namespace tessel::app
