#include "formatos/midia/passos.hpp"

#include "formatos/midia/decodificacao.hpp"
#include "formatos/midia/mp3.hpp"
#include "formatos/midia/wav.hpp"

namespace tessel::formatos::midia {
namespace {

using Entrada = ResultadoMotor (*)(std::span<const std::uint8_t>, Diario&);
using Passo = std::expected<ResultadoPasso, ErroPasso> (*)(std::span<const std::uint8_t>,
                                                           const std::filesystem::path&, Diario&);

// Neither engine looks at the extension.
FuncoesMotor funcoes(Entrada motor, Passo passo) {
  FuncoesMotor f;
  f.diagnosticar = [motor](std::span<const std::uint8_t> bytes, std::string_view, Diario& diario) {
    return motor(bytes, diario).diagnostico;
  };
  f.reparar = [passo](std::span<const std::uint8_t> bytes, std::string_view,
                      const std::filesystem::path& saida,
                      Diario& diario) { return passo(bytes, saida, diario); };
  return f;
}

}  // namespace

std::expected<ResultadoPasso, ErroPasso> passo_wav(std::span<const std::uint8_t> bytes,
                                                   const std::filesystem::path& saida,
                                                   Diario& diario) {
  return passo_comum(
      bytes, motor_wav, [](const Saida& s) { return validar_audio(s, "wav"); }, saida, diario);
}

std::expected<ResultadoPasso, ErroPasso> passo_mp3(std::span<const std::uint8_t> bytes,
                                                   const std::filesystem::path& saida,
                                                   Diario& diario) {
  return passo_comum(
      bytes, motor_mp3, [](const Saida& s) { return validar_audio(s, "mp3"); }, saida, diario);
}

FuncoesMotor funcoes_wav() { return funcoes(motor_wav, passo_wav); }
FuncoesMotor funcoes_mp3() { return funcoes(motor_mp3, passo_mp3); }

}  // namespace tessel::formatos::midia
