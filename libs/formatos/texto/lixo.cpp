#include "formatos/texto/lixo.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "formatos/texto/codificacao.hpp"
#include "formatos/texto/json.hpp"

namespace tessel::formatos::texto {
namespace {

constexpr std::size_t LIMPOS =
    64;  // clean bytes in a row: text again (random bytes never hold so many)
constexpr std::size_t VAO = 16;  // clean bytes between two bad ones of the same burst
// Bad bytes that make a stretch random rather than a slip; one at least must be a control byte,
// which no text in any 8-bit encoding holds (a Shift-JIS or Windows-1252 text is mostly bytes
// outside UTF-8).
constexpr std::uint64_t MINIMO = 8;

enum class Classe : std::uint8_t { Controle, ForaUtf8, Limpo, Zero };

// The bytes below 0x20 that a text holds, and zero, which the zeroed-stretch step takes.
constexpr std::array<bool, 256> TABELA_CONTROLE = [] {
  std::array<bool, 256> t{};
  for (int c = 1; c < 0x20; ++c) t[static_cast<std::size_t>(c)] = true;
  for (int c : {'\t', '\n', '\r', '\f'}) t[static_cast<std::size_t>(c)] = false;
  t[0x7F] = true;
  return t;
}();

// A terminal's control sequence, as logs keep colours: ESC "[", digits and semicolons, a letter.
bool sequencia_de_terminal(Bytes t, std::size_t i) {
  if (i + 2 >= t.size() || t[i + 1] != '[') return false;
  for (std::size_t j = i + 2; j < t.size() && j < i + 18; ++j) {
    const std::uint8_t c = t[j];
    if ((c >= '0' && c <= '9') || c == ';') continue;
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  }
  return false;
}

bool controle(Bytes t, std::size_t i) {
  if (!TABELA_CONTROLE[t[i]]) return false;
  if (t[i] == 0x1B) return !sequencia_de_terminal(t, i);
  if (t[i] == 0x1A) return i + 1 != t.size();  // DOS's end-of-file mark
  return true;
}

// Whether a block may hold a control byte: branch-free, so the compiler checks many bytes at once
// (a large sound text holds none, and is only looked at this way).
bool bloco_com_controle(const std::uint8_t* p, std::size_t n) {
  unsigned r = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned c = p[i];
    r |= static_cast<unsigned>((c < 0x20) & (c != 0) & (c != '\t') & (c != '\n') & (c != '\r') &
                               (c != '\f')) |
         static_cast<unsigned>(c == 0x7F);
  }
  return r != 0;
}

// The first control byte from `desde`, or `t.size()`.
std::size_t primeiro_controle(Bytes t, std::size_t desde) {
  constexpr std::size_t BLOCO = 256;
  for (std::size_t i = desde; i < t.size(); i += BLOCO) {
    const std::size_t n = std::min(BLOCO, t.size() - i);
    if (!bloco_com_controle(t.data() + i, n)) continue;
    for (std::size_t j = i; j < i + n; ++j)
      if (TABELA_CONTROLE[t[j]] && controle(t, j)) return j;
  }
  return t.size();
}

// The class of the byte at `i` and how many bytes it covers (a whole UTF-8 sequence when clean).
std::pair<Classe, std::size_t> classe(Bytes t, std::size_t i) {
  const std::uint8_t c = t[i];
  if (c == 0) return {Classe::Zero, 1};
  if (c < 0x80) return {controle(t, i) ? Classe::Controle : Classe::Limpo, 1};
  const std::size_t n = sequencia_utf8(t, i);
  if (n == 0) return {Classe::ForaUtf8, 1};
  return {Classe::Limpo, n};
}

bool ruim(Classe k) { return k == Classe::Controle || k == Classe::ForaUtf8; }

struct Contagem {
  std::uint64_t controles = 0, ruins = 0;
  void contar(Classe k) {
    ++ruins;
    if (k == Classe::Controle) ++controles;
  }
  bool parece_lixo(std::size_t tamanho) const {
    return controles > 0 && ruins >= MINIMO && ruins * 4 >= tamanho;
  }
};

std::optional<std::size_t> achar(Bytes t, std::size_t desde, std::size_t ate,
                                 std::string_view agulha) {
  const auto p = buscar(t.first(ate), bytes_de_texto(agulha), desde);
  if (!p) return std::nullopt;
  return static_cast<std::size_t>(*p);
}

// Whether the 4 KiB from `desde` hold a byte outside UTF-8 (a sequence cut by the window's end
// aside).
bool fora_de_utf8_adiante(Bytes t, std::size_t desde) {
  const std::size_t ate = std::min(t.size(), desde + 4096);
  for (std::size_t i = desde; i + 4 < ate;) {
    const auto [k, n] = classe(t, i);
    if (k == Classe::ForaUtf8) return true;
    i += n;
  }
  return false;
}

// Past the last control byte before the first 64 bytes in a row without one, when the control
// bytes before it are as many as random bytes hold (one in eight); else 0.
std::size_t inicio_apos_controles(Bytes t) {
  std::uint64_t controles = 0;
  std::size_t fim = 0, limpos = 0, i = 0;
  for (; i < t.size() && limpos < LIMPOS; ++i) {
    if (t[i] == 0) continue;
    if (TABELA_CONTROLE[t[i]] && controle(t, i)) {
      ++controles;
      fim = i + 1;
      limpos = 0;
    } else {
      ++limpos;
    }
  }
  const bool texto = limpos >= LIMPOS || (i >= t.size() && limpos >= VAO);
  if (fim == 0 || !texto || controles < 2 || controles * 16 < fim) return 0;
  return fim;
}

bool letra(std::uint8_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The mark a text of its kind opens with, when it stands soon after `inicio`; else `inicio`: the
// last random bytes may well be printable ones.
std::size_t marca_do_tipo(Bytes t, std::size_t inicio, TipoTexto tipo) {
  const std::size_t ate = std::min(t.size(), inicio + 2 * LIMPOS);
  switch (tipo) {
    case TipoTexto::Xml:
    case TipoTexto::Html: {
      if (const auto p = achar(t, inicio, ate, "<?xml")) return *p;
      for (std::size_t i = inicio; i + 1 < ate; ++i)
        if (t[i] == '<' && (letra(t[i + 1]) || t[i + 1] == '!' || t[i + 1] == '?')) return i;
      return inicio;
    }
    case TipoTexto::Json: {
      // The junk's last printable bytes may hold a bracket too: of the first few, the one the
      // text reads from.
      std::vector<std::size_t> candidatos;
      for (std::size_t i = inicio; i < ate && candidatos.size() < 4; ++i)
        if (t[i] == '{' || t[i] == '[') candidatos.push_back(i);
      if (candidatos.empty()) return inicio;
      if (candidatos.size() > 1) {
        for (const std::size_t c : candidatos)
          if (!erro_json(Pedacos{t.subspan(c)})) return c;
      }
      return candidatos.front();
    }
    case TipoTexto::Rtf: return achar(t, inicio, ate, "{\\rtf").value_or(inicio);
    case TipoTexto::Outro: return inicio;
  }
  return inicio;
}

}  // namespace

std::size_t inicio_apos_lixo(Bytes t, TipoTexto tipo) {
  Contagem c;
  std::size_t fim = 0, limpos = 0, i = 0;
  while (i < t.size() && limpos < LIMPOS) {
    const auto [k, n] = classe(t, i);
    if (ruim(k)) {
      c.contar(k);
      fim = i + 1;
      limpos = 0;
    } else if (k == Classe::Limpo) {
      limpos += n;
    }
    i += n;
  }
  // Text must follow: a run of clean bytes, or the clean end of a short one.
  const bool texto = limpos >= LIMPOS || (i >= t.size() && limpos >= VAO);
  const std::size_t em_utf8 = fim > 0 && texto && c.parece_lixo(fim) ? fim : 0;
  // A text in an 8-bit encoding holds bytes outside UTF-8 of its own (as often as every few
  // words), but no control byte: where such bytes follow, the text starts past the random bytes'
  // last control byte.
  const std::size_t em_8_bits = inicio_apos_controles(t);
  if (em_8_bits > 0 && fora_de_utf8_adiante(t, em_utf8 > 0 ? em_utf8 : em_8_bits + VAO))
    return marca_do_tipo(t, em_8_bits, tipo);
  return em_utf8 > 0 ? marca_do_tipo(t, em_utf8, tipo) : 0;
}

std::size_t fim_antes_do_lixo(Bytes t) {
  // Most texts hold no control byte at all: nothing to walk.
  if (primeiro_controle(t, 0) == t.size()) return t.size();
  Contagem c;
  std::optional<std::size_t> inicio;
  std::size_t limpos = LIMPOS;  // the start of the text stands for text before it
  for (std::size_t i = 0; i < t.size();) {
    const auto [k, n] = classe(t, i);
    if (ruim(k)) {
      if (!inicio && limpos >= LIMPOS) {
        inicio = i;
        c = {};
      }
      if (inicio) c.contar(k);
      limpos = 0;
    } else if (k == Classe::Limpo) {
      limpos += n;
      if (inicio && limpos >= LIMPOS) inicio.reset();  // a burst inside the text, not its end
    }
    i += n;
  }
  if (!inicio || !c.parece_lixo(t.size() - *inicio)) return t.size();
  return *inicio;
}

std::size_t fim_de_grupo_rtf(Bytes t, std::size_t fim) {
  for (std::size_t i = std::min(fim, t.size()); i > 0; --i) {
    const std::uint8_t c = t[i - 1];
    if (c != '{' && c != '}') continue;
    // A brace after a backslash is a character of the text (a backslash after another is not an
    // escape, but that is rare enough to cost no more than a shorter cut).
    if (i >= 2 && t[i - 2] == '\\') continue;
    return c == '}' ? i : i - 1;
  }
  return fim;
}

Estragos achar_estragos(Bytes t) {
  Estragos e;
  if (primeiro_controle(t, 0) == t.size()) return e;
  std::optional<Estragos::Faixa> atual;
  bool com_controle = false;
  const auto fechar = [&] {
    // Bytes outside UTF-8 alone are a Windows-1252 character in a UTF-8 text, not a burst.
    if (atual && com_controle) {
      e.faixas.push_back(*atual);
      e.bytes += atual->fim - atual->inicio;
    }
    atual.reset();
    com_controle = false;
  };
  for (std::size_t i = 0; i < t.size();) {
    const auto [k, n] = classe(t, i);
    if (ruim(k)) {
      if (atual && i - atual->fim > VAO) fechar();
      if (atual) {
        atual->fim = i + 1;
      } else {
        atual = Estragos::Faixa{i, i + 1};
      }
      if (k == Classe::Controle) com_controle = true;
    }
    i += n;
  }
  fechar();
  return e;
}

Estragos indefinidos_1252(Bytes t) {
  Estragos e;
  for (std::size_t i = 0; i < t.size();) {
    const auto [k, n] = classe(t, i);
    const std::uint8_t c = t[i];
    if (k == Classe::ForaUtf8 && (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)) {
      e.faixas.push_back({i, i + 1});
      ++e.bytes;
    }
    i += n;
  }
  return e;
}

Estragos controles_soltos(Bytes t) {
  Estragos e;
  for (std::size_t i = primeiro_controle(t, 0); i < t.size(); i = primeiro_controle(t, i + 1)) {
    e.faixas.push_back({i, i + 1});
    ++e.bytes;
  }
  return e;
}

Estragos zeros_e_caracteres_partidos(Bytes t) {
  Estragos e;
  for (std::size_t i = 0; i < t.size();) {
    if (t[i] != 0) {
      ++i;
      continue;
    }
    std::size_t inicio = i, fim = i;
    while (fim < t.size() && t[fim] == 0) ++fim;
    // Before: the start of a character whose rest the zeros took.
    for (std::size_t k = 1; k <= 3 && k <= inicio; ++k) {
      const std::uint8_t c = t[inicio - k];
      if ((c & 0xC0) == 0x80) continue;
      if (c >= 0xC0 && sequencia_utf8(t, inicio - k) == 0) inicio -= k;
      break;
    }
    // After: the rest of a character whose start the zeros took.
    for (std::size_t k = 0; k < 3 && fim < t.size() && (t[fim] & 0xC0) == 0x80; ++k) ++fim;
    e.faixas.push_back({inicio, fim});
    e.bytes += fim - inicio;
    i = fim;
  }
  return e;
}

Estragos juntar(const Estragos& a, const Estragos& b) {
  std::vector<Estragos::Faixa> todas = a.faixas;
  todas.insert(todas.end(), b.faixas.begin(), b.faixas.end());
  std::sort(todas.begin(), todas.end(),
            [](const Estragos::Faixa& x, const Estragos::Faixa& y) { return x.inicio < y.inicio; });
  Estragos r;
  for (const auto& f : todas) {
    if (!r.faixas.empty() && f.inicio <= r.faixas.back().fim) {
      r.faixas.back().fim = std::max(r.faixas.back().fim, f.fim);
    } else {
      r.faixas.push_back(f);
    }
  }
  for (const auto& f : r.faixas) r.bytes += f.fim - f.inicio;
  return r;
}

std::vector<std::size_t> fechos_antes_do_fim_rtf(Bytes t) {
  std::vector<std::size_t> r;
  std::size_t ultimo = t.size();
  while (ultimo > 0 && (t[ultimo - 1] == ' ' || t[ultimo - 1] == '\r' || t[ultimo - 1] == '\n' ||
                        t[ultimo - 1] == '\t' || t[ultimo - 1] == 0))
    --ultimo;
  std::int64_t nivel = 0;
  bool escape = false;
  for (std::size_t i = 0; i < ultimo; ++i) {
    const std::uint8_t c = t[i];
    if (escape) {
      escape = false;
    } else if (c == '\\') {
      escape = true;
    } else if (c == '{') {
      ++nivel;
    } else if (c == '}') {
      if (nivel <= 1 && i + 1 < ultimo) {
        r.push_back(i);
      } else {
        --nivel;
      }
    }
  }
  return r;
}

std::vector<std::uint8_t> sem_estragos(Bytes t, const Estragos& e) {
  std::vector<std::uint8_t> r;
  r.reserve(t.size() - e.bytes);
  std::size_t de = 0;
  for (const auto& f : e.faixas) {
    r.insert(r.end(), t.begin() + static_cast<std::ptrdiff_t>(de),
             t.begin() + static_cast<std::ptrdiff_t>(f.inicio));
    de = f.fim;
  }
  r.insert(r.end(), t.begin() + static_cast<std::ptrdiff_t>(de), t.end());
  return r;
}

}  // namespace tessel::formatos::texto
