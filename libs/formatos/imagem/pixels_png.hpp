// The inflated pixel data of a PNG as it streams by: which rows decoders can take, and the
// rebuilt zlib stream, whose filled rows cost the speed of memory however many there are.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::imagem {

// Walks the rows of the inflated data (the seven passes of an interlaced image in turn) and
// stops at the first row whose filter byte is none of the five the format defines: decoders
// refuse such a row, so the picture decodes only up to it.
class FiltrosPng {
 public:
  FiltrosPng(std::uint32_t largura, std::uint32_t altura, std::uint64_t bits_pixel,
             bool entrelacada);

  // Takes the next piece of inflated data; false once a bad row was met.
  bool receber(Bytes pedaco);
  // The bytes before the first bad row (all those received while none was met).
  std::uint64_t validos() const { return validos_; }
  bool quebrou() const { return quebrou_; }

 private:
  struct Passada {
    std::uint64_t linhas = 0, bytes_linha = 0;
  };
  std::vector<Passada> passadas_;
  std::size_t passada_ = 0;
  std::uint64_t linha_ = 0;     // within the pass
  std::uint64_t na_linha_ = 0;  // bytes of the current row already received
  std::uint64_t validos_ = 0;
  bool quebrou_ = false;
};

// A point between two deflate blocks of the original pixel stream, the last block not final:
// the compressed bytes before it (`entrada` of them, of which the last keeps `bits_livres` high
// bits unused) decode to the first `saida` inflated bytes, whose Adler-32 is `adler`.
struct Fronteira {
  std::uint64_t entrada = 0;
  int bits_livres = 0;
  std::uint64_t saida = 0;
  std::uint32_t adler = 1;
};

// One pass over the pixel stream: how far it inflates, which rows decode, and what the rebuilt
// stream needs to keep the original's compressed blocks instead of compressing them again.
struct ExamePixels {
  std::uint64_t produzido = 0;  // bytes inflated
  bool chegou_ao_fim = false;   // the stream's end was read and its check value was right
  std::uint64_t validos = 0;    // bytes before the first row no decoder takes
  bool quebrou = false;         // such a row was met
  // Bytes inflated before the piece `suspeita` was reached (all of them when none was given):
  // what owes nothing to that piece's data.
  std::uint64_t antes_da_suspeita = 0;
  // Kept for the first min(validos, esperado) bytes: the last block boundary within them and
  // the inflated bytes after it (`cauda`, complete unless it grew past a bound).
  Fronteira fronteira;
  std::vector<std::uint8_t> cauda;
  bool cauda_completa = true;
};

// Inflates the stream stored in `partes` (zlib or raw deflate) and checks its rows against the
// promised layout (`esperado` bytes) as it streams by; nothing of it is held but the tail.
// `suspeita`: the index of the first piece whose data may be damaged (its chunk failed its
// check), or none.
inline constexpr std::size_t SEM_SUSPEITA = static_cast<std::size_t>(-1);
ExamePixels examinar_pixels(std::span<const Bytes> partes, bool zlib, FiltrosPng filtros,
                            std::uint64_t esperado, std::size_t suspeita = SEM_SUSPEITA);

// A zlib stream built from pieces of data and runs of zero bytes. A long run of zeros is not
// compressed byte by byte: one compressed block of zeros, byte-aligned and independent of what
// came before, is made once and repeated, so filling a gigabyte costs a megabyte of copies.
// `rapido` compresses the data by runs only (for content that is mostly runs, where the full
// search costs many times more and gains little).
class CompressorPng {
 public:
  explicit CompressorPng(bool rapido);
  ~CompressorPng();
  CompressorPng(const CompressorPng&) = delete;
  CompressorPng& operator=(const CompressorPng&) = delete;

  // Starts the stream, before anything else is added, with the original compressed bytes up to
  // `fronteira` (those of `partes` from `inicio`, past any zlib header).
  void continuar_de(std::span<const Bytes> partes, std::uint64_t inicio,
                    const Fronteira& fronteira);
  void adicionar(Bytes dados);
  void adicionar_zeros(std::uint64_t n);
  // Ends the stream and gives it; empty when the encoder failed at any point.
  std::vector<std::uint8_t> terminar();

  // How many bytes of zeros went in through the repeated block (for tests of the work done).
  std::uint64_t zeros_repetidos() const { return zeros_repetidos_; }

 private:
  struct Estado;
  std::unique_ptr<Estado> estado_;
  std::uint64_t zeros_repetidos_ = 0;
};

}  // namespace tessel::formatos::imagem
