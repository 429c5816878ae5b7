// An RTF whose head was lost is given one back: the copy starts as an RTF, names the code page
// its body's characters are in and every font its body selects, and closes where it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "apoio_texto.hpp"
#include "formatos/tests/apoio_arquivos.hpp"
#include "formatos/tests/apoio_leitura.hpp"
#include "formatos/texto/tipo.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::texto {
namespace {

using nucleo::traduzir;

// A Russian RTF as a word processor writes it: a head of tables longer than 1 KB, and a body whose
// Cyrillic letters are Windows-1251 escapes.
std::string rtf_russo() {
  std::string s =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}"
      "{\\f1\\froman\\fcharset204 Times New Roman;}}\n{\\colortbl;\\red0\\green0\\blue0;}\n"
      "{\\stylesheet{\\s0\\ql\\f1\\fs24 Normal;}";
  for (int i = 1; i <= 30; ++i)
    s += "{\\s" + std::to_string(i) + "\\sbasedon0\\snext0\\b\\f0\\fs" + std::to_string(20 + i) +
         " heading " + std::to_string(i) + ";}";
  s += "}\n";
  // "Москва - столица России" in Windows-1251 escapes, one paragraph per line.
  const std::string frase =
      "\\'cc\\'ee\\'f1\\'ea\\'e2\\'e0 - \\'f1\\'f2\\'ee\\'eb\\'e8\\'f6\\'e0 "
      "\\'d0\\'ee\\'f1\\'f1\\'e8\\'e8, \\'e3\\'ee\\'f0\\'ee\\'e4 \\'e8 \\'eb\\'fe\\'e4\\'e8.";
  for (int i = 0; i < 40; ++i)
    s += "\\pard\\plain\\s0\\f" + std::to_string(i % 2) + "\\fs24 " + frase + "\\par\n";
  s += "}\n";
  return s;
}

TEST(CabecaRtf, PrimeiroKbZerado) {
  const std::string sao = rtf_russo();
  ASSERT_GT(sao.find("\\pard"), 1024u);
  std::string danificado = sao;
  for (std::size_t i = 0; i < 1024; ++i) danificado[i] = '\0';
  Diario diario;
  const ResultadoMotor m = motor_texto(teste::bytes(danificado), "rtf", diario);
  const std::string copia = teste::texto_de(m.saida);
  EXPECT_TRUE(copia.starts_with("{\\rtf1\\ansi\\ansicpg1251")) << copia.substr(0, 200);
  EXPECT_NE(copia.find("{\\fonttbl{\\f0\\fnil\\fcharset204 "), std::string::npos);
  EXPECT_NE(copia.find("{\\f1\\fnil\\fcharset204 "), std::string::npos);
  // Nothing of the lost head's tables shows as text, and the whole body is there.
  EXPECT_EQ(copia.find("heading"), std::string::npos);
  EXPECT_NE(copia.find(sao.substr(sao.find("\\pard"))), std::string::npos);
  EXPECT_EQ(profundidade_rtf(teste::bytes(copia)), 0u);
  EXPECT_EQ(m.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  EXPECT_NE(std::find(m.diagnostico.achados.begin(), m.diagnostico.achados.end(),
                      traduzir("texto-rtf-cabecalho", {{"pagina", "1251"}})),
            m.diagnostico.achados.end());
  EXPECT_TRUE(conferir_texto(m.saida, TipoTexto::Rtf).abriu);
}

// The check opens an RTF as its readers do.
TEST(CabecaRtf, ConferenciaComoUmLeitor) {
  struct {
    const char* rtf;
    bool abre;
  } casos[] = {
      {"{\\rtf1\\ansi x\\par}", true},
      {"{\\rtf1\\ansi x\\par}\r\n", true},
      {"\\pard x\\par}", false},            // no head
      {"{\\rtf1 {\\b x}", false},           // open
      {"{\\rtf1 x}\\pard y\\par}", false},  // closed before its end
      {"{\\rtf1 x}}", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rtf);
    Saida s;
    s.anexar_trecho(teste::bytes(c.rtf));
    EXPECT_EQ(conferir_texto(s, TipoTexto::Rtf).abriu, c.abre);
  }
}

// A text given as RTF that does not start as one is never called sound: its copy gets an RTF head
// (and whatever closing it needs), so that a reader opens it with the text in it.
TEST(CabecaRtf, OQueNaoComecaComoRtfGanhaCabecalho) {
  for (const char* rtf : {"texto comum com extens\xC3\xA3o rtf\n", "{\\*\\generator}\n",
                          "\x10"
                          "D@"}) {
    SCOPED_TRACE(rtf);
    const auto r = teste::rodar(rtf, "rtf");
    EXPECT_EQ(r.d.veredito, Veredito::ParcialmenteRecuperavel);
    const std::string cabecalho =
        traduzir("texto-rtf-cabecalho", {{"pagina", "1252"}}).substr(0, 20);
    EXPECT_TRUE(std::any_of(r.d.achados.begin(), r.d.achados.end(),
                            [&](const std::string& a) { return a.starts_with(cabecalho); }));
    Saida s;
    s.anexar_trecho(teste::bytes(r.saida));
    EXPECT_TRUE(conferir_texto(s, TipoTexto::Rtf).abriu) << r.saida;
    EXPECT_TRUE(r.saida.starts_with("{\\rtf1\\ansi"));
  }
}

bool lentos_pedidos() {
  const char* v = std::getenv("TESSEL_LENTOS");
  return v != nullptr && std::string_view(v) == "1";
}

// A real reader opens the copy: LibreOffice writes an RTF of a Russian text, its first 1 KB is
// zeroed, and the repaired copy converts back to text that ends as the sound one does.
TEST(TextoLibreOffice, RtfSemCabecaAbre) {
  if (!lentos_pedidos()) GTEST_SKIP() << "set TESSEL_LENTOS=1 (ctest -L slow)";
  formatos::teste::PastaTemporaria pasta;
  std::string texto;
  for (int i = 0; i < 30; ++i)
    texto += "Параграф " + std::to_string(i) + ": Москва — столица России, город музеев.\n\n";
  {
    std::FILE* f = std::fopen((pasta / "ata.txt").c_str(), "wb");
    std::fwrite(texto.data(), 1, texto.size(), f);
    std::fclose(f);
  }
  const std::string soffice = "cd '" + pasta.caminho().string() + "' && HOME='" +
                              pasta.caminho().string() +
                              "' timeout 180 soffice --headless --convert-to ";
  ASSERT_EQ(teste::status_de(soffice + "'rtf:Rich Text Format' ata.txt >/dev/null 2>&1"), 0);
  std::string rtf = formatos::teste::ler(pasta / "ata.rtf");
  ASSERT_GT(rtf.size(), 2048u);
  for (std::size_t i = 0; i < 1024; ++i) rtf[i] = '\0';
  Diario diario;
  const auto r = passo_texto(teste::bytes(rtf), "rtf", pasta / "copia.rtf", diario);
  ASSERT_TRUE(r.has_value());
  EXPECT_TRUE(r->validacao.abriu);
  EXPECT_EQ(r->diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  ASSERT_EQ(teste::status_de(soffice + "txt:Text copia.rtf >/dev/null 2>&1"), 0);
  const std::string lido = formatos::teste::ler(pasta / "copia.txt");
  EXPECT_NE(lido.find("Параграф 29: Москва — столица России, город музеев."), std::string::npos)
      << lido.substr(0, 300);
}

}  // namespace
}  // namespace tessel::formatos::texto
