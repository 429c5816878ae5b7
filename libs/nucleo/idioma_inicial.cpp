// The start language on Linux: the program's own variable first, then the locale environment
// in the order gettext reads it.
#include <cstdlib>

#include "nucleo/idioma.hpp"

namespace tessel::nucleo {
namespace {

bool em_branco(std::string_view s) {
  for (char c : s)
    if (c != ' ' && !(c >= '\t' && c <= '\r')) return false;
  return true;
}

// "pt_PT.UTF-8@euro" -> "pt_PT"; "C" and "POSIX" name no language.
std::string_view etiqueta_de_locale(std::string_view valor) {
  valor = valor.substr(0, valor.find_first_of(".@"));
  if (valor == "C" || valor == "POSIX") return {};
  return valor;
}

}  // namespace

std::string_view idioma_inicial(const std::function<const char*(const char*)>& ler) {
  if (const char* proprio = ler("TESSEL_REPAIR_IDIOMA"); proprio && !em_branco(proprio))
    return normalizar_idioma(proprio);
  for (const char* nome : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* valor = ler(nome);
    if (!valor) continue;
    std::string_view v = valor;
    if (std::string_view(nome) == "LANGUAGE") v = v.substr(0, v.find(':'));
    auto etiqueta = etiqueta_de_locale(v);
    if (!etiqueta.empty() && !em_branco(etiqueta)) return normalizar_idioma(etiqueta);
  }
  return normalizar_idioma("");
}

std::string_view idioma_inicial() {
  return idioma_inicial([](const char* nome) -> const char* { return std::getenv(nome); });
}

}  // namespace tessel::nucleo
