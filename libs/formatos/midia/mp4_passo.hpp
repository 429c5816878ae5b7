// The repair step of the MP4/MOV engine and its independent check: the repaired bytes re-walked,
// the index re-parsed, the samples it lists counted against the file, and the first sound track
// decoded.
#pragma once

#include <expected>
#include <filesystem>
#include <vector>

#include "formatos/diario.hpp"
#include "formatos/leitor_bytes.hpp"
#include "formatos/midia/decodificacao.hpp"
#include "formatos/motores.hpp"
#include "formatos/validacao.hpp"

namespace tessel::formatos::midia {

// Reads the result in place (its pieces, never a contiguous copy). The parts counted are
// samples: those the index lists, and of those that lie inside the result, the ones FFmpeg
// decodes without an error (every sound track whole, picture tracks up to a budget).
Validacao validar_mp4(const Saida& saida);
// The same, giving also what it read of each track.
Validacao validar_mp4(const Saida& saida, std::vector<LeituraTrilha>* por_trilha);

// The examination the diagnosis and the step share: `motor_mp4`, the check of its copy
// (`validar_mp4`), the verdict held to it, and each track measured by it: its part's
// `tamanho_esperado` the milliseconds the track's own tables declare, its `recuperado` those the
// check read whole. When the check read nothing at all, nothing is saved (`Irrecuperavel`).
Exame examinar_mp4(Bytes dados, Diario& diario);

// Runs `motor_mp4`, checks the output with `validar_mp4` and writes it as a new file at `saida`.
std::expected<ResultadoPasso, ErroPasso> passo_mp4(Bytes dados, const std::filesystem::path& saida,
                                                   Diario& diario);

// What the jobs call for the MP4/MOV family: its diagnosis and its step.
FuncoesMotor funcoes_mp4();

}  // namespace tessel::formatos::midia
