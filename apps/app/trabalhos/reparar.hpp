// The repair job: one file into a new copy, never changing the original.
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
#include "formatos/validacao.hpp"

namespace tessel::app {

struct ResultadoReparo {
  // Paths as their bytes, which need not be UTF-8 (see nucleo/json_bytes.hpp).
  std::string saida;      // the repaired file
  std::string pasta;      // the output folder
  std::string relatorio;  // the report written; empty when it could not be written
  formatos::Diagnostico diagnostico;
  std::optional<double> percentual;
  formatos::Validacao validacao;
  bool original_intacto = false;
  std::vector<formatos::EntradaDiario> eventos;  // every journal entry, in order
};

// Checks and fingerprints the original (an empty one ends the job with `ident-vazio`), identifies
// it, chooses the engine, runs its repair step into the output folder beside the original, lowers
// a verdict the check of the copy did not confirm (`acatar_validacao`), confirms the original
// unchanged and writes the report and its journal file. `ouvinte` receives each journal entry
// before it is stored. The error is one sentence for the user. `trabalhadores` is handed to a step
// that maps the original itself (0: one per core, capped); with 1 the whole job runs on this
// thread, the original's hashes before and after the step instead of beside it.
std::expected<ResultadoReparo, std::string> tarefa_reparar(
    const std::filesystem::path& caminho, formatos::OuvinteDiario ouvinte,
    const formatos::SeletorMotor& seletor = formatos::funcoes_motor, unsigned trabalhadores = 0);

nlohmann::ordered_json para_json(const ResultadoReparo& resultado);

}  // namespace tessel::app
