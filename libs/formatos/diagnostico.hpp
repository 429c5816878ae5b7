// The diagnosis record every engine fills for one file, and the two operations through which
// engines add problem lines and conclude (both also journal what they add).
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formatos/diario.hpp"

namespace tessel::formatos {

enum class EstadoParte : std::uint8_t { Integro, ComErros, Parcial, Perdido, NaoConferido, Gerado };

enum class Veredito : std::uint8_t { Saudavel, Reparavel, ParcialmenteRecuperavel, Irrecuperavel };

struct Contagem {
  std::uint64_t integros = 0;
  std::uint64_t com_erros = 0;
  std::uint64_t parciais = 0;
  std::uint64_t perdidos = 0;
  std::uint64_t nao_conferidos = 0;
  std::uint64_t refeitos = 0;  // parts in state Gerado
  bool operator==(const Contagem&) const = default;
};

struct Parte {
  std::string nome;
  EstadoParte estado = EstadoParte::Integro;
  std::optional<std::uint64_t> tamanho_esperado;  // none when not known
  std::uint64_t recuperado = 0;
  std::string observacao;  // already translated; empty when there is none
};

// What the file's own structure declares of its content and what was read whole of it, in the
// engine's own unit (pages, members by size, cells, frames, seconds, pixels or rows,
// characters). An engine that cannot know what was declared (a text cut short) leaves
// `declarado` empty: the share is then unknown rather than a guess.
struct Medida {
  std::optional<std::uint64_t> declarado;
  std::uint64_t lido = 0;
  bool operator==(const Medida&) const = default;
};

struct Diagnostico {
  std::string motor;  // the engine's short word: "zip", "pdf", "png"...
  std::uint64_t tamanho = 0;
  Veredito veredito = Veredito::Irrecuperavel;
  std::string resumo;
  std::vector<std::string> achados;
  Contagem contagem;
  std::uint64_t bytes_esperados = 0;
  std::uint64_t bytes_recuperados = 0;
  std::vector<Parte> partes;
  // When set, the share is `lido` over `declarado` and nothing else; the check of the copy can
  // only lower `lido`.
  std::optional<Medida> medida;
};

// The starting record of an engine: its word and the size of the bytes it was given.
Diagnostico novo_diagnostico(std::string_view motor, std::uint64_t tamanho);

// Journals the line (aviso, "diagnóstico"), then appends it to `achados`.
void anotar_problema(Diagnostico& diagnostico, Diario& diario, std::string texto);

// Recounts the parts, stores the verdict and the conclusion, and journals the conclusion at
// the verdict's level (ok, ok, aviso, erro). The verdict is the engine's; nothing derives it.
void concluir(Diagnostico& diagnostico, Diario& diario, Veredito veredito, std::string resumo);

// One pass over the parts.
Contagem contar_partes(const std::vector<Parte>& partes);

// Journal level of a conclusion with this verdict.
Nivel nivel_do_veredito(Veredito veredito);

// Labels in the current language: the part state ("íntegro"...), the verdict ("Reparável"...)
// and the verdict's signal colour word ("verde", "amarelo", "vermelho").
std::string rotulo_estado(EstadoParte estado);
std::string rotulo_veredito(Veredito veredito);
std::string sinal_veredito(Veredito veredito);

// Variant names as the JSON form writes them ("Integro", "ParcialmenteRecuperavel"...).
std::string_view nome_estado(EstadoParte estado);
std::string_view nome_veredito(Veredito veredito);

// Sums of sizes read from damaged files stop at the largest value instead of wrapping around.
constexpr std::uint64_t somar_saturado(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t soma = a + b;
  return soma < a ? std::numeric_limits<std::uint64_t>::max() : soma;
}

}  // namespace tessel::formatos
