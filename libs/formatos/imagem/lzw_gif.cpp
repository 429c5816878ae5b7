/*
 * Walks the codes of a GIF frame's LZW data and counts the pixels they make, keeping for each
 * table entry only its length, not its contents. The bit buffer and table outlive each sub-block,
 * so a code may straddle two of them. Each code is checked against the table before its length is
 * read.
 */
#include "formatos/imagem/lzw_gif.hpp"

#include <algorithm>
#include <array>

namespace tessel::formatos::imagem {
namespace {

constexpr std::uint32_t MAIOR_TABELA = 4096;  // 12-bit codes
constexpr int MAIOR_TAMANHO = 12;

struct Tabela {
  std::uint32_t limpar = 0, fim = 0, proximo = 0;
  int tamanho = 0;
  std::int64_t anterior = -1;  // the last code, none right after a clear code
  std::array<std::uint32_t, MAIOR_TABELA> comprimento{};  // pixels each code makes
};

}  // namespace

ExameLzw examinar_lzw(Bytes d, std::uint8_t tamanho_minimo) {
  ExameLzw e;
  // Sizes outside what the format allows are the decoders' own refusal, not a walk's matter.
  if (tamanho_minimo < 1 || tamanho_minimo > 11) return e;
  Tabela t;
  t.limpar = 1u << tamanho_minimo;
  t.fim = t.limpar + 1;
  const auto reiniciar = [&t, tamanho_minimo] {
    t.proximo = t.limpar + 2;
    t.tamanho = tamanho_minimo + 1;
    t.anterior = -1;
  };
  reiniciar();
  // Filled once: a clear code only moves `proximo` back, and the check against it keeps stale
  // lengths above from being read.
  for (std::uint32_t c = 0; c < t.limpar; ++c) t.comprimento[c] = 1;

  std::uint32_t acumulado = 0;
  int bits = 0;
  for (std::size_t i = 0; i < d.size() && d[i] != 0;) {
    const std::size_t fim_bloco = std::min<std::size_t>(d.size(), i + 1 + d[i]);
    for (std::size_t k = i + 1; k < fim_bloco; ++k) {
      // At most 11 bits are left over here, so 19 is the most the buffer holds.
      acumulado |= std::uint32_t{d[k]} << bits;
      bits += 8;
      while (bits >= t.tamanho) {
        const std::uint32_t codigo = acumulado & ((1u << t.tamanho) - 1);
        acumulado >>= t.tamanho;
        bits -= t.tamanho;
        if (codigo == t.limpar) {
          reiniciar();
          continue;
        }
        if (codigo == t.fim) return e;
        if (t.anterior < 0) {
          if (codigo > t.fim) {  // nothing but a pixel can follow a clear code
            e.codigo_invalido = true;
            return e;
          }
          e.pixels += 1;
        } else {
          // A code equal to `proximo` names the entry this step is about to add: with minimum size
          // 2, codes 4, 1, 6 make 1 + 2 pixels.
          if (codigo > t.proximo || (codigo == t.proximo && t.proximo >= MAIOR_TABELA)) {
            e.codigo_invalido = true;
            return e;
          }
          const std::uint32_t novo = t.comprimento[static_cast<std::size_t>(t.anterior)] + 1;
          e.pixels += codigo == t.proximo ? novo : t.comprimento[codigo];
          if (t.proximo < MAIOR_TABELA) t.comprimento[t.proximo++] = novo;
        }
        t.anterior = codigo;
        // With minimum size 2, codes grow from 3 to 4 bits once `proximo` reaches 8.
        if (t.proximo == (1u << t.tamanho) && t.tamanho < MAIOR_TAMANHO) ++t.tamanho;
      }
    }
    i = fim_bloco;
  }
  return e;
}

}  // namespace tessel::formatos::imagem
