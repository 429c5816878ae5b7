// The plain selection of an engine's functions by Motor: each of the eleven engines has its case.
// An engine's diagnosis entry makes the same examination its repair step makes (`examinar`: the
// engine and the check of what it saved), so that the diagnosis never promises more than the
// repair's verdict.
#include "formatos/motores.hpp"

#include "formatos/imagem/passos.hpp"
#include "formatos/midia/mp4_passo.hpp"
#include "formatos/midia/passos.hpp"
#include "formatos/ole2/motor.hpp"
#include "formatos/ole2/passo.hpp"
#include "formatos/pdf/motor.hpp"
#include "formatos/texto/texto.hpp"
#include "formatos/zip/entrada.hpp"

namespace tessel::formatos {

std::optional<FuncoesMotor> funcoes_motor(Motor motor) {
  switch (motor) {
    case Motor::Zip: {
      FuncoesMotor f;
      f.diagnosticar = [](std::span<const std::uint8_t> bytes, std::string_view extensao,
                          Diario& diario) {
        return zip::diagnosticar_zip(bytes, extensao, diario);
      };
      f.reparar_arquivo = zip::passo_zip;
      return f;
    }
    case Motor::Pdf: {
      FuncoesMotor f;
      f.diagnosticar = [](std::span<const std::uint8_t> bytes, std::string_view, Diario& diario) {
        const auto conferir = [](const Saida& s) { return pdf::conferir_pdf(s); };
        return examinar(bytes, pdf::motor_pdf, conferir, diario).resultado.diagnostico;
      };
      f.reparar = [](std::span<const std::uint8_t> bytes, std::string_view,
                     const std::filesystem::path& saida,
                     Diario& diario) { return pdf::passo_pdf(bytes, saida, diario); };
      return f;
    }
    case Motor::Ole2: {
      FuncoesMotor f;
      f.diagnosticar = [](std::span<const std::uint8_t> bytes, std::string_view, Diario& diario) {
        return ole2::examinar_ole2(bytes, diario, false).resultado.diagnostico;
      };
      // A rescue is written under a name of its own beside `saida`; the result names it.
      f.reparar = [](std::span<const std::uint8_t> bytes, std::string_view,
                     const std::filesystem::path& saida,
                     Diario& diario) { return ole2::passo_ole2(bytes, saida, diario); };
      return f;
    }
    case Motor::Wav: return midia::funcoes_wav();
    case Motor::Mp3: return midia::funcoes_mp3();
    case Motor::Mp4: return midia::funcoes_mp4();
    case Motor::Jpeg: return imagem::funcoes_motor_imagem(imagem::FormatoImagem::Jpeg);
    case Motor::Png: return imagem::funcoes_motor_imagem(imagem::FormatoImagem::Png);
    case Motor::Gif: return imagem::funcoes_motor_imagem(imagem::FormatoImagem::Gif);
    case Motor::Bmp: return imagem::funcoes_motor_imagem(imagem::FormatoImagem::Bmp);
    case Motor::Texto: {  // both also take the extension
      FuncoesMotor f;
      f.diagnosticar = [](std::span<const std::uint8_t> bytes, std::string_view extensao,
                          Diario& diario) {
        const auto motor = [&](std::span<const std::uint8_t> b, Diario& d) {
          return texto::motor_texto(b, extensao, d);
        };
        const auto conferir = [tipo = texto::tipo_texto(extensao)](const Saida& s) {
          return texto::conferir_texto(s, tipo);
        };
        return examinar(bytes, motor, conferir, diario).resultado.diagnostico;
      };
      f.reparar = texto::passo_texto;
      return f;
    }
  }
  return std::nullopt;
}

}  // namespace tessel::formatos
