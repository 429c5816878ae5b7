// The text repair step: its own check of the repaired bytes, and the files it writes read back
// by independent readers (jq, xmllint).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio_texto.hpp"
#include "formatos/tests/apoio_arquivos.hpp"
#include "formatos/tests/apoio_leitura.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::texto {
namespace {

using formatos::teste::ler;
using formatos::teste::PastaTemporaria;
using nucleo::traduzir;
using teste::bytes;
using teste::status_de;

// Runs the engine and hands its output to the step's own check, which gives a verdict on the
// repaired bytes without writing a file. The first tests use this to pin down what the check
// accepts and which message it gives. The later ones go through the whole step, write into a
// temporary folder and let outside programs read the result, so the engine, the check and an
// independent reader have to agree. They need a shell with jq, xmllint and python3.
Validacao conferir(std::string_view original, std::string_view extensao) {
  Diario diario;
  const ResultadoMotor r = motor_texto(bytes(original), extensao, diario);
  return conferir_texto(r.saida, tipo_texto(extensao));
}

// The outcome expected is that of the repaired text, not of the input: {"a": [1, 2 is broken as
// given but passes, because the engine closes it first.
struct CasoConferencia {
  const char* nome;
  std::string original;
  const char* extensao;
  bool passa;
  const char* trecho_do_erro;  // part of the reader's message when it fails
};

class ConferenciaTexto : public testing::TestWithParam<CasoConferencia> {};

TEST_P(ConferenciaTexto, Caso) {
  const auto& c = GetParam();
  const Validacao v = conferir(c.original, c.extensao);
  EXPECT_EQ(v.abriu, c.passa);
  // The counts follow the outcome together. A text that fails is not counted as one file with an
  // error: the total is 0 as well.
  EXPECT_EQ(v.arquivos_total, c.passa ? 1u : 0u);
  EXPECT_EQ(v.arquivos_ok, c.passa ? 1u : 0u);
  if (c.passa) {
    // The message is streamed only when this expectation fails, which is exactly when the error
    // holds a value, so the dereference is valid.
    EXPECT_FALSE(v.erro.has_value()) << *v.erro;
  } else {
    // Must stop the test here, since the next line dereferences the error.
    ASSERT_TRUE(v.erro.has_value());
    // Only a fragment is searched for. It holds the position or the reader's key words and leaves
    // the rest of the sentence free to change.
    EXPECT_NE(v.erro->find(c.trecho_do_erro), std::string::npos) << *v.erro;
  }
}

// Positions count from 1: in the third line  "c": 3} the reader stops at column 4, the closing
// quote of "c", having expected a comma. The CSV literal is given length 7, which takes in its own
// terminator, so it ends in three zeros and not two. The JSON with byte E9 passes because the
// engine turns it into UTF-8 before the check. Crossed tags fail as XML but pass as HTML, which
// gets no strict reading.
INSTANTIATE_TEST_SUITE_P(
    Casos, ConferenciaTexto,
    testing::Values(
        CasoConferencia{"json_fechado", "{\"a\": [1, 2", "json", true, ""},
        CasoConferencia{"json_sem_conserto", "{\"a\": tru", "json", false, "line 1, column 10"},
        CasoConferencia{"json_erro_no_meio", "{\"a\": 1,\n \"b\": 2\n \"c\": 3}", "json", false,
                        "line 3, column 4"},
        CasoConferencia{"rtf_fechado", "{\\rtf1 {\\b x", "rtf", true, ""},
        CasoConferencia{"rtf_inteiro", "{\\rtf1 x}", "rtf", true, ""},
        CasoConferencia{"csv_com_marca", std::string("a;\xE9\n\0\0", 7), "csv", true, ""},
        CasoConferencia{"windows_1252_intacto", "{\"a\": \"caf\xE9\"}", "json", true, ""},
        CasoConferencia{"xml_marcas_trocadas", "<a><b></a>", "xml", false, "mismatched tag"},
        CasoConferencia{"xml_lugar_do_erro", "<a>\n<b></a>", "xml", false, "(linha 2, coluna 6)"},
        CasoConferencia{"svg_inteiro", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "svg", true,
                        ""},
        CasoConferencia{"html_nao_e_lido", "<p><b></p></b>", "html", true, ""}),
    [](const testing::TestParamInfo<CasoConferencia>& i) { return std::string(i.param.nome); });

// The output is a chain of pieces, and where they join means nothing to the text. A check that
// started afresh at each piece would see C3 and A3 as two broken bytes, though together they are
// one letter.
TEST(ConferenciaTextoPedacos, LeAtravesDosPedacosEDaMarca) {
  // A sequence split between two pieces, and the mark in a piece of its own.
  const std::string a = "{\"nome\": \"Jo\xC3", b = "\xA3o\", \"n\": [1";
  Saida s;
  s.anexar({0xEF, 0xBB, 0xBF});
  s.anexar_trecho(bytes(a));
  s.anexar_trecho(bytes(b));
  s.anexar({']', '}'});
  // The pieces add up to {"nome": "João", "n": [1]} behind the mark, which the check has to skip,
  // since it is not part of the JSON.
  EXPECT_TRUE(conferir_texto(s, TipoTexto::Json).abriu);
  Saida rtf;
  rtf.anexar_trecho(bytes("{\\rtf1 {"));
  rtf.anexar_trecho(bytes("\\}}"));
  const Validacao v = conferir_texto(rtf, TipoTexto::Rtf);
  // Two braces open and one closes: the first } follows a backslash and is plain text. One group
  // stays open, so the check must fail. Counting the escaped brace would balance the two and let
  // it pass.
  EXPECT_FALSE(v.abriu);
  EXPECT_EQ(v.erro, traduzir("val-rtf-chaves"));
}

// A new fixture is built for each test, so the folder and the counter start afresh and tests do
// not see each other's files.
class PassoTexto : public testing::Test {
 protected:
  PastaTemporaria pasta;

