/*
 * Decodes in a single left-to-right pass and gives up at the first bad escape, so no partial
 * result is returned.
 */
#include "nucleo/percentual.hpp"

namespace tessel::nucleo {
namespace {

int valor_hexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::string> decodificar_percentual(std::string_view texto,
                                                  std::string_view recusados) {
  std::string saida;
  saida.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] != '%') {
      saida.push_back(texto[i]);
      continue;
    }
    // An escape needs three characters counting the "%"; this also keeps the two reads below in
    // bounds.
    if (texto.size() - i < 3) return std::nullopt;
    const int alto = valor_hexa(texto[i + 1]);
    const int baixo = valor_hexa(texto[i + 2]);
    if (alto < 0 || baixo < 0) return std::nullopt;
    const char c = static_cast<char>(alto * 16 + baixo);
    // Only decoded bytes are checked: with `CORTAM_CAMINHO`, "%2F" is refused while a literal "/"
    // passes.
    if (recusados.find(c) != std::string_view::npos) return std::nullopt;
    saida.push_back(c);
    // The decoded byte is not looked at again, so "%2541" yields "%41".
    i += 2;
  }
  return saida;
}

}  // namespace tessel::nucleo
