#include "formatos/diario.hpp"

#include <ctime>
#include <utility>

namespace tessel::formatos {

std::string formatar_hora_local(std::chrono::system_clock::time_point instante) {
  // to_time_t truncates towards the earlier second for instants after 1970, which is what the
  // stamp wants (seconds truncated, never rounded).
  const std::time_t segundos =
      std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(instante));
  std::tm local{};
  // localtime_r applies the zone's rules for that date, daylight saving included.
  if (::localtime_r(&segundos, &local) == nullptr) return "0000-00-00 00:00:00";
  char texto[64];
  const std::size_t n = std::strftime(texto, sizeof texto, "%Y-%m-%d %H:%M:%S", &local);
  return std::string(texto, n);
}

void registrar(Diario& diario, Nivel nivel, std::string_view etapa, std::string mensagem,
               std::optional<std::string> tecnico) {
  const auto agora = diario.relogio ? diario.relogio() : std::chrono::system_clock::now();
  EntradaDiario entrada{formatar_hora_local(agora), nivel, std::string(etapa), std::move(mensagem),
                        std::move(tecnico)};
  // The listener sees the entry before it joins the list, so the page receives entries in
  // exactly the list's order.
  if (diario.ouvinte) diario.ouvinte(entrada);
  diario.entradas.push_back(std::move(entrada));
}

std::string_view nome_nivel(Nivel nivel) {
  switch (nivel) {
    case Nivel::info: return "info";
    case Nivel::ok: return "ok";
    case Nivel::aviso: return "aviso";
    case Nivel::erro: return "erro";
  }
  return "info";
}

}  // namespace tessel::formatos
