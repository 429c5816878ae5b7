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

// What the user reads when identifying or mapping a file failed: a read error is the system's own
// text ("Input/output error (os error 5)"), which the callers' sentences quote as it is; the other
// failures are their own sentence.
std::string texto_da_falha(const formatos::ErroOriginal& erro);

}  // namespace tessel::app
