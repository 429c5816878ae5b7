// JSON forms of the records: keys in field order, enum values by variant name, absent values
// null except `tecnico`, which is left out. Every string passes through `texto_utf8`, so the
// result is valid JSON whatever bytes the names and messages held.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "formatos/diagnostico.hpp"
#include "formatos/diario.hpp"
#include "formatos/validacao.hpp"
#include "nucleo/utf8.hpp"

namespace tessel::formatos {

nlohmann::ordered_json para_json(const Contagem& contagem);
nlohmann::ordered_json para_json(const Parte& parte);
nlohmann::ordered_json para_json(const Diagnostico& diagnostico);
nlohmann::ordered_json para_json(const EntradaDiario& entrada);
nlohmann::ordered_json para_json(const Validacao& validacao);

// `percentual`: a number (written as the shortest decimal that reads back the same, ".0" on
// whole values), or null when absent, not a number or infinite.
nlohmann::ordered_json percentual_json(std::optional<double> percentual);

// A string value made valid UTF-8 first.
nlohmann::ordered_json texto_json(std::string_view bytes);

// A path as a string value that keeps its bytes: `serializar` writes those that are not UTF-8 as
// lone surrogates, which the page hands back unchanged (see nucleo/json_bytes.hpp).
nlohmann::ordered_json caminho_json(std::string_view bytes);

// Compact text: no blanks between tokens; quote, backslash and control characters escaped
// (\b \t \n \f \r, else \u00xx); everything else written as UTF-8 (ill-formed bytes, which only
// `caminho_json` lets in, as \udcXX);
// doubles as the shortest text that reads back the same, ".0" on whole values. Use this, not
// `dump()`, whose doubles are not always the shortest and which throws on ill-formed UTF-8.
std::string serializar(const nlohmann::ordered_json& valor);

}  // namespace tessel::formatos
