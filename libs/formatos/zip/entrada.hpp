// The zip engine as the jobs call it: the diagnosis entry and the repair step in the common forms
// of the engine contract.
#pragma once

#include <expected>
#include <filesystem>
#include <optional>

#include "formatos/diagnostico.hpp"
#include "formatos/diario.hpp"
#include "formatos/leitor_bytes.hpp"
#include "formatos/motores.hpp"
#include "formatos/validacao.hpp"
#include "formatos/zip/estrutura.hpp"

namespace tessel::formatos::zip {

// The engine's findings summed up as the common diagnosis and held to the independent check of
// the package written from them (`acatar_validacao`, journalled in `diario`), as every engine's
// are. No check (nothing was written): the summary as it stands.
Diagnostico concluir_exame(DiagnosticoZip diag, const std::optional<Validacao>& validacao,
                           Diario& diario);

// The diagnosis: the examination the repair makes. `motor_zip` over the bytes, the package the
// repair would write, written into a private temporary folder, read back by the repair's check
// and removed, and the summary held to that check. Neither the writing nor the check is
// journalled (they are the repair's to tell); what the check changes of the verdict is.
Diagnostico diagnosticar_zip(Bytes bytes, std::string_view extensao, Diario& diario);

// `reparar_zip` with the engine's diagnosis summed up as the common one and held to its check.
std::expected<ResultadoPasso, ErroPasso> passo_zip(const std::filesystem::path& original,
                                                   const std::filesystem::path& pasta,
                                                   Diario& diario,
                                                   const AcompanhamentoPasso& acompanhamento);

}  // namespace tessel::formatos::zip
