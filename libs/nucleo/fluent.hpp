// A small Fluent (FTL) reader and formatter for exactly the subset our catalog uses:
// `#`/`##`/`###` comment lines, one-line messages `id = text { $arg } text` (an argument may be
// written `{ NUMBER($arg, useGrouping: 0) }` to keep a number ungrouped), and select
// expressions on a numeric argument, opened mid-line with `{ $n ->`, written over indented
// variant lines (`[one] ...`, `*[other] ...`) and closed by `}` (text may follow the brace).
// Anything else is a syntax error.
#pragma once

#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "nucleo/idioma.hpp"

namespace tessel::nucleo::fluent {

struct Texto {
  std::string valor;
};
struct Variavel {
  std::string nome;
  // Whether a whole number of four or more digits is written with the language's grouping
  // ("244.141", "244,141"). `{ NUMBER($id, useGrouping: 0) }` turns it off for numbers that name
  // something (an object, an entry, a sector) rather than count it.
  bool agrupar = true;
};
using Trecho = std::variant<Texto, Variavel>;

struct Variante {
  std::string chave;  // a CLDR plural category
  bool padrao = false;
  std::vector<Trecho> trechos;
};
struct Selecao {
  std::string variavel;
  std::vector<Variante> variantes;
};

using Elemento = std::variant<Texto, Variavel, Selecao>;

struct Mensagem {
  std::string id;
  std::vector<Elemento> elementos;
  std::size_t secao = 0;  // index into Recurso::secoes (0 when before the first heading)
  std::size_t linha = 0;  // 1-based line of the id
};

struct Recurso {
  std::vector<std::string> secoes;  // `##` headings in file order
  std::vector<Mensagem> mensagens;  // in file order
};

// Parses an FTL text of the subset. On failure, one line per error ("linha N: ...").
std::expected<Recurso, std::vector<std::string>> analisar(std::string_view ftl);

// The argument names a message uses, in order of first use (placeables and selectors).
std::vector<std::string> variaveis(const Mensagem& mensagem);

// The variant keys of every select expression of a message, in order.
std::vector<std::string> chaves_plurais(const Mensagem& mensagem);

// One locale's ways with numbers: the CLDR cardinal plural category of a number, and a whole
// number written with the locale's grouping (in Latin digits, as the page writes them).
class RegrasPlurais {
 public:
  // Fails with ICU's error name when the locale's rules cannot be made.
  static std::expected<RegrasPlurais, std::string> para(std::string_view codigo);
  RegrasPlurais(RegrasPlurais&&) noexcept;
  RegrasPlurais& operator=(RegrasPlurais&&) noexcept;
  ~RegrasPlurais();
  std::string categoria(double numero) const;
  // A whole number with the locale's grouping separator where the locale groups it (Spanish,
  // for one, leaves four digits alone); any other number in its shortest form.
  std::string agrupado(double numero) const;

 private:
  struct Icu;
  explicit RegrasPlurais(std::unique_ptr<Icu> icu);
  std::unique_ptr<Icu> icu_;
};

// Whether formatting wraps each argument in U+2068 FIRST STRONG ISOLATE ... U+2069 POP
// DIRECTIONAL ISOLATE, as Fluent does by default: a path, size or Latin name then keeps its own
// order inside a sentence written the other way ("a.docx" never reads "docx.a" in Arabic), and
// cannot pull the sentence's punctuation and numbers into its own direction.
enum class Isolamento { Nenhum, Argumentos };

// Formats a message. Missing arguments are written as `{$nome}`, as Fluent does; numbers are
// written in their shortest form, whole numbers of four or more digits with the locale's grouping
// (unless the placeable turns it off). With `Isolamento::Argumentos` every argument is isolated
// (the value of a select, being the catalog's own words, is not), unless the message is that one
// argument alone.
std::string formatar(const Mensagem& mensagem, const Argumentos& args, const RegrasPlurais& regras,
                     Isolamento isolamento = Isolamento::Nenhum);

// The shortest decimal text of a number: whole numbers without a point or grouping.
std::string numero_curto(double numero);

}  // namespace tessel::nucleo::fluent
