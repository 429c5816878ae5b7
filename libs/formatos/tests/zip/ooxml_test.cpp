// The Office package pass: references to lost parts, rebuilt parts, part-name comparison.
#include <gtest/gtest.h>

#include "apoio_zip.hpp"
#include "formatos/zip/ooxml.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
namespace {

using namespace teste;
using nucleo::traduzir;

// Checks the Office pass at two levels. The first tests call its helpers directly: reading
// attributes, resolving targets, comparing part names, numbering sheets and choosing content
// types. The others build whole packages, run the engine and read the items, where an empty pronto
// means that the part's original bytes stand. Several of them turn on references being judged
// against the package as it will be after the rebuild, not as it was read.
const std::string DECL = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";

// An item without new bytes gives an empty string, so it cannot be told here from one rewritten as
// empty.
std::string texto(const ItemZip& item) {
  return item.pronto ? std::string(item.pronto->begin(), item.pronto->end()) : std::string();
}

TEST(Ooxml, ValorAtributo) {
  EXPECT_EQ(valor_atributo("<R Target=\"a&amp;b.xml\"/>", "Target"), "a&b.xml");
  EXPECT_EQ(valor_atributo("<R Target='x.xml'/>", "Target"), "x.xml");
  // Numeric references are decoded as well as named ones: &#x20; becomes a space.
  EXPECT_EQ(valor_atributo("<R Target=\"a&#x20;b&lt;\"/>", "Target"), "a b<");
  // A value whose quote never closes is refused, not returned as far as it goes.
  EXPECT_EQ(valor_atributo("<R Target=\"aberto", "Target"), std::nullopt);
  // The whole attribute name has to match: TargetMode begins with Target but is another attribute.
  EXPECT_EQ(valor_atributo("<R TargetMode=\"External\"/>", "Target"), std::nullopt);
  // An unknown entity refuses the value, since a half-decoded path could point at the wrong part.
  EXPECT_EQ(valor_atributo("<R Target=\"&estranho;\"/>", "Target"), std::nullopt);
}

TEST(Ooxml, ResolverAlvo) {
  EXPECT_EQ(resolver_alvo("word/", "../customXml/item1.xml"), "customXml/item1.xml");
  EXPECT_EQ(resolver_alvo("word/", "media/./a.png"), "word/media/a.png");
  // A leading slash starts from the package root, so the base folder is ignored.
  EXPECT_EQ(resolver_alvo("word/", "/word/styles.xml"), "word/styles.xml");
  // Steps above the root are dropped: both ".." vanish and x remains.
  EXPECT_EQ(resolver_alvo("", "../../x"), "x");
}

TEST(Ooxml, ChaveDeParte) {
  // The key ignores case and undoes percent escapes, so two spellings of one part name compare
  // equal.
  EXPECT_EQ(chave_de_parte("Word/Media/Image%201.PNG"), "word/media/image 1.png");
  EXPECT_EQ(chave_de_parte("a%C3%A9"), "a\xC3\xA9");
  // An escape cut short has no key, and neither has %FF below, a byte that never occurs in UTF-8.
  EXPECT_EQ(chave_de_parte("a%2"), std::nullopt);
  EXPECT_EQ(chave_de_parte("a%FF"), std::nullopt);
}

TEST(Ooxml, NumeroPlanilha) {
  // Three of the six names are kept, in numeric order: 2 comes before 10, where text order would
  // put sheet10 first. Only one of the signed or unnumbered names gets in, as 1, and 99999999999,
  // which is beyond 32 bits, is left out.
  const auto r =
      numero_planilha({"xl/worksheets/sheet10.xml", "xl/worksheets/sheet2.xml",
                       "xl/worksheets/sheet+1.xml", "xl/worksheets/sheet.xml",
                       "xl/worksheets/sheet-1.xml", "xl/worksheets/sheet99999999999.xml"});
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].first, 1u);
  EXPECT_EQ(r[1].first, 2u);
  EXPECT_EQ(r[2].first, 10u);
}

