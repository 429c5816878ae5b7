// The message catalog and the current language.
//
// Every sentence the program shows, journals or writes into a report is a message of the
// built-in catalog (nine Fluent texts, one per language), formatted at the point of use.
#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tessel::nucleo {

// One catalog language: its code (a BCP 47 tag) and its embedded FTL text.
struct Idioma {
  std::string_view codigo;
  std::string_view ftl;
};

// The nine catalog languages in table order; pt-BR is the reference.
inline constexpr std::array<std::string_view, 9> CODIGOS_IDIOMAS = {
    "pt-BR", "pt-PT", "en", "es", "fr", "de", "it", "ja", "ar"};
const std::array<Idioma, 9>& IDIOMAS();

// A message argument: ready text, or a number (counts, so plural rules can choose a form).
class Valor {
 public:
  Valor(std::string texto) : texto_(std::move(texto)) {}
  Valor(std::string_view texto) : texto_(texto) {}
  Valor(const char* texto) : texto_(texto) {}
  template <typename T>
  requires(std::integral<T> || std::floating_point<T>) &&
      (!std::same_as<T, bool>)&&(!std::same_as<T, char>)Valor(T numero)
      : numero_(static_cast<double>(numero)),
  e_numero_(true) {}

  bool e_numero() const { return e_numero_; }
  double numero() const { return numero_; }
  const std::string& texto() const { return texto_; }

 private:
  std::string texto_;
  double numero_ = 0;
  bool e_numero_ = false;
};

struct Argumento {
  std::string nome;
  Valor valor;
};
using Argumentos = std::vector<Argumento>;

// Formats message `id` in language `idioma`, falling back to pt-BR and then to the id itself.
// Never fails; formatting errors (a missing argument, say) are dropped. In a right-to-left
// language each argument comes wrapped in U+2068 ... U+2069 (see `isolamento_de`).
std::string traduzir_em(std::string_view idioma, std::string_view id, const Argumentos& args = {});

// The same in the current language.
std::string traduzir(std::string_view id, const Argumentos& args = {});

// Maps any language tag to one of the nine codes (static text).
std::string_view normalizar_idioma(std::string_view etiqueta);

// Normalises the tag, makes it the current language and returns the code.
std::string_view fixar_idioma(std::string_view etiqueta);

// The current language code (read under its lock).
std::string_view idioma_atual();

// The start language on this platform: TESSEL_REPAIR_IDIOMA when set and not blank, else the
// locale environment (LANGUAGE's first entry, LC_ALL, LC_MESSAGES, LANG), normalised.
// `ler` reads one environment variable (injectable for tests).
std::string_view idioma_inicial();
std::string_view idioma_inicial(const std::function<const char*(const char*)>& ler);

}  // namespace tessel::nucleo
