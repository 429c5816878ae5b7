// The journal of one job: the time-stamped list of what happened to one file, in the words
// shown to the user. Engines, repair steps and jobs add to it only through `registrar`.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessel::formatos {

enum class Nivel : std::uint8_t { info, ok, aviso, erro };

// Stage words, stored exactly so (UTF-8) in `EntradaDiario::etapa`; in a repair they come in
// this order. "extração" is known to the report's labels but no entry uses it.
inline constexpr std::string_view ETAPA_INICIO = "início";
inline constexpr std::string_view ETAPA_DIAGNOSTICO = "diagnóstico";
inline constexpr std::string_view ETAPA_REPARO = "reparo";
inline constexpr std::string_view ETAPA_VALIDACAO = "validação";
inline constexpr std::string_view ETAPA_FIM = "fim";
inline constexpr std::string_view ETAPA_EXTRACAO = "extração";

struct EntradaDiario {
  std::string hora;  // local time, "%Y-%m-%d %H:%M:%S"
  Nivel nivel = Nivel::info;
  std::string etapa;
  std::string mensagem;                // already translated; may be empty
  std::optional<std::string> tecnico;  // technical detail, when the writer has one
};

using RelogioDiario = std::function<std::chrono::system_clock::time_point()>;
using OuvinteDiario = std::function<void(const EntradaDiario&)>;

struct Diario {
  std::vector<EntradaDiario> entradas;
  // Called on the job's thread with each new entry before it is appended.
  OuvinteDiario ouvinte;
  // The clock read for each entry; empty means the system clock. Tests inject their own.
  RelogioDiario relogio;
};

// "%Y-%m-%d %H:%M:%S" of an instant in the machine's local time (daylight saving included),
// seconds truncated.
std::string formatar_hora_local(std::chrono::system_clock::time_point instante);

// Stamps the local time, builds the entry, hands it to the listener, then appends it.
void registrar(Diario& diario, Nivel nivel, std::string_view etapa, std::string mensagem,
               std::optional<std::string> tecnico = std::nullopt);

// The level's word: "info", "ok", "aviso" or "erro".
std::string_view nome_nivel(Nivel nivel);

}  // namespace tessel::formatos