TEST(Ooxml, TiposPorNome) {
  // The flag turns the workbook's type into the macro-enabled one; the VBA project below has its
  // own type even without it.
  EXPECT_EQ(tipo_por_nome("xl/workbook.xml", true),
            "application/vnd.ms-excel.sheet.macroEnabled.main+xml");
  EXPECT_EQ(tipo_por_nome("word/vbaProject.bin", false), "application/vnd.ms-office.vbaProject");
  EXPECT_EQ(tipo_por_nome("xl/embeddings/oleObject1.bin", false),
            "application/vnd.openxmlformats-officedocument.oleObject");
  // The same .bin extension has given three types by now, so the name and folder decide, not the
  // extension.
  EXPECT_EQ(tipo_por_nome("xl/printerSettings/printerSettings1.bin", false),
            "application/vnd.openxmlformats-officedocument.spreadsheetml.printerSettings");
  EXPECT_EQ(tipo_por_nome("word/header2.xml", false),
            "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml");
  // No value means that the name alone settles no type.
  EXPECT_EQ(tipo_por_nome("word/media/a.png", false), std::nullopt);
}

// The image has no part in the package below, so its Override must go. /Word/Styles.xml differs
// from the real name only in case and must stay. The line break after the first Override shows
// whether the text around a removed element is kept. DECL has to be defined above this constant,
// since both are initialised in order of definition.
const std::string CT_DOCX =
    DECL +
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" ContentType=\"d\"/>\n"
    "<Override PartName=\"/word/media/image1.png\" ContentType=\"image/png\"/>"
    "<Override PartName=\"/Word/Styles.xml\" ContentType=\"s\"/></Types>";

// Only r1 and r5 point at absent parts. r2 is external, r3 is a bare fragment, r4 names a real
// part once its fragment is cut, and r6 matches word/a&b.xml only after its entity is decoded.
const std::string RELS_DOC =
    DECL +
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"r1\" Type=\"t\" Target=\"media/image1.png\"/>"
    "<Relationship Id=\"r2\" Type=\"t\" Target=\"http://x.org/a\" TargetMode=\"External\"/>"
    "<Relationship Id=\"r3\" Type=\"t\" Target=\"#marca\"/>"
    "<Relationship Id=\"r4\" Type=\"t\" Target=\"styles.xml#x\"/>"
    "<Relationship Id=\"r5\" Type=\"t\" Target=\"sumiu.xml\"/>"
    "<Relationship Id=\"r6\" Type=\"t\" Target=\"a&amp;b.xml\"/></Relationships>";

TEST(Ooxml, ReferenciasAPartesPerdidasSaoRetiradas) {
  Diario diario;
  const DiagnosticoZip d = motor_zip(ConstrutorZip()
                                         .com("[Content_Types].xml", CT_DOCX)
                                         .com("word/document.xml", "<w:document/>")
                                         .com("word/styles.xml", "<w:styles/>")
                                         .com("word/a&b.xml", "<x/>")
                                         .com("word/_rels/document.xml.rels", RELS_DOC)
                                         .montar(),
                                     diario);
  const ItemZip* ct = achar_item(d, "[Content_Types].xml");
  ASSERT_NE(ct, nullptr);
  EXPECT_EQ(ct->observacao, traduzir("zip-obs-referencias", {{"n", 1}}));
  EXPECT_EQ(texto(*ct),
            DECL +
                "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                "<Override PartName=\"/word/document.xml\" ContentType=\"d\"/>\n"
                "<Override PartName=\"/Word/Styles.xml\" ContentType=\"s\"/></Types>");
  const ItemZip* rels = achar_item(d, "word/_rels/document.xml.rels");
  ASSERT_NE(rels, nullptr);
  // Two removed, r1 and r5, and the count is kept per part: the content types above report their
  // own one.
  EXPECT_EQ(rels->observacao, traduzir("zip-obs-referencias", {{"n", 2}}));
  const std::string r = texto(*rels);
  EXPECT_EQ(r.find("r1"), std::string::npos);
  EXPECT_EQ(r.find("r5"), std::string::npos);
  for (const char* fica : {"r2", "r3", "r4", "r6"})
    EXPECT_NE(r.find(fica), std::string::npos) << fica;
  // The package came without its root relationships, so they are generated and put ahead of the
  // parts it had.
  EXPECT_EQ(d.itens.front().nome, "_rels/.rels");
  EXPECT_EQ(d.itens.front().estado, EstadoParte::Gerado);
}

