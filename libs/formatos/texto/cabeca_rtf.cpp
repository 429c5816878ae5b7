#include "formatos/texto/cabeca_rtf.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>

#include "formatos/texto/declaracao.hpp"
#include "formatos/texto/legado.hpp"

namespace tessel::formatos::texto {
namespace {

constexpr std::size_t CABECA = 64 * 1024;  // where the tables of a head and their rest stand
constexpr std::size_t MAXIMO_FONTES = 64;

bool letra(std::uint8_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool digito(std::uint8_t c) { return c >= '0' && c <= '9'; }

// Position of the control word `palavra` (written with its backslash) from `desde`, whole: not
// followed by another letter.
std::optional<std::size_t> palavra(Bytes t, std::string_view p, std::size_t desde = 0) {
  for (auto i = buscar(t, bytes_de_texto(p), desde); i; i = buscar(t, bytes_de_texto(p), *i + 1)) {
    const auto fim = static_cast<std::size_t>(*i) + p.size();
    if (fim >= t.size() || !letra(t[fim])) return static_cast<std::size_t>(*i);
  }
  return std::nullopt;
}

int hexa(std::uint8_t c) {
  if (digito(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code page the body's 8-bit characters (its \'hh escapes, and raw bytes) read best in.
int pagina_do_corpo(Bytes corpo) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < corpo.size() && bytes.size() < CABECA; ++i) {
    if (corpo[i] >= 0x80) {
      bytes.push_back(corpo[i]);
    } else if (corpo[i] == '\\' && i + 3 < corpo.size() && corpo[i + 1] == '\'') {
      const int a = hexa(corpo[i + 2]), b = hexa(corpo[i + 3]);
      if (a >= 0 && b >= 0) bytes.push_back(static_cast<std::uint8_t>(a * 16 + b));
      i += 3;
    } else if (corpo[i] == ' ' && !bytes.empty() && bytes.back() != ' ') {
      bytes.push_back(' ');  // word breaks, for the detector's statistics
    }
  }
  const auto legado = achar_legado(Bytes(bytes), TipoTexto::Outro);
  const int p = legado ? pagina_windows(legado->nome) : 0;
  return p > 0 ? p : 1252;
}

int conjunto_de_caracteres(int pagina) {
  struct Par {
    int pagina, conjunto;
  };
  static constexpr std::array<Par, 13> CONJUNTOS = {{{1250, 238},
                                                     {1251, 204},
                                                     {1252, 0},
                                                     {1253, 161},
                                                     {1254, 162},
                                                     {1255, 177},
                                                     {1256, 178},
                                                     {1257, 186},
                                                     {1258, 163},
                                                     {874, 222},
                                                     {932, 128},
                                                     {936, 134},
                                                     {949, 129}}};
  if (pagina == 950) return 136;
  for (const Par& p : CONJUNTOS)
    if (p.pagina == pagina) return p.conjunto;
  return 0;
}

// The fonts the body selects with \fN.
std::set<unsigned> fontes(Bytes corpo) {
  std::set<unsigned> r;
  for (std::size_t i = 0; i + 2 < corpo.size() && r.size() < MAXIMO_FONTES; ++i) {
    if (corpo[i] != '\\' || corpo[i + 1] != 'f' || !digito(corpo[i + 2])) continue;
    if (i > 0 && corpo[i - 1] == '\\') continue;  // an escaped backslash
    unsigned n = 0;
    std::size_t j = i + 2;
    for (; j < corpo.size() && digito(corpo[j]) && n < 100000; ++j) n = n * 10 + (corpo[j] - '0');
    r.insert(n);
    i = j - 1;
  }
  return r;
}

}  // namespace

bool comeca_como_rtf(Bytes t) { return comeca_com(t, 0, bytes_de_texto("{\\rtf")); }

std::optional<CabecaRtf> refazer_cabeca_rtf(Bytes t) {
  if (comeca_como_rtf(t)) return std::nullopt;
  const Bytes cabeca = t.first(std::min(t.size(), CABECA));

  CabecaRtf r;
  // The body starts with its first section or paragraph; what stands before it is the rest of
  // the head's tables (style sheet, fonts, colours), unless a paragraph ended in it: then it
  // holds text and stays.
  std::optional<std::size_t> corpo;
  for (std::string_view p : {"\\sectd", "\\pard"}) {
    const auto i = palavra(cabeca, p);
    if (i && (!corpo || *i < *corpo)) corpo = i;
  }
  if (corpo && !palavra(cabeca.first(*corpo), "\\par")) {
    r.inicio_do_corpo = *corpo > 0 && t[*corpo - 1] == '{' ? *corpo - 1 : *corpo;
  }
  const Bytes resto = t.subspan(r.inicio_do_corpo);

  const auto declarada = codificacao_declarada(cabeca, TipoTexto::Rtf);
  r.pagina = declarada ? pagina_windows(*declarada) : pagina_do_corpo(resto);
  if (r.pagina <= 0) r.pagina = 1252;

  std::string c = "{\\rtf1\\ansi\\ansicpg" + std::to_string(r.pagina);
  const std::set<unsigned> usadas = fontes(resto);
  if (!usadas.empty()) {
    c += "\\deff" + std::to_string(*usadas.begin()) + "{\\fonttbl";
    const std::string conjunto = std::to_string(conjunto_de_caracteres(r.pagina));
    for (unsigned f : usadas)
      c += "{\\f" + std::to_string(f) + "\\fnil\\fcharset" + conjunto + " Times New Roman;}";
    c += "}";
  }
  c += "\n";
  r.cabeca.assign(c.begin(), c.end());
  return r;
}

}  // namespace tessel::formatos::texto
