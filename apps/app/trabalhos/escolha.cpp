/*
 * Goes from a path to the functions of an engine in steps, each of which can end the search with a
 * sentence: identify the file, find the row of its type, find the engine for that row's extension,
 * and ask the selector for the functions.
 */
#include "trabalhos/escolha.hpp"

#include "formatos/identificacao/identificacao.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::app {

std::expected<MotorEscolhido, std::string> escolher_motor_do_arquivo(
    const std::filesystem::path& caminho, const formatos::SeletorMotor& seletor) {
  auto identificacao = formatos::identificar_arquivo(caminho);
  if (!identificacao) return std::unexpected(texto_da_falha(identificacao.error()));
  const formatos::InfoExtensao* linha = formatos::linha_do_tipo(*identificacao);
  if (linha == nullptr) return std::unexpected(nucleo::traduzir("sem-motor"));
  const auto motor = formatos::escolher_motor(linha->extensao);
  if (!motor) return std::unexpected(nucleo::traduzir("sem-motor"));
  // The selector has the last word: an engine named for the extension may still have no functions
  // to run.
  auto funcoes = seletor(*motor);
  if (!funcoes) return std::unexpected(nucleo::traduzir("sem-motor"));
  return MotorEscolhido{*motor, std::move(*funcoes)};
}

std::string texto_da_falha(const formatos::ErroOriginal& erro) { return erro.texto(); }

}  // namespace tessel::app
