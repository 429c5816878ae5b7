#include "nucleo/utf8.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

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

// Walks `bytes`: `valida` gets each well-formed sequence, `invalida` each maximal ill-formed
// subpart (the bytes that one U+FFFD replaces).
template <typename Valida, typename Invalida>
void percorrer(std::string_view bytes, Valida valida, Invalida invalida) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t prefixo = 1;
    const std::size_t n = sequencia_valida(bytes, i, prefixo);
    if (n > 0) {
      valida(bytes.substr(i, n));
      i += n;
    } else {
      invalida(bytes.substr(i, prefixo));
      i += prefixo;
    }
  }
}

}  // namespace

std::string texto_utf8(std::string_view bytes) {
  std::string texto;
  texto.reserve(bytes.size());
  percorrer(
      bytes, [&](std::string_view s) { texto.append(s); },
      [&](std::string_view) { texto.append(SUBSTITUTO); });
  return texto;
}

std::string texto_caminho(const std::filesystem::path& caminho) {
  return texto_utf8(caminho.native());
}

namespace {

// The code point of a well-formed sequence of `n` bytes.
std::uint32_t ponto_de_codigo(std::string_view s) {
  const auto b = [&](std::size_t k) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[k]));
  };
  switch (s.size()) {
    case 1: return b(0);
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default:
      return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
  }
}

// The characters that hide themselves or change how the text after them reads: the C0 and C1
// controls, the soft hyphen, the direction marks, embeddings, overrides and isolates, the line and
// paragraph separators, zero-width spaces and joiners of words, the byte-order mark, the
// interlinear annotation marks and the tag characters. The page marks the same set on screen.
bool escondido(std::uint32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || c == 0x61C || c == 0x180E ||
         c == 0x200B || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x206F) || c == 0xFEFF ||
         (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE007F);
}

constexpr std::uint32_t LRI = 0x2066;
constexpr std::uint32_t FSI = 0x2068;
constexpr std::uint32_t PDI = 0x2069;
constexpr std::uint32_t RLM = 0x200F;

// The marks our own sentences carry, which stay as they are: an isolate opened by LRI (the
// Arabic catalog's, around a Latin fragment) or FSI (the formatter's, around an argument in a
// right-to-left language) and closed by its PDI, holding nothing of the set but isolates like it;
// and a right-to-left mark that opens the text, an isolate or a parenthesis. One pass with a stack
// of open isolates finds them, so text of any nesting costs time in proportion to its length: an
// isolate is spoiled by any other character of the set met while it is open (and so is every
// isolate around it), or by the end of the text; a spoiled one is escaped like the rest.
std::vector<bool> marcas_poupadas(std::string_view bytes) {
  std::vector<bool> poupada(bytes.size(), false);  // by the offset of each mark's first byte
  std::vector<std::size_t> abertos;                // offsets of the open isolates' initiators
  std::size_t limpos_desde = 0;  // the open isolates at this depth and above are clean
  std::uint32_t anterior = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t prefixo = 1;
    const std::size_t n = sequencia_valida(bytes, i, prefixo);
    if (n == 0) {
      limpos_desde = abertos.size();
      anterior = 0;
      i += prefixo;
      continue;
    }
    const std::uint32_t c = ponto_de_codigo(bytes.substr(i, n));
    if (c == LRI || c == FSI) {
      abertos.push_back(i);
    } else if (c == PDI && !abertos.empty()) {
      const std::size_t inicio = abertos.back();
      abertos.pop_back();
      if (abertos.size() >= limpos_desde) {
        poupada[inicio] = true;
        poupada[i] = true;
      }
      limpos_desde = std::min(limpos_desde, abertos.size());
    } else if (c == RLM && (i == 0 || anterior == LRI || anterior == FSI ||
                            (i + n < bytes.size() && bytes[i + n] == '('))) {
      poupada[i] = true;
    } else if (escondido(c)) {
      limpos_desde = abertos.size();
    }
    anterior = c;
    i += n;
  }
  return poupada;
}

void escape_byte(std::string& texto, std::uint8_t b) {
  char s[8];
  std::snprintf(s, sizeof s, "\\x%02X", static_cast<unsigned>(b));
  texto += s;
}

void escape(std::string& texto, std::uint32_t c) {
  char s[16];
  if (c == '\n') {
    texto += "\\n";
  } else if (c == '\r') {
    texto += "\\r";
  } else if (c == '\t') {
    texto += "\\t";
  } else if (c < 0x80) {
    escape_byte(texto, static_cast<std::uint8_t>(c));
  } else {
    std::snprintf(s, sizeof s, "\\u{%04X}", static_cast<unsigned>(c));
    texto += s;
  }
}

}  // namespace

std::string texto_visivel(std::string_view bytes) {
  const std::vector<bool> poupada = marcas_poupadas(bytes);
  std::string texto;
  texto.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t prefixo = 1;
    const std::size_t n = sequencia_valida(bytes, i, prefixo);
    if (n == 0) {
      for (std::size_t k = 0; k < prefixo; ++k)
        escape_byte(texto, static_cast<std::uint8_t>(bytes[i + k]));
      i += prefixo;
      continue;
    }
    const std::string_view sequencia = bytes.substr(i, n);
    const std::uint32_t c = ponto_de_codigo(sequencia);
    if (escondido(c) && !poupada[i]) {
      escape(texto, c);
    } else {
      texto += sequencia;
    }
    i += n;
  }
  return texto;
}

void anexar_utf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    s.push_back(static_cast<char>(0xC0 | (c >> 6)));
    s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    s.push_back(static_cast<char>(0xE0 | (c >> 12)));
    s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    s.push_back(static_cast<char>(0xF0 | (c >> 18)));
    s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace tessel::nucleo
