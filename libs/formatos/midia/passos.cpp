#include "formatos/midia/passos.hpp"

#include "formatos/midia/decodificacao.hpp"
#include "formatos/midia/mp3.hpp"
#include "formatos/midia/wav.hpp"

namespace tessel::formatos::midia {
namespace {

using Entrada = ResultadoMotor (*)(std::span<const std::uint8_t>, Diario&);

// The diagnosis and the step share one examination: the engine, then its copy decoded.
Exame examinar_audio(Entrada motor, const char* formato, std::span<const std::uint8_t> bytes,
                     Diario& diario) {
  return examinar(
      bytes, motor, [formato](const Saida& s) { return validar_audio(s, formato); }, diario);
}

// Neither engine looks at the extension.
FuncoesMotor funcoes(Entrada motor, const char* formato) {
  FuncoesMotor f;
  f.diagnosticar = [motor, formato](std::span<const std::uint8_t> bytes, std::string_view,
                                    Diario& diario) {
    return examinar_audio(motor, formato, bytes, diario).resultado.diagnostico;
  };
  f.reparar = [motor, formato](std::span<const std::uint8_t> bytes, std::string_view,
                               const std::filesystem::path& saida, Diario& diario) {
    return gravar_exame(examinar_audio(motor, formato, bytes, diario), saida, diario);
  };
  return f;
}

}  // namespace

std::expected<ResultadoPasso, ErroPasso> passo_wav(std::span<const std::uint8_t> bytes,
                                                   const std::filesystem::path& saida,
                                                   Diario& diario) {
  return gravar_exame(examinar_audio(motor_wav, "wav", bytes, diario), saida, diario);
}

std::expected<ResultadoPasso, ErroPasso> passo_mp3(std::span<const std::uint8_t> bytes,
                                                   const std::filesystem::path& saida,
                                                   Diario& diario) {
  return gravar_exame(examinar_audio(motor_mp3, "mp3", bytes, diario), saida, diario);
}

FuncoesMotor funcoes_wav() { return funcoes(motor_wav, "wav"); }
FuncoesMotor funcoes_mp3() { return funcoes(motor_mp3, "mp3"); }

}  // namespace tessel::formatos::midia
