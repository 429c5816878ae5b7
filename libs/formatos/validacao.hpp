// The recovered share of a diagnosis, and the journal line of an independent re-reading.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "formatos/diagnostico.hpp"
#include "formatos/diario.hpp"

namespace tessel::formatos {

// The outcome of re-reading a repaired result with an independent reader.
struct Validacao {
  bool abriu = false;
  std::uint64_t arquivos_total = 0;  // inner parts the reader went through
  std::uint64_t arquivos_ok = 0;     // of these, the ones read without error
  std::optional<std::string> erro;   // the reader's message, when it gave one
};

// Share of the content recovered, 0 to 100, or unknown. ParcialmenteRecuperavel never shows
// more than 99; Irrecuperavel is 0.
std::optional<double> percentual_recuperado(const Diagnostico& diagnostico);

// One journal entry at stage "validação": validacao-ok / -ok-partes (ok), -parcial (aviso)
// or -falhou (erro).
void anotar_validacao(const Validacao& validacao, Diario& diario);

}  // namespace tessel::formatos
