// The PDF engine: reads a damaged PDF without any PDF library, says page by page what survives,
// and builds a new, self-consistent PDF from every object it can still read. Its repair step
// checks the result with an independent reader before writing it.
#pragma once

#include <expected>
#include <filesystem>

#include "formatos/diario.hpp"
#include "formatos/leitor_bytes.hpp"
#include "formatos/motores.hpp"
#include "formatos/validacao.hpp"

namespace tessel::formatos::pdf {

// Diagnoses the whole original and builds the repaired file. Never fails: findings go to the
// journal (stage "diagnóstico"), the parts and the verdict; the output is empty when nothing
// could be built. The output refers to ranges of `dados`, which must outlive it.
ResultadoMotor motor_pdf(Bytes dados, Diario& diario);

// The work the independent re-reading did, for tests and measures.
struct TrabalhoConferencia {
  std::uint64_t referencias = 0;          // content streams followed, repeats included
  std::uint64_t bytes_decodificados = 0;  // decoded while measuring, each stream once
};

// The independent re-reading of a repaired PDF, in memory, with the reader's own recovery off:
// its parts are the pages; a page counts as read when it fits the engine's reading budgets and
// its content parses without an error or a warning. A copy without a listable page did not open.
Validacao conferir_pdf(const Saida& saida, TrabalhoConferencia* trabalho = nullptr);

// The repair step: the engine, the check, then the file written new at `saida`.
std::expected<ResultadoPasso, ErroPasso> passo_pdf(Bytes dados, const std::filesystem::path& saida,
                                                   Diario& diario);

}  // namespace tessel::formatos::pdf
