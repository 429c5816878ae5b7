// The image repair steps: the engine, then a full decode of the result in memory, then the new
// file. One step per format; they differ only in the engine and the format the check expects.
#pragma once

#include <expected>
#include <filesystem>

#include "formatos/imagem/validacao_imagem.hpp"
#include "formatos/motores.hpp"

namespace tessel::formatos::imagem {

using ResultadoPassoImagem = std::expected<ResultadoPasso, ErroPasso>;

ResultadoPassoImagem passo_jpeg(Bytes bytes, const std::filesystem::path& saida, Diario& diario);
ResultadoPassoImagem passo_png(Bytes bytes, const std::filesystem::path& saida, Diario& diario);
ResultadoPassoImagem passo_gif(Bytes bytes, const std::filesystem::path& saida, Diario& diario);
ResultadoPassoImagem passo_bmp(Bytes bytes, const std::filesystem::path& saida, Diario& diario);

// What the jobs call for an image engine: its diagnosis and its step.
FuncoesMotor funcoes_motor_imagem(FormatoImagem formato);

}  // namespace tessel::formatos::imagem
