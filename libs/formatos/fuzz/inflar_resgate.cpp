// Any byte string, read as zlib and as raw deflate, strictly and tolerantly, must end the
// inflation without a fault and within the given bound; the output of a complete stream must
// compress and inflate back, and what the strict reading gives begins what the tolerant one gives.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "formatos/compressao.hpp"

namespace {

// Small enough that a bomb in the corpus cannot use up the fuzzer's memory.
constexpr std::uint64_t LIMITE = 4u * 1024 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  namespace formatos = tessel::formatos;
  const std::span<const std::uint8_t> bytes(dados, tamanho);
  for (const bool zlib : {true, false}) {
    const formatos::ResultadoInflar r = formatos::inflar_resgate(bytes, zlib, LIMITE);
    if (r.dados.size() > LIMITE) std::abort();
    if (r.chegou_ao_fim) {
      const formatos::ResultadoInflar volta =
          formatos::inflar_resgate(formatos::comprimir_zlib(r.dados), true, LIMITE);
      if (!volta.chegou_ao_fim || volta.dados != r.dados) std::abort();
    }
    const formatos::ResultadoInflar t = formatos::inflar_tolerante(bytes, zlib, LIMITE);
    if (t.dados.size() > LIMITE) std::abort();
    if (t.dados.size() < r.dados.size() ||
        !std::equal(r.dados.begin(), r.dados.end(), t.dados.begin()))
      std::abort();
  }
  return 0;
}
