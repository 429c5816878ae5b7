// JSON texts: the yes or no of the JSON reader over one whole value, and the closing of a text
// that was cut in the middle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formatos/leitor_bytes.hpp"
#include "formatos/texto/pedacos.hpp"

namespace tessel::formatos::texto {

// Reads the text as one whole JSON value (white space may follow) without building it: nothing
// when it reads, else the reader's message with the line and column where it stopped.
std::optional<std::string> erro_json(const Pedacos& texto);

struct FechoJson {
  enum class Resultado {
    Nada,     // it reads as it is, or its brackets balance (errors inside are not ours to mend)
    Fechado,  // cut: keep the first `corte` bytes and append `fecho`
    Erros,    // cut, but closing it does not make JSON
  };
  Resultado resultado = Resultado::Nada;
  std::size_t corte = 0;
  std::vector<std::uint8_t> fecho;
};

// Closes a cut JSON text: it is cut back to the last complete value, a key left without its
// value is dropped with its comma, and the brackets still open are closed.
FechoJson fechar_json(Bytes texto);

}  // namespace tessel::formatos::texto
