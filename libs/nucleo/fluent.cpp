/*
 * Turns the catalog's text into messages made of elements, then writes a message out with its
 * arguments filled in. The parser cuts the text into lines and moves one shared cursor over them,
 * so a select expression opened in the middle of a message can consume the lines below and hand
 * back what follows its brace. Errors are collected while parsing goes on, and a single one is
 * enough to withhold the whole resource. Formatting walks the elements in order and picks one
 * variant per selection through ICU's plural rules. It counts on what the parser enforces, above
 * all that a selection has at least one variant.
 */
#include "nucleo/fluent.hpp"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>

namespace tessel::nucleo::fluent {
namespace {

// The keys a variant may carry, the same words that `categoria` gets back from ICU. A key outside
// this list could never match a number, so the parser refuses it.
constexpr std::array<std::string_view, 6> CATEGORIAS = {"zero", "one",  "two",
                                                        "few",  "many", "other"};

bool e_branco(char c) { return c == ' ' || c == '\t'; }

bool inicio_de_id(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool corpo_de_id(char c) {
  return inicio_de_id(c) || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

std::string_view aparar(std::string_view s) {
  while (!s.empty() && e_branco(s.front())) s.remove_prefix(1);
  while (!s.empty() && e_branco(s.back())) s.remove_suffix(1);
  return s;
}

// Reads an identifier at the start of `s`; returns its length (0 when there is none).
std::size_t medir_id(std::string_view s) {
  if (s.empty() || !inicio_de_id(s[0])) return 0;
  std::size_t n = 1;
  while (n < s.size() && corpo_de_id(s[n])) ++n;
  return n;
}

// The lines of a text, without their CR LF or LF endings.
std::vector<std::string_view> linhas_de(std::string_view texto) {
  // The lines are views into `texto`, which must outlive them. A final line ending adds no empty
  // line: "a\n" gives one line, "a\n\n" gives "a" and an empty one.
  std::vector<std::string_view> linhas;
  while (!texto.empty()) {
    // Without a further "\n", `fim` is npos and `substr` takes all that remains as the last line.
    auto fim = texto.find('\n');
    auto linha = texto.substr(0, fim);
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    linhas.push_back(linha);
    if (fim == std::string_view::npos) break;
    texto.remove_prefix(fim + 1);
  }
  return linhas;
}

// Good for one run: `executar` moves the result and the errors out. The text given to the
// constructor must stay alive until then, since the lines point into it.
class Analisador {
 public:
  explicit Analisador(std::string_view ftl) : linhas_(linhas_de(ftl)) {}

  std::expected<Recurso, std::vector<std::string>> executar() {
    std::set<std::string, std::less<>> vistos;
    while (atual_ < linhas_.size()) {
      auto linha = linhas_[atual_];
      auto numero = atual_ + 1;
      // The cursor moves on before the line is handled, so a selection opened on this line finds
      // its first variant at `atual_`.
      ++atual_;
      // Blank lines are skipped first, which also makes reading `linha[0]` below valid.
      if (aparar(linha).empty()) continue;
      if (linha[0] == '#') {
        comentario(linha, numero);
        continue;
      }
      // Variant lines are normally consumed from within `mensagem`. When a selection is abandoned
      // halfway, its remaining indented lines arrive here and each adds an error of its own.
      if (e_branco(linha[0])) {
        erro(numero, "linha recuada fora de uma seleção");
        continue;
      }
      mensagem(linha, numero);
    }
    if (!erros_.empty()) return std::unexpected(std::move(erros_));
    return std::move(recurso_);
  }

 private:
  void erro(std::size_t linha, std::string_view texto) {
    erros_.push_back("linha " + std::to_string(linha) + ": " + std::string(texto));
  }

  void comentario(std::string_view linha, std::size_t numero) {
    std::size_t nivel = 0;
    while (nivel < linha.size() && linha[nivel] == '#') ++nivel;
    // After one to three "#" the line must end or go on with a space: "## Geral" passes, "##Geral"
    // and "#### Geral" do not.
    if (nivel > 3 || (nivel < linha.size() && linha[nivel] != ' ')) {
      erro(numero, "comentário malformado");
      return;
    }
    // Only two-mark headings open a section. A bare "##" opens one with an empty name, so the
    // indexes kept in messages still count it.
    if (nivel == 2) recurso_.secoes.emplace_back(aparar(linha.substr(nivel)));
  }

  void mensagem(std::string_view linha, std::size_t numero) {
    auto n = medir_id(linha);
    if (n == 0) {
      erro(numero, "esperava o nome de uma mensagem");
      return;
    }
    Mensagem m;
    m.id = std::string(linha.substr(0, n));
    m.linha = numero;
    // Messages belong to the latest heading read so far: after three headings the index is 2.
    m.secao = recurso_.secoes.empty() ? 0 : recurso_.secoes.size() - 1;
    auto resto = linha.substr(n);
    while (!resto.empty() && e_branco(resto.front())) resto.remove_prefix(1);
    if (resto.empty() || resto.front() != '=') {
      erro(numero, "esperava \"=\" depois de " + m.id);
      return;
    }
    resto.remove_prefix(1);
    while (!resto.empty() && e_branco(resto.front())) resto.remove_prefix(1);
    // `padrao` may move the cursor past several lines and reports its own errors, so a failure
    // here only drops the message.
    if (!padrao(resto, numero, m.elementos)) return;
    // Leading blanks are already gone, so text at the start of a value holds at least one visible
    // character. The trimming below therefore cannot empty a list that passes this check.
    if (m.elementos.empty()) {
      erro(numero, "mensagem sem valor: " + m.id);
      return;
    }
    aparar_fim(m.elementos);
    recurso_.mensagens.push_back(std::move(m));
  }

  // Trailing blanks of a pattern are not part of the value.
  static void aparar_fim(std::vector<Elemento>& elementos) {
    // A text left empty is removed and the element before it is looked at. For "{ $a } " the final
    // blank goes and the loop stops at the variable.
    while (!elementos.empty()) {
      auto* t = std::get_if<Texto>(&elementos.back());
      if (!t) return;
      while (!t->valor.empty() && e_branco(t->valor.back())) t->valor.pop_back();
      if (!t->valor.empty()) return;
      elementos.pop_back();
    }
  }

  // Reads the rest of a message line into elements; a select expression consumes the
  // following lines up to its closing brace, and the text after the brace continues here.
  bool padrao(std::string_view resto, std::size_t numero, std::vector<Elemento>& saida) {
    std::string texto;
    // Plain characters gather in `texto` and become an element only at a brace or at the end, so
    // "{ $n } files" gives the variable `n` and the text " files". Clearing after the move makes
    // the string usable again.
    auto soltar_texto = [&] {
      if (!texto.empty()) saida.push_back(Texto{std::move(texto)});
      texto.clear();
    };
    while (true) {
      if (resto.empty()) {
        soltar_texto();
        return true;
      }
      char c = resto.front();
      if (c == '}') {
        erro(numero, "\"}\" sem \"{\"");
        return false;
      }
      if (c != '{') {
        texto.push_back(c);
        resto.remove_prefix(1);
        continue;
      }
      soltar_texto();
      resto.remove_prefix(1);
      while (!resto.empty() && e_branco(resto.front())) resto.remove_prefix(1);
      // Tested before `variavel`, which accepts nothing but a "$" at this point.
      if (resto.starts_with(NUMERO_SEM_GRUPOS)) {
        auto v = numero_sem_grupos(resto, numero);
        if (!v) return false;
        saida.push_back(std::move(*v));
        continue;
      }
      auto nome = variavel(resto, numero);
      if (!nome) return false;
      while (!resto.empty() && e_branco(resto.front())) resto.remove_prefix(1);
      if (resto.starts_with("}")) {
        saida.push_back(Variavel{std::move(*nome)});
        resto.remove_prefix(1);
        continue;
      }
      // The arrow must end its line, because variants are read from the next line on.
      if (!resto.starts_with("->") || !aparar(resto.substr(2)).empty()) {
        erro(numero, "esperava \"}\" ou \"->\" no fim da linha");
        return false;
      }
      Selecao selecao{std::move(*nome), {}};
      auto depois = variantes(selecao, numero);
      if (!depois) return false;
      saida.push_back(std::move(selecao));
      resto = *depois;
      // The cursor now stands just past the closing line, so its value equals that line's 1-based
      // number. Later errors in the continued text then name the right line.
      numero = atual_;
    }
  }

  static constexpr std::string_view NUMERO_SEM_GRUPOS = "NUMBER(";

  // `NUMBER($nome, useGrouping: 0) }`, the one function call of the subset, up to its closing
  // brace.
  std::optional<Variavel> numero_sem_grupos(std::string_view& resto, std::size_t numero) {
    resto.remove_prefix(NUMERO_SEM_GRUPOS.size());
    auto nome = variavel(resto, numero);
    if (!nome) return std::nullopt;
    std::string_view r = resto;
    const auto pular = [&] {
      while (!r.empty() && e_branco(r.front())) r.remove_prefix(1);
    };
    // Blanks may stand before each part but not inside one. As ")" must follow the "0", forms such
    // as "00" or "0.5" are refused.
    for (std::string_view parte : {",", "useGrouping:", "0", ")", "}"}) {
      pular();
      if (!r.starts_with(parte)) {
        erro(numero, "só NUMBER($nome, useGrouping: 0) é aceito");
        return std::nullopt;
      }
      r.remove_prefix(parte.size());
    }
    // The caller's view moves past the closing brace, so `padrao` can go on with the text after
    // it.
    resto = r;
    return Variavel{std::move(*nome), false};
  }

  // `$nome` after an opening brace (blanks allowed before it).
  std::optional<std::string> variavel(std::string_view& resto, std::size_t numero) {
    while (!resto.empty() && e_branco(resto.front())) resto.remove_prefix(1);
    if (!resto.starts_with("$")) {
      erro(numero, "só variáveis ($nome) podem ir entre chaves");
      return std::nullopt;
    }
    resto.remove_prefix(1);
    auto n = medir_id(resto);
    if (n == 0) {
      erro(numero, "nome de variável inválido");
      return std::nullopt;
    }
    std::string nome(resto.substr(0, n));
    resto.remove_prefix(n);
    return nome;
  }

  // The indented variant lines of a select expression; returns the text after its closing brace.
  std::optional<std::string_view> variantes(Selecao& selecao, std::size_t abertura) {
    std::size_t padroes = 0;
    while (atual_ < linhas_.size()) {
      auto linha = linhas_[atual_];
      auto numero = atual_ + 1;
      ++atual_;
      auto conteudo = aparar(linha);
      // A line must be indented unless it starts with the closing brace, which may stand at the
      // margin. An empty line inside a selection is an error too.
      if (!conteudo.starts_with("}") && (linha.empty() || !e_branco(linha[0]))) {
        erro(numero, "esperava uma variante recuada ou \"}\"");
        return std::nullopt;
      }
      if (conteudo.starts_with("}")) {
        // `escolher` takes the first variant without checking that there is one, and needs one
        // default to fall back on. Both are guaranteed here.
        if (selecao.variantes.empty() || padroes != 1) {
          erro(numero, "a seleção precisa de variantes e de exatamente uma padrão (*)");
          return std::nullopt;
        }
        // Keep the text after the brace as written (only the line's indentation is dropped).
        auto inicio = linha.find('}');
        // For "  } files" this returns " files", keeping the space that separates the words.
        return linha.substr(inicio + 1);
      }
      Variante v;
      if (conteudo.starts_with("*")) {
        v.padrao = true;
        ++padroes;
        conteudo.remove_prefix(1);
      }
      if (!conteudo.starts_with("[")) {
        erro(numero, "esperava [chave]");
        return std::nullopt;
      }
      auto fecha = conteudo.find(']');
      if (fecha == std::string_view::npos) {
        erro(numero, "chave sem \"]\"");
        return std::nullopt;
      }
      // Blanks inside the brackets are ignored, so "[ one ]" and "[one]" are the same key and
      // count as a repetition below.
      auto chave = aparar(conteudo.substr(1, fecha - 1));
      if (std::find(CATEGORIAS.begin(), CATEGORIAS.end(), chave) == CATEGORIAS.end()) {
        erro(numero, "chave de variante desconhecida: " + std::string(chave));
        return std::nullopt;
      }
      for (const auto& outra : selecao.variantes) {
        if (outra.chave == chave) {
          erro(numero, "chave repetida: " + std::string(chave));
          return std::nullopt;
        }
      }
      v.chave = std::string(chave);
      auto valor = conteudo.substr(fecha + 1);
      while (!valor.empty() && e_branco(valor.front())) valor.remove_prefix(1);
      std::vector<Elemento> elementos;
      // Only a nested selection makes `padrao` consume lines, so a moved cursor reveals one.
      auto antes = atual_;
      if (!padrao(valor, numero, elementos)) return std::nullopt;
      if (atual_ != antes) {
        erro(numero, "seleção dentro de variante não é aceita");
        return std::nullopt;
      }
      aparar_fim(elementos);
      // With nested selections ruled out, the elements are texts and variables only and the copy
      // into `trechos` loses nothing. A variant without a value passes and is written as nothing.
      for (auto& e : elementos) {
        if (auto* t = std::get_if<Texto>(&e))
          v.trechos.push_back(std::move(*t));
        else if (auto* var = std::get_if<Variavel>(&e))
          v.trechos.push_back(std::move(*var));
      }
      selecao.variantes.push_back(std::move(v));
    }
    // The text ran out, so there is no closing line to name and the error points to where the
    // selection was opened.
    erro(abertura, "seleção sem \"}\" de fechamento");
    return std::nullopt;
  }

  std::vector<std::string_view> linhas_;
  // Index of the next unread line, shared by `executar` and `variantes`. It only grows, so no line
  // is read twice.
  std::size_t atual_ = 0;
  Recurso recurso_;
  std::vector<std::string> erros_;
};

// Returns the first argument with this name, as a pointer into `args`, or null when there is none.
const Valor* procurar(const Argumentos& args, std::string_view nome) {
  for (const auto& a : args)
    if (a.nome == nome) return &a.valor;
  return nullptr;
}

// U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL ISOLATE, in UTF-8.
constexpr std::string_view FSI = "\xE2\x81\xA8";
constexpr std::string_view PDI = "\xE2\x81\xA9";

// The isolation marks also go around the `{$nome}` written for a missing argument. Grouping
// concerns numbers only, and text is inserted as it is.
void escrever_variavel(std::string& saida, const Argumentos& args, const Variavel& variavel,
                       const RegrasPlurais& regras, bool isolar) {
  const std::string& nome = variavel.nome;
  if (isolar) saida += FSI;
  const Valor* v = procurar(args, nome);
  if (!v) {
    saida += "{$" + nome + "}";
  } else if (v->e_numero()) {
    saida += variavel.agrupar ? regras.agrupado(v->numero()) : numero_curto(v->numero());
  } else {
    saida += v->texto();
  }
  if (isolar) saida += PDI;
}

// A number is matched by its plural category, a text by its own words. A missing argument or a key
// without a variant gives the default: in English 1 is "one" and 5 is "other". The result refers
// into the message, which must outlive it.
const Variante& escolher(const Selecao& s, const Argumentos& args, const RegrasPlurais& regras) {
  const Variante* padrao = &s.variantes.front();
  for (const auto& v : s.variantes)
    if (v.padrao) padrao = &v;
  const Valor* valor = procurar(args, s.variavel);
  if (!valor) return *padrao;
  std::string chave = valor->e_numero() ? regras.categoria(valor->numero()) : valor->texto();
  for (const auto& v : s.variantes)
    if (v.chave == chave) return v;
  return *padrao;
}

}  // namespace

// The resource holds its own copies of names and texts, so `ftl` need not be kept after the call.
std::expected<Recurso, std::vector<std::string>> analisar(std::string_view ftl) {
  return Analisador(ftl).executar();
}

std::vector<std::string> variaveis(const Mensagem& mensagem) {
  std::vector<std::string> nomes;
  // A linear search instead of a set keeps the order of first use. A selector is noted before the
  // variables inside its variants.
  auto anotar = [&](const std::string& nome) {
    if (std::find(nomes.begin(), nomes.end(), nome) == nomes.end()) nomes.push_back(nome);
  };
  for (const auto& e : mensagem.elementos) {
    if (auto* v = std::get_if<Variavel>(&e)) anotar(v->nome);
    if (auto* s = std::get_if<Selecao>(&e)) {
      anotar(s->variavel);
      for (const auto& var : s->variantes)
        for (const auto& t : var.trechos)
          if (auto* v = std::get_if<Variavel>(&t)) anotar(v->nome);
    }
  }
  return nomes;
}

// Keys are not merged across selections: two of them with "one" and "other" give four entries.
std::vector<std::string> chaves_plurais(const Mensagem& mensagem) {
  std::vector<std::string> chaves;
  for (const auto& e : mensagem.elementos)
    if (auto* s = std::get_if<Selecao>(&e))
      for (const auto& v : s->variantes) chaves.push_back(v.chave);
  return chaves;
}

struct RegrasPlurais::Icu {
  std::unique_ptr<icu::PluralRules> regras;
  icu::number::LocalizedNumberFormatter numeros;
};

// The constructor, moves and destructor are defined here because destroying the `unique_ptr` needs
// the complete `Icu`, which the header only declares. A moved-from object holds no rules and must
// not be asked for a category or a grouping.
RegrasPlurais::RegrasPlurais(std::unique_ptr<Icu> icu) : icu_(std::move(icu)) {}
RegrasPlurais::RegrasPlurais(RegrasPlurais&&) noexcept = default;
RegrasPlurais& RegrasPlurais::operator=(RegrasPlurais&&) noexcept = default;
RegrasPlurais::~RegrasPlurais() = default;

std::expected<RegrasPlurais, std::string> RegrasPlurais::para(std::string_view codigo) {
  UErrorCode status = U_ZERO_ERROR;
  auto local = icu::Locale::forLanguageTag(
      icu::StringPiece(codigo.data(), static_cast<int32_t>(codigo.size())), status);
  if (U_FAILURE(status) || local.isBogus())
    return std::unexpected(std::string(u_errorName(status)));
  // `forLocale` hands over an object the caller must delete, so it goes straight into a
  // `unique_ptr`, ahead of the early returns.
  std::unique_ptr<icu::PluralRules> regras(
      icu::PluralRules::forLocale(local, UPLURAL_TYPE_CARDINAL, status));
  if (U_FAILURE(status) || !regras) return std::unexpected(std::string(u_errorName(status)));
  // Latin digits in every language, Arabic included: the page writes its numbers so, and a
  // sentence never mixes two kinds of digits.
  icu::Locale local_numeros(local);
  // Set on a copy of the locale, after the plural rules were made from the original. It changes
  // the digits, while the separators stay those of the language.
  local_numeros.setUnicodeKeywordValue("nu", "latn", status);
  if (U_FAILURE(status)) return std::unexpected(std::string(u_errorName(status)));
  auto numeros = icu::number::NumberFormatter::withLocale(local_numeros)
                     .precision(icu::number::Precision::integer());
  return RegrasPlurais(std::make_unique<Icu>(Icu{std::move(regras), std::move(numeros)}));
}

std::string RegrasPlurais::categoria(double numero) const {
  std::string saida;
  icu_->regras->select(numero).toUTF8String(saida);
  return saida;
}

// 999 and 1234.5 are handed to `numero_curto`, while 244141 goes through ICU and gets the
// language's separators. The upper bound is the same one at which `numero_curto` leaves plain
// digits.
std::string RegrasPlurais::agrupado(double numero) const {
  // Below four digits no language groups; a fraction keeps its shortest form.
  if (!std::isfinite(numero) || numero != std::trunc(numero) || std::fabs(numero) < 1000 ||
      std::fabs(numero) >= 1e21)
    return numero_curto(numero);
  UErrorCode status = U_ZERO_ERROR;
  const auto texto = icu_->numeros.formatDouble(numero, status).toString(status);
  // A formatting failure costs only the separators, as the number is still written.
  if (U_FAILURE(status)) return numero_curto(numero);
  std::string saida;
  texto.toUTF8String(saida);
  return saida;
}

// Whole numbers ask for fixed notation because the shortest form of 100000 would be "1e+05". Below
// 1e21 they take at most 21 digits and a sign, well within the buffer. Larger values, fractions
// and non-finite numbers use the shortest form.
std::string numero_curto(double numero) {
  std::array<char, 64> buf{};
  std::to_chars_result r;
  if (std::isfinite(numero) && numero == std::trunc(numero) && std::fabs(numero) < 1e21)
    r = std::to_chars(buf.data(), buf.data() + buf.size(), numero, std::chars_format::fixed);
  else
    r = std::to_chars(buf.data(), buf.data() + buf.size(), numero);
  return std::string(buf.data(), r.ptr);
}

std::string formatar(const Mensagem& mensagem, const Argumentos& args, const RegrasPlurais& regras,
                     Isolamento isolamento) {
  // A message that is one argument alone has no sentence around it to keep apart from.
  const bool isolar = isolamento == Isolamento::Argumentos &&
                      !(mensagem.elementos.size() == 1 &&
                        std::holds_alternative<Variavel>(mensagem.elementos.front()));
  std::string saida;
  for (const auto& e : mensagem.elementos) {
    if (auto* t = std::get_if<Texto>(&e)) {
      saida += t->valor;
    } else if (auto* v = std::get_if<Variavel>(&e)) {
      escrever_variavel(saida, args, *v, regras, isolar);
    } else {
      // Neither a text nor a variable, so the element must be a selection. Its own words are added
      // without marks, and only the arguments inside the chosen variant are isolated.
      const auto& escolhida = escolher(std::get<Selecao>(e), args, regras);
      for (const auto& trecho : escolhida.trechos) {
        if (auto* tt = std::get_if<Texto>(&trecho))
          saida += tt->valor;
        else
          escrever_variavel(saida, args, std::get<Variavel>(trecho), regras, isolar);
      }
    }
  }
  return saida;
}

}  // namespace tessel::nucleo::fluent
