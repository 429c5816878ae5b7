// The new packages: escaping, column letters, numbers, sheet names, the parts and their order,
// read back by Python's zip reader; the same input gives the same bytes.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "formatos/office_novo/pacote.hpp"
#include "formatos/tests/ole2/apoio_ole2.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::office_novo {
namespace {

using ole2::PlanilhaResgatada;

TEST(OfficeNovo, EscapaXml) {
  EXPECT_EQ(escapar_xml("a<b & \"c\" > 'd'"), "a&lt;b &amp; &quot;c&quot; &gt; 'd'");
  // XML 1.0 has no way to hold the control character \x01, even escaped, so it is dropped; tab,
  // carriage return and line feed are allowed and stay.
  EXPECT_EQ(escapar_xml("x\x01y\tz\r\n"), "xy\tz\r\n");
  // U+FFFE and U+FFFF are also outside XML's characters. The literal is split because b and c are
  // hexadecimal digits and would be read as part of the escape before them.
  EXPECT_EQ(escapar_xml("a\xEF\xBF\xBE"
                        "b\xEF\xBF\xBF"
                        "c"),
            "abc");
}

TEST(OfficeNovo, LetrasENumeros) {
  // Columns count from zero, and the letters have no zero digit: 26 one-letter names end at 25,
  // 676 two-letter names end at 701, and 702 starts three letters. XFD is the last column an xlsx
  // sheet can have.
  const std::vector<std::pair<std::uint32_t, std::string>> colunas = {
      {0, "A"}, {25, "Z"}, {26, "AA"}, {701, "ZZ"}, {702, "AAA"}, {16383, "XFD"}};
  for (const auto& [c, l] : colunas) EXPECT_EQ(letras_coluna(c), l);
  // The text has the digits needed to read back the same double, never an exponent, and keeps the
  // sign of negative zero.
  const std::vector<std::pair<double, std::string>> numeros = {{1.0, "1"},
                                                               {3.0, "3"},
                                                               {0.1 + 0.2, "0.30000000000000004"},
                                                               {1e21, "1000000000000000000000"},
                                                               {1e-7, "0.0000001"},
                                                               {-0.0, "-0"},
                                                               {-12.5, "-12.5"}};
  for (const auto& [v, t] : numeros) EXPECT_EQ(texto_numero(v), t);
  // Infinity and NaN have no numeric text, so the caller gets no value and must handle that case.
  EXPECT_EQ(texto_numero(std::numeric_limits<double>::infinity()), std::nullopt);
  EXPECT_EQ(texto_numero(std::nan("")), std::nullopt);
}

PlanilhaResgatada planilha(std::string nome) { return {std::move(nome), {{{0, 0}, 1.0}}}; }

TEST(OfficeNovo, NomesDasPlanilhas) {
  // The default names expected below are the Portuguese ones, so the language is set before any
  // name is made.
  nucleo::fixar_idioma("pt-BR");
  // These differ only after the 31st character, so they become equal once cut to the sheet name
  // limit.
  const std::string longo35a = std::string(31, 'n') + "AAAA",
                    longo35b = std::string(31, 'n') + "BBBB";
  // Forbidden characters go first, then the name is cut to 31. A name left blank or already taken
  // becomes "Planilha" plus its position, counting up while that is taken too: in {"Planilha2",
  // ""} the second sheet would be Planilha2, so it gets Planilha3. The results are already escaped
  // for XML.
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> casos = {
      {{"Dados: 2024/Q1?"}, {"Dados 2024Q1"}},
      {{std::string(40, 'x')}, {std::string(31, 'x')}},
      {{"Resumo", "Resumo"}, {"Resumo", "Planilha2"}},
      {{"   ", "[]:*"}, {"Planilha1", "Planilha2"}},
      {{longo35a, longo35b}, {std::string(31, 'n'), "Planilha2"}},
      // Without regard to case, and the default retried until it is free.
      {{"Resumo", "RESUMO"}, {"Resumo", "Planilha2"}},
      {{"planilha2", "x", "Planilha2"}, {"planilha2", "x", "Planilha3"}},
      {{"Planilha2", ""}, {"Planilha2", "Planilha3"}},
      {{"<&>"}, {"&lt;&amp;&gt;"}},
  };
  for (const auto& [nomes, esperado] : casos) {
    std::vector<PlanilhaResgatada> ps;
    for (const auto& n : nomes) ps.push_back(planilha(n));
    EXPECT_EQ(nomes_planilhas(ps), esperado);
  }
}

// Python's zip reader: each entry's name, method, date, mode and text.
nlohmann::json ler_zip(const std::vector<std::uint8_t>& bytes) {
  ole2::teste::PastaTemporaria pasta;
  const auto arquivo = pasta.gravar("p.zip", bytes);
  // testzip checks every entry's CRC. If it or the reading fails, nothing is printed and parsing
  // the empty output throws, which fails the test. Each row holds name, method, date, Unix mode,
  // extra field length and text, in the order the tests index them.
  const std::string script =
      "import json,sys,zipfile\n"
      "z=zipfile.ZipFile(sys.argv[1])\n"
      "assert z.testzip() is None\n"
      "print(json.dumps([[i.filename,i.compress_type,list(i.date_time),i.external_attr>>16,"
      "len(i.extra),z.read(i).decode()] for i in z.infolist()]))\n";
  const auto py = pasta.gravar("ler.py", script);
  return nlohmann::json::parse(
      ole2::teste::rodar("/usr/bin/python3 '" + py.string() + "' '" + arquivo.string() + "'"));
}

TEST(OfficeNovo, PacoteDaPlanilha) {
  nucleo::fixar_idioma("pt-BR");
  // Cell keys are row and column from zero, so {4, 1} is B5 and {65535, 16383} is XFD65536. The
  // second sheet has neither a name nor a number that can be written.
  std::vector<PlanilhaResgatada> ps = {
      {"Um", {{{0, 0}, 1.0}, {{0, 2}, std::string("a<b")}, {{4, 1}, true}, {{65535, 16383}, 3.0}}},
      {"", {{{0, 0}, std::numeric_limits<double>::infinity()}}}};
  const auto pacote = montar_xlsx(ps);
  ASSERT_TRUE(pacote) << pacote.error();
  EXPECT_EQ(montar_xlsx(ps), pacote);  // same bytes every time
  const auto entradas = ler_zip(*pacote);
  std::vector<std::string> nomes;
  for (const auto& e : entradas) {
    nomes.push_back(e[0]);
    // Method 8 is deflate. The date is the earliest a ZIP entry can hold, and being fixed it keeps
    // the clock out of the bytes; the mode is a regular file with 0644.
    EXPECT_EQ(e[1], 8);
    EXPECT_EQ(e[2], (nlohmann::json{1980, 1, 1, 0, 0, 0}));
    EXPECT_EQ(e[3], 0100644);
    EXPECT_EQ(e[4], 0);
  }
  EXPECT_EQ(nomes,
            (std::vector<std::string>{"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml",
                                      "xl/_rels/workbook.xml.rels", "xl/worksheets/sheet1.xml",
                                      "xl/worksheets/sheet2.xml"}));
  const std::string folha1 = entradas[4][5];
  // Empty cells and rows are left out, so A1 is followed by C1 and row 1 by row 5. Text sits
  // inside the sheet as an inline string, which is why the package has no shared strings part.
  EXPECT_NE(
      folha1.find("<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"C1\" t=\"inlineStr\">"
                  "<is><t xml:space=\"preserve\">a&lt;b</t></is></c></row><row r=\"5\">"
                  "<c r=\"B5\" t=\"b\"><v>1</v></c></row><row r=\"65536\"><c r=\"XFD65536\">"
                  "<v>3</v></c></row></sheetData>"),
      std::string::npos)
      << folha1;
  // The infinite value drops its cell but not its row, which remains empty.
  EXPECT_NE(std::string(entradas[5][5]).find("<sheetData><row r=\"1\"></row></sheetData>"),
            std::string::npos);
  EXPECT_NE(
      std::string(entradas[2][5]).find("<sheet name=\"Planilha2\" sheetId=\"2\" r:id=\"rId2\"/>"),
      std::string::npos);
}

TEST(OfficeNovo, PacoteDoDocumento) {
  // Each string becomes one paragraph, even an empty one. A tab closes the text element, adds
  // w:tab and opens another, so a leading tab leaves an empty text element before it.
  const auto pacote = montar_docx({"", "a\tb", "\tc & d"});
  ASSERT_TRUE(pacote);
  const auto entradas = ler_zip(*pacote);
  ASSERT_EQ(entradas.size(), 3u);
  EXPECT_EQ(entradas[0][0], "[Content_Types].xml");
  EXPECT_EQ(entradas[1][0], "_rels/.rels");
  EXPECT_EQ(entradas[2][0], "word/document.xml");
  const std::string t = "<w:t xml:space=\"preserve\">";
  EXPECT_NE(std::string(entradas[2][5])
                .find("<w:body><w:p><w:r>" + t + "</w:t></w:r></w:p><w:p><w:r>" + t +
                      "a</w:t><w:tab/>" + t + "b</w:t></w:r></w:p><w:p><w:r>" + t +
                      "</w:t><w:tab/>" + t + "c &amp; d</w:t></w:r></w:p><w:sectPr/></w:body>"),
            std::string::npos);
  // Two entries with the same name are refused instead of one hiding the other.
  EXPECT_FALSE(empacotar_zip({{"a", "1"}, {"a", "2"}}));
}

}  // namespace
}  // namespace tessel::formatos::office_novo
