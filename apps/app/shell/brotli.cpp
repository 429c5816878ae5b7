// Brotli at both ends: the build compresses the page's files, the program decompresses one per
// request.
#include <brotli/decode.h>
#include <brotli/encode.h>

#include "ativos.hpp"

namespace tessel::app {

namespace {

constexpr int QUALIDADE_TEXTO = BROTLI_MAX_QUALITY;
// Fonts and images are compressed already: the best quality would cost time and gain nothing.
constexpr int QUALIDADE_JA_COMPRIMIDO = 5;

bool ja_comprimido(std::string_view tipo) {
  return tipo.starts_with("font/woff") || tipo == "image/png" || tipo == "image/jpeg" ||
         tipo == "image/gif" || tipo == "image/webp";
}

}  // namespace

std::expected<std::vector<std::uint8_t>, std::string> descomprimir_brotli(
    std::span<const std::uint8_t> dados, std::size_t tamanho) {
  // The length comes from our own build-time table, never from outside data.
  std::vector<std::uint8_t> saida(tamanho);
  std::size_t escrito = saida.size();
  const auto resultado =
      BrotliDecoderDecompress(dados.size(), dados.data(), &escrito, saida.data());
  if (resultado != BROTLI_DECODER_RESULT_SUCCESS || escrito != tamanho) {
    return std::unexpected(std::string("arquivo embutido corrompido"));
  }
  return saida;
}

std::vector<std::uint8_t> comprimir_brotli(std::span<const std::uint8_t> dados,
                                           std::string_view caminho) {
  const int qualidade =
      ja_comprimido(tipo_mime(caminho)) ? QUALIDADE_JA_COMPRIMIDO : QUALIDADE_TEXTO;
  std::vector<std::uint8_t> saida(BrotliEncoderMaxCompressedSize(dados.size()));
  std::size_t escrito = saida.size();
  if (saida.empty() || !BrotliEncoderCompress(qualidade, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                                              dados.size(), dados.data(), &escrito, saida.data())) {
    return {};
  }
  saida.resize(escrito);
  return saida;
}

}  // namespace tessel::app
