// The repair step of the MP4/MOV engine and its independent check: the repaired bytes re-walked,
// the index re-parsed, the samples it lists counted against the file, and the first sound track
// decoded.
#pragma once

#include <expected>
#include <filesystem>

#include "formatos/diario.hpp"
#include "formatos/leitor_bytes.hpp"
#include "formatos/motores.hpp"
#include "formatos/validacao.hpp"

namespace tessel::formatos::midia {

// Reads the result in place (its pieces, never a contiguous copy). The parts counted are
// samples: those the index lists, and of those that lie inside the result, the ones FFmpeg
// decodes without an error (every sound track whole, picture tracks up to a budget).
Validacao validar_mp4(const Saida& saida);

// Runs `motor_mp4`, checks the output with `validar_mp4` and writes it as a new file at `saida`.
std::expected<ResultadoPasso, ErroPasso> passo_mp4(Bytes dados, const std::filesystem::path& saida,
                                                   Diario& diario);

// What the jobs call for the MP4/MOV family: its diagnosis and its step.
FuncoesMotor funcoes_mp4();

}  // namespace tessel::formatos::midia
