// Writing a new file that never replaces anything and never looks finished before it is.
//
// The bytes go to an exclusively created temporary name in the destination's folder (see
// temporarios.hpp); `publicar` flushes them and gives the file its final name only if that name is
// still free (renameat2 with RENAME_NOREPLACE, else link + unlink). A name taken since it was
// chosen (another repair of the same file finishing first) moves the file on to the next number,
// so finished work is never thrown away for it. A file that is dropped unpublished, or whose
// publishing fails, is removed: only what this object created, never anything else.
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

// Whether a write stops once `cancelar_escritas` was called (the copies), or goes on (the small
// files that complete a copy already published).
enum class Cancelamento : std::uint8_t { Atende, Ignora };

// Writes all the bytes at the descriptor's position, retrying short writes and interruptions.
std::expected<void, nucleo::ErroES> escrever_tudo(int fd, std::span<const std::uint8_t> bytes,
                                                  Cancelamento cancelamento = Cancelamento::Atende);

// What publishing does when the final name is taken.
enum class NomeOcupado : std::uint8_t {
  Seguinte,  // move on to `nome_seguinte` until a name is free
  Falha,     // fail with EEXIST
};

class ArquivoNovo {
 public:
  // Creates the temporary file beside `destino` (whose folder must exist). Errors are the
  // system's.
  static std::expected<ArquivoNovo, nucleo::ErroES> criar(
      const std::filesystem::path& destino, NomeOcupado ocupado = NomeOcupado::Seguinte,
      Cancelamento cancelamento = Cancelamento::Atende);

  ArquivoNovo(ArquivoNovo&& outro) noexcept;
  ArquivoNovo& operator=(ArquivoNovo&&) = delete;
  ArquivoNovo(const ArquivoNovo&) = delete;
  ArquivoNovo& operator=(const ArquivoNovo&) = delete;
  ~ArquivoNovo();

  // Appends bytes at the end of what was written.
  std::expected<void, nucleo::ErroES> escrever(std::span<const std::uint8_t> bytes);
  // The open descriptor, for writers that place bytes themselves (pwrite); -1 once published.
  int descritor() const { return fd_.get(); }

  // Flushes to disk and gives the file its final name, moving on to the next free one or failing
  // with EEXIST as asked. In every failure the temporary file is removed.
  std::expected<void, nucleo::ErroES> publicar();

  // The name asked for; once published, the name the file got.
  const std::filesystem::path& destino() const { return destino_; }

 private:
  ArquivoNovo() = default;
  void descartar();
  int dar_nome();

  Descritor fd_;
  Descritor pasta_;
  std::string temporario_;  // the name in `pasta_`; empty once gone
  int vaga_ = -1;
  std::filesystem::path destino_;
  NomeOcupado ocupado_ = NomeOcupado::Seguinte;
  Cancelamento cancelamento_ = Cancelamento::Atende;
};

// Creates `destino` new with these bytes (its folder must exist). On any failure nothing is left.
// Gives the path written.
std::expected<std::filesystem::path, nucleo::ErroES> gravar_arquivo_novo(
    const std::filesystem::path& destino, std::span<const std::uint8_t> bytes,
    NomeOcupado ocupado = NomeOcupado::Seguinte, Cancelamento cancelamento = Cancelamento::Atende);

}  // namespace tessel::formatos
