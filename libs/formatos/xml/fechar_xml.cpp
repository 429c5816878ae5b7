#include "formatos/xml/fechar_xml.hpp"

#include <algorithm>
#include <string_view>

#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos {
namespace {

using Texto = std::span<const std::uint8_t>;
constexpr std::size_t NADA = static_cast<std::size_t>(-1);

bool comeca(Texto t, std::size_t pos, std::string_view prefixo) {
  return comeca_com(t, pos, bytes_de_texto(prefixo));
}

// Position of `agulha` in `t` at or after `pos`, or NADA.
std::size_t achar(Texto t, std::size_t pos, std::string_view agulha) {
  return static_cast<std::size_t>(buscar(t, bytes_de_texto(agulha), pos).value_or(NADA));
}

bool delimitador(std::uint8_t c) {
  return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ' || c == '/' || c == '>';
}

// End (the ">") of a start tag whose "<" is at `lt`: the first ">" outside quotes.
std::size_t fim_da_marca(Texto t, std::size_t lt) {
  std::uint8_t aspas = 0;
  for (std::size_t i = lt + 1; i < t.size(); ++i) {
    const std::uint8_t c = t[i];
    if (aspas != 0) {
      if (c == aspas) aspas = 0;
    } else if (c == '"' || c == '\'') {
      aspas = c;
    } else if (c == '>') {
      return i;
    }
  }
  return NADA;
}

// End (the ">") of a declaration such as a document type, whose internal subset in brackets may
// itself hold ">" and quoted text.
std::size_t fim_da_declaracao(Texto t, std::size_t lt) {
  std::uint8_t aspas = 0;
  int colchetes = 0;
  for (std::size_t i = lt + 2; i < t.size(); ++i) {
    const std::uint8_t c = t[i];
    if (aspas != 0) {
      if (c == aspas) aspas = 0;
    } else if (c == '"' || c == '\'') {
      aspas = c;
    } else if (c == '[') {
      ++colchetes;
    } else if (c == ']') {
      if (colchetes > 0) --colchetes;
    } else if (c == '>' && colchetes == 0) {
      return i;
    }
  }
  return NADA;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> fechar_xml(std::span<const std::uint8_t> texto) {
  const auto ultimo = std::find(texto.rbegin(), texto.rend(), std::uint8_t{'>'});
  if (ultimo == texto.rend()) return std::nullopt;
  std::size_t guardado =
      static_cast<std::size_t>(texto.rend() - ultimo);  // up to and with that ">"
  Texto t = texto.first(guardado);

  std::vector<Texto> pilha;
  bool houve_elemento = false;
  std::size_t d = 0;
  while (d < t.size()) {
    if (t[d] != '<') {
      ++d;
      continue;
    }
    const std::size_t lt = d;
    // Every construct that runs past the kept text is dropped whole, from its "<" on: closing
    // tags appended inside a comment, CDATA section or instruction would not close anything.
    std::size_t fim = NADA;
    if (comeca(t, lt, "<?")) {
      fim = achar(t, lt + 2, "?>");
      if (fim != NADA) fim += 1;
    } else if (comeca(t, lt, "<!--")) {
      fim = achar(t, lt + 4, "-->");
      if (fim != NADA) fim += 2;
    } else if (comeca(t, lt, "<![CDATA[")) {
      fim = achar(t, lt + 9, "]]>");
      if (fim != NADA) fim += 2;
    } else if (comeca(t, lt, "<!")) {
      fim = fim_da_declaracao(t, lt);
    } else if (comeca(t, lt, "</")) {
      fim = achar(t, lt + 2, ">");
      if (fim != NADA && !pilha.empty()) pilha.pop_back();
    } else {
      fim = fim_da_marca(t, lt);
      if (fim != NADA) {
        houve_elemento = true;
        const bool vazia = t[fim - 1] == '/' && fim - 1 > lt;
        if (!vazia && !delimitador(t[lt + 1])) {
          std::size_t n = lt + 1;
          while (n < fim && !delimitador(t[n])) ++n;
          pilha.push_back(t.subspan(lt + 1, n - lt - 1));
        }
      }
    }
    if (fim == NADA) {
      guardado = lt;
      break;
    }
    d = fim + 1;
  }

  if (guardado == 0 || !houve_elemento) return std::nullopt;
  std::vector<std::uint8_t> saida(texto.begin(),
                                  texto.begin() + static_cast<std::ptrdiff_t>(guardado));
  for (auto it = pilha.rbegin(); it != pilha.rend(); ++it) {
    saida.push_back('<');
    saida.push_back('/');
    saida.insert(saida.end(), it->begin(), it->end());
    saida.push_back('>');
  }
  return saida;
}

}  // namespace tessel::formatos