  // Repairs `original` as a file with that extension; the path written.
  std::filesystem::path reparar(const std::string& original, std::string_view extensao,
                                Validacao* validacao = nullptr) {
    Diario diario;
    // The counter gives each call a new file, saida0.json and then saida1.json, so a loop over
    // many cuts does not read back what an earlier round wrote.
    const auto destino = pasta / ("saida" + std::to_string(n_++) + "." + std::string(extensao));
    auto r = passo_texto(bytes(original), extensao, destino, diario);
    // An expectation followed by a plain return, because the fatal ASSERT macros work only in
    // functions that return void. On failure the caller gets an empty path and its Validacao is
    // left untouched.
    EXPECT_TRUE(r.has_value());
    if (!r) return {};
    EXPECT_EQ(r->saida, destino);
    if (validacao) *validacao = r->validacao;
    return destino;
  }

 private:
  // Grows with each repair within one test and is used only to name files.
  int n_ = 0;
};

TEST_F(PassoTexto, NadaAproveitavelNaoCriaNada) {
  Diario diario;
  auto r = passo_texto(bytes(" \n"), "txt", pasta / "x.txt", diario);
  ASSERT_FALSE(r.has_value());
  // Only the beginning is compared, so the message may go on with details. The destination must
  // not exist afterwards, not even as an empty file.
  EXPECT_TRUE(r.error().texto.starts_with(traduzir("nada-aproveitavel"))) << r.error().texto;
  EXPECT_FALSE(std::filesystem::exists(pasta / "x.txt"));
}

TEST_F(PassoTexto, JsonCortadoLidoPeloJq) {
  // A sound JSON written by jq, cut at many points: every repair reads in jq.
  const auto sao = pasta / "sao.json";
  ASSERT_EQ(status_de("jq -n '[range(0;40) | {id: ., nome: \"item \\(.)\\\\ \\\"x\\\"\", "
                      "grupos: [., -(.)], sub: {ok: \"sim\", vazio: {}}}]' > '" +
                      sao.string() + "'"),
            0);
  const std::string json = ler(sao);
  // Ties in with the count at the end: from 20 in steps of 97, a text of 3001 bytes gives 31 cuts,
  // just enough for more than 30.
  ASSERT_GT(json.size(), 3000u);
  int fechados = 0;
  // At 20 bytes the first pair, "id": 0, is already complete in jq's indented output, so there is
  // something to save from the first cut on. The step of 97 spreads the cuts over keys, strings,
  // numbers and nested lists.
  for (std::size_t corte = 20; corte < json.size(); corte += 97) {
    SCOPED_TRACE(corte);
    Validacao v;
    const auto saida = reparar(json.substr(0, corte), "json", &v);
    EXPECT_TRUE(v.abriu) << v.erro.value_or("");
    // jq reads the file as written to disk. Its exit status is 0 only if it could parse it, and
    // the file's content is printed when it could not.
    EXPECT_EQ(status_de("jq . '" + saida.string() + "' >/dev/null 2>&1"), 0) << ler(saida);
    ++fechados;
  }
  EXPECT_GT(fechados, 30);
}

TEST_F(PassoTexto, XmlCortadoLidoPeloXmllint) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE lista [<!ENTITY e \"&#233;\">]>\n"
      "<lista xmlns:x=\"urn:x\">\n";
  for (int i = 0; i < 30; ++i) {
    const auto n = std::to_string(i);
    // Each item mixes what a tag counter could trip over: a single-quoted attribute, a comment,
    // tags inside CDATA, a processing instruction and an empty element. &e; also needs the DOCTYPE
    // kept, or the reader would not know the entity.
    xml += "  <item id=\"" + n + "\" x:nota='a &gt; b'><!-- item " + n + " -->\n    <nome>Jo" +
           "\xC3\xA3o &amp; &e; " + n + "</nome><![CDATA[<b>" + n + "</b>]]><?p " + n +
           "?><vazio/>\n  </item>\n";
  }
  xml += "</lista>\n";
  // The whole document is proved good first, so a later failure points to the repair. Quoting
  // 'FIM' stops the shell from expanding the text, and the final newline of the XML puts the
  // closing FIM on a line of its own.
  ASSERT_EQ(status_de("xmllint --noout - 2>/dev/null <<'FIM'\n" + xml + "FIM"), 0);
  // The declaration, the DOCTYPE and the root's opening tag take 103 bytes, so from 150 on each
  // cut leaves the root open and the entity declared.
  for (std::size_t corte = 150; corte < xml.size(); corte += 83) {
    SCOPED_TRACE(corte);
    const auto saida = reparar(xml.substr(0, corte), "xml");
    EXPECT_EQ(status_de("xmllint --noout '" + saida.string() + "' 2>/dev/null"), 0) << ler(saida);
  }
}

TEST_F(PassoTexto, Utf16LeLidoPeloXmllint) {
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<a><b>caf\xC3\xA9</b><c>meio do te";
  // With the mark and without it the result must be the same. The text is long enough to be
  // recognised as UTF-16 by its bytes alone.
  for (bool marca : {true, false}) {
    const auto saida = reparar(teste::utf16le(xml, marca), "xml");
    const std::string escrito = ler(saida);
    // The bytes are now UTF-8, so the declaration has to change with them, or a reader would
    // believe the old one. Testing the very start also shows that no mark was written before it.
    EXPECT_TRUE(escrito.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << escrito;
    EXPECT_EQ(status_de("xmllint --noout '" + saida.string() + "' 2>/dev/null"), 0) << escrito;
    // Opening is not enough: the text of b, complete before the cut, must still be café. The cut
    // falls in c, whose text is not compared.
    EXPECT_EQ(status_de("test \"$(xmllint --xpath 'string(/a/b)' '" + saida.string() +
                        "')\" = 'caf\xC3\xA9'"),
              0);
  }
}

TEST_F(PassoTexto, Html1252SaiEmUtf8EDizIsso) {
  const std::string html =
      "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
      "charset=windows-1252\"><title>t</title></head><body><div><p>Caf\xE9 a \x80 5</p><p>mei";
  const auto saida = reparar(html, "html");
  const std::string escrito = ler(saida);
  // The charset sits inside the content attribute here, so the name has to be replaced in place,
  // leaving the closing quote where it was.
  EXPECT_NE(escrito.find("charset=UTF-8\""), std::string::npos) << escrito;
  EXPECT_NE(escrito.find("Caf\xC3\xA9 a \xE2\x82\xAC 5"), std::string::npos) << escrito;
  // A reader that follows the page's declaration reads the same characters.
  EXPECT_EQ(status_de("test \"$(xmllint --html --xpath 'string(//p)' '" + saida.string() +
                      "' 2>/dev/null)\" = 'Caf\xC3\xA9 a \xE2\x82\xAC 5'"),
            0);
  // <meta charset=...> too, and a sound Windows-1252 page stays as it was.
  const std::string curto = "<meta charset='iso-8859-1'><div>\xE9";
  // The declaration is changed with its single quotes kept. The text after the last complete tag
  // is dropped, so the é is gone and only the div is closed.
  EXPECT_EQ(ler(reparar(curto, "htm")), "<meta charset='UTF-8'><div></div>");
}

TEST_F(PassoTexto, HtmlSaudavelNaoMuda) {
  const std::string html =
      "<!DOCTYPE html>\n<html lang=pt><head><meta charset=utf-8><meta name=viewport "
      "content=\"width=device-width\"><title>Ol\xC3\xA1</title></head>\n<body><p>linha<br>outra"
      "<br/><img src=a.png><hr><p>fim\n</body></html>\n";
  Validacao v;
  // The page leaves p open, quotes some attributes and not others and uses elements without an end
  // tag, all of it valid HTML. None of this may be taken for a cut, so the bytes must match
  // exactly.
  EXPECT_EQ(ler(reparar(html, "html", &v)), html);
  EXPECT_TRUE(v.abriu);
}

// What the engine calls sound or repaired, the reader of the kind opens; what the reader refuses
// is neither, and the check says so too.
TEST_F(PassoTexto, VereditoSegueOLeitorDeVerdade) {
  struct Caso {
    const char* nome;
    std::string original;
    const char* extensao;
    const char* leitor;  // a command line that reads the file named last
  };
  // Ends in a redirection, so the quoted path added later becomes jq's standard input. The other
  // commands receive the same path as an argument.
  const char* jq = "jq . >/dev/null 2>&1 <";
  const char* python =
      "/usr/bin/python3 -c 'import json,sys; json.load(open(sys.argv[1], encoding=\"utf-8\"))' "
      ">/dev/null 2>&1";
  const char* xmllint = "xmllint --noout 2>/dev/null";
  // xmllint only warns of a prefix never declared; a namespace-aware reader refuses it.
  const char* minidom =
      "/usr/bin/python3 -c 'import sys, xml.dom.minidom as m; m.parse(sys.argv[1])' "
      ">/dev/null 2>&1";
  // Rows where the engine could easily disagree with a reader: a missing comma, crossed tags, an
  // undeclared prefix, text after a zeroed block. Cuts that can be mended stand beside them, so
  // both outcomes occur.
  const std::vector<Caso> casos = {
      {"json_sem_virgula", "{\"a\": 1\n \"b\": 2}", "json", jq},
      {"json_so_abertura_fechada", "[{\"a\": [1, {\"b\": \"", "json", python},
      {"json_texto_cortado",
       "{\"nome\": \"Jo\xC3\xA3o\", \"bio\": \"longa \\\"hist\xC3\xB3ria\\\" e", "json", python},
      {"xml_marcas_trocadas", "<?xml version=\"1.0\"?>\n<a><b></a></b>\n", "xml", xmllint},
      {"xml_cortado", "<a><b>um</b><b>do", "xml", xmllint},
      {"svg_com_prefixo_sem_declaracao", "<svg><x:g/></svg>", "svg", minidom},
      {"xml_utf16_declarado",
       teste::utf16le("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<a>caf\xC3\xA9</a>", true),
       "xml", xmllint},
      {"xml_utf8_depois_de_zeros", std::string(4096, '\0') + "<a>ol\xC3\xA1</a>", "xml", xmllint},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Diario diario;
    const auto destino = pasta / (std::string(c.nome) + "." + c.extensao);
    auto r = passo_texto(bytes(c.original), c.extensao, destino, diario);
    ASSERT_TRUE(r.has_value());
    const bool le = status_de(std::string(c.leitor) + " '" + destino.string() + "'") == 0;
    // Turns the diagnosis into a promise that the file opens. A partial verdict counts only when
    // the part is Parcial; with ComErros the text was kept but is known to be refused.
    const bool bom = r->diagnostico.veredito == Veredito::Saudavel ||
                     r->diagnostico.veredito == Veredito::Reparavel ||
                     (r->diagnostico.veredito == Veredito::ParcialmenteRecuperavel &&
                      r->diagnostico.partes[0].estado == EstadoParte::Parcial);
    // An equality, so it works both ways: praising a file the reader refuses fails, and so does
    // reporting errors in one it opens. The next line holds the step's own check to the same
    // standard.
    EXPECT_EQ(bom, le) << ler(destino);
    EXPECT_EQ(r->validacao.abriu, le) << r->validacao.erro.value_or("");
  }
}

TEST_F(PassoTexto, JsonCortadoNumTextoLongoGuardaOTexto) {
  // Five MiB in a single string, cut before its closing quote. Dropping the unfinished value would
  // still give valid JSON but lose nearly the whole file, so its length is checked as well.
  const std::string texto(5 * 1024 * 1024, 'x');
  Validacao v;
  const auto saida = reparar("{\"id\": 7, \"dados\": \"" + texto, "json", &v);
  EXPECT_TRUE(v.abriu) << v.erro.value_or("");
  // jq's length counts characters, not bytes. The two agree here because the text is made only of
  // the letter x.
  EXPECT_EQ(status_de("test \"$(jq -r '.dados | length' '" + saida.string() +
                      "')\" = " + std::to_string(texto.size())),
            0);
}

TEST_F(PassoTexto, HtmlComScriptAbertoGuardaAPagina) {
  std::string html = "<!DOCTYPE html><html><head><title>t</title><script>var x = 1;\n";
  // The script is never closed, so every paragraph added here is script text to an HTML reader,
  // tags included. The loop stops on size, and i only numbers the paragraphs.
  for (int i = 0; html.size() < 10000; ++i)
    html += "<p>par\xC3\xA1grafo " + std::to_string(i) + "</p>\n";
  const auto saida = reparar(html, "html");
  const std::string escrito = ler(saida);
  EXPECT_GE(escrito.size(), html.size());
  // The original must survive whole at the start of the result, with closing tags only added after
  // it. Cutting back to before the script would lose almost all of the 10,000 bytes.
  EXPECT_TRUE(escrito.starts_with(html)) << escrito.substr(0, 200);
  EXPECT_EQ(status_de("xmllint --html --noout '" + saida.string() + "' 2>/dev/null"), 0);
}

TEST_F(PassoTexto, RtfEmUtf16ViraRtfAscii) {
  const std::string rtf = teste::utf16le("{\\rtf1\\ansi {\\b Ol\xC3\xA1} mundo", true);
  Validacao v;
  const std::string escrito = ler(reparar(rtf, "rtf", &v));
  EXPECT_EQ(escrito, "{\\rtf1\\ansi {\\b Ol\\u225?} mundo}");
  EXPECT_TRUE(v.abriu);
}

TEST_F(PassoTexto, RtfNuncaRecodificado) {
  const std::string rtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0 Ol\xE1 {\\b m";
  Validacao v;
  // Byte E1 must stay a single byte, because the header declares code page 1252 and a reader would
  // show a UTF-8 pair as two letters. Four groups open and two close, which leaves two braces to
  // add.
  EXPECT_EQ(ler(reparar(rtf, "rtf", &v)), rtf + "}}");
  EXPECT_TRUE(v.abriu);
}

}  // namespace
}  // namespace tessel::formatos::texto
