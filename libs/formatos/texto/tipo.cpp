/*
 * Sorts a text by its extension, compared exactly, and counts RTF braces in one pass over the
 * bytes.
 */
#include "formatos/texto/tipo.hpp"

#include "formatos/texto/texto.hpp"

namespace tessel::formatos::texto {

TipoTexto tipo_texto(std::string_view extensao) {
  if (extensao == "json") return TipoTexto::Json;
  if (extensao == "xml" || extensao == "svg") return TipoTexto::Xml;
  if (extensao == "htm" || extensao == "html") return TipoTexto::Html;
  if (extensao == "rtf") return TipoTexto::Rtf;
  return TipoTexto::Outro;
}

void ContadorRtf::alimentar(Bytes b) {
  for (const std::uint8_t c : b) {
    if (escape_) {
      // The byte after a backslash is skipped whatever it is, so a doubled backslash leaves a
      // following brace counted; escape_ also carries over between calls.
      escape_ = false;
    } else if (c == '\\') {
      escape_ = true;
    } else if (c == '{') {
      ++nivel_;
    } else if (c == '}') {
      --nivel_;
    }
  }
}

std::uint64_t profundidade_rtf(std::span<const std::uint8_t> texto) {
  ContadorRtf c;
  c.alimentar(texto);
  return c.profundidade();
}

}  // namespace tessel::formatos::texto