TEST(Ooxml, PlanilhaSemWorkbookGanhaUmNovo) {
  // The sheets are given out of order, 10, 1, 2, so that the new workbook's order cannot come from
  // the package's.
  const DiagnosticoZip d = diagnosticar(ConstrutorZip()
                                            .com("xl/worksheets/sheet10.xml", "<worksheet/>")
                                            .com("xl/worksheets/sheet1.xml", "<worksheet/>")
                                            .com("xl/worksheets/sheet2.xml", "<worksheet/>")
                                            .com("xl/styles.xml", "<styleSheet/>")
                                            .com("docProps/core.xml", "<c/>")
                                            .montar());
  // Guards the fixed indexes used below. The four generated parts come before the ones that were
  // read.
  ASSERT_GE(d.itens.size(), 4u);
  EXPECT_EQ(d.itens[0].nome, "_rels/.rels");
  EXPECT_EQ(d.itens[1].nome, "[Content_Types].xml");
  EXPECT_EQ(d.itens[2].nome, "xl/_rels/workbook.xml.rels");
  EXPECT_EQ(d.itens[3].nome, "xl/workbook.xml");
  // The visible name keeps the number of the file, while sheetId and r:id simply count up:
  // sheet10.xml becomes "Recuperada 10" with sheetId 3 and rId3.
  EXPECT_EQ(
      texto(d.itens[3]),
      DECL +
          "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
          "<sheet name=\"Recuperada 1\" sheetId=\"1\" r:id=\"rId1\"/>"
          "<sheet name=\"Recuperada 2\" sheetId=\"2\" r:id=\"rId2\"/>"
          "<sheet name=\"Recuperada 10\" sheetId=\"3\" r:id=\"rId3\"/></sheets></workbook>");
  const std::string rels = texto(d.itens[2]);
  EXPECT_NE(rels.find("Target=\"worksheets/sheet10.xml\""), std::string::npos);
  // The styles take a worded Id, which cannot collide with the numbered ones of the sheets.
  EXPECT_NE(
      rels.find(
          "<Relationship Id=\"rIdstyles\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
          "2006/relationships/styles\" Target=\"styles.xml\"/>"),
      std::string::npos);
  // No shared strings part exists here, so a relationship to one would dangle.
  EXPECT_EQ(rels.find("sharedStrings"), std::string::npos);
  const std::string pacote = texto(d.itens[0]);
  EXPECT_NE(pacote.find("Target=\"xl/workbook.xml\""), std::string::npos);
  // Exactly two relationships are expected: besides the new workbook, docProps/core.xml is the
  // only part here outside xl/.
  EXPECT_NE(pacote.find("rId2"), std::string::npos);
  EXPECT_EQ(pacote.find("rId3"), std::string::npos);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(d.itens[static_cast<std::size_t>(i)].estado, EstadoParte::Gerado);
    // 0x21 as a DOS date is year 0, month 1, day 1: 1 January 1980, the earliest the format can
    // hold. A zero would mean month 0 and day 0.
    EXPECT_EQ(d.itens[static_cast<std::size_t>(i)].data_dos, 0x21);
  }
  // The sheets are all sound, yet the package needs a copy to gain its workbook.
  EXPECT_EQ(d.veredito, Veredito::Reparavel);
}

TEST(Ooxml, TiposSaosEWorkbookPerdidoGuardamAReferenciaAoNovo) {
  // Both this part and the root relationships name xl/workbook.xml, which is unreadable in this
  // package but will be rebuilt.
  const std::string ct =
      DECL +
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.ms-excel.sheet."
      "macroEnabled.main+xml\"/>"
      "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"w\"/></Types>";
  const std::string rels = DECL +
                           "<Relationships xmlns=\"p\"><Relationship Id=\"rId1\" Type=\"o\" "
                           "Target=\"xl/workbook.xml\"/></Relationships>";
  ConstrutorZip::Entrada perdido;
  perdido.nome = "xl/workbook.xml";
  perdido.conteudo = bytes_de("<workbook>");
  // As deflate, 0xFF opens with the reserved block type 3, so not even the first block can be
  // read.
  perdido.dados_brutos = {0xFF, 0xFF, 0xFF};
  const DiagnosticoZip d = diagnosticar(ConstrutorZip()
                                            .com("[Content_Types].xml", ct)
                                            .com("_rels/.rels", rels)
                                            .com(perdido)
                                            .com("xl/worksheets/sheet1.xml", "<worksheet/>")
                                            .montar());
  const ItemZip* tipos = achar_item(d, "[Content_Types].xml");
  ASSERT_NE(tipos, nullptr);
  EXPECT_EQ(tipos->estado, EstadoParte::Integro);
  EXPECT_FALSE(tipos->pronto.has_value());  // nothing removed: the workbook comes back
  // If references were checked only against the parts that could be read, this one would be
  // removed and the rebuilt workbook would be unreachable.
  EXPECT_FALSE(achar_item(d, "_rels/.rels")->pronto.has_value());
  EXPECT_EQ(achar_item(d, "xl/workbook.xml")->estado, EstadoParte::Gerado);
}

