// The start shared by the diagnose and repair jobs: identify the file and find its engine.
#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include "formatos/identificacao/extensoes.hpp"
#include "formatos/motores.hpp"
#include "formatos/original.hpp"

namespace tessel::app {

struct MotorEscolhido {
  formatos::Motor motor;
  formatos::FuncoesMotor funcoes;
};

// Identifies the file (content first, else its extension) and gives the engine of its type. No
// type, no engine, or an engine not in this build: the `sem-motor` sentence. A failed
// identification: `texto_da_falha` of its error.
std::expected<MotorEscolhido, std::string> escolher_motor_do_arquivo(
    const std::filesystem::path& caminho, const formatos::SeletorMotor& seletor);

// What the user reads when identifying or mapping a file failed: a sentence in the user's language
// that names the file, a read error with the system's own text as its detail.
std::string texto_da_falha(const formatos::ErroOriginal& erro);

}  // namespace tessel::app
