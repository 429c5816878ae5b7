#include "nucleo/utf8.hpp"

#include <cstddef>
#include <cstdint>

namespace tessel::nucleo {
namespace {

constexpr std::string_view SUBSTITUTO = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed sequence at `i`, or 0; `prefixo` receives how many bytes form the
// longest valid start of a sequence (the "maximal subpart" that one U+FFFD replaces).
std::size_t sequencia_valida(std::string_view s, std::size_t i, std::size_t& prefixo) {
  const auto b = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
  const std::uint8_t c = b(i);
  prefixo = 1;
  if (c < 0x80) return 1;
  std::size_t tamanho = 0;
  std::uint8_t min2 = 0x80, max2 = 0xBF;  // allowed range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    tamanho = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    tamanho = 3;
    if (c == 0xE0) min2 = 0xA0;  // no overlong forms
    if (c == 0xED) max2 = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    tamanho = 4;
    if (c == 0xF0) min2 = 0x90;
    if (c == 0xF4) max2 = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  for (std::size_t k = 1; k < tamanho; ++k) {
    if (i + k >= s.size()) return 0;
    const std::uint8_t d = b(i + k);
    const std::uint8_t menor = k == 1 ? min2 : 0x80;
    const std::uint8_t maior = k == 1 ? max2 : 0xBF;
    if (d < menor || d > maior) return 0;
    prefixo = k + 1;
  }
  return tamanho;
}

}  // namespace

std::string texto_utf8(std::string_view bytes) {
  std::string texto;
  texto.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t prefixo = 1;
    const std::size_t n = sequencia_valida(bytes, i, prefixo);
    if (n > 0) {
      texto.append(bytes.substr(i, n));
      i += n;
    } else {
      texto.append(SUBSTITUTO);
      i += prefixo;
    }
  }
  return texto;
}

std::string texto_caminho(const std::filesystem::path& caminho) {
  return texto_utf8(caminho.native());
}

}  // namespace tessel::nucleo
