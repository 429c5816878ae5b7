// The read-only view of a file's bytes that engines read: a read-only mapping of the whole
// file, or an empty span for a 0-byte file. Nothing is copied, however large the file.
//
// Another program may truncate a mapped file; reading a page past its new end would raise
// SIGBUS and kill the process. Every mapping is therefore registered with a process-wide
// guard: such a fault replaces the missing pages with zeros and marks the view, the engine
// finishes over those zeros (engines survive any bytes), and the caller's `conferir()` turns
// the mark into a clear error. No jump out of engine code, so no destructor is skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>

#include "formatos/original.hpp"

namespace tessel::formatos {

class VistaArquivo {
 public:
  VistaArquivo() = default;  // empty: a 0-byte file
  VistaArquivo(VistaArquivo&& outra) noexcept;
  VistaArquivo& operator=(VistaArquivo&& outra) noexcept;
  VistaArquivo(const VistaArquivo&) = delete;
  VistaArquivo& operator=(const VistaArquivo&) = delete;
  ~VistaArquivo();

  std::span<const std::uint8_t> bytes() const { return {dados_, tamanho_}; }
  std::size_t tamanho() const { return tamanho_; }
  bool vazia() const { return tamanho_ == 0; }

  // Whether every byte of the view is still the file's: false once a read met a page the file
  // no longer has, or the file is now shorter than the view.
  bool intacta() const;

  // Nothing when intact; OriginalEncurtado when the file is now shorter than the view; a Leitura
  // error (EIO) when a page could not be read although the file kept its size.
  std::expected<void, ErroOriginal> conferir() const;

 private:
  friend std::expected<VistaArquivo, ErroOriginal> abrir_mapeado(
      const std::filesystem::path& caminho);
  void liberar();
  bool encolheu() const;

  const std::uint8_t* dados_ = nullptr;
  std::size_t tamanho_ = 0;
  int vaga_ = -1;        // the guard's slot for this mapping
  Descritor descritor_;  // kept to compare the file's size with the view's
  std::filesystem::path caminho_;
};

// Opens a regular file (never blocking, as `abrir_arquivo_regular`) and maps it read-only.
std::expected<VistaArquivo, ErroOriginal> abrir_mapeado(const std::filesystem::path& caminho);

}  // namespace tessel::formatos
