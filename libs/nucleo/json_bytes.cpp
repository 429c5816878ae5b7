#include "nucleo/json_bytes.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "nucleo/utf8.hpp"

namespace tessel::nucleo {
namespace {

constexpr char HEX[] = "0123456789abcdef";

std::optional<unsigned> hex4(std::string_view s) {
  if (s.size() < 4) return std::nullopt;
  unsigned v = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const char c = s[i];
    v <<= 4;
    if (c >= '0' && c <= '9')
      v |= static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f')
      v |= static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      v |= static_cast<unsigned>(c - 'A' + 10);
    else
      return std::nullopt;
  }
  return v;
}

// Whether the sequence that starts at `bytes[0]` is well-formed UTF-8 of two bytes or more; its
// length then.
std::size_t sequencia_multibyte(std::string_view bytes) {
  const auto c = static_cast<unsigned char>(bytes[0]);
  std::size_t n = 0;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
  }
  // The lead byte gives only the expected length. A sequence cut off by the end counts as
  // ill-formed, and the full check is left to `texto_utf8`: the sequence is accepted only if it
  // comes back unchanged.
  if (n == 0 || bytes.size() < n) return 0;
  const std::string_view sequencia = bytes.substr(0, n);
  return texto_utf8(sequencia) == sequencia ? n : 0;
}

void marca(std::string& saida, unsigned byte) {
  saida += "\\u0000\\u00";
  saida += HEX[(byte >> 4) & 0xF];
  saida += HEX[byte & 0xF];
}

}  // namespace

std::string json_com_bytes(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  bool alto_antes = false;  // the escape just written was a high surrogate
  for (std::size_t i = 0; i < texto.size();) {
    const auto c = static_cast<unsigned char>(texto[i]);
    if (c == '\\' && i + 1 < texto.size()) {
      if (texto[i + 1] == 'u') {
        const auto v = hex4(texto.substr(i + 2));
        if (v && *v >= 0xDC80 && *v <= 0xDCFF && !alto_antes) {
          marca(saida, *v - 0xDC00);
          i += 6;
          continue;
        }
        alto_antes = v && *v >= 0xD800 && *v <= 0xDBFF;
        saida.append(texto.substr(i, v ? 6 : 2));
        i += v ? 6 : 2;
        continue;
      }
      alto_antes = false;
      saida.append(texto.substr(i, 2));
      i += 2;
      continue;
    }
    alto_antes = false;
    if (c < 0x80) {
      saida += static_cast<char>(c);
      ++i;
      continue;
    }
    // A surrogate written raw (ED B2 80 .. ED B3 BF) is the byte it stands for.
    if (c == 0xED && i + 2 < texto.size()) {
      const auto b1 = static_cast<unsigned char>(texto[i + 1]);
      const auto b2 = static_cast<unsigned char>(texto[i + 2]);
      if ((b1 == 0xB2 || b1 == 0xB3) && b2 >= 0x80 && b2 <= 0xBF) {
        // The low bit of the second byte supplies bit 6: ED B3 A9 gives 0x80 + 0x40 + 0x29 = 0xE9.
        // This test comes before the general one so that the three bytes yield one mark.
        marca(saida, 0x80 + ((b1 & 0x01u) << 6) + (b2 & 0x3Fu));
        i += 3;
        continue;
      }
    }
    if (const std::size_t n = sequencia_multibyte(texto.substr(i)); n > 0) {
      saida.append(texto.substr(i, n));
      i += n;
    } else {
      marca(saida, c);
      ++i;
    }
  }
  return saida;
}

std::string bytes_de_texto(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '\0' && i + 2 < texto.size()) {
      const auto b1 = static_cast<unsigned char>(texto[i + 1]);
      const auto b2 = static_cast<unsigned char>(texto[i + 2]);
      // C2 80 to C3 BF is the UTF-8 form of U+0080 to U+00FF; C3 A9 gives 0xC0 | 0x29 = 0xE9. The
      // loop's own step accounts for the third byte.
      if ((b1 == 0xC2 || b1 == 0xC3) && b2 >= 0x80 && b2 <= 0xBF) {
        saida += static_cast<char>(((b1 & 0x03u) << 6) | (b2 & 0x3Fu));
        i += 2;
        continue;
      }
    }
    saida += texto[i];
  }
  return saida;
}

void escrever_texto_json(std::string& saida, std::string_view bytes) {
  saida.push_back('"');
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x80) {
      if (const std::size_t n = sequencia_multibyte(bytes.substr(i)); n > 0) {
        saida.append(bytes.substr(i, n));
        i += n;
      } else {
        saida += "\\udc";
        saida += HEX[c >> 4];
        saida += HEX[c & 0xF];
        ++i;
      }
      continue;
    }
    switch (c) {
      case '"': saida += "\\\""; break;
      case '\\': saida += "\\\\"; break;
      case '\b': saida += "\\b"; break;
      case '\t': saida += "\\t"; break;
      case '\n': saida += "\\n"; break;
      case '\f': saida += "\\f"; break;
      case '\r': saida += "\\r"; break;
      default:
        if (c < 0x20) {
          saida += "\\u00";
          saida += HEX[c >> 4];
          saida += HEX[c & 0xF];
        } else {
          saida += static_cast<char>(c);
        }
    }
    ++i;
  }
  saida.push_back('"');
}

std::size_t profundidade_json(std::string_view texto) {
  std::size_t atual = 0;
  std::size_t maxima = 0;
  bool em_texto = false;
  bool escapado = false;
  for (const char c : texto) {
    if (em_texto) {
      // The character after a backslash is skipped whatever it is, so an escaped quote does not
      // end the string.
      if (escapado) {
        escapado = false;
      } else if (c == '\\') {
        escapado = true;
      } else if (c == '"') {
        em_texto = false;
      }
      continue;
    }
    if (c == '"') {
      em_texto = true;
    } else if (c == '[' || c == '{') {
      // For `[[1],{}]` the depth runs 1, 2, 1, 2, 1, 0 and the result is 2. Closing brackets
      // without an opening one leave it at zero instead of wrapping round.
      maxima = std::max(maxima, ++atual);
    } else if ((c == ']' || c == '}') && atual > 0) {
      --atual;
    }
  }
  return maxima;
}

}  // namespace tessel::nucleo
