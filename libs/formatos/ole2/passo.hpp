// The repair step of the legacy Office engine: a rebuilt container is written under the path
// the job chose; a rescued .xlsx, .docx or .txt under a name of its own beside it. Each is
// checked in memory by an independent reader before it is written.
#pragma once

#include <expected>
#include <filesystem>
#include <string_view>

#include "formatos/leitor_bytes.hpp"
#include "formatos/motores.hpp"

namespace tessel::formatos::ole2 {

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
