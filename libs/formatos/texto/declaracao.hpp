// The encoding a text declares about itself, set to UTF-8 once the text has been converted: an
// XML declaration's `encoding`, an HTML page's <meta charset> or http-equiv content type. Left
// as it was, a page turned into UTF-8 would still tell readers to decode it as Windows-1252 or
// UTF-16.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formatos/leitor_bytes.hpp"
#include "formatos/texto/texto.hpp"

namespace tessel::formatos::texto {

// Whether the text's head declares its encoding (an XML declaration's `encoding`, an HTML page's
// charset) as UTF-8: none when it declares none.
std::optional<bool> declara_utf8(Bytes texto, TipoTexto tipo);

// The name of the encoding the text's head declares, as written; none when it declares none. For
// RTF, the code page of its \ansicpg ("windows-1251", "windows-932"...).
std::optional<std::string> codificacao_declarada(Bytes texto, TipoTexto tipo);

// Edits `texto` in place; kinds other than XML and HTML are left alone. True when it changed.
bool declarar_utf8(std::vector<std::uint8_t>& texto, TipoTexto tipo);

}  // namespace tessel::formatos::texto
