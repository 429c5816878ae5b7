// The fixed texts of the new Office Open XML packages: the XML declaration, the standard's
// namespace and relationship-type URIs, and the package-relationships part.
#pragma once

#include <string>
#include <string_view>

namespace tessel::formatos::office_novo {

inline constexpr std::string_view DECLARACAO =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

inline constexpr const char* NS_CT = "http://schemas.openxmlformats.org/package/2006/content-types";
inline constexpr const char* NS_PR = "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr const char* NS_R =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char* RT_DOC =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr const char* RT_WS =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
inline constexpr const char* NS_S = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
inline constexpr const char* NS_W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

inline constexpr const char* TIPOS_PADRAO =
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";

// The package's one relationship, to its main part.
inline std::string relacoes_pacote(std::string_view alvo) {
  return std::string(DECLARACAO) + "<Relationships xmlns=\"" + NS_PR +
         "\"><Relationship Id=\"rId1\" Type=\"" + RT_DOC + "\" Target=\"" + std::string(alvo) +
         "\"/></Relationships>";
}

}  // namespace tessel::formatos::office_novo
