// The minimal document package of rescued paragraphs.
#include "formatos/office_novo/modelos.hpp"
#include "formatos/office_novo/pacote.hpp"

namespace tessel::formatos::office_novo {

// Each string becomes one paragraph with a single run. The text is escaped first and tabs are
// replaced afterwards, because the tab element is markup that escaping would turn into plain text.
// Walking byte by byte is enough: a tab byte never occurs inside a UTF-8 multi-byte sequence, and
// escapar_xml lets tabs through.
Pacote montar_docx(const std::vector<std::string>& paragrafos) {
  static constexpr std::string_view TAB = "</w:t><w:tab/><w:t xml:space=\"preserve\">";
  std::string corpo;
  for (const std::string& p : paragrafos) {
    corpo += "<w:p><w:r><w:t xml:space=\"preserve\">";
    for (const char c : escapar_xml(p)) {
      if (c == '\t') {
        // Closes the text element, adds the tab and reopens the text, so "a", tab, "b" stays in
        // one run.
        corpo += TAB;
      } else {
        corpo += c;
      }
    }
    corpo += "</w:t></w:r></w:p>";
  }
  return empacotar_zip(
      {{"[Content_Types].xml",
        std::string(DECLARACAO) + "<Types xmlns=\"" + NS_CT + "\">" + TIPOS_PADRAO +
            "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
            "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
       {"_rels/.rels", relacoes_pacote("word/document.xml")},
       {"word/document.xml", std::string(DECLARACAO) + "<w:document xmlns:w=\"" + NS_W +
                                 "\"><w:body>" + corpo + "<w:sectPr/></w:body></w:document>"}});
}

}  // namespace tessel::formatos::office_novo
