// The independent check of a written zip package: re-read from disk by libzip, which shares no
// code with the engine, every entry read to its end through its CRC and size checks.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <utility>

#include "formatos/diario.hpp"
#include "formatos/validacao.hpp"

namespace tessel::formatos::zip {

// (entries read to their end without error, entries the central directory lists), or the
// system's or the reader's text when the file or the archive did not open. The entries are read
// on `trabalhadores` handles at once (0: one per core, capped; 1: one handle on this thread).
std::expected<std::pair<std::uint64_t, std::uint64_t>, std::string> conferir_zip(
    const std::filesystem::path& caminho, unsigned trabalhadores = 0);

// Runs the check and journals its outcome under "validação".
Validacao validar_zip(const std::filesystem::path& caminho, Diario& diario,
                      unsigned trabalhadores = 0);

}  // namespace tessel::formatos::zip
