#include "formatos/texto/legado.hpp"

#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "formatos/texto/codificacao.hpp"
#include "formatos/texto/declaracao.hpp"

namespace tessel::formatos::texto {
namespace {

// The detector reads the head of the text: enough for its statistics, and a large text costs no
// more than this to judge.
constexpr std::size_t AMOSTRA = 64 * 1024;
// Bytes past ASCII below which a text is too short for the detector to be trusted.
constexpr std::uint64_t MINIMO_NAO_ASCII = 16;
// The detector's confidence (0 to 100) an encoding needs.
// (Russian in a single-byte code gets 25 to 45 where every other encoding gets 10 or less.)
constexpr std::int32_t CONFIANCA = 20;
// How far ahead of Windows-1252 and UTF-8 it must be.
constexpr std::int32_t FOLGA = 15;

struct FecharDetector {
  void operator()(UCharsetDetector* d) const { ucsdet_close(d); }
};
struct FecharConversor {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using Conversor = std::unique_ptr<UConverter, FecharConversor>;

Conversor abrir(const std::string& nome) {
  UErrorCode e = U_ZERO_ERROR;
  Conversor c(ucnv_open(nome.c_str(), &e));
  if (U_FAILURE(e)) return nullptr;
  return c;
}

std::string minusculas(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c != '-' && c != '_')
      r.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  return r;
}

// Encodings that are not legacy ones here: Unicode, and those the Windows-1252 reading covers;
// also the stateful and EBCDIC ones the detector names, which no text of the family is written in.
bool fora_do_legado(const std::string& nome) {
  const std::string n = minusculas(nome);
  static constexpr std::array<std::string_view, 9> FORA = {
      "utf8", "iso88591", "latin1", "windows1252", "cp1252", "usascii", "ascii", "l1", "ibm819"};
  if (std::find(FORA.begin(), FORA.end(), n) != FORA.end()) return true;
  return n.starts_with("utf") || n.starts_with("ucs") || n.starts_with("iso2022") ||
         n.starts_with("ibm42");
}

bool ocidental_ou_utf8(const std::string& nome) {
  const std::string n = minusculas(nome);
  return n == "utf8" || n == "iso88591" || n == "windows1252";
}

bool controle(std::uint8_t c) {
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != 0x1B) || c == 0x7F;
}

// What the detector's answer stands on: the text without its zero and control bytes, and without
// the short windows of it where control bytes are many: junk before the start and bursts of random
// bytes hold them, a text in any 8-bit encoding does not. Of a text that holds
// another one after it, the other one must not decide: the first half of those windows, or all of
// them while they are few.
struct Amostra {
  std::string bytes;
  std::size_t emendas = 0;  // places where windows apart were joined: a character may break there
};

Amostra amostra_limpa(Bytes t) {
  constexpr std::size_t JANELA = 64, POUCO = 4096;
  constexpr std::ptrdiff_t ESPARSOS = 3;  // random bytes hold one control byte in nine
  // Windows dense in control bytes, and those beside them (the edges of the junk, and what in it
  // held fewer by chance).
  const std::size_t n = (t.size() + JANELA - 1) / JANELA;
  std::vector<bool> densa(n);
  for (std::size_t k = 0; k < n; ++k) {
    const Bytes j = t.subspan(k * JANELA, std::min(JANELA, t.size() - k * JANELA));
    densa[k] = std::count_if(j.begin(), j.end(),
                             [](std::uint8_t c) { return c != 0 && controle(c); }) >= ESPARSOS;
  }
  std::vector<std::size_t> limpas;
  for (std::size_t k = 0; k < n; ++k)
    if (!densa[k] && !(k > 0 && densa[k - 1]) && !(k + 1 < n && densa[k + 1]))
      limpas.push_back(k * JANELA);
  const std::size_t bytes_limpos = limpas.size() * JANELA;
  const std::size_t quantas =
      bytes_limpos <= 2 * POUCO ? limpas.size() : std::max(POUCO, bytes_limpos / 2) / JANELA;
  Amostra a;
  for (std::size_t k = 0; k < limpas.size() && k < quantas && a.bytes.size() < AMOSTRA; ++k) {
    const Bytes j = t.subspan(limpas[k], std::min(JANELA, t.size() - limpas[k]));
    if (k > 0 && limpas[k - 1] + JANELA != limpas[k]) ++a.emendas;
    for (const std::uint8_t c : j)
      if (c != 0 && !controle(c)) a.bytes.push_back(static_cast<char>(c));
  }
  return a;
}

// Records where the bytes the encoding cannot read stand, and reads past them.
struct Erros {
  const char* inicio = nullptr;
  Estragos* estragos = nullptr;
};

void ao_erro(const void* contexto, UConverterToUnicodeArgs* args, const char*, int32_t tamanho,
             UConverterCallbackReason razao, UErrorCode* erro) {
  if (razao > UCNV_IRREGULAR) return;  // reset, close, clone
  const auto* c = static_cast<const Erros*>(contexto);
  const auto fim = static_cast<std::size_t>(args->source - c->inicio);
  const std::size_t inicio = fim - std::min(fim, static_cast<std::size_t>(tamanho));
  auto& faixas = c->estragos->faixas;
  if (!faixas.empty() && faixas.back().fim >= inicio) {
    faixas.back().fim = std::max(faixas.back().fim, fim);
  } else {
    faixas.push_back({inicio, fim});
  }
  *erro = U_ZERO_ERROR;  // nothing is written for them
}

std::uint64_t tamanho_utf8(char32_t c) {
  return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

}  // namespace

LeituraLegado ler_legado(Bytes t, const std::string& nome, bool construir) {
  LeituraLegado r;
  const Conversor c = abrir(nome);
  if (!c || t.empty()) return r;
  Erros erros{reinterpret_cast<const char*>(t.data()), &r.invalidos};
  UErrorCode e = U_ZERO_ERROR;
  ucnv_setToUCallBack(c.get(), ao_erro, &erros, nullptr, nullptr, &e);
  if (construir) r.utf8.reserve(t.size());
  const char* origem = erros.inicio;
  const char* const fim = origem + t.size();
  std::array<UChar, 8192> buffer{};
  std::array<std::int32_t, 8192> posicoes{};
  // Bytes a converter reads as C1 control characters (Windows-1251's undefined 0x98, EUC-KR's
  // 0x83) or as private-use characters (Big5's and GBK's user-defined areas) are none of a text's:
  // bytes the encoding does not read. (The ISO 8859 codes do define the C1 controls.)
  const bool c1_definidos = minusculas(nome).starts_with("iso8859");
  Estragos c1;
  UChar alto = 0;  // a high surrogate waiting for its pair across two pieces
  while (true) {
    UChar* destino = buffer.data();
    const auto base = static_cast<std::size_t>(origem - erros.inicio);
    e = U_ZERO_ERROR;
    ucnv_toUnicode(c.get(), &destino, buffer.data() + buffer.size(), &origem, fim, posicoes.data(),
                   true, &e);
    for (UChar* u = buffer.data(); u < destino; ++u) {
      char32_t cp = *u;
      if ((!c1_definidos && cp >= 0x80 && cp <= 0x9F) || (cp >= 0xE000 && cp <= 0xF8FF)) {
        const auto k = static_cast<std::size_t>(u - buffer.data());
        const std::int32_t p = posicoes[k];
        if (p >= 0) {
          // All of its bytes: up to where the next character starts (a double-byte one's two).
          const std::size_t i = base + static_cast<std::size_t>(p);
          std::size_t n = u + 1 < destino && posicoes[k + 1] > p
                              ? static_cast<std::size_t>(posicoes[k + 1] - p)
                              : static_cast<std::size_t>(origem - erros.inicio) - i;
          n = std::clamp<std::size_t>(n, 1, 4);
          c1.faixas.push_back({i, std::min(i + n, t.size())});
          continue;
        }
      }
      if (alto != 0) {
        cp = (cp >= 0xDC00 && cp <= 0xDFFF) ? 0x10000 + ((alto - 0xD800u) << 10) + (cp - 0xDC00u)
                                            : 0xFFFD;
        alto = 0;
      } else if (cp >= 0xD800 && cp <= 0xDBFF) {
        alto = *u;
        continue;
      }
      r.tamanho_utf8 += tamanho_utf8(cp);
      ++r.caracteres;
      if (r.so_brancos && !espaco_unicode(cp)) r.so_brancos = false;
      if (construir) anexar_utf8(r.utf8, cp);
    }
    if (e != U_BUFFER_OVERFLOW_ERROR) break;
  }
  if (!c1.faixas.empty()) {
    r.invalidos = juntar(r.invalidos, c1);
  } else {
    for (const auto& f : r.invalidos.faixas) r.invalidos.bytes += f.fim - f.inicio;
  }
  return r;
}

LixoLegado achar_lixo_legado(Bytes t, const std::string& nome) {
  constexpr std::size_t LIMPOS = 64, VAO = 16;
  constexpr std::uint64_t MINIMO = 8;
  enum Classe : std::uint8_t { LIMPO, RUIM, CONTROLE, ZERO };
  std::vector<std::uint8_t> classe(t.size(), LIMPO);
  for (const auto& f : ler_legado(t, nome, false).invalidos.faixas)
    std::fill(classe.begin() + static_cast<std::ptrdiff_t>(f.inicio),
              classe.begin() + static_cast<std::ptrdiff_t>(f.fim), RUIM);
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == 0) {
      classe[i] = ZERO;  // the zeroed-stretch step's
    } else if (controle(t[i]) && !(t[i] == 0x1A && i + 1 == t.size())) {
      classe[i] = CONTROLE;
    }
  }
  const auto ruim = [&](std::size_t i) { return classe[i] == RUIM || classe[i] == CONTROLE; };
  struct Conta {
    std::uint64_t ruins = 0, controles = 0;
    void contar(std::uint8_t k) {
      ++ruins;
      controles += k == CONTROLE;
    }
    // In a single-byte code nearly every random byte reads as a character: its control bytes
    // (one in nine of them) are what tells it.
    bool lixo(std::size_t tamanho) const {
      return (controles > 0 && ruins >= MINIMO && ruins * 4 >= tamanho) ||
             (controles >= 2 && controles * 16 >= tamanho);
    }
  };
  LixoLegado r;
  r.fim = t.size();
  {  // before the start
    Conta c;
    std::size_t ultimo = 0, limpos = 0, i = 0;
    for (; i < t.size() && limpos < LIMPOS; ++i) {
      if (ruim(i)) {
        c.contar(classe[i]);
        ultimo = i + 1;
        limpos = 0;
      } else if (classe[i] == LIMPO) {
        ++limpos;
      }
    }
    const bool texto = limpos >= LIMPOS || (i >= t.size() && limpos >= VAO);
    if (ultimo > 0 && texto && c.lixo(ultimo)) {
      // The junk's last bytes may well read as characters: its end is taken at the first ASCII
      // byte close after it.
      r.inicio = ultimo;
      for (std::size_t k = ultimo; k < t.size() && k < ultimo + 8; ++k)
        if (t[k] < 0x80) {
          r.inicio = k;
          break;
        }
    }
  }
  {  // after a cut: the first bad byte after the last run of clean bytes, when all after it is
     // random
    Conta c;
    std::optional<std::size_t> inicio;
    std::size_t limpos = LIMPOS;
    for (std::size_t i = r.inicio; i < t.size(); ++i) {
      if (ruim(i)) {
        if (!inicio && limpos >= LIMPOS) {
          inicio = i;
          c = {};
        }
        if (inicio) c.contar(classe[i]);
        limpos = 0;
      } else if (classe[i] == LIMPO) {
        if (++limpos >= LIMPOS) inicio.reset();
      }
    }
    if (inicio && c.lixo(t.size() - *inicio)) r.fim = *inicio;
  }
  // Inside: bad bytes chained by gaps of VAO or less; a chain with a control byte among enough
  // bad ones is a burst and goes whole, any other bad byte goes on its own.
  std::optional<Estragos::Faixa> atual;
  Conta c;
  const auto fechar = [&] {
    if (!atual) return;
    if (c.lixo(atual->fim - atual->inicio) || c.ruins == 1) {
      r.estragos.faixas.push_back(*atual);
    } else {
      for (std::size_t i = atual->inicio; i < atual->fim; ++i)
        if (ruim(i)) {
          auto& f = r.estragos.faixas;
          if (!f.empty() && f.back().fim == i) {
            f.back().fim = i + 1;
          } else {
            f.push_back({i, i + 1});
          }
        }
    }
    atual.reset();
    c = {};
  };
  for (std::size_t i = r.inicio; i < r.fim; ++i) {
    if (!ruim(i)) continue;
    if (atual && i - atual->fim > VAO) fechar();
    if (!atual) atual = Estragos::Faixa{i, i};
    atual->fim = i + 1;
    c.contar(classe[i]);
  }
  fechar();
  for (const auto& f : r.estragos.faixas) r.estragos.bytes += f.fim - f.inicio;
  return r;
}

