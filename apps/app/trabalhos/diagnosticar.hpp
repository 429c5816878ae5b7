// The diagnose job: what is wrong with one file, without repairing it and without writing
// anything.
#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "formatos/diagnostico.hpp"
#include "formatos/diario.hpp"
#include "formatos/motores.hpp"

namespace tessel::app {

struct ResultadoDiagnostico {
  formatos::Diagnostico diagnostico;
  std::optional<double> percentual;
  std::vector<formatos::EntradaDiario> eventos;
  // Set when the repaired copy could not be saved beside the original (its folder cannot be
  // written): the sentence that says where and why.
  std::optional<std::string> aviso_pasta;
};

// Identifies the file, chooses its engine and runs the engine's diagnosis over the original
// mapped read-only. The error is one sentence for the user.
std::expected<ResultadoDiagnostico, std::string> tarefa_diagnosticar(
    const std::filesystem::path& caminho,
    const formatos::SeletorMotor& seletor = formatos::funcoes_motor);

nlohmann::ordered_json para_json(const ResultadoDiagnostico& resultado);

}  // namespace tessel::app
