// A stand-in engine for the text type, so the job tests decide the verdict, the output and what
// happens while the engine works, whatever the real engines do: it keeps the bytes, adds "!" and
// concludes as the test asks.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "formatos/motores.hpp"

namespace tessel::app::teste {

struct ComportamentoFalso {
  formatos::Veredito veredito = formatos::Veredito::Reparavel;
  bool salva = true;
  // Run while the engine works (to change the original behind its back, say).
  std::function<void()> durante;
  // What the stand-in reader says of the copy.
  formatos::Validacao validacao{true, 1, 1, std::nullopt};
  // Every part whole, without the lost ending: a share of 100 %.
  bool inteiro = false;
  // Set: the copy is written under this name beside the chosen one, as a rescue into another
  // kind of document is.
  std::string resgate;
};

inline formatos::ResultadoMotor motor_falso(const ComportamentoFalso& c,
                                            std::span<const std::uint8_t> bytes,
                                            formatos::Diario& diario) {
  using namespace formatos;
  if (c.durante) c.durante();
  ResultadoMotor r{novo_diagnostico("texto", bytes.size()), {}};
  anotar_problema(r.diagnostico, diario, "linha ruim");
  r.diagnostico.partes.push_back(
      {"conteúdo", EstadoParte::Integro, std::nullopt, bytes.size(), ""});
  if (!c.inteiro)
    r.diagnostico.partes.push_back({"final", EstadoParte::Perdido, bytes.size(), 0, "cortado"});
  concluir(r.diagnostico, diario, c.veredito, "Tudo certo");
  if (c.salva) {
    r.saida.anexar_trecho(bytes);
    r.saida.anexar(std::vector<std::uint8_t>{'!'});
  }
  return r;
}

// Text files get the stand-in; every other type finds no engine, as when one is missing from the
// routing.
inline formatos::SeletorMotor seletor_falso(ComportamentoFalso c = {}) {
  return [c](formatos::Motor motor) -> std::optional<formatos::FuncoesMotor> {
    using namespace formatos;
    if (motor != Motor::Texto) return std::nullopt;
    FuncoesMotor f;
    f.diagnosticar = [c](std::span<const std::uint8_t> bytes, std::string_view, Diario& d) {
      return motor_falso(c, bytes, d).diagnostico;
    };
    f.reparar = [c](std::span<const std::uint8_t> bytes, std::string_view,
                    const std::filesystem::path& saida, Diario& d) {
      return passo_comum(
          bytes, [c](std::span<const std::uint8_t> b, Diario& dd) { return motor_falso(c, b, dd); },
          [c](const Saida&) { return c.validacao; },
          c.resgate.empty() ? saida : saida.parent_path() / c.resgate, d);
    };
    return f;
  };
}

}  // namespace tessel::app::teste
