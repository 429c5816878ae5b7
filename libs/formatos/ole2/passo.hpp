// The repair step of the legacy Office engine: a rebuilt container is written under the path
// the job chose; a rescued .xlsx, .docx or .txt under a name of its own beside it. Each is
// checked in memory by an independent reader before it is written.
#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string_view>

#include "formatos/leitor_bytes.hpp"
#include "formatos/motores.hpp"
#include "formatos/ole2/registros.hpp"
#include "formatos/validacao.hpp"

namespace tessel::formatos::ole2 {

// One examination of a legacy Office file, which the diagnosis and the step share: the engine,
// and when it saved something it does not call lost, the independent check of that copy and the
// verdict held to it. The step (`no_passo`) also journals the check; the diagnosis holds the
// verdict to it as the repair job does once the copy is written (`acatar_validacao`).
struct ExameOle2 {
  ResultadoOle2 resultado;
  std::optional<Validacao> validacao;
};
ExameOle2 examinar_ole2(Bytes dados, Diario& diario, bool no_passo);

std::expected<ResultadoPasso, ErroPasso> passo_ole2(Bytes dados,
                                                    const std::filesystem::path& caminho,
                                                    Diario& diario);

// A copy the independent reader refused, or read only in part, is no full repair: a verdict
// Saudavel or Reparavel becomes ParcialmenteRecuperavel, and the conclusion says what was read.
void rebaixar_se_nao_conferido(Diagnostico& diagnostico, const Validacao& validacao,
                               Diario& diario);

// The name of a rescue beside `caminho`: its stem without " (reparado)" (translated, every
// occurrence), " (", the translated suffix, ")" and the extension, made free with
// `caminho_livre`.
std::filesystem::path caminho_resgate(const std::filesystem::path& caminho,
                                      std::string_view sufixo_id, std::string_view extensao);

}  // namespace tessel::formatos::ole2
