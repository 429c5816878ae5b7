// UTF-16 and UTF-8 conversions of the legacy Office engine: directory names, strings of
// spreadsheets and text runs are UTF-16 units; everything the engine hands on is UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessel::formatos::ole2 {

// Appends the UTF-8 form of one code point (surrogates and values past U+10FFFF become U+FFFD).
void anexar_utf8(std::string& saida, char32_t c);

// UTF-16 units as UTF-8: a surrogate pair gives its code point, an unpaired surrogate U+FFFD.
std::string utf16_para_utf8(const std::vector<std::uint16_t>& unidades);

// The code points of a UTF-8 text (ill-formed sequences become U+FFFD).
std::u32string utf8_para_pontos(std::string_view texto);

// Two names equal over ASCII letters without regard to case, and of the same length.
inline bool mesmo_nome_ascii(std::string_view a, std::string_view b) {
  auto baixa = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (baixa(a[i]) != baixa(b[i])) return false;
  return true;
}

// The number of UTF-16 units a code point takes.
constexpr int unidades_utf16(char32_t c) { return c >= 0x10000 ? 2 : 1; }

}  // namespace tessel::formatos::ole2
