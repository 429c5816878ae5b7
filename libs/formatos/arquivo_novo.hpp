// Writing a new file that never replaces anything and never looks finished before it is.
//
// The bytes go to an exclusively created temporary name in the destination's folder; `publicar`
// flushes them and gives the file its final name only if that name is still free
// (renameat2 with RENAME_NOREPLACE, else link + unlink). A file that is dropped unpublished, or
// whose publishing fails, is removed: only what this object created, never anything else.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <string>

#include "formatos/original.hpp"
#include "nucleo/erro_es.hpp"

namespace tessel::formatos {

// Creates `caminho` for writing only when nothing exists under that name (a dangling link
// included), mode 0644 before the umask.
std::expected<Descritor, nucleo::ErroES> criar_exclusivo(const std::filesystem::path& caminho);

// Writes all the bytes at the descriptor's position, retrying short writes and interruptions.
std::expected<void, nucleo::ErroES> escrever_tudo(int fd, std::span<const std::uint8_t> bytes);

class ArquivoNovo {
 public:
  // Creates the temporary file beside `destino` (whose folder must exist). Errors are the
  // system's.
  static std::expected<ArquivoNovo, nucleo::ErroES> criar(const std::filesystem::path& destino);

  ArquivoNovo(ArquivoNovo&& outro) noexcept;
  ArquivoNovo& operator=(ArquivoNovo&&) = delete;
  ArquivoNovo(const ArquivoNovo&) = delete;
  ArquivoNovo& operator=(const ArquivoNovo&) = delete;
  ~ArquivoNovo();

  // Appends bytes at the end of what was written.
  std::expected<void, nucleo::ErroES> escrever(std::span<const std::uint8_t> bytes);
  // The open descriptor, for writers that place bytes themselves (pwrite); -1 once published.
  int descritor() const { return fd_; }

  // Flushes to disk, closes, and gives the file its final name. An existing file of that name is
  // an error ("File exists"); in every failure the temporary file is removed.
  std::expected<void, nucleo::ErroES> publicar();

  const std::filesystem::path& destino() const { return destino_; }

 private:
  ArquivoNovo(int fd, std::filesystem::path temporario, std::filesystem::path destino);
  void descartar();

  int fd_ = -1;
  std::filesystem::path temporario_;
  std::filesystem::path destino_;
};

// Creates `destino` new with these bytes (its folder must exist). On any failure nothing is left.
std::expected<void, nucleo::ErroES> gravar_arquivo_novo(const std::filesystem::path& destino,
                                                        std::span<const std::uint8_t> bytes);

}  // namespace tessel::formatos
