// Runs of readable text anywhere in a file: UTF-16LE units first, single bytes (ISO-8859-1)
// second, at each position; a run is taken when it looks like words.
#include <unicode/uchar.h>

#include "formatos/ole2/achados.hpp"
#include "formatos/ole2/texto.hpp"

namespace tessel::formatos::ole2 {
namespace {

constexpr std::uint64_t MIN_ALFABETICOS_16 = 12;  // more than 11
constexpr std::uint64_t MIN_ALFABETICOS_8 = 20;

struct Corrida {
  std::u32string texto;
  std::uint64_t fim = 0;  // the position that ended the run, or the end of the data
  std::uint64_t alfabeticos = 0;
  bool espaco = false;
};

bool alfabetico(char32_t c) { return u_isUAlphabetic(static_cast<UChar32>(c)); }
bool branco(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)); }

void anexar(Corrida& r, char32_t c) {
  r.texto.push_back(c);
  if (alfabetico(c)) ++r.alfabeticos;
}

Corrida corrida16(Bytes d, std::uint64_t p) {
  Corrida r;
  std::uint64_t q = p;
  for (; q + 1 < d.size(); q += 2) {
    const char32_t u = d[q] | (static_cast<char32_t>(d[q + 1]) << 8);
    if ((u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0x24F) || u == 0x09) {
      anexar(r, u);
    } else if (u == 0x0A || u == 0x0B || u == 0x0D) {
      r.texto.push_back(U'\n');
    } else {
      break;
    }
  }
  r.fim = q;
  return r;
}

Corrida corrida8(Bytes d, std::uint64_t p) {
  Corrida r;
  std::uint64_t q = p;
  for (; q < d.size(); ++q) {
    const std::uint8_t b = d[q];
    if (b == 0x09 || (b >= 0x20 && b <= 0x7E) || b >= 0xA0) {
      anexar(r, b);
      if (b == 0x20) r.espaco = true;
    } else if (b == 0x0A || b == 0x0D) {
      r.texto.push_back(U'\n');
    } else {
      break;
    }
  }
  r.fim = q;
  return r;
}

void anexar_aparado(std::string& saida, const std::u32string& texto) {
  std::size_t a = 0, b = texto.size();
  while (a < b && branco(texto[a])) ++a;
  while (b > a && branco(texto[b - 1])) --b;
  for (std::size_t i = a; i < b; ++i) anexar_utf8(saida, texto[i]);
  saida += '\n';
}

}  // namespace

// Each position is tried as the plain scan would, except those a rejected run already
// answers for: inside a rejected run every later start reads a tail of the same run, with no
// more letters or spaces, and the other branch reads at most one character there (a unit of
// text has a high byte 0-2, which ends a byte run; a byte of text is 0x09 or more, which makes
// no unit). So no run is read twice and the whole scan stays linear in the file's size.
std::string coletar_trechos(Bytes dados) {
  std::string saida;
  std::uint64_t rejeitado16[2] = {0, 0};  // by parity: starts below it read a rejected unit run
  std::uint64_t rejeitado8 = 0;           // starts below it read a rejected byte run
  for (std::uint64_t p = 0; p + 1 < dados.size();) {
    if (p < rejeitado8 || p < rejeitado16[p & 1]) {
      ++p;
      continue;
    }
    const Corrida r16 = corrida16(dados, p);
    if (r16.alfabeticos >= MIN_ALFABETICOS_16) {
      anexar_aparado(saida, r16.texto);
      p = r16.fim;
      continue;
    }
    rejeitado16[p & 1] = r16.fim;
    const Corrida r8 = corrida8(dados, p);
    if (r8.alfabeticos >= MIN_ALFABETICOS_8 && r8.espaco) {
      anexar_aparado(saida, r8.texto);
      p = r8.fim;
      continue;
    }
    if (r8.fim > 0) rejeitado8 = r8.fim - 1;
    ++p;
  }
  return saida;
}

}  // namespace tessel::formatos::ole2
