// The plain selection of an engine's functions by Motor. Each engine, once built, fills its own
// case here; until then its case answers nothing, and the jobs tell the user that the repair of
// this type comes in a later version.
#include "formatos/motores.hpp"

#include "formatos/ole2/motor.hpp"
#include "formatos/ole2/passo.hpp"
#include "formatos/zip/estrutura.hpp"
#include "formatos/zip/reparo.hpp"
#include "formatos/zip/resumo.hpp"

namespace tessel::formatos {

std::optional<FuncoesMotor> funcoes_motor(Motor motor) {
  switch (motor) {
    case Motor::Zip: {
      FuncoesMotor f;
      f.diagnosticar = [](std::span<const std::uint8_t> bytes, std::string_view, Diario& diario) {
        return resumo_zip(motor_zip(bytes, diario));
      };
      f.reparar_arquivo = [](const std::filesystem::path& original,
                             const std::filesystem::path& pasta,
                             Diario& diario) -> std::expected<ResultadoPasso, ErroPasso> {
        auto r = reparar_zip(original, pasta, diario);
        if (!r) return std::unexpected(std::move(r.error()));
        return ResultadoPasso{std::move(r->saida), resumo_zip(std::move(r->diagnostico)),
                              std::move(r->validacao)};
      };
      return f;
    }
    case Motor::Pdf:  // motor_pdf; passo_pdf
      return std::nullopt;
    case Motor::Ole2: {
      FuncoesMotor f;
      f.diagnosticar = [](std::span<const std::uint8_t> bytes, std::string_view, Diario& diario) {
        return ole2::motor_ole2(bytes, diario).diagnostico;
      };
      // A rescue is written under a name of its own beside `saida`; the result names it.
      f.reparar = [](std::span<const std::uint8_t> bytes, std::string_view,
                     const std::filesystem::path& saida,
                     Diario& diario) { return ole2::passo_ole2(bytes, saida, diario); };
      return f;
    }
    case Motor::Wav:  // motor_wav; passo_wav
      return std::nullopt;
    case Motor::Mp3:  // motor_mp3; passo_mp3
      return std::nullopt;
    case Motor::Mp4:  // motor_mp4; passo_mp4
      return std::nullopt;
    case Motor::Jpeg:  // motor_jpeg; passo_jpeg
      return std::nullopt;
    case Motor::Png:  // motor_png; passo_png
      return std::nullopt;
    case Motor::Gif:  // motor_gif; passo_gif
      return std::nullopt;
    case Motor::Bmp:  // motor_bmp; passo_bmp
      return std::nullopt;
    case Motor::Texto:  // motor_texto; passo_texto (both also take the extension)
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace tessel::formatos
