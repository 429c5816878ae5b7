// The page's built files, embedded in the program (Brotli-compressed) and served by exact path.
//
// Only the paths in the table exist: the lookup never touches the file system, so no request can
// reach a file outside the page, whatever its path holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessel::app {

// Sent with every response, so the page can load only its own files (and inline styles and
// data: images and fonts), and can never run inline or remote script.
inline constexpr std::string_view POLITICA_CONTEUDO =
    "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; font-src 'self' "
    "data:";

// One embedded file: its path under the origin ("/index.html"), its Brotli stream and the
// length of the decompressed file.
struct AtivoEmbutido {
  std::string_view caminho;
  std::span<const std::uint8_t> comprimido;
  std::size_t tamanho;
};

// The table the build generates from the page's files.
std::span<const AtivoEmbutido> ativos_embutidos();

struct RespostaAtivo {
  int status = 404;
  std::string tipo;  // MIME type
  std::vector<std::uint8_t> corpo;
  std::vector<std::pair<std::string, std::string>> cabecalhos;
};

// MIME type by the extension of the path's last segment (case-insensitive); unknown types are
// application/octet-stream.
std::string_view tipo_mime(std::string_view caminho);

// Decompresses a Brotli stream that must give exactly `tamanho` bytes.
std::expected<std::vector<std::uint8_t>, std::string> descomprimir_brotli(
    std::span<const std::uint8_t> dados, std::size_t tamanho);

// The build's compression: quality 11 for text, a light one for files that are already compressed.
std::vector<std::uint8_t> comprimir_brotli(std::span<const std::uint8_t> dados,
                                           std::string_view caminho);

class Ativos {
 public:
  explicit Ativos(std::span<const AtivoEmbutido> tabela) : tabela_(tabela) {}

  // The entry whose path is exactly `caminho` (after percent-decoding; "/" and "" name
  // "/index.html"), or null.
  const AtivoEmbutido* buscar(std::string_view caminho) const;

  // The answer to a request for `caminho`: 200 with the file, or 404; the content security
  // policy is always among the headers.
  RespostaAtivo responder(std::string_view caminho) const;

 private:
  std::span<const AtivoEmbutido> tabela_;
};

}  // namespace tessel::app
