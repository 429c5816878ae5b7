// Percent-decoding of URI paths.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessel::app {

// Decodes every "%XX"; a malformed escape, an encoded NUL or, when `barra_codificada` is false,
// an encoded "/" makes the whole text invalid (an encoded slash would split a name in two).
std::optional<std::string> decodificar_percentual(std::string_view texto, bool barra_codificada = false);

}  // namespace tessel::app
