// The readers that judge a text of a kind that has a syntax of its own: a JSON reader, an XML
// parser and RTF's groups. The engine asks them before it gives a verdict and the repair step asks
// them again of the bytes it writes, so the two never disagree.
#pragma once

#include <optional>

#include "formatos/texto/json.hpp"
#include "formatos/texto/pedacos.hpp"
#include "formatos/texto/texto.hpp"

namespace tessel::formatos::texto {

// Where the reader of this kind stops reading the text, or nothing when it reads whole (and for
// kinds no reader is asked about: HTML, plain text). RTF is read as its readers open it: its
// start and its groups.
std::optional<FalhaLeitura> falha_de_leitura(const Pedacos& texto, TipoTexto tipo);

}  // namespace tessel::formatos::texto
