/*
 * Finds the places near the start of a text where it names its own encoding, then reads that name
 * or overwrites it. One helper per kind of markup gathers byte ranges, both through the same
 * search for a name, an equals sign and a value. The public functions look at the first range to
 * answer a question, or go through the whole list to rewrite it. A kind without a helper yields an
 * empty list, which reads as nothing declared. Only the name is edited here, so the text itself
 * must be converted separately.
 */
#include "formatos/texto/declaracao.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::texto {
namespace {

// Declarations stand at the head of a document: the search stops here, so a large text whose
// head declares nothing is not read to its end.
constexpr std::size_t CABECA = 64 * 1024;
constexpr std::string_view UTF8 = "UTF-8";

// A range of the text by offset, not a copy: an edit before it makes `pos` stale.
struct Trecho {
  std::size_t pos = 0, tamanho = 0;
};

std::uint8_t minuscula(std::uint8_t c) {
  return c >= 'A' && c <= 'Z' ? static_cast<std::uint8_t>(c - 'A' + 'a') : c;
}

// Only the text is folded, so `palavra` must already be in lower case or it never matches.
bool igual_sem_caixa(Bytes t, std::size_t pos, std::string_view palavra) {
  if (!cabe(pos, palavra.size(), t.size())) return false;
  for (std::size_t i = 0; i < palavra.size(); ++i)
    if (minuscula(t[pos + i]) != static_cast<std::uint8_t>(palavra[i])) return false;
  return true;
}

// A match must end by `ate`, and `ate` itself is the answer when there is none.
std::size_t achar_sem_caixa(Bytes t, std::size_t desde, std::size_t ate, std::string_view palavra) {
  for (std::size_t i = desde; i + palavra.size() <= ate; ++i)
    if (igual_sem_caixa(t, i, palavra)) return i;
  return ate;
}

bool espaco(std::uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Quotes, ";", "/" and ">" are outside this set, so they end an unquoted value.
bool nome_de_codificacao(std::uint8_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == ':';
}

// The value after `nome` in [desde, ate): blanks, "=", blanks, then a quoted value (or, when
// `sem_aspas` allows it, a bare one).
std::optional<Trecho> valor_apos(Bytes t, std::size_t desde, std::size_t ate, std::string_view nome,
                                 bool sem_aspas) {
  for (std::size_t p = achar_sem_caixa(t, desde, ate, nome); p < ate;
       p = achar_sem_caixa(t, p + 1, ate, nome)) {
    std::size_t i = p + nome.size();
    while (i < ate && espaco(t[i])) ++i;
    // The word may occur without being an attribute, so the search moves on to its next
    // occurrence.
    if (i >= ate || t[i] != '=') continue;
    ++i;
    while (i < ate && espaco(t[i])) ++i;
    if (i >= ate) return std::nullopt;
    if (t[i] == '"' || t[i] == '\'') {
      const std::uint8_t aspas = t[i];
      std::size_t f = i + 1;
      while (f < ate && t[f] != aspas) ++f;
      if (f >= ate) return std::nullopt;
      // The quotes stay outside the range: in `encoding="UTF-16"` with the name at 0, the quote is
      // at 9 and the range is position 10, length 6.
      return Trecho{i + 1, f - i - 1};
    }
    if (!sem_aspas) return std::nullopt;
    // An unquoted value is taken only as far as it is a plain name, so writing another plain
    // name in its place never changes where the tag's quotes and its end fall.
    std::size_t f = i;
    while (f < ate && nome_de_codificacao(t[f])) ++f;
    return Trecho{i, f - i};
  }
  return std::nullopt;
}

// The length is compared as well, so a longer name that merely starts with "utf-8" does not pass.
bool ja_utf8(Bytes t, Trecho v) {
  return (v.tamanho == 5 && igual_sem_caixa(t, v.pos, "utf-8")) ||
         (v.tamanho == 4 && igual_sem_caixa(t, v.pos, "utf8"));
}

std::vector<Trecho> valores_xml(Bytes t) {
  // The declaration counts only at byte 0; anything before it, even a blank, gives an empty list.
  if (!comeca_com(t, 0, bytes_de_texto("<?xml"))) return {};
  const auto fim = buscar(t.first(std::min(t.size(), CABECA)), bytes_de_texto("?>"));
  if (!fim) return {};
  const auto v = valor_apos(t, 5, static_cast<std::size_t>(*fim), "encoding", false);
  if (!v) return {};
  return {*v};
}

std::vector<Trecho> valores_html(Bytes t) {
  std::vector<Trecho> valores;
  const std::size_t cabeca = std::min(t.size(), CABECA);
  for (std::size_t p = achar_sem_caixa(t, 0, cabeca, "<meta"); p < cabeca;
       p = achar_sem_caixa(t, p + 1, cabeca, "<meta")) {
    const std::size_t depois = p + 5;
    // Rejects longer tag names such as "<metadata".
    if (depois < t.size() && !espaco(t[depois]) && t[depois] != '/') continue;
    std::size_t fim = depois;
    while (fim < cabeca && t[fim] != '>' && t[fim] != '<') ++fim;
    // <meta charset="..."> and <meta http-equiv="Content-Type" content="text/html; charset=...">
    const auto v = valor_apos(t, depois, fim, "charset", true);
    // Ranges are kept in ascending order and apart, which the back-to-front replacement in
    // `declarar_utf8` relies on.
    if (v && (valores.empty() || v->pos >= valores.back().pos + valores.back().tamanho))
      valores.push_back(*v);
  }
  return valores;
}

}  // namespace

std::optional<bool> declara_utf8(Bytes texto, TipoTexto tipo) {
  std::vector<Trecho> valores;
  if (tipo == TipoTexto::Xml) valores = valores_xml(texto);
  if (tipo == TipoTexto::Html) valores = valores_html(texto);
  if (valores.empty()) return std::nullopt;
  // The first declaration decides; an empty value gives false, not none.
  return ja_utf8(texto, valores.front());
}

std::optional<std::string> codificacao_declarada(Bytes texto, TipoTexto tipo) {
  if (tipo == TipoTexto::Rtf) {
    const Bytes cabeca = texto.first(std::min(texto.size(), CABECA));
    const auto p = buscar(cabeca, bytes_de_texto("\\ansicpg"));
    if (!p) return std::nullopt;
    std::string numero;
    // The 8 skips "\ansicpg" itself, and at most six digits are taken: "\ansicpg1252" gives
    // "windows-1252".
    for (auto i = static_cast<std::size_t>(*p) + 8;
         i < cabeca.size() && cabeca[i] >= '0' && cabeca[i] <= '9' && numero.size() < 6; ++i)
      numero.push_back(static_cast<char>(cabeca[i]));
    if (numero.empty()) return std::nullopt;
    return "windows-" + numero;
  }
  std::vector<Trecho> valores;
  if (tipo == TipoTexto::Xml) valores = valores_xml(texto);
  if (tipo == TipoTexto::Html) valores = valores_html(texto);
  if (valores.empty() || valores.front().tamanho == 0) return std::nullopt;
  const Trecho v = valores.front();
  return std::string(reinterpret_cast<const char*>(texto.data() + v.pos), v.tamanho);
}

bool declarar_utf8(std::vector<std::uint8_t>& texto, TipoTexto tipo) {
  const Bytes t(texto);
  std::vector<Trecho> valores;
  if (tipo == TipoTexto::Xml) valores = valores_xml(t);
  if (tipo == TipoTexto::Html) valores = valores_html(t);
  bool mudou = false;
  // From the last to the first, so the earlier positions still hold.
  for (auto it = valores.rbegin(); it != valores.rend(); ++it) {
    // The view is built anew each time because the previous replacement may have moved the
    // vector's storage. Empty values are left as they are.
    if (it->tamanho == 0 || ja_utf8(Bytes(texto), *it)) continue;
    const auto inicio = texto.begin() + static_cast<std::ptrdiff_t>(it->pos);
    texto.erase(inicio, inicio + static_cast<std::ptrdiff_t>(it->tamanho));
    // The position is computed again since the erase invalidated `inicio`. Replacing
    // "windows-1252" shortens the text by 7 bytes, shifting only what follows.
    texto.insert(texto.begin() + static_cast<std::ptrdiff_t>(it->pos), UTF8.begin(), UTF8.end());
    mudou = true;
  }
  return mudou;
}

}  // namespace tessel::formatos::texto
