// The zip engine as the jobs call it: the diagnosis entry and the repair step in the common forms
// of the engine contract.
#pragma once

#include <expected>
#include <filesystem>

#include "formatos/diagnostico.hpp"
#include "formatos/diario.hpp"
#include "formatos/leitor_bytes.hpp"
#include "formatos/motores.hpp"

namespace tessel::formatos::zip {

// `motor_zip` summed up as the common diagnosis.
Diagnostico diagnosticar_zip(Bytes bytes, std::string_view extensao, Diario& diario);

// `reparar_zip` with the engine's diagnosis summed up as the common one.
std::expected<ResultadoPasso, ErroPasso> passo_zip(const std::filesystem::path& original,
                                                   const std::filesystem::path& pasta,
                                                   Diario& diario);

}  // namespace tessel::formatos::zip
