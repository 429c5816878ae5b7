// The zip writer of a repaired package: entry by entry into a new file, never holding the package
// in memory. An entry is its local header, then its data (copied raw, stored, or deflated on the
// way); a header whose CRC and sizes are known only after the data is patched in place. The
// central directory, the zip64 records when needed and the end record close the file.
//
// The package is written under a temporary name and published under its final name only when it
// is complete and on disk; a writer dropped before that removes what it wrote.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "formatos/arquivo_novo.hpp"
#include "nucleo/erro_es.hpp"

namespace tessel::formatos::zip {

// What the step hands over for one entry.
struct ModeloEntrada {
  std::span<const std::uint8_t> nome_bruto;
  std::span<const std::uint8_t> extra;  // written after any zip64 field
  std::uint32_t atributos_externos = 0;
  std::uint16_t flags = 0;
  std::uint16_t hora_dos = 0;
  std::uint16_t data_dos = 0;
  std::uint16_t versao_criador = 0;
};

struct RegistroCentral {
  std::vector<std::uint8_t> nome_bruto;
  std::vector<std::uint8_t> extra;
  std::uint64_t comprimido = 0;
  std::uint64_t descomprimido = 0;
  std::uint64_t deslocamento_local = 0;
  std::uint32_t crc = 0;
  std::uint32_t atributos_externos = 0;
  std::uint16_t flags = 0;
  std::uint16_t metodo = 0;
  std::uint16_t hora_dos = 0;
  std::uint16_t data_dos = 0;
  std::uint16_t versao_criador = 0;
};

inline constexpr std::uint64_t LIMITE_32 = 0xFFFFFFFE;  // larger values go to zip64 fields

class EscritorZip {
 public:
  // Creates the package's temporary file beside `destino` (the folder must exist).
  static std::expected<EscritorZip, nucleo::ErroES> criar(const std::filesystem::path& destino);

  EscritorZip(EscritorZip&&) noexcept = default;
  EscritorZip& operator=(EscritorZip&&) = delete;
  ~EscritorZip() = default;  // an unpublished package is removed with its ArquivoNovo

  // Writes a local header; gives its offset. `zip64`: the header carries a zip64 field (sizes
  // 0xFFFFFFFF in the 32-bit fields, the true ones in the field).
  std::expected<std::uint64_t, nucleo::ErroES> cabecalho_local(
      const ModeloEntrada& m, std::uint16_t metodo, std::uint32_t crc, std::uint64_t comprimido,
      std::uint64_t descomprimido, bool zip64);
  std::expected<void, nucleo::ErroES> escrever_dados(std::span<const std::uint8_t> bytes);
  // A data descriptor after an entry's data, for an entry whose flags keep bit 3.
  std::expected<void, nucleo::ErroES> descritor(std::uint32_t crc, std::uint64_t comprimido,
                                                std::uint64_t descomprimido, bool zip64);
  // Writes the true CRC and sizes into a header written with zeros.
  std::expected<void, nucleo::ErroES> corrigir_cabecalho(std::uint64_t posicao,
                                                         std::size_t tamanho_nome,
                                                         std::uint32_t crc,
                                                         std::uint64_t comprimido,
                                                         std::uint64_t descomprimido, bool zip64);
  void registro_central(const ModeloEntrada& m, std::uint16_t metodo, std::uint32_t crc,
                        std::uint64_t comprimido, std::uint64_t descomprimido,
                        std::uint64_t posicao);
  // One whole stored entry.
  std::expected<void, nucleo::ErroES> gravar_item_zip(const ModeloEntrada& m, std::uint32_t crc,
                                                      std::span<const std::uint8_t> dados);
  // Central directory, zip64 records when needed, end record; everything flushed to disk and the
  // file published under its final name (never over an existing file: a name taken meanwhile
  // moves it on to the next number).
  std::expected<void, nucleo::ErroES> finalizar();
  // The name asked for; once finalised, the name the package got.
  const std::filesystem::path& destino() const { return arquivo_.destino(); }

  std::uint64_t deslocamento() const { return deslocamento_; }
  const std::vector<RegistroCentral>& registros() const { return registros_; }

 private:
  friend class EscritaDeflate;
  explicit EscritorZip(ArquivoNovo arquivo);
  std::expected<void, nucleo::ErroES> esvaziar();

  ArquivoNovo arquivo_;
  std::vector<std::uint8_t> buffer_;
  std::uint64_t inicio_buffer_ = 0;  // file offset of buffer_[0]
  std::vector<RegistroCentral> registros_;
  std::uint64_t deslocamento_ = 0;
};

// The raw deflate chain of one entry (level 6): bytes fed are counted and their CRC taken, the
// compressed output goes straight into the writer's buffer.
class EscritaDeflate {
 public:
  explicit EscritaDeflate(EscritorZip& escritor);
  ~EscritaDeflate();
  EscritaDeflate(const EscritaDeflate&) = delete;
  EscritaDeflate& operator=(const EscritaDeflate&) = delete;

  std::expected<void, nucleo::ErroES> escrever(std::span<const std::uint8_t> bytes);
  // Ends the stream; gives the number of compressed bytes written.
  std::expected<std::uint64_t, nucleo::ErroES> terminar();

  std::uint64_t descomprimidos() const { return descomprimidos_; }
  std::uint32_t crc() const { return crc_; }

 private:
  std::expected<void, nucleo::ErroES> passo(int flush);

  EscritorZip& escritor_;
  z_stream z_{};
  bool aberto_ = false;
  std::unique_ptr<std::uint8_t[]> saida_;
  std::uint64_t descomprimidos_ = 0;
  std::uint64_t comprimidos_ = 0;
  std::uint32_t crc_ = 0;
};

}  // namespace tessel::formatos::zip