TEST(Ooxml, TiposComErrosSaoRefeitosComTiposDeMacroENomesEscapados) {
  ConstrutorZip::Entrada ct;
  ct.nome = "[Content_Types].xml";
  ct.conteudo = bytes_de("<Types/>");
  // The text is well-formed XML, so the wrong checksum alone is what makes the part be rebuilt.
  ct.crc = 5;
  const DiagnosticoZip d = diagnosticar(ConstrutorZip()
                                            .com(ct)
                                            .com("word/document.xml", "<w:document/>")
                                            .com("word/vbaProject.bin", "vba")
                                            .com("word/header&1.xml", "<w:hdr/>")
                                            .montar());
  // The new part must replace the damaged one; two entries under one name would leave the choice
  // to each reader.
  std::size_t quantos = 0;
  for (const auto& i : d.itens) quantos += i.nome == "[Content_Types].xml";
  EXPECT_EQ(quantos, 1u);
  const ItemZip* novo = achar_item(d, "[Content_Types].xml");
  EXPECT_EQ(novo->estado, EstadoParte::Gerado);
  const std::string t = texto(*novo);
  // The document's type is the macro-enabled one because the package holds a VBA project.
  EXPECT_NE(t.find("<Override PartName=\"/word/document.xml\" "
                   "ContentType=\"application/vnd.ms-word.document.macroEnabled.main+xml\"/>"),
            std::string::npos);
  EXPECT_NE(t.find("PartName=\"/word/header&amp;1.xml\""), std::string::npos);
  EXPECT_NE(t.find("application/vnd.ms-office.vbaProject"), std::string::npos);
  // The VBA project's type must not be declared as a default for the extension, which would give
  // it to other .bin parts too.
  EXPECT_EQ(t.find("Extension=\"bin\""), std::string::npos);
}

TEST(Ooxml, SemParteprincipalNaoHaRelsDoPacote) {
  const DiagnosticoZip d =
      diagnosticar(ConstrutorZip().com("word/styles.xml", "<w:styles/>").montar());
  // With no main document there is nothing for root relationships to point at, but the content
  // types can still be written from the parts present.
  EXPECT_EQ(achar_item(d, "_rels/.rels"), nullptr);
  EXPECT_NE(achar_item(d, "[Content_Types].xml"), nullptr);
}

TEST(Ooxml, ZipComumNaoEOffice) {
  Diario diario;
  const DiagnosticoZip d =
      motor_zip(ConstrutorZip().com("a.xml", "<a/>").com("b.txt", "b").montar(), diario);
  // No part is added to an ordinary zip, even though one of its members is XML.
  EXPECT_EQ(d.itens.size(), 2u);
  for (const auto& e : diario.entradas) EXPECT_NE(e.mensagem, traduzir("zip-e-office"));
}

TEST(Ooxml, XmlCortadoSemMarcaSePerde) {
  ConstrutorZip::Entrada e;
  e.nome = "word/document.xml";
  std::string sem_marcas;
  // Multiplying by 7919 modulo 10007 scatters the numbers (0, 7919, 5831, ...), and both being
  // prime, none repeats in 4000 steps. The text therefore compresses poorly and its data run well
  // past the cut made below.
  for (int i = 0; i < 4000; ++i) sem_marcas += std::to_string(i * 7919 % 10007) + ' ';
  e.conteudo = bytes_de(sem_marcas);
  Dados z = ConstrutorZip().com(e).montar();
  // Keeps the 30-byte header, the 17 letters of the name and 300 bytes of data, so the stream
  // breaks off midway and the central directory is gone.
  z.resize(30 + e.nome.size() + 300);
  const DiagnosticoZip d = diagnosticar(z);
  ASSERT_EQ(d.itens.size(), 1u);
  // Some text can still be read, but with no tag in it there is nothing to close into XML, so the
  // part counts as lost.
  EXPECT_EQ(d.itens[0].estado, EstadoParte::Perdido);
  EXPECT_EQ(d.itens[0].observacao, traduzir("zip-obs-xml-inutil"));
}

