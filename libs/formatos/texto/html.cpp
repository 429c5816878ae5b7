#include "formatos/texto/html.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tessel::formatos::texto {
namespace {

constexpr std::size_t NADA = static_cast<std::size_t>(-1);

constexpr std::array<std::string_view, 18> VAZIOS = {
    "area", "base",  "br",     "col",   "embed", "hr",       "img",     "input", "link",
    "meta", "param", "source", "track", "wbr",   "basefont", "bgsound", "frame", "keygen"};
constexpr std::array<std::string_view, 19> FIM_OPCIONAL = {
    "html",   "head",     "body",    "p",     "li",    "dt",    "dd", "rt", "rp", "optgroup",
    "option", "colgroup", "caption", "thead", "tbody", "tfoot", "tr", "td", "th"};
// Elements whose content is read as text up to their own end tag.
constexpr std::array<std::string_view, 8> TEXTO_CRU = {"script", "style",  "textarea", "title",
                                                       "xmp",    "iframe", "noembed",  "noframes"};

template <std::size_t N>
bool esta_em(const std::array<std::string_view, N>& lista, std::string_view nome) {
  return std::find(lista.begin(), lista.end(), nome) != lista.end();
}

bool letra(std::uint8_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool espaco(std::uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool fim_de_nome(std::uint8_t c) { return espaco(c) || c == '/' || c == '>'; }

std::string minusculo(Bytes nome) {
  std::string s(nome.begin(), nome.end());
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::size_t achar(Bytes t, std::size_t pos, std::string_view agulha) {
  const auto r = buscar(t, bytes_de_texto(agulha), pos);
  return r ? static_cast<std::size_t>(*r) : NADA;
}

// End of the name of a tag whose name starts at `pos`: its first blank, "/" or ">".
std::size_t fim_do_nome(Bytes t, std::size_t pos) {
  while (pos < t.size() && !fim_de_nome(t[pos])) ++pos;
  return pos;
}

// The ">" that ends a tag whose name ends at `pos`; quotes count only around an attribute's
// value.
std::size_t fim_da_marca(Bytes t, std::size_t pos) {
  bool apos_igual = false;
  for (std::size_t i = pos; i < t.size(); ++i) {
    const std::uint8_t c = t[i];
    if (c == '>') return i;
    if (apos_igual && (c == '"' || c == '\'')) {
      const auto* fecha =
          static_cast<const std::uint8_t*>(std::memchr(t.data() + i + 1, c, t.size() - i - 1));
      if (fecha == nullptr) return NADA;
      i = static_cast<std::size_t>(fecha - t.data());
      apos_igual = false;
    } else if (c == '=') {
      apos_igual = true;
    } else if (!espaco(c)) {
      apos_igual = false;
    }
  }
  return NADA;
}

// Where the end tag "</nome" (any case) of a text-only element starts, at or after `pos`.
std::size_t fim_do_texto_cru(Bytes t, std::size_t pos, std::string_view nome) {
  while (true) {
    const std::size_t lt = achar(t, pos, "</");
    if (lt == NADA) return NADA;
    const std::size_t n = lt + 2 + nome.size();
    if (n <= t.size() && (n == t.size() || fim_de_nome(t[n])) &&
        minusculo(t.subspan(lt + 2, nome.size())) == nome) {
      return lt;
    }
    pos = lt + 2;
  }
}

// The open elements, innermost last, as written, with a count per lower-case name (by its hash)
// so that an end tag without a matching open element is passed over at once: every search that
// runs then pops what it passes, and a page is read in one pass whatever its end tags. The names
// are kept in one block of bytes, each followed by its length (one byte, or eight and a 0xFF
// mark), so deeply nested elements take less memory than the page that opens them.
class Abertos {
 public:
  bool vazio() const { return bytes_.empty(); }
  std::size_t obrigatorios() const { return obrigatorios_; }

  void empilhar(Bytes nome, std::string chave) {
    bytes_.insert(bytes_.end(), nome.begin(), nome.end());
    if (nome.size() < 0xFF) {
      bytes_.push_back(static_cast<std::uint8_t>(nome.size()));
    } else {
      std::uint64_t n = nome.size();
      for (int i = 0; i < 8; ++i, n >>= 8) bytes_.push_back(static_cast<std::uint8_t>(n));
      bytes_.push_back(0xFF);
    }
    if (!esta_em(FIM_OPCIONAL, chave)) ++obrigatorios_;
    ++contagem_[std::hash<std::string>{}(chave)];
  }

  Bytes topo() const {
    const auto [inicio, fim] = ultimo();
    return Bytes(bytes_).subspan(inicio, fim - inicio);
  }

  void desempilhar() {
    std::string chave = minusculo(topo());
    if (!esta_em(FIM_OPCIONAL, chave)) --obrigatorios_;
    const auto h = std::hash<std::string>{}(chave);
    if (--contagem_[h] == 0) contagem_.erase(h);
    bytes_.resize(ultimo().first);
  }

  // Pops up to and with the innermost open element of that name, if there is one.
  void fechar(const std::string& chave) {
    if (!contagem_.contains(std::hash<std::string>{}(chave))) return;
    // Find it first: a hash shared by another name must pop nothing.
    std::size_t registro = bytes_.size();
    std::size_t abaixo = 0;
    while (registro > 0) {
      const auto [inicio, fim] = nome_antes(registro);
      if (minusculo(Bytes(bytes_).subspan(inicio, fim - inicio)) == chave) {
        abaixo = inicio;
        break;
      }
      registro = inicio;
    }
    if (registro == 0) return;
    while (bytes_.size() > abaixo) desempilhar();
  }

 private:
  // Start and end of the last name in `bytes_`.
  std::pair<std::size_t, std::size_t> ultimo() const { return nome_antes(bytes_.size()); }

  // Start and end of the name whose record ends at `registro`.
  std::pair<std::size_t, std::size_t> nome_antes(std::size_t registro) const {
    std::size_t fim = registro - 1;
    std::uint64_t n = bytes_[fim];
    if (n == 0xFF) {
      fim -= 8;
      n = 0;
      for (int i = 7; i >= 0; --i) n = (n << 8) | bytes_[fim + static_cast<std::size_t>(i)];
    }
    return {fim - static_cast<std::size_t>(n), fim};
  }

  std::vector<std::uint8_t> bytes_;
  std::unordered_map<std::size_t, std::size_t> contagem_;
  std::size_t obrigatorios_ = 0;
};

// Where the text of a text-only element that runs to the end of the page stops: before an end tag
// of its own that the cut left unfinished ("<", "</", "</scr").
std::size_t fim_do_texto_aberto(Bytes t, std::size_t desde, std::string_view nome) {
  const std::string fim = "</" + std::string(nome);
  const std::size_t resto = t.size() - desde;
  for (std::size_t n = std::min(resto, fim.size() - 1); n > 0; --n) {
    if (minusculo(t.last(n)) == std::string_view(fim).substr(0, n)) return t.size() - n;
  }
  return t.size();
}

}  // namespace

FechoHtml fechar_html(Bytes t) {
  FechoHtml r;
  Abertos abertos;
  std::size_t inacabado = NADA;
  std::size_t texto_aberto = NADA;  // where a text-only element left open stops
  std::size_t d = 0;
  while (d < t.size()) {
    const auto* lt_p =
        static_cast<const std::uint8_t*>(std::memchr(t.data() + d, '<', t.size() - d));
    if (lt_p == nullptr) break;
    const std::size_t lt = static_cast<std::size_t>(lt_p - t.data());
    const std::uint8_t prox = lt + 1 < t.size() ? t[lt + 1] : 0;
    std::size_t fim = NADA;
    if (lt + 1 == t.size()) {
      break;  // a lone "<" at the very end is text
    } else if (comeca_com(t, lt, bytes_de_texto("<!--"))) {
      fim = achar(t, lt + 4, "-->");
      if (fim != NADA) fim += 2;
    } else if (prox == '!' || prox == '?') {
      fim = achar(t, lt + 2, ">");
    } else if (prox == '/') {
      const std::uint8_t depois = lt + 2 < t.size() ? t[lt + 2] : 0;
      const std::size_t n = letra(depois) ? fim_do_nome(t, lt + 2) : lt + 2;
      fim = letra(depois) ? fim_da_marca(t, n) : achar(t, lt + 2, ">");
      if (fim != NADA && letra(depois)) abertos.fechar(minusculo(t.subspan(lt + 2, n - lt - 2)));
    } else if (letra(prox)) {
      const std::size_t n = fim_do_nome(t, lt + 1);
      fim = fim_da_marca(t, n);
      if (fim != NADA) {
        const Bytes nome = t.subspan(lt + 1, n - lt - 1);
        std::string chave = minusculo(nome);
        const bool fecha_sozinha = t[fim - 1] == '/';
        if (esta_em(TEXTO_CRU, chave) && !fecha_sozinha) {
          // Its content runs to its own end tag, which the loop then reads as any end tag.
          const std::size_t fim_cru = fim_do_texto_cru(t, fim + 1, chave);
          if (fim_cru == NADA) {
            // Its text runs to the end, as a browser reads it: the page keeps all of it, and the
            // element is closed after it.
            texto_aberto = fim_do_texto_aberto(t, fim + 1, chave);
            abertos.empilhar(nome, std::move(chave));
            break;
          }
          abertos.empilhar(nome, std::move(chave));
          d = fim_cru;
          continue;
        }
        if (!esta_em(VAZIOS, chave) && !fecha_sozinha) {
          // A second <li>, <p>, <td>... straight inside its like ends the first one.
          if (esta_em(FIM_OPCIONAL, chave) && !abertos.vazio() &&
              minusculo(abertos.topo()) == chave)
            abertos.desempilhar();
          abertos.empilhar(nome, std::move(chave));
        }
      }
    } else {
      d = lt + 1;  // "<" followed by anything else is text
      continue;
    }
    if (fim == NADA) {
      inacabado = lt;
      break;
    }
    d = fim + 1;
  }

  if (inacabado == NADA && abertos.obrigatorios() == 0) return r;
  r.cortado = true;
  if (inacabado != NADA) {
    r.corte = inacabado;
  } else if (texto_aberto != NADA) {
    r.corte = texto_aberto;
  } else {
    const auto ultimo = std::find(t.rbegin(), t.rend(), std::uint8_t{'>'});
    r.corte = static_cast<std::size_t>(t.rend() - ultimo);
  }
  while (!abertos.vazio()) {
    const Bytes nome = abertos.topo();
    r.fecho.push_back('<');
    r.fecho.push_back('/');
    r.fecho.insert(r.fecho.end(), nome.begin(), nome.end());
    r.fecho.push_back('>');
    abertos.desempilhar();
  }
  return r;
}

}  // namespace tessel::formatos::texto
