#include "formatos/imagem/passos.hpp"

#include "formatos/imagem/bmp.hpp"
#include "formatos/imagem/gif.hpp"
#include "formatos/imagem/jpeg.hpp"
#include "formatos/imagem/png.hpp"

namespace tessel::formatos::imagem {
namespace {

using Motor = ResultadoMotor (*)(Bytes, Diario&);

Motor motor_do_formato(FormatoImagem formato) {
  switch (formato) {
    case FormatoImagem::Jpeg: return motor_jpeg;
    case FormatoImagem::Png: return motor_png;
    case FormatoImagem::Gif: return motor_gif;
    case FormatoImagem::Bmp: return motor_bmp;
  }
  return motor_png;
}

// The diagnosis and the step share one examination: the engine, then its copy decoded.
Exame examinar_imagem(FormatoImagem formato, Bytes bytes, Diario& diario) {
  if (formato == FormatoImagem::Jpeg) {
    // A photo the engine found cut is checked knowing it: the decoder's warnings of data ending
    // early are what closing it draws.
    // The engine decoded its copy already, with the check's decoder: that decode is the check.
    bool cortada = false;
    std::optional<Decodificada> decodificada;
    const auto motor = [&](Bytes b, Diario& d) {
      ResultadoJpeg r = examinar_jpeg(b, d);
      cortada = r.cortada;
      decodificada = std::move(r.decodificada);
      return std::move(r.resultado);
    };
    const auto conferir = [&](const Saida& s) {
      if (decodificada) return validacao_decodificada(std::move(*decodificada), cortada);
      return conferir_imagem(s, FormatoImagem::Jpeg, cortada);
    };
    return examinar(bytes, motor, conferir, diario);
  }
  const auto conferir = [formato](const Saida& s) { return conferir_imagem(s, formato); };
  return examinar(bytes, motor_do_formato(formato), conferir, diario);
}

ResultadoPassoImagem passo(FormatoImagem formato, Bytes bytes, const std::filesystem::path& saida,
                           Diario& diario) {
  return gravar_exame(examinar_imagem(formato, bytes, diario), saida, diario);
}

}  // namespace

ResultadoPassoImagem passo_jpeg(Bytes bytes, const std::filesystem::path& saida, Diario& diario) {
  return passo(FormatoImagem::Jpeg, bytes, saida, diario);
}

ResultadoPassoImagem passo_png(Bytes bytes, const std::filesystem::path& saida, Diario& diario) {
  return passo(FormatoImagem::Png, bytes, saida, diario);
}

ResultadoPassoImagem passo_gif(Bytes bytes, const std::filesystem::path& saida, Diario& diario) {
  return passo(FormatoImagem::Gif, bytes, saida, diario);
}

ResultadoPassoImagem passo_bmp(Bytes bytes, const std::filesystem::path& saida, Diario& diario) {
  return passo(FormatoImagem::Bmp, bytes, saida, diario);
}

FuncoesMotor funcoes_motor_imagem(FormatoImagem formato) {
  FuncoesMotor f;
  f.diagnosticar = [formato](Bytes bytes, std::string_view, Diario& diario) {
    return examinar_imagem(formato, bytes, diario).resultado.diagnostico;
  };
  f.reparar = [formato](Bytes bytes, std::string_view, const std::filesystem::path& saida,
                        Diario& diario) { return passo(formato, bytes, saida, diario); };
  return f;
}

}  // namespace tessel::formatos::imagem
