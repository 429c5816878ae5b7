// Closers and declarations on their own: HTML's rules, the JSON reader's message, the encoding a
// converted text declares.
#include <gtest/gtest.h>

#include <string>

#include "apoio_texto.hpp"
#include "formatos/texto/declaracao.hpp"
#include "formatos/texto/html.hpp"
#include "formatos/texto/json.hpp"

namespace tessel::formatos::texto {
namespace {

using teste::bytes;

std::string fechado(std::string_view html) {
  const FechoHtml f = fechar_html(bytes(html));
  if (!f.cortado) return std::string(html);
  return std::string(html.substr(0, f.corte)) + std::string(f.fecho.begin(), f.fecho.end());
}

TEST(FechoHtml, RegrasDoHtml) {
  struct {
    const char* pagina;
    const char* esperado;
  } casos[] = {
      // End tags match by name in any case, closing what was left open inside.
      {"<DIV><Span>a</div>", "<DIV><Span>a</div>"},
      {"<div><span>a</DIV><section>b", "<div><span>a</DIV><section></section>"},
      // An end tag that closes nothing is passed over.
      {"<div>a</p></span>", "<div>a</p></span></div>"},
      // Lists, tables and paragraphs whose end tags were left out are whole.
      {"<table><tr><td>1<td>2<tr><td>3</table>", "<table><tr><td>1<td>2<tr><td>3</table>"},
      {"<ul><li>a<li>b", "<ul><li>a<li></li></ul>"},
      // Comments and declarations; a comment left open is dropped whole.
      {"<!DOCTYPE html><!-- <div> --><p>x", "<!DOCTYPE html><!-- <div> --><p>x"},
      {"<div>a<!-- cortado <b>", "<div>a</div>"},
      // Quotes count only around attribute values.
      {"<a title=don't>x</a>", "<a title=don't>x</a>"},
      {"<div a=\"1>2\" b='<'>x", "<div a=\"1>2\" b='<'></div>"},
      // Text that only looks like markup.
      {"<p>1 < 2 and <3 >", "<p>1 < 2 and <3 >"},
      {"<style>p > b { x: '</div>' }</style><div>",
       "<style>p > b { x: '</div>' }</style><div></div>"},
  };
  for (const auto& c : casos) EXPECT_EQ(fechado(c.pagina), c.esperado) << c.pagina;
}

TEST(FechoHtml, AninhamentoProfundoNumaPassada) {
  std::string pagina;
  for (int i = 0; i < 100000; ++i) pagina += "<div>";
  for (int i = 0; i < 100000; ++i) pagina += "</x>";  // no match: each passed over at once
  const FechoHtml f = fechar_html(bytes(pagina));
  ASSERT_TRUE(f.cortado);
  EXPECT_EQ(f.fecho.size(), 100000u * 6);
  // A name longer than the one-byte length of the stack's records.
  const std::string longo(300, 'q');
  EXPECT_EQ(fechado("<div><" + longo + " a=1>x"), "<div><" + longo + " a=1></" + longo + "></div>");
}

TEST(LeitorJson, MensagemComLinhaEColuna) {
  const auto erro = erro_json({bytes("[1,\n  2,\n  ]")});
  ASSERT_TRUE(erro.has_value());
  EXPECT_TRUE(erro->mensagem.starts_with("parse error at line 3, column 3")) << erro->mensagem;
  EXPECT_EQ(erro->linha, 3u);
  EXPECT_EQ(erro->coluna, 3u);
  EXPECT_FALSE(erro_json({bytes(" {\"a\": [1e5, -2, \"\\u00e9\"]} \n")}).has_value());
  EXPECT_TRUE(erro_json({bytes("{} {}")}).has_value());
  EXPECT_TRUE(erro_json({}).has_value());
  // Nesting far deeper than a recursive reader's stack would take.
  EXPECT_FALSE(erro_json({bytes(std::string(200000, '[') + std::string(200000, ']'))}));
}

TEST(Declaracao, DizUtf8DepoisDeConvertido) {
  struct {
    TipoTexto tipo;
    const char* antes;
    const char* depois;
  } casos[] = {
      {TipoTexto::Xml, "<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>"},
      {TipoTexto::Xml, "<?xml version='1.0' encoding = 'windows-1252' standalone='yes'?><a/>",
       "<?xml version='1.0' encoding = 'UTF-8' standalone='yes'?><a/>"},
      {TipoTexto::Xml, "<?xml version=\"1.0\"?><a encoding=\"x\"/>",
       "<?xml version=\"1.0\"?><a encoding=\"x\"/>"},
      {TipoTexto::Html, "<HTML><META CHARSET=latin1><meta charset=\"utf-8\">",
       "<HTML><META CHARSET=UTF-8><meta charset=\"utf-8\">"},
      {TipoTexto::Html, "<meta http-equiv=content-type content='text/html;charset=cp1252'>",
       "<meta http-equiv=content-type content='text/html;charset=UTF-8'>"},
      {TipoTexto::Html, "<metadata charset=x>", "<metadata charset=x>"},
      // Only the plain name is replaced: the quote after it stays where it was.
      {TipoTexto::Html, "<meta charset=latin1=\"x\">", "<meta charset=UTF-8=\"x\">"},
      // A tag left without its ">" ends where the next one starts.
      {TipoTexto::Html, "<meta charset=a <meta charset=b>",
       "<meta charset=UTF-8 <meta charset=UTF-8>"},
      {TipoTexto::Outro, "<?xml version=\"1.0\" encoding=\"UTF-16\"?>",
       "<?xml version=\"1.0\" encoding=\"UTF-16\"?>"},
  };
  for (const auto& c : casos) {
    const std::string antes = c.antes;
    std::vector<std::uint8_t> t(antes.begin(), antes.end());
    EXPECT_EQ(declarar_utf8(t, c.tipo), antes != c.depois) << c.antes;
    EXPECT_EQ(std::string(t.begin(), t.end()), c.depois);
  }
}

}  // namespace
}  // namespace tessel::formatos::texto
