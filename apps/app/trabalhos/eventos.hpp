// Journal entries as the page receives them: the `eventos` list of an answer and the payload of
// the live `diario` event.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "formatos/diario.hpp"

namespace tessel::app {

// The entries in journal order, each in its JSON form.
nlohmann::ordered_json eventos_json(const std::vector<formatos::EntradaDiario>& entradas);

// {"id":…,"evento":{…}}: one entry of the repair whose `reparar` call carried `id`.
std::string evento_diario(const std::string& id, const formatos::EntradaDiario& entrada);

}  // namespace tessel::app
