/*
 * Turns the raw name bytes of a zip entry into UTF-8 text. One sequence scanner does the UTF-8
 * checking for both the strict validator and the replacing decoder, which walk the input by the
 * length it returns. The code page 437 path maps byte by byte through a table and shares the UTF-8
 * encoder with the replacing decoder. The entry flag decides first; without it, validity of the
 * whole name picks between UTF-8 and code page 437.
 */
#include "formatos/zip/nomes.hpp"

#include <array>

#include "formatos/zip/registros.hpp"

namespace tessel::formatos::zip {
namespace {

// Code points of bytes 0x80 to 0xFF in code page 437.
constexpr std::array<char16_t, 128> CP437_ALTO = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// The branch fixes the byte count and each trailing byte carries six bits: U+00E9 becomes C3 A9.
// Nothing checks the range, so callers must pass a real code point, not a surrogate.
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

// At `i`: the length of the valid UTF-8 sequence there (`valida` true), or the length of the
// longest start of one (at least 1) that an invalid sequence covers, so that each maximal broken
// piece becomes a single replacement character.
struct Sequencia {
  std::size_t tamanho;
  bool valida;
};

// Requires `i` < b.size(), since the lead byte is read unchecked. C0, C1, F5 to FF and stray
// continuation bytes cannot start a sequence and count as broken pieces of length 1.
Sequencia sequencia_utf8(std::span<const std::uint8_t> b, std::size_t i) {
  const std::uint8_t c = b[i];
  if (c < 0x80) return {1, true};
  std::size_t n;
  // Only the second byte's range depends on the lead byte; narrowing it rejects overlong forms,
  // surrogates and values above U+10FFFF.
  std::uint8_t min2 = 0x80, max2 = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) min2 = 0xA0;  // overlong
    if (c == 0xED) max2 = 0x9F;  // surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) min2 = 0x90;
    if (c == 0xF4) max2 = 0x8F;
  } else {
    return {1, false};
  }
  std::size_t k = 1;
  while (k < n && i + k < b.size()) {
    const std::uint8_t x = b[i + k];
    const bool ok = k == 1 ? (x >= min2 && x <= max2) : (x & 0xC0) == 0x80;
    if (!ok) break;
    ++k;
  }
  // Stopping early, on a bad byte or at the end of input, leaves k < n. E2 82 41 gives {2, false},
  // so the 41 is read afresh as "A".
  return {k, k == n};
}

}  // namespace

bool utf8_valido(std::span<const std::uint8_t> bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const Sequencia q = sequencia_utf8(bytes, i);
    if (!q.valida) return false;
    i += q.tamanho;
  }
  return true;
}

std::string utf8_com_substituicao(std::span<const std::uint8_t> bytes) {
  std::string s;
  for (std::size_t i = 0; i < bytes.size();) {
    const Sequencia q = sequencia_utf8(bytes, i);
    if (q.valida) {
      s.append(reinterpret_cast<const char*>(bytes.data() + i), q.tamanho);
    } else {
      anexar_utf8(s, 0xFFFD);
    }
    // The length is at least 1 even for a broken piece, so the loop always advances.
    i += q.tamanho;
  }
  return s;
}

std::string de_cp437(std::span<const std::uint8_t> bytes) {
  std::string s;
  for (const std::uint8_t b : bytes) {
    anexar_utf8(s, b < 0x80 ? char32_t{b} : char32_t{CP437_ALTO[b - 0x80]});
  }
  return s;
}

// Without the flag, the lone byte 82 is invalid UTF-8 and becomes U+00E9 by the table; with it,
// U+FFFD.
std::string decodificar_nome(std::span<const std::uint8_t> bytes, std::uint16_t flags) {
  if ((flags & FLAG_UTF8) != 0) return utf8_com_substituicao(bytes);
  if (utf8_valido(bytes)) return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return de_cp437(bytes);
}

}  // namespace tessel::formatos::zip
