/*
 * Converts between UTF-16 units, code points and UTF-8, replacing whatever is ill-formed with
 * U+FFFD instead of failing, so callers have no error to handle.
 */
#include "formatos/ole2/texto.hpp"

#include "nucleo/utf8.hpp"

namespace tessel::formatos::ole2 {

void anexar_utf8(std::string& saida, char32_t c) {
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
  nucleo::anexar_utf8(saida, c);
}

std::string utf16_para_utf8(const std::vector<std::uint16_t>& unidades) {
  std::string saida;
  for (std::size_t i = 0; i < unidades.size(); ++i) {
    const char32_t u = unidades[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < unidades.size() && unidades[i + 1] >= 0xDC00 &&
        unidades[i + 1] <= 0xDFFF) {
      // Each half carries ten bits: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
      anexar_utf8(saida, 0x10000 + ((u - 0xD800) << 10) + (unidades[i + 1] - 0xDC00));
      ++i;
    } else {
      anexar_utf8(saida, u);  // an unpaired surrogate becomes U+FFFD there
    }
  }
  return saida;
}

std::u32string utf8_para_pontos(std::string_view texto) {
  // Cleaning comes first because the loop takes each sequence's length from its lead byte alone.
  // 0xC3 0xA9 reads two bytes: (3 << 6) | 0x29 = U+00E9.
  const std::string valido = nucleo::texto_utf8(texto);
  std::u32string pontos;
  for (std::size_t i = 0; i < valido.size();) {
    const auto b = static_cast<unsigned char>(valido[i]);
    const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < n && i + static_cast<std::size_t>(k) < valido.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(valido[i + static_cast<std::size_t>(k)]) & 0x3F);
    pontos.push_back(c);
    i += static_cast<std::size_t>(n);
  }
  return pontos;
}

}  // namespace tessel::formatos::ole2
