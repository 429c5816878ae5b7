// The recovered share of a diagnosis, the journal line of an independent re-reading, and the rule
// that keeps a verdict from saying more than that re-reading confirmed.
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
  // What the reader read whole of the copy, in the unit of the engine's `Medida`; none when the
  // reader does not count in that unit.
  std::optional<std::uint64_t> lido = std::nullopt;
};

// Share of the content recovered, 0 to 100, or unknown. With a `Medida`, it is what was read
// whole over what the file declares (unknown when the declared amount is). ParcialmenteRecuperavel
// never shows more than 99; Irrecuperavel is 0.
std::optional<double> percentual_recuperado(const Diagnostico& diagnostico);

// One journal entry at stage "validação": validacao-ok / -ok-partes (ok), -parcial (aviso)
// or -falhou (erro).
void anotar_validacao(const Validacao& validacao, Diario& diario);

// How an independent check fell short of confirming a copy whole, in the order they are told.
enum class FalhaValidacao : std::uint8_t {
  NaoAbriu,  // the reader did not open the copy
  Erro,      // it opened it and reported an error
  Partes,    // it read fewer parts without error than it counted
  NadaLido,  // it read no part at all of a file whose diagnosis lists parts
};

// What keeps `validacao` from confirming the copy that `diagnostico` describes, or nothing when
// the reader opened it and read every part it counted. A reader that read nothing confirms
// nothing of a file that has parts.
std::optional<FalhaValidacao> falha_da_validacao(const Validacao& validacao,
                                                 const Diagnostico& diagnostico);

// A copy whose check fell short is never called Saudavel or Reparavel (nor, through the verdict,
// 100 %): such a verdict becomes ParcialmenteRecuperavel, a problem line says what the reader
// found (its own message when it gave one), and the conclusion is made again to agree; both go to
// the journal. The same where the check read whole less than the file declares (`Medida`, lowered
// by the reader's own count). Other verdicts, and a copy the check confirmed whole, are left as
// they are. Every repair passes through this once its copy is written and checked.
void acatar_validacao(Diagnostico& diagnostico, const Validacao& validacao, Diario& diario);

}  // namespace tessel::formatos
