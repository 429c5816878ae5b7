// The start shared by the diagnose and repair jobs: identify the file and find its engine.
#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include "formatos/extensoes.hpp"
#include "formatos/motores.hpp"

namespace tessel::app {

struct MotorEscolhido {
  formatos::Motor motor;
  formatos::FuncoesMotor funcoes;
};

// Identifies the file (content first, else its extension) and gives the engine of its type. No
// type, no engine, or an engine not in this build: the `sem-motor` sentence. A failed
// identification: its error's text.
std::expected<MotorEscolhido, std::string> escolher_motor_do_arquivo(
    const std::filesystem::path& caminho, const formatos::SeletorMotor& seletor);

}  // namespace tessel::app
