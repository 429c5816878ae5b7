// New Office Open XML packages written from scratch in memory: the packer of named parts into a
// zip archive, the escaping of text for XML, and the minimal spreadsheet and document packages
// that carry content rescued from a damaged legacy file.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formatos/ole2/registros.hpp"

namespace tessel::formatos::office_novo {

using Pacote = std::expected<std::vector<std::uint8_t>, std::string>;

// The parts in order, deflated at level 6, dated 1980-01-01 00:00, mode 0644, no extra field:
// the same parts always give the same bytes. Fails with libzip's message (a repeated name...).
Pacote empacotar_zip(const std::vector<std::pair<std::string, std::string>>& partes);

// Quotation mark, ampersand, less-than and greater-than as entities; control characters other
// than tab, line feed and carriage return, U+FFFE and U+FFFF dropped.
std::string escapar_xml(std::string_view texto);

// A column's letters (0 is A, 26 is AA, 16383 is XFD).
std::string letras_coluna(std::uint32_t coluna);

// The shortest decimal digits that read back as the same double, without exponent; nothing
// for a value that is not finite.
std::optional<std::string> texto_numero(double valor);

// The name each sheet gets in the package, in order, escaped for XML.
std::vector<std::string> nomes_planilhas(const std::vector<ole2::PlanilhaResgatada>& planilhas);

// A workbook of the sheets' values: inline texts, no styles, no formulas.
Pacote montar_xlsx(const std::vector<ole2::PlanilhaResgatada>& planilhas);

// A document of one paragraph per line given, tabs as tab elements, no styles.
Pacote montar_docx(const std::vector<std::string>& paragrafos);

}  // namespace tessel::formatos::office_novo