namespace {
std::optional<Legado> detectar(const Amostra& limpa);
}  // namespace

std::optional<Legado> achar_legado(Bytes t, TipoTexto tipo) {
  if (const auto declarada = codificacao_declarada(t, tipo)) {
    // What the text says of itself holds, when ICU knows the name: a legacy one is read in it,
    // and UTF-8 or Windows-1252 leave it to the readings of those.
    if (const Conversor c = abrir(*declarada)) {
      UErrorCode e = U_ZERO_ERROR;
      const std::string canonico = ucnv_getName(c.get(), &e);
      if (fora_do_legado(*declarada) || fora_do_legado(canonico)) return std::nullopt;
      return Legado{canonico, true};
    }
  }
  // The clean sample, and when it names none (a block of another text among a short one), its
  // first half.
  Amostra limpa = amostra_limpa(t);
  if (auto l = detectar(limpa)) return l;
  constexpr std::size_t METADE_MINIMA = 1024;
  if (limpa.bytes.size() < 2 * METADE_MINIMA) return std::nullopt;
  limpa.bytes.resize(limpa.bytes.size() / 2);
  return detectar(limpa);
}

namespace {

std::optional<Legado> detectar(const Amostra& limpa) {
  const std::string& amostra = limpa.bytes;
  const Bytes b(reinterpret_cast<const std::uint8_t*>(amostra.data()), amostra.size());
  // A UTF-8 text with a few Windows-1252 bytes holds many more sequences of UTF-8 than stray
  // bytes (a legacy text makes them by chance, in the multibyte encodings of East Asia nearly as
  // many as the bytes that make none).
  const LeituraLatin1 m = medir_latin1(b);
  if (m.convertidos < MINIMO_NAO_ASCII || m.nao_ascii_validos >= 4 * m.convertidos)
    return std::nullopt;

  UErrorCode e = U_ZERO_ERROR;
  const std::unique_ptr<UCharsetDetector, FecharDetector> d(ucsdet_open(&e));
  if (U_FAILURE(e)) return std::nullopt;
  ucsdet_setText(d.get(), amostra.data(), static_cast<std::int32_t>(amostra.size()), &e);
  std::int32_t n = 0;
  const UCharsetMatch** achados = ucsdet_detectAll(d.get(), &n, &e);
  if (U_FAILURE(e) || achados == nullptr || n == 0) return std::nullopt;
  const char* nome = ucsdet_getName(achados[0], &e);
  const std::int32_t confianca = ucsdet_getConfidence(achados[0], &e);
  if (U_FAILURE(e) || nome == nullptr || confianca < CONFIANCA || fora_do_legado(nome))
    return std::nullopt;
  // Windows-1252 close behind: a Western text the detector may have taken for another Latin code.
  for (std::int32_t i = 1; i < n; ++i) {
    UErrorCode e2 = U_ZERO_ERROR;
    const char* outro = ucsdet_getName(achados[i], &e2);
    if (U_SUCCESS(e2) && outro != nullptr && ocidental_ou_utf8(outro) &&
        ucsdet_getConfidence(achados[i], &e2) + FOLGA > confianca)
      return std::nullopt;
  }
  // Its bytes must read in it: few it cannot read (the sample may end inside a character, and
  // windows apart are joined).
  const LeituraLegado l = ler_legado(b, nome, false);
  // A minority of them may be foreign: a block of another text, what bit-rot or a flipped byte
  // made.
  if (l.invalidos.bytes > m.convertidos / 8 + 4 * limpa.emendas) return std::nullopt;
  return Legado{nome, false};
}

}  // namespace

int pagina_windows(const std::string& nome) {
  const std::string n = minusculas(nome);
  if (n.starts_with("windows") && n.size() > 7) {
    int p = 0;
    for (char c : n.substr(7)) {
      if (c < '0' || c > '9') return 0;
      p = p * 10 + (c - '0');
    }
    return p;
  }
  struct Par {
    std::string_view nome;
    int pagina;
  };
  // Only where the bytes of the two agree (nearly) character for character.
  static constexpr std::array<Par, 11> PAGINAS = {{{"iso88591", 1252},
                                                   {"iso88592", 1250},
                                                   {"iso88597", 1253},
                                                   {"iso88598", 1255},
                                                   {"iso88598i", 1255},
                                                   {"iso88599", 1254},
                                                   {"shiftjis", 932},
                                                   {"gb18030", 936},
                                                   {"gbk", 936},
                                                   {"big5", 950},
                                                   {"euckr", 949}}};
  for (const Par& p : PAGINAS)
    if (n == p.nome) return p.pagina;
  return 0;
}

}  // namespace tessel::formatos::texto
