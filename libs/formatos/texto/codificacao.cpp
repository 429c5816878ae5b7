#include "formatos/texto/codificacao.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace tessel::formatos::texto {
namespace {

// How a sequence that starts with `c` goes on: its length (0 when `c` starts none) and the range
// of its second byte, which rules out overlong forms, surrogates and values past U+10FFFF.
struct Inicio {
  int tamanho = 0;
  std::uint8_t menor = 0x80, maior = 0xBF;
};

constexpr Inicio inicio_utf8(std::uint8_t c) {
  if (c < 0x80) return {1};
  if (c >= 0xC2 && c <= 0xDF) return {2};
  if (c == 0xE0) return {3, 0xA0, 0xBF};
  if (c == 0xED) return {3, 0x80, 0x9F};
  if (c >= 0xE1 && c <= 0xEF) return {3};
  if (c == 0xF0) return {4, 0x90, 0xBF};
  if (c == 0xF4) return {4, 0x80, 0x8F};
  if (c >= 0xF1 && c <= 0xF3) return {4};
  return {};
}

// Bytes 0x80 to 0x9F of Windows-1252.
constexpr std::array<char16_t, 32> TABELA_1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::size_t tamanho_utf8_de(char32_t c) {
  return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// Whether the eight bytes at `p` are all ASCII.
bool oito_ascii(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return (v & 0x8080808080808080ull) == 0;
}

// The code point of the well-formed sequence of `n` bytes at `p`.
char32_t decodificar(const std::uint8_t* p, std::size_t n) {
  if (n == 1) return p[0];
  char32_t c = p[0] & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (p[k] & 0x3F);
  return c;
}

// Whether the unit at `k` is out of step with the text: its high byte is not zero while, over the
// bytes after it, the zero high bytes of a mostly Latin text stand one byte off (a byte inserted
// before it, as a transfer that turns LF into CR LF inserts one).
bool fora_de_passo(Bytes b, Utf16 forma, std::size_t k) {
  constexpr std::size_t JANELA = 16;
  const std::uint8_t alto_aqui = b[forma.grande ? k : k + 1];
  if (alto_aqui == 0 || (alto_aqui >= 0xD8 && alto_aqui <= 0xDF) || k + 2 >= b.size()) return false;
  // Only a line end's byte is taken for inserted: a transfer that turns LF into CR LF puts one
  // there; a block of other UTF-16 put in the middle is read as it is, not shifted into this one's.
  const auto fim_de_linha = [](std::uint8_t c) { return c == '\r' || c == '\n'; };
  if (!fim_de_linha(b[k]) || !(fim_de_linha(b[k + 1]) || b[k + 1] == 0)) return false;
  const std::size_t n = std::min(JANELA, b.size() - (k + 2));  // fewer at the very end
  std::size_t nossos = 0, outros = 0;
  const std::size_t alto = forma.grande ? k + 2 : k + 3;  // the next unit's high byte
  for (std::size_t j = k + 2; j < k + 2 + n; ++j)
    if (b[j] == 0) (j % 2 == alto % 2 ? nossos : outros) += 1;
  if (n == JANELA) return outros >= 6 && nossos <= 1;
  return nossos == 0 && outros >= 1 && 8 * outros >= 3 * n;
}

// Walks the UTF-16 units of `b` from `forma.inicio` and hands each character to `f`; gives the
// number of broken surrogates it handed on as U+FFFD. A byte that put the units out of step is
// skipped and counted in `soltos`.
template <typename F>
std::uint64_t percorrer_utf16(Bytes b, Utf16 forma, std::uint64_t& soltos, F&& f) {
  std::uint64_t quebrados = 0;
  std::size_t i = forma.inicio;
  // Big-endian, an LF after an inserted CR is the byte skipped: the CR read as a unit stands for
  // the line end, and the LF is given back after it.
  bool linha_pendente = false;
  const auto unidade = [&]() -> std::optional<std::uint16_t> {
    while (i + 2 <= b.size() && fora_de_passo(b, forma, i)) {
      if (forma.grande && b[i] == '\n' && i >= 2 && b[i - 2] == 0 && b[i - 1] == '\r')
        linha_pendente = true;
      ++soltos;
      ++i;
    }
    if (i + 2 > b.size()) return std::nullopt;
    const auto u = forma.grande ? static_cast<std::uint16_t>((b[i] << 8) | b[i + 1])
                                : static_cast<std::uint16_t>(b[i] | (b[i + 1] << 8));
    i += 2;
    return u;
  };
  // A unit read ahead after a lone high surrogate. Kept apart from its flag: as a
  // std::optional, GCC 12 at -Os takes the value it holds for uninitialized (a false report).
  std::uint16_t pendente = 0;
  bool ha_pendente = false;
  while (true) {
    const auto u = ha_pendente ? std::optional<std::uint16_t>(pendente) : unidade();
    ha_pendente = false;
    if (linha_pendente) {
      f('\n');
      linha_pendente = false;
    }
    if (!u) return quebrados;
    if (*u >= 0xD800 && *u <= 0xDBFF) {
      const auto baixa = unidade();
      if (baixa && *baixa >= 0xDC00 && *baixa <= 0xDFFF) {
        f(0x10000 + ((static_cast<char32_t>(*u) - 0xD800) << 10) + (*baixa - 0xDC00));
      } else {
        f(0xFFFD);
        ++quebrados;
        ha_pendente = baixa.has_value();
        pendente = baixa.value_or(0);
      }
    } else if (*u >= 0xDC00 && *u <= 0xDFFF) {
      f(0xFFFD);
      ++quebrados;
    } else {
      f(*u);
    }
  }
}

// The characters of a UTF-16 text written by `escrever`, zero units left out and counted.
template <typename Escrever>
TextoUtf16 converter_utf16(Bytes b, Utf16 forma, Escrever&& escrever) {
  constexpr std::uint64_t LONGO = 8;  // units: 16 zero bytes
  TextoUtf16 r;
  std::uint64_t seguidos = 0;
  const auto fim_de_trecho = [&] {
    if (seguidos >= LONGO) ++r.zeros.trechos_longos;
    seguidos = 0;
  };
  r.quebrados = percorrer_utf16(b, forma, r.soltos, [&](char32_t c) {
    if (c == 0) {
      r.zeros.total += 2;
      ++seguidos;
      return;
    }
    fim_de_trecho();
    escrever(r.texto, c);
  });
  fim_de_trecho();
  return r;
}

// A character as RTF writes it: ASCII as itself, anything else as "\\uN?" with N the signed 16-bit
// value of each UTF-16 unit and "?" the one character a reader without Unicode shows instead.
void anexar_rtf(std::vector<std::uint8_t>& s, char32_t c) {
  const auto unidade = [&s](std::uint32_t u) {
    const std::string e = "\\u" + std::to_string(static_cast<std::int16_t>(u)) + "?";
    s.insert(s.end(), e.begin(), e.end());
  };
  if (c < 0x80) {
    s.push_back(static_cast<std::uint8_t>(c));
  } else if (c < 0x10000) {
    unidade(c);
  } else {
    unidade(0xD800 + ((c - 0x10000) >> 10));
    unidade(0xDC00 + ((c - 0x10000) & 0x3FF));
  }
}

// Walks `t` as UTF-8 where it is well-formed: `valido(i, n)` for each well-formed sequence past
// ASCII and `ascii(i, n)` for runs of ASCII, `invalido(i)` for every other byte.
template <typename Ascii, typename Valido, typename Invalido>
void percorrer_misto(Bytes t, Ascii&& ascii, Valido&& valido, Invalido&& invalido) {
  std::size_t i = 0;
  while (i < t.size()) {
    std::size_t j = i;
    while (j + 8 <= t.size() && oito_ascii(t.data() + j)) j += 8;
    while (j < t.size() && t[j] < 0x80) ++j;
    if (j > i) ascii(i, j - i);
    if (j == t.size()) return;
    const std::size_t n = sequencia_utf8(t, j);
    if (n > 0) {
      valido(j, n);
      i = j + n;
    } else {
      invalido(j);
      i = j + 1;
    }
  }
}

}  // namespace

void anexar_utf8(std::vector<std::uint8_t>& s, char32_t c) {
  if (c < 0x80) {
    s.push_back(static_cast<std::uint8_t>(c));
  } else if (c < 0x800) {
    s.push_back(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
    s.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    s.push_back(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
    s.push_back(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
    s.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
  } else {
    s.push_back(static_cast<std::uint8_t>(0xF0 | (c >> 18)));
    s.push_back(static_cast<std::uint8_t>(0x80 | ((c >> 12) & 0x3F)));
    s.push_back(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
    s.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
  }
}

std::size_t sequencia_utf8(Bytes t, std::size_t i) {
  if (i >= t.size()) return 0;
  const Inicio s = inicio_utf8(t[i]);
  if (s.tamanho == 0 || !cabe(i, static_cast<std::uint64_t>(s.tamanho), t.size())) return 0;
  for (int k = 1; k < s.tamanho; ++k) {
    const std::uint8_t d = t[i + static_cast<std::size_t>(k)];
    if (d < (k == 1 ? s.menor : 0x80) || d > (k == 1 ? s.maior : 0xBF)) return 0;
  }
  return static_cast<std::size_t>(s.tamanho);
}

std::size_t sequencia_cortada_no_fim(Bytes t) {
  for (std::size_t k = 1; k <= 3 && k <= t.size(); ++k) {
    const std::size_t i = t.size() - k;
    const Inicio s = inicio_utf8(t[i]);
    if (s.tamanho == 1) return 0;
    if (s.tamanho == 0) continue;  // a continuation byte: the start lies further back
    if (static_cast<std::size_t>(s.tamanho) <= k) return 0;
    for (std::size_t j = 1; j < k; ++j) {
      const std::uint8_t d = t[i + j];
      if (d < (j == 1 ? s.menor : 0x80) || d > (j == 1 ? s.maior : 0xBF)) return 0;
    }
    return k;
  }
  return 0;
}

void ValidadorUtf8::alimentar(Bytes b) {
  std::size_t i = 0;
  while (ok_ && i < b.size()) {
    if (faltam_ == 0) {
      while (i + 8 <= b.size() && oito_ascii(b.data() + i)) i += 8;
      if (i == b.size()) return;
      const Inicio s = inicio_utf8(b[i++]);
      if (s.tamanho == 0) {
        ok_ = false;
      } else {
        faltam_ = s.tamanho - 1;
        menor_ = s.menor;
        maior_ = s.maior;
      }
    } else {
      const std::uint8_t d = b[i++];
      if (d < menor_ || d > maior_) ok_ = false;
      --faltam_;
      menor_ = 0x80;
      maior_ = 0xBF;
    }
  }
}

bool utf8_valido(Bytes t) {
  ValidadorUtf8 v;
  v.alimentar(t);
  return v.valido();
}

bool utf8_valido(const Pedacos& t) {
  ValidadorUtf8 v;
  for (Bytes b : t.pedacos()) v.alimentar(b);
  return v.valido();
}

namespace {

// UTF-16 judged over the whole text, where its head says nothing (junk before the start, a zeroed
// first cluster, bytes inserted that put the units out of step): zero bytes standing alone between
// two others (a zeroed stretch is a run of them) are a third of the other bytes or more, as the
// high bytes of a mostly Latin text make them, and no text in an 8-bit encoding does.
std::optional<Utf16> utf16_no_todo(Bytes b) {
  constexpr std::size_t MINIMO = 16, PRIMEIROS = 64, JANELA = 512;
  std::size_t sozinhos = 0, outros = 0, primeiros_pares = 0;
  // By windows: those that read as UTF-16 and those that read as a text in an 8-bit encoding (no
  // zero byte, no control byte). Another text before it or after it is not UTF-16's: the first of
  // them must read as UTF-16, and most of them.
  std::size_t janelas_utf16 = 0, janelas_8bits = 0;
  std::optional<bool> primeira_utf16;
  for (std::size_t j = 0; j < b.size(); j += JANELA) {
    std::size_t aqui_sozinhos = 0, aqui_outros = 0, controles = 0;
    for (std::size_t i = j; i < std::min(b.size(), j + JANELA); ++i) {
      if (b[i] != 0) {
        ++aqui_outros;
        controles += b[i] < 0x20 && b[i] != '\t' && b[i] != '\n' && b[i] != '\r';
      } else if (i > 0 && i + 1 < b.size() && b[i - 1] != 0 && b[i + 1] != 0) {
        if (sozinhos + aqui_sozinhos < PRIMEIROS) primeiros_pares += i % 2 == 0;
        ++aqui_sozinhos;
      }
    }
    const bool utf16 = aqui_sozinhos >= MINIMO && 3 * aqui_sozinhos >= aqui_outros;
    const bool oito =
        aqui_sozinhos == 0 && controles == 0 && aqui_outros == std::min(JANELA, b.size() - j);
    if ((utf16 || oito) && !primeira_utf16) primeira_utf16 = utf16;
    janelas_utf16 += utf16;
    janelas_8bits += oito;
    sozinhos += aqui_sozinhos;
    outros += aqui_outros;
  }
  if (sozinhos < MINIMO || 3 * sozinhos < outros || !primeira_utf16.value_or(false) ||
      3 * janelas_utf16 < 2 * (janelas_utf16 + janelas_8bits))
    return std::nullopt;
  // Inserted bytes put later units out of step (the reading steps back in): the order is that of
  // the first units.
  return Utf16{2 * primeiros_pares > std::min(sozinhos, PRIMEIROS), 0};
}

}  // namespace

bool utf8_em_sete_bits(Bytes t) {
  constexpr std::size_t MINIMO = 8;
  const auto minuscula = [](std::uint8_t c) { return c >= 'a' && c <= 'z'; };
  // The second bytes of à to ÿ with their high bit cleared, but for the digits and the space that
  // a sound text has after a capital C as well.
  const auto marca = [](std::uint8_t c) {
    return c >= 0x21 && c <= 0x3F && !(c >= '0' && c <= '9') && c != '.' && c != ',' && c != ';' &&
           c != ':' && c != '?';
  };
  std::size_t vistas = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] >= 0x80) return false;
    if (t[i] == 'C' && i > 0 && i + 2 < t.size() && minuscula(t[i - 1]) && marca(t[i + 1]) &&
        (minuscula(t[i + 2]) || t[i + 2] == 'C'))
      ++vistas;
  }
  return vistas >= MINIMO;
}

std::optional<Utf16> ler_utf16(Bytes b) {
  constexpr std::size_t JANELA = 2000;
  const bool marca_le = b.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE;
  const bool marca_be = b.size() >= 2 && b[0] == 0xFE && b[1] == 0xFF;
  const std::size_t inicio = marca_le || marca_be ? 2 : 0;
  // The units of the window by where their zero bytes are.
  std::size_t zero_impar = 0, zero_par = 0, cheias = 0;
  const std::size_t fim = inicio + std::min(b.size() - inicio, JANELA - inicio) / 2 * 2;
  for (std::size_t i = inicio; i < fim; i += 2) {
    const bool par = b[i] == 0, impar = b[i + 1] == 0;
    if (par && impar) continue;  // zeroed: says nothing of the encoding
    zero_impar += impar;
    zero_par += par;
    cheias += !par && !impar;
  }
  if (inicio > 0) {
    // The mark holds unless the units contradict it: among many units, hardly any holds a zero
    // byte (two bytes of a Windows-1252 text never do; a UTF-16 text has its spaces, line ends
    // and digits).
    const std::size_t com_zero = zero_impar + zero_par;
    const bool sem_texto =
        com_zero + cheias == 0 &&
        std::all_of(b.begin() + 2, b.end(), [](std::uint8_t c) { return c == 0; });
    if (sem_texto || (com_zero > 0 && 100 * com_zero >= cheias)) return Utf16{marca_be, 2};
    return std::nullopt;
  }
  if (b.size() <= 20) return std::nullopt;
  const std::size_t texto = zero_impar + zero_par + cheias;
  // A byte-order mark whose high bits a 7-bit transfer cleared, before the units it names.
  if (b[0] == 0x7F && b[1] == 0x7E && 10 * zero_impar > 9 * texto) return Utf16{false, 2, true};
  if (b[0] == 0x7E && b[1] == 0x7F && 10 * zero_par > 9 * texto) return Utf16{true, 2, true};
  const std::size_t unidades = fim / 2;
  if (2 * texto > unidades) {
    if (10 * zero_impar > 9 * texto) return Utf16{false, 0};
    if (10 * zero_par > 9 * texto) return Utf16{true, 0};
  }
  return utf16_no_todo(b);
}

TextoUtf16 utf16_para_utf8(Bytes b, Utf16 forma) {
  return converter_utf16(b, forma,
                         [](std::vector<std::uint8_t>& s, char32_t c) { anexar_utf8(s, c); });
}

TextoUtf16 utf16_para_rtf(Bytes b, Utf16 forma) { return converter_utf16(b, forma, anexar_rtf); }

Zeros contar_zeros(Bytes t) {
  constexpr std::size_t LONGO = 16;
  Zeros z;
  if (t.empty()) return z;  // an emptied text may hold no buffer at all, and memchr takes none
  const auto* p = t.data();
  const auto* fim = p + t.size();
  while (true) {
    p = static_cast<const std::uint8_t*>(std::memchr(p, 0, static_cast<std::size_t>(fim - p)));
    if (p == nullptr) return z;
    const auto* q = p;
    while (q < fim && *q == 0) ++q;
    const auto n = static_cast<std::uint64_t>(q - p);
    z.total += n;
    if (n >= LONGO) ++z.trechos_longos;
    p = q;
  }
}

std::vector<std::uint8_t> sem_zeros(Bytes t, std::uint64_t total) {
  std::vector<std::uint8_t> s;
  s.reserve(static_cast<std::size_t>(t.size() - std::min<std::uint64_t>(total, t.size())));
  std::copy_if(t.begin(), t.end(), std::back_inserter(s), [](std::uint8_t b) { return b != 0; });
  return s;
}

char32_t de_1252(std::uint8_t b) {
  if (b >= 0x80 && b <= 0x9F) return TABELA_1252[b - 0x80];
  return b;
}

LeituraLatin1 medir_latin1(Bytes t) {
  LeituraLatin1 m;
  percorrer_misto(
      t, [&](std::size_t, std::size_t n) { m.tamanho_utf8 += n; },
      [&](std::size_t, std::size_t n) {
        m.tamanho_utf8 += n;
        ++m.nao_ascii_validos;
      },
      [&](std::size_t i) {
        m.tamanho_utf8 += tamanho_utf8_de(de_1252(t[i]));
        ++m.convertidos;
      });
  return m;
}

std::vector<std::uint8_t> converter_latin1(Bytes t, const LeituraLatin1& medida) {
  std::vector<std::uint8_t> s;
  s.reserve(static_cast<std::size_t>(medida.tamanho_utf8));
  const auto copiar = [&](std::size_t i, std::size_t n) {
    s.insert(s.end(), t.begin() + static_cast<std::ptrdiff_t>(i),
             t.begin() + static_cast<std::ptrdiff_t>(i + n));
  };
  percorrer_misto(t, copiar, copiar, [&](std::size_t i) { anexar_utf8(s, de_1252(t[i])); });
  return s;
}

bool espaco_unicode(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

bool so_espacos(Bytes t) {
  std::size_t i = 0;
  while (i < t.size()) {
    const std::size_t n = sequencia_utf8(t, i);
    if (n == 0 || !espaco_unicode(decodificar(t.data() + i, n))) return false;
    i += n;
  }
  return true;
}

bool so_espacos_1252(Bytes t) {
  return std::all_of(t.begin(), t.end(), [](std::uint8_t b) { return espaco_unicode(de_1252(b)); });
}

std::size_t sem_espacos_no_fim(Bytes t) {
  std::size_t fim = t.size();
  while (fim > 0) {
    // The start of the last character: back over at most three continuation bytes.
    std::size_t inicio = fim - 1;
    while (inicio > 0 && fim - inicio < 4 && (t[inicio] & 0xC0) == 0x80) --inicio;
    const std::size_t n = sequencia_utf8(t, inicio);
    if (n != fim - inicio || !espaco_unicode(decodificar(t.data() + inicio, n))) return fim;
    fim = inicio;
  }
  return 0;
}

}  // namespace tessel::formatos::texto
