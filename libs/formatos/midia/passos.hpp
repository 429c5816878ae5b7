// The repair steps of the WAV and MP3 engines: run the engine, check the result by decoding it
// with FFmpeg, write it as a new file.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>

#include "formatos/diario.hpp"
#include "formatos/motores.hpp"

namespace tessel::formatos::midia {

std::expected<ResultadoPasso, ErroPasso> passo_wav(std::span<const std::uint8_t> bytes,
                                                   const std::filesystem::path& saida,
                                                   Diario& diario);
std::expected<ResultadoPasso, ErroPasso> passo_mp3(std::span<const std::uint8_t> bytes,
                                                   const std::filesystem::path& saida,
                                                   Diario& diario);

// What the jobs call for each engine: its diagnosis and its step.
FuncoesMotor funcoes_wav();
FuncoesMotor funcoes_mp3();

}  // namespace tessel::formatos::midia