// A part read to its end whose CRC does not match is cut back only when its damage broke the XML.
TEST(Ooxml, XmlComCrcErradoSoECortadoSeOLixoQuebraOXml) {
  ConstrutorZip::Entrada doc;
  doc.nome = "word/document.xml";
  // The two stray bytes sit inside the second paragraph. The cut falls just before them, so the
  // third paragraph is given up too, and the open p, body and document are closed.
  doc.conteudo = bytes_de(
      "<w:document xmlns:w=\"u\"><w:body><w:p>ok</w:p><w:p>\x01\xFF</w:p><w:p>x</w:p>"
      "</w:body></w:document>");
  doc.crc = 1;
  ConstrutorZip::Entrada estilos;
  estilos.nome = "word/styles.xml";
  // Well-formed text with a wrong checksum: it is marked as having errors, but its bytes are kept
  // because cutting could only lose content.
  estilos.conteudo = bytes_de("<w:styles xmlns:w=\"u\"><w:s>trocado</w:s></w:styles>");
  estilos.crc = 1;
  Diario diario;
  const DiagnosticoZip d = motor_zip(ConstrutorZip().com(doc).com(estilos).montar(), diario);
  const ItemZip* fechado = achar_item(d, "word/document.xml");
  ASSERT_NE(fechado, nullptr);
  EXPECT_EQ(fechado->estado, EstadoParte::ComErros);
  EXPECT_EQ(texto(*fechado),
            "<w:document xmlns:w=\"u\"><w:body><w:p>ok</w:p><w:p></w:p></w:body></w:document>");
  // The saved size has to count the trimmed text, not what was read before the cut.
  EXPECT_EQ(fechado->salvo, fechado->pronto->size());
  EXPECT_EQ(fechado->observacao,
            traduzir("zip-obs-juntas", {{"obs", traduzir("zip-obs-crc-diferente")},
                                        {"mais", traduzir("zip-obs-xml-fechado")}}));
  const ItemZip* inteiro = achar_item(d, "word/styles.xml");
  ASSERT_NE(inteiro, nullptr);
  EXPECT_EQ(inteiro->estado, EstadoParte::ComErros);
  EXPECT_FALSE(inteiro->pronto.has_value());
}

// Two remarks on one part are chained as its language writes them: Japanese with "。", never with
// the ASCII "; " the code once put between them.
TEST(Ooxml, DuasObservacoesSeJuntamComAPontuacaoDoIdioma) {
  // The language is shared by the whole process. The destructor puts it back even when an ASSERT
  // leaves the test early; otherwise later tests would get Japanese sentences.
  struct VoltaAoPadrao {
    ~VoltaAoPadrao() { nucleo::fixar_idioma("pt-BR"); }
  } volta;
  nucleo::fixar_idioma("ja");
  ConstrutorZip::Entrada doc;
  doc.nome = "word/document.xml";
  doc.conteudo = bytes_de(
      "<w:document xmlns:w=\"u\"><w:body><w:p>ok</w:p><w:p>\x01\xFF</w:p><w:p>x</w:p>"
      "</w:body></w:document>");
  doc.crc = 1;
  Diario diario;
  const DiagnosticoZip d = motor_zip(ConstrutorZip().com(doc).montar(), diario);
  const ItemZip* fechado = achar_item(d, "word/document.xml");
  ASSERT_NE(fechado, nullptr);
  // Makes sure the part really was closed, since the second remark belongs to that step.
  ASSERT_TRUE(fechado->pronto.has_value());
  EXPECT_EQ(fechado->observacao,
            traduzir("zip-obs-crc-diferente") + "。" + traduzir("zip-obs-xml-fechado"));
  EXPECT_EQ(fechado->observacao.find(';'), std::string::npos);
}

}  // namespace
}  // namespace tessel::formatos::zip
