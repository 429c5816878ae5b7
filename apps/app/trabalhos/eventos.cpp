#include "trabalhos/eventos.hpp"

#include "formatos/relatorio/json.hpp"

namespace tessel::app {

nlohmann::ordered_json eventos_json(const std::vector<formatos::EntradaDiario>& entradas) {
  auto lista = nlohmann::ordered_json::array();
  for (const auto& e : entradas) lista.push_back(formatos::para_json(e));
  return lista;
}

std::string evento_diario(const std::string& id, const formatos::EntradaDiario& entrada) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  // The page gives the path as the id: its bytes come back as they went.
  j["id"] = formatos::caminho_json(id);
  j["evento"] = formatos::para_json(entrada);
  return formatos::serializar(j);
}

}  // namespace tessel::app
