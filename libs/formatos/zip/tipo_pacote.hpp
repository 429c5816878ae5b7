// What kind of package a zip container is, told by what it holds: an OpenDocument or EPUB media
// type, or the folder that most of its Office parts lie in. Said as the extension that kind of
// file is known by.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::zip {

// The kind of document each OpenDocument extension names (the end of its media type).
inline constexpr std::pair<std::string_view, std::string_view> TIPOS_ODF_POR_EXTENSAO[] = {
    {"odt", "text"},         {"ott", "text-template"},
    {"odm", "text-master"},  {"oth", "text-web"},
    {"ods", "spreadsheet"},  {"ots", "spreadsheet-template"},
    {"odp", "presentation"}, {"otp", "presentation-template"},
    {"odg", "graphics"},     {"otg", "graphics-template"},
    {"odf", "formula"},      {"odc", "chart"},
    {"odb", "database"},     {"odi", "image"},
};

// "docx", "xlsx", "pptx", an OpenDocument extension ("odt", "ods", ...), "epub", or "zip" when
// nothing tells. `mimetype`: the text of the package's "mimetype" part (empty when it has none).
std::string_view tipo_por_nomes(const std::vector<std::string>& nomes, std::string_view mimetype);

// The Office folder ("word/", "xl/" or "ppt/") a "[Content_Types].xml" text names most parts in,
// or empty when it names none: the package's own account of what kind it is.
std::string_view pasta_pelos_tipos(std::string_view content_types);

// The kind of the package whose local headers lie in `dados` (names read from the headers a
// plain search finds, and the stored "mimetype" among them).
std::string_view tipo_pelos_cabecalhos(Bytes dados);

}  // namespace tessel::formatos::zip
