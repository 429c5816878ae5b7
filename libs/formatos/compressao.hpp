// Deflate salvage and zlib compression over zlib.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace tessel::formatos {

struct ResultadoInflar {
  std::vector<std::uint8_t> dados;  // everything the decoder produced before it stopped
  bool chegou_ao_fim = false;       // the stream's end (and zlib check value) was read and right
};

// A generous bound for callers that cannot know how large the content should be: a few
// hundred bytes of crafted deflate data could otherwise inflate until memory runs out.
inline constexpr std::uint64_t LIMITE_INFLAR_PADRAO = 512ull * 1024 * 1024;

// Inflates a zlib (`cabecalho_zlib`) or raw deflate stream as far as the data allows. Stops at
// the stream's end (true; bytes after it are ignored), at any decoder error, or when the input
// runs out (false). Producing more than `limite` bytes ends it like an error: the first
// `limite` bytes are kept and the flag is false. Callers that know the expected size pass it.
ResultadoInflar inflar_resgate(std::span<const std::uint8_t> dados, bool cabecalho_zlib,
                               std::uint64_t limite = LIMITE_INFLAR_PADRAO);

// As `inflar_resgate`, for damaged data: a copy that reaches back before the stream's start
// (which a hit on a distance code makes) reads zeros, as many readers' decoders do, and the
// decoding goes on instead of stopping there; the check value at the end is not read. The
// output may then hold wrong bytes where the damage was, and all that follows in sync.
ResultadoInflar inflar_tolerante(std::span<const std::uint8_t> dados, bool cabecalho_zlib,
                                 std::uint64_t limite = LIMITE_INFLAR_PADRAO);

// A complete zlib stream of `dados` at level 6; empty only if the encoder fails.
std::vector<std::uint8_t> comprimir_zlib(std::span<const std::uint8_t> dados);

// How far a streamed inflation went.
struct FluxoInflado {
  std::uint64_t produzido = 0;  // bytes handed to the receiver
  bool chegou_ao_fim = false;   // as in ResultadoInflar; false too when the receiver stopped it
};

// Receives each piece of inflated output in order; false stops the inflation.
using ReceptorInflado = std::function<bool(std::span<const std::uint8_t> pedaco)>;

// Inflates one zlib or raw deflate stream stored in several pieces (the data of consecutive
// chunks, say), as far as the data allows, handing the output over piece by piece instead of
// keeping it: memory stays small however large the content.
FluxoInflado inflar_em_fluxo(std::span<const std::span<const std::uint8_t>> partes,
                             bool cabecalho_zlib, const ReceptorInflado& receber);

// A zlib stream at level 6 built from data given in pieces; only the compressed bytes are held.
class CompressorZlib {
 public:
  CompressorZlib();
  ~CompressorZlib();
  CompressorZlib(const CompressorZlib&) = delete;
  CompressorZlib& operator=(const CompressorZlib&) = delete;

  void adicionar(std::span<const std::uint8_t> dados);
  // `n` zero bytes, without holding them anywhere.
  void adicionar_zeros(std::uint64_t n);
  // Ends the stream and gives it; empty when the encoder failed at any point.
  std::vector<std::uint8_t> terminar();

 private:
  struct Estado;
  std::unique_ptr<Estado> estado_;
};

}  // namespace tessel::formatos
