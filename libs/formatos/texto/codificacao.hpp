// Encodings of a text file: UTF-8 checked, UTF-16 and Windows-1252 turned into UTF-8, zero bytes
// counted and taken out, Unicode white space told apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "formatos/leitor_bytes.hpp"
#include "formatos/texto/pedacos.hpp"

namespace tessel::formatos::texto {

inline constexpr std::uint8_t MARCA_UTF8[] = {0xEF, 0xBB, 0xBF};

// Length of the well-formed UTF-8 sequence at `i` (1 to 4), or 0 when the bytes there do not
// make one (overlong forms, surrogates, values past U+10FFFF and cut sequences included).
std::size_t sequencia_utf8(Bytes t, std::size_t i);

// UTF-8 checked piece by piece: a sequence may straddle two pieces.
// Length (1 to 3) of a sequence at the very end of `t` that starts well but is cut short, or 0.
std::size_t sequencia_cortada_no_fim(Bytes t);

class ValidadorUtf8 {
 public:
  void alimentar(Bytes b);
  bool valido() const { return ok_ && faltam_ == 0; }

 private:
  bool ok_ = true;
  int faltam_ = 0;  // continuation bytes still due
  std::uint8_t menor_ = 0x80, maior_ = 0xBF;
};

bool utf8_valido(Bytes t);
bool utf8_valido(const Pedacos& t);

// Appends the UTF-8 bytes of one code point.
void anexar_utf8(std::vector<std::uint8_t>& s, char32_t c);

// How a text is stored in UTF-16: its byte order and where its first unit starts (after the
// byte-order mark, when there is one).
struct Utf16 {
  bool grande = false;  // big-endian
  std::size_t inicio = 0;
  bool sete_bits = false;  // its mark shows a 7-bit transfer cleared every byte's high bit
};

// Whether the bytes are UTF-16, on strong evidence only, judged on the first 2000 bytes: a
// byte-order mark that the units after it do not contradict (a Windows-1252 text may well start
// with "ÿþ", but then no unit holds a zero byte), or, past 20 bytes, zero bytes in alternating
// positions over more than nine in ten of the units that are not all zero, when such units are
// most of them (a zeroed stretch is no evidence of UTF-16).
std::optional<Utf16> ler_utf16(Bytes b);

// Whether an ASCII text shows what a 7-bit transfer leaves of UTF-8's Western accented letters:
// their two bytes C3 xx become "C" and a punctuation mark, inside words ("associaC'C#o" for
// "associação"), time after time.
bool utf8_em_sete_bits(Bytes t);

struct Zeros {
  std::uint64_t total = 0;
  std::uint64_t trechos_longos = 0;  // runs of 16 or more zero bytes
};

// A UTF-16 text as UTF-8, broken surrogates as U+FFFD, an odd last byte dropped. Zero units
// (a zeroed stretch) are left out and counted in `zeros`, two bytes each.
struct TextoUtf16 {
  std::vector<std::uint8_t> texto;
  Zeros zeros;
  std::uint64_t quebrados = 0;  // broken surrogates, given as U+FFFD
  std::uint64_t soltos = 0;     // bytes inserted among the units, which put them out of step
};
TextoUtf16 utf16_para_utf8(Bytes b, Utf16 forma);
// The same for an RTF text: its characters past ASCII become RTF's own "\\uN?" escapes, so the
// result is ASCII and reads the same whatever code page the RTF header names.
TextoUtf16 utf16_para_rtf(Bytes b, Utf16 forma);

Zeros contar_zeros(Bytes t);
// The bytes of `t` without its zero bytes (`total` of them, as counted).
std::vector<std::uint8_t> sem_zeros(Bytes t, std::uint64_t total);

// The character a Windows-1252 byte stands for; the five bytes that code leaves undefined stand
// for the control characters of the same number.
char32_t de_1252(std::uint8_t b);

// What reading a text that is not UTF-8 as Windows-1252 where it is not UTF-8 would give.
struct LeituraLatin1 {
  std::uint64_t convertidos = 0;        // bytes outside well-formed UTF-8
  std::uint64_t nao_ascii_validos = 0;  // characters past ASCII inside well-formed stretches
  std::uint64_t tamanho_utf8 = 0;       // length of the converted text
  bool misto() const { return nao_ascii_validos > 0; }
};
LeituraLatin1 medir_latin1(Bytes t);
// The converted text: well-formed UTF-8 stretches kept, every other byte read on its own as
// Windows-1252. `medida` is `medir_latin1(t)`.
std::vector<std::uint8_t> converter_latin1(Bytes t, const LeituraLatin1& medida);

// White space as Unicode defines it (the White_Space property).
bool espaco_unicode(char32_t c);
// Whether the UTF-8 text holds nothing but white space; bytes outside UTF-8 are not white space.
bool so_espacos(Bytes t);
// The same for the text read as Windows-1252.
bool so_espacos_1252(Bytes t);
// Length of the UTF-8 text once white space at its end is taken off.
std::size_t sem_espacos_no_fim(Bytes t);

}  // namespace tessel::formatos::texto
