// The plain selection of an engine's functions by Motor. Each engine, once built, fills its own
// case here; until then its case answers nothing, and the jobs tell the user that the repair of
// this type comes in a later version.
#include "formatos/motores.hpp"

#include "formatos/texto/texto.hpp"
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
    case Motor::Ole2:  // motor_ole2; passo_ole2
      return std::nullopt;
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
    case Motor::Texto: {  // both also take the extension
      FuncoesMotor f;
      f.diagnosticar = [](std::span<const std::uint8_t> bytes, std::string_view extensao,
                          Diario& diario) {
        return texto::motor_texto(bytes, extensao, diario).diagnostico;
      };
      f.reparar = texto::passo_texto;
      return f;
    }
  }
  return std::nullopt;
}

}  // namespace tessel::formatos
