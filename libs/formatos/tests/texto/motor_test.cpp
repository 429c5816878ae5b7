// The text engine over small texts: one row per case, what it must find and what it must write.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "apoio_texto.hpp"
#include "formatos/nomes.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::texto {
namespace {

using nucleo::traduzir;
using teste::rodar;

// Runs small sound or damaged texts through the engine and compares the verdict, the findings, the
// bytes written and the one part reported. A table of rows feeds a single parameterised test, and
// a few separate tests look at the log, the measured sizes and the treatment of odd bytes.
// Expected sentences are built with the same translation keys the engine is expected to use, so
// rewording a message does not break them, but changing a key or an argument does. The line-count
// phrase made here is nested inside the part name and the conclusions.
std::string linhas(std::uint64_t n) { return traduzir("texto-linhas", {{"n", n}}); }

// Rows are aggregates filled by position, so a new field belongs at the end with a default, or
// every row has to change. The last two fields have defaults and most rows leave them out.
struct Caso {
  const char* nome;
  // A std::string and not a C string, because many rows hold zero bytes, at which a const char*
  // would seem to end.
  std::string original;
  // The extension picks the rules as well as the reader. The lone byte E9 is sound in a "txt" row,
  // but in "json", or in "xml" that declares no other encoding, the same byte has to become C3 A9.
  const char* extensao;
  // In these rows Saudavel goes with unchanged bytes and Reparavel with a change of encoding.
  // ParcialmenteRecuperavel covers text that was cut, text that lost bytes, and text its reader
  // refuses. Irrecuperavel goes with empty output.
  Veredito veredito;
  // An absent value and an empty string mean different things: the first expects the input back
  // byte for byte, the second expects nothing to be written. When a cut is closed, the incomplete
  // tail goes first: {"a": 1, "b" loses the key that has no value and becomes {"a": 1}, while a
  // string value cut short keeps its characters and gains a quote.
  std::optional<std::string> saida;  // none: the original unchanged
  // Compared as a whole list, so order and number matter and an empty list means no finding at
  // all. In the zero findings, short runs add to the size but not to the count: runs of 4096, 3
  // and 3 bytes give one stretch of 4102, while runs of 16 and 20 give two stretches of 36. A lone
  // run of 3 is still reported as one.
  std::vector<std::string> achados;
  // Lines of the text, where a final newline opens no further line: "a\nb" and "a\nb\n" both count
  // 2. Empty or fully zeroed input counts 0, but blanks count their lines even though the verdict
  // is Irrecuperavel.
  std::uint64_t linhas = 1;
  // Where a reader of its kind stops in what is written, when it does: the part has errors.
  std::optional<std::pair<std::uint64_t, std::uint64_t>> erro_em = std::nullopt;
};

// Built from a count because a literal turned into a std::string would stop at its first zero
// byte.
std::string zeros(std::size_t n) { return std::string(n, '\0'); }

// Needs no state of its own: a row carries all that its run uses, so rows can run alone or in any
// order.
class MotorTexto : public testing::TestWithParam<Caso> {};

// What holds for any row is checked first. Rows with an error position then take their own branch
// and return, and the remaining rows are judged as cut or whole from their verdict.
TEST_P(MotorTexto, Caso) {
  const Caso& c = GetParam();
  const auto r = rodar(c.original, c.extensao);
  EXPECT_EQ(r.d.motor, "texto");
  // The size reported is that of the input, before zeros are taken out or the encoding is changed,
  // so it can differ from the size of what is written.
  EXPECT_EQ(r.d.tamanho, c.original.size());
  EXPECT_EQ(r.d.veredito, c.veredito);
  EXPECT_EQ(r.d.achados, c.achados);
  // A sound file has to come back byte for byte, including its mark, its line ends and its old
  // encoding. That is why rows without an expected output fall back to the input.
  EXPECT_EQ(r.saida, c.saida.value_or(c.original));
  // An assertion that stops the test, since the next line indexes the first part and an empty list
  // would be read out of bounds.
  ASSERT_EQ(r.d.partes.size(), 1u);
  const Parte& p = r.d.partes[0];
  // This is where the line count of a row is checked: the engine shows it only inside sentences,
  // so a wrong count appears as a wrong part name.
  EXPECT_EQ(p.nome, traduzir("texto-parte", {{"linhas", linhas(c.linhas)}}));
  // Sized only when bytes were taken out where text stood: they count against the share.
  if (p.tamanho_esperado) {
    // Strictly greater, because the expected size also counts the bytes that were removed. An
    // equal size would mean a loss was announced but not measured.
    EXPECT_GT(*p.tamanho_esperado, p.recuperado);
  }
  // The text was kept as it stood because its reader refuses it. The position must agree in three
  // places: the part's note, the conclusion and the finding listed in the row.
  if (c.erro_em) {
    const auto [linha, coluna] = *c.erro_em;
    // These rows carry the verdict ParcialmenteRecuperavel, yet the part is ComErros and not
    // Parcial. The difference tells a file that still does not open from one that was cut and
    // closed again.
    EXPECT_EQ(p.estado, EstadoParte::ComErros);
    EXPECT_EQ(p.observacao, traduzir("texto-obs-erro", {{"linha", linha}, {"coluna", coluna}}));
    EXPECT_EQ(r.d.resumo,
              traduzir("texto-concl-erros",
                       {{"linhas", linhas(c.linhas)}, {"linha", linha}, {"coluna", coluna}}));
    // Leaves before the checks below, which would ask for the state Parcial on the strength of the
    // verdict alone.
    return;
  }
  // Only this verdict counts as cut. An Irrecuperavel row therefore goes the other way and is
  // expected to have an Integro part with an empty note, even though nothing was written.
  const bool cortado = c.veredito == Veredito::ParcialmenteRecuperavel;
  EXPECT_EQ(p.estado, cortado ? EstadoParte::Parcial : EstadoParte::Integro);
  if (!cortado) {
    EXPECT_EQ(p.observacao, "");
  } else if (!p.tamanho_esperado) {
    // Checked only when no expected size is given. A part that lost bytes inside the text may
    // carry another note, which is left unchecked here.
    EXPECT_EQ(p.observacao, traduzir("texto-obs-final"));
  }
  // Zeros stood where text was: the copy is never called whole.
  if (p.tamanho_esperado && c.veredito != Veredito::Irrecuperavel) {
    // Irrecuperavel is let through because a text made only of zeros has nothing left to be
    // partial about. Any other verdict, Reparavel included, would hide the loss.
    EXPECT_EQ(c.veredito, Veredito::ParcialmenteRecuperavel);
  }
}

// Lines and columns count from 1, and the column is where the reader gave up, not where the
// mistake began. In the second line of {"a": 1,\n "b": 2 "c": 3} the missing comma is noticed at
// column 11, the closing quote of "c". For {"a": tru, nine characters long, it is column 10, just
// past the end.
std::string json_erros(std::uint64_t linha, std::uint64_t coluna) {
  return traduzir("texto-json-erros", {{"linha", linha}, {"coluna", coluna}});
}

std::string xml_erros(std::uint64_t linha, std::uint64_t coluna) {
  return traduzir("texto-xml-erros", {{"linha", linha}, {"coluna", coluna}});
}

// Eleven ASCII letters give 22 bytes, enough for the engine to accept UTF-16 without a mark. The
// row with ten letters, 20 bytes, falls short: its ten zero bytes are treated as damage and taken
// out. The log test further down uses this text again.
const std::string ONZE_UTF16 = teste::utf16le("abcdefghijk", false);
// Kept apart and joined with + because a hex escape in C++ takes every hex digit that follows:
// "\xBF" written together with "abcd" in one literal would be read as a single oversized escape.
const std::string BOM = "\xEF\xBB\xBF";

// Two lines of CSV with accents and three zeros at the end. Once the zeros are out the file has to
// be rewritten, and a rewritten CSV with accents gains the UTF-8 mark. The sound CSV in the table,
// also accented and without a mark, stays without one.
std::string zeros_e_acentos() { return "nome;cidade\nJo\xC3\xA3o;S\xC3\xA3o Paulo\n" + zeros(3); }

INSTANTIATE_TEST_SUITE_P(
    Casos, MotorTexto,
    testing::Values(
        Caso{"vazio", "", "txt", Veredito::Irrecuperavel, "", {}, 0},
        Caso{"so_marca", BOM, "txt", Veredito::Irrecuperavel, "", {}, 0},
        Caso{"so_brancos", " \n\t\xC2\xA0\n", "txt", Veredito::Irrecuperavel, "", {}, 2},
        // UTF-16 without a mark whose every unit is whole is sound as it is.
        Caso{"utf16_sem_marca", ONZE_UTF16, "txt", Veredito::Saudavel, std::nullopt, {}},
        Caso{"curto_demais_para_utf16",
             teste::utf16le("abcdefghij", false),
             "txt",
             Veredito::ParcialmenteRecuperavel,
             "abcdefghij",
             {traduzir("texto-zeros", {{"n", 1}, {"tamanho", formatar_tamanho(10)}})}},
        // Whole UTF-16 behind its mark is a sound text; without the mark, or broken, it is
        // turned into UTF-8.
        Caso{"utf16_com_marca",
             teste::utf16le("ol\xC3\xA1", true),
             "txt",
             Veredito::Saudavel,
             std::nullopt,
             {}},
        // An odd last byte: the file was cut inside a unit, and how much it held is unknown.
        Caso{"utf16_com_marca_e_byte_a_mais",
             teste::utf16le("ol\xC3\xA1", true) + "x",
             "txt",
             Veredito::ParcialmenteRecuperavel,
             BOM + "ol\xC3\xA1",
             {}},
        Caso{"utf16_grande_endian",
             std::string("\xFE\xFF\0a\xD8\x3D\xDE\x00\xDC\x00", 10),
             "txt",
             Veredito::Reparavel,
             BOM + "a\xF0\x9F\x98\x80\xEF\xBF\xBD",
             {}},
        // UTF-16 only on strong evidence: a zeroed stretch, or "ÿþ" at the start of a
        // Windows-1252 text, is none.
        Caso{"utf8_depois_de_bloco_zerado",
             zeros(4096) + "ol\xC3\xA1 mundo\n",
             "txt",
             Veredito::ParcialmenteRecuperavel,
             "ol\xC3\xA1 mundo\n",
             {traduzir("texto-zeros", {{"n", 1}, {"tamanho", formatar_tamanho(4096)}})}},
        Caso{"windows_1252_que_comeca_com_ytp",
             "\xFF\xFE caf\xE9 com p\xE3o e mais texto comum\n",
             "txt",
             Veredito::Saudavel,
             std::nullopt,
             {}},
        Caso{"tudo_zerado",
             zeros(500000),
             "txt",
             Veredito::Irrecuperavel,
             "",
             {traduzir("texto-zeros", {{"n", 1}, {"tamanho", formatar_tamanho(500000)}})},
             0},
        Caso{"utf16_com_trecho_zerado",
             teste::utf16le("ab", true) + zeros(20) + teste::utf16le("cd", false),
             "txt",
             Veredito::ParcialmenteRecuperavel,
             BOM + "abcd",
             {traduzir("texto-zeros", {{"n", 1}, {"tamanho", formatar_tamanho(20)}})}},
        Caso{"utf16_grande_endian_sem_marca",
             std::string("\0a\0b\0c\0d\0e\0f\0g\0h\0i\0j\0k", 22),
             "txt",
             Veredito::Saudavel,
             std::nullopt,
             {}},
        // Past the first 2000 bytes, where the zeros cannot make it look like UTF-16.
        Caso{"trechos_zerados",
             std::string(2000, 'a') + zeros(4096) + "meio" + zeros(3) + "fim" + zeros(3),
             "txt",
             Veredito::ParcialmenteRecuperavel,
             std::string(2000, 'a') + "meiofim",
             {traduzir("texto-zeros", {{"n", 1}, {"tamanho", formatar_tamanho(4102)}})}},
        Caso{"dois_trechos_longos",
             std::string(30, 'a') + zeros(16) + "b" + zeros(20),
             "txt",
             Veredito::ParcialmenteRecuperavel,
             std::string(30, 'a') + "b",
             {traduzir("texto-zeros", {{"n", 2}, {"tamanho", formatar_tamanho(36)}})}},
        Caso{"latin1_no_meio_do_utf8",
             "a\xC3\xA7\xC3\xA3o \xE9 boa",
             "txt",
             Veredito::Reparavel,
             "a\xC3\xA7\xC3\xA3o \xC3\xA9 boa",
             {traduzir("texto-latin1-misturado", {{"n", 1}})}},
        // Cut inside its last character: that character's first bytes go, nothing is invented.
        Caso{"utf8_cortado_no_meio_do_caractere",
             "S\xC3\xA3o Paulo, S\xC3\xA3o Jo\xC3",
             "txt",
             Veredito::ParcialmenteRecuperavel,
             "S\xC3\xA3o Paulo, S\xC3\xA3o Jo",
             {}},
        Caso{"json_cortado_no_meio_do_caractere",
             "[\"S\xC3\xA3o\", \"Jo\xE2\x82",
             "json",
             Veredito::ParcialmenteRecuperavel,
             "[\"S\xC3\xA3o\", \"Jo\"]",
             {traduzir("texto-json-fechado")}},
        Caso{"windows_1252_puro",
             "caf\xE9 custa \x80 5\n",
             "txt",
             Veredito::Saudavel,
             std::nullopt,
             {}},
        // Kinds read as UTF-8 unless they say otherwise read a Windows-1252 body wrong.
        Caso{"xml_1252_sem_declaracao",
             "<a>caf\xE9 \x80</a>",
             "xml",
             Veredito::Reparavel,
             "<a>caf\xC3\xA9 \xE2\x82\xAC</a>",
             {traduzir("texto-latin1-convertido")}},
        Caso{"xml_1252_declarado_utf8",
             "<?xml version=\"1.0\" encoding=\"utf-8\"?><a>caf\xE9</a>",
             "xml",
             Veredito::Reparavel,
             "<?xml version=\"1.0\" encoding=\"utf-8\"?><a>caf\xC3\xA9</a>",
             {traduzir("texto-latin1-convertido")}},
        Caso{"xml_1252_declarado",
             "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>caf\xE9</a>",
             "xml",
             Veredito::Saudavel,
             std::nullopt,
             {}},
        Caso{"json_1252",
             "{\"a\": \"caf\xE9\"}",
             "json",
             Veredito::Reparavel,
             "{\"a\": \"caf\xC3\xA9\"}",
             {traduzir("texto-latin1-convertido")}},
        Caso{"marca_utf8_mantida",
             BOM + "ol\xC3\xA1\n",
             "txt",
             Veredito::Saudavel,
             std::nullopt,
             {}},
        Caso{"linhas_sem_fim", "a\nb", "txt", Veredito::Saudavel, std::nullopt, {}, 2},
        Caso{"linhas_com_fim", "a\nb\n", "txt", Veredito::Saudavel, std::nullopt, {}, 2},
        Caso{"csv_com_zeros_e_acentos",
             zeros_e_acentos(),
             "csv",
             Veredito::ParcialmenteRecuperavel,
             BOM + "nome;cidade\nJo\xC3\xA3o;S\xC3\xA3o Paulo\n",
             {traduzir("texto-zeros", {{"n", 1}, {"tamanho", formatar_tamanho(3)}})},
             2},
        Caso{"csv_utf8_inteiro",
             "nome\nJo\xC3\xA3o\n",
             "csv",
             Veredito::Saudavel,
             std::nullopt,
             {},
             2},
        // JSON
        Caso{"json_lista_cortada_apos_virgula",
             "[1, 22,",
             "json",
             Veredito::ParcialmenteRecuperavel,
             "[1, 22]",
             {traduzir("texto-json-fechado")}},
        Caso{"json_chave_sem_valor",
             "{\"a\": 1, \"b\"",
             "json",
             Veredito::ParcialmenteRecuperavel,
             "{\"a\": 1}",
             {traduzir("texto-json-fechado")}},
        // A string value cut short keeps what it holds.
        Caso{"json_cortado_no_valor",
             "{\"a\": [1, {\"b\": \"x\"}], \"c\": \"meio do te",
             "json",
             Veredito::ParcialmenteRecuperavel,
             "{\"a\": [1, {\"b\": \"x\"}], \"c\": \"meio do te\"}",
             {traduzir("texto-json-fechado")}},
        Caso{"json_texto_longo_cortado",
             "{\"dados\": \"" + std::string(100000, 'x'),
             "json",
             Veredito::ParcialmenteRecuperavel,
             "{\"dados\": \"" + std::string(100000, 'x') + "\"}",
             {traduzir("texto-json-fechado")}},
        Caso{"json_cortado_no_escape",
             "[\"a\\\\\", \"b\\",
             "json",
             Veredito::ParcialmenteRecuperavel,
             "[\"a\\\\\", \"b\"]",
             {traduzir("texto-json-fechado")}},
        Caso{"json_cortado_no_escape_unicode",
             "[\"caf\\u00",
             "json",
             Veredito::ParcialmenteRecuperavel,
             "[\"caf\"]",
             {traduzir("texto-json-fechado")}},
        Caso{"json_chave_cortada",
             "{\"a\": 1, \"ch",
             "json",
             Veredito::ParcialmenteRecuperavel,
             "{\"a\": 1}",
             {traduzir("texto-json-fechado")}},
        // Nothing complete before the cut: nothing to save.
        Caso{"json_so_abertura",
             "{",
             "json",
             Veredito::Irrecuperavel,
             "",
             {traduzir("texto-json-vazio")}},
        Caso{"json_so_chave_aberta",
             "{\"ab",
             "json",
             Veredito::Irrecuperavel,
             "",
             {traduzir("texto-json-vazio")}},
        Caso{"json_primeira_chave_sem_valor",
             "{\"a\":",
             "json",
             Veredito::ParcialmenteRecuperavel,
             "{}",
             {traduzir("texto-json-fechado")}},
        Caso{"json_chave_com_aspas_escapadas",
             "{\"x\\\"y\": 1, \"c\\\"d\"",
             "json",
             Veredito::ParcialmenteRecuperavel,
             "{\"x\\\"y\": 1}",
             {traduzir("texto-json-fechado")}},
        // A JSON the reader refuses is kept whole, and says where it breaks.
        Caso{"json_sem_virgula_equilibrado",
             "{\"a\": 1,\n \"b\": 2 \"c\": 3}",
             "json",
             Veredito::ParcialmenteRecuperavel,
             std::nullopt,
             {json_erros(2, 11)},
             2,
             std::pair<std::uint64_t, std::uint64_t>{2, 11}},
        Caso{"json_cortado_sem_conserto",
             "{\"a\": tru",
             "json",
             Veredito::ParcialmenteRecuperavel,
             std::nullopt,
             {json_erros(1, 10)},
             1,
             std::pair<std::uint64_t, std::uint64_t>{1, 10}},
        Caso{"json_inteiro",
             "{\"a\": [1, 2.5, null, true]}\n",
             "json",
             Veredito::Saudavel,
             std::nullopt,
             {}},
        // XML and SVG
        Caso{"xml_com_fim_de_linha",
             "<?xml version=\"1.0\"?>\n<a><b/></a>\n",
             "xml",
             Veredito::Saudavel,
             std::nullopt,
             {},
             2},
        Caso{"xml_marcas_trocadas",
             "<a>\n<b></a></b>\n",
             "xml",
             Veredito::ParcialmenteRecuperavel,
             std::nullopt,
             {xml_erros(2, 6)},
             2,
             std::pair<std::uint64_t, std::uint64_t>{2, 6}},
        Caso{"xml_cortado_no_texto",
             "<a x=\"1>2\"><b>um</b><c>meio do te",
             "xml",
             Veredito::ParcialmenteRecuperavel,
             "<a x=\"1>2\"><b>um</b><c></c></a>",
             {traduzir("texto-xml-fechado")}},
        Caso{"svg_cortado",
             "<svg><g><path d=\"M0 0\"/><circle r=",
             "svg",
             Veredito::ParcialmenteRecuperavel,
             "<svg><g><path d=\"M0 0\"/></g></svg>",
             {traduzir("texto-xml-fechado")}},
        // HTML
        Caso{"html_saudavel_com_vazios",
             "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>a < b</title>"
             "<link rel=stylesheet href=x.css></head>\n<body><p>um<br>dois<p>tr\xC3\xAAs "
             "<img src=a.png alt='>'><ul><li>a<li>b</ul><input type=text>"
             "<script>if (a<b && c>\"d\") f('</div>');</script>\n</body></html>\n",
             "html",
             Veredito::Saudavel,
             std::nullopt,
             {},
             4},
        Caso{"html_sem_fins_opcionais",
             "<html><body><p>um<p>dois",
             "htm",
             Veredito::Saudavel,
             std::nullopt,
             {}},
        Caso{"html_cortado",
             "<html><body><div class=\"a\"><p>Ol\xC3\xA1 <b>mun",
             "html",
             Veredito::ParcialmenteRecuperavel,
             "<html><body><div class=\"a\"><p>Ol\xC3\xA1 <b></b></p></div></body></html>",
             {traduzir("texto-xml-fechado")}},
        Caso{"html_cortado_na_marca",
             "<div><span>x</span><a href=\"y",
             "html",
             Veredito::ParcialmenteRecuperavel,
             "<div><span>x</span></div>",
             {traduzir("texto-xml-fechado")}},
        // A script left open runs to the end, as browsers read it: the page keeps all of it.
        Caso{"html_cortado_no_script",
             "<div>a</div><script>var s = '<b>';",
             "html",
             Veredito::ParcialmenteRecuperavel,
             "<div>a</div><script>var s = '<b>';</script>",
             {traduzir("texto-xml-fechado")}},
        Caso{"html_script_sem_fim",
             "<html><head><script>var a = 1;\n</head><body><p>texto</p></body></html></scr",
             "html",
             Veredito::ParcialmenteRecuperavel,
             "<html><head><script>var a = 1;\n</head><body><p>texto</p></body></html>"
             "</script></head></html>",
             {traduzir("texto-xml-fechado")},
             2},
        // RTF
        Caso{"rtf_faltando_duas_chaves",
             "{\\rtf1 {\\b negrito",
             "rtf",
             Veredito::ParcialmenteRecuperavel,
             "{\\rtf1 {\\b negrito}}",
             {traduzir("texto-rtf-fechado")}},
        Caso{"rtf_chave_escapada",
             "{\\rtf1 {\\b \\{ x} \\\\}",
             "rtf",
             Veredito::Saudavel,
             std::nullopt,
             {}},
        // Cut after a backslash, which would escape the first closing brace.
        Caso{"rtf_cortado_no_escape",
             "{\\rtf1 {\\b x\\",
             "rtf",
             Veredito::ParcialmenteRecuperavel,
             "{\\rtf1 {\\b x}}",
             {traduzir("texto-rtf-fechado")}},
        // From UTF-16 it becomes ASCII, its other characters in RTF's own escapes.
        Caso{"rtf_utf16",
             teste::utf16le("{\\rtf1\\ansi caf\xC3\xA9 ", true) + "\xAC\x20\x21\xFF" +
                 teste::utf16le("}", false),
             "rtf",
             Veredito::Reparavel,
             "{\\rtf1\\ansi caf\\u233? \\u8364?\\u-223?}",
             {}},
        // Its own code page stays: only the braces are added.
        Caso{"rtf_1252_cortado",
             "{\\rtf1\\ansi\\ansicpg1252 caf\xE9 {\\b x",
             "rtf",
             Veredito::ParcialmenteRecuperavel,
             "{\\rtf1\\ansi\\ansicpg1252 caf\xE9 {\\b x}}",
             {traduzir("texto-rtf-fechado")}}),
    [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// Follows the order of the log for a text that is sound but was recognised without a mark: what is
// examined, how it was read, and the conclusion at the end.
TEST(MotorTextoDiario, ExaminaConvertidoEConclusao) {
  const auto r = rodar(ONZE_UTF16, "txt");
  // Three entries are the least that keeps the two indexed below and the last one distinct. With
  // fewer, the indexing could run past the end.
  ASSERT_GE(r.diario.entradas.size(), 3u);
  EXPECT_EQ(r.diario.entradas[0].mensagem,
            traduzir("texto-examinando", {{"tamanho", formatar_tamanho(22)}}));
  // The reading is logged at info level because it is no damage: the same text is Saudavel in the
  // table and comes back unchanged.
  EXPECT_EQ(r.diario.entradas[1].mensagem, traduzir("texto-utf16-sem-marca"));
  EXPECT_EQ(r.diario.entradas[1].nivel, Nivel::info);
  EXPECT_EQ(r.d.resumo, traduzir("texto-concl-saudavel", {{"linhas", linhas(1)}}));
  // The summary shown to the user and the last log line must be the same sentence, so the two
  // cannot tell different stories.
  EXPECT_EQ(r.diario.entradas.back().mensagem, r.d.resumo);
}

TEST(MotorTextoDiario, Windows1252MedidoPelaLeituraUtf8) {
  // A sound Windows-1252 text is written back as it was, but measured as UTF-8: é takes two
  // bytes and the euro sign three.
  const std::string original = "caf\xE9 custa \x80 5\n";
  // Fifteen bytes go in. E9 grows by one and 80 by two when read as UTF-8, so 18 are counted as
  // recovered against 15 expected, and the recovered figure of a sound file may exceed its size.
  const auto r = rodar(original, "txt");
  EXPECT_TRUE(r.no_diario(traduzir("texto-latin1")));
  EXPECT_EQ(r.d.bytes_esperados, original.size());
  EXPECT_EQ(r.d.bytes_recuperados, original.size() + 1 + 2);
  EXPECT_EQ(r.d.partes[0].recuperado, original.size() + 1 + 2);
  // Built (XML kind), the same reading gives the same size.
  const std::string xml = "<?xml version=\"1.0\" encoding=\"cp1252\"?><a>caf\xE9 \x80</a>";
  // The declaration is measured in its UTF-8 form too: "cp1252" has 6 letters and "UTF-8" has 5.
  // The two characters add 3 and the name takes away 1, a net gain of 2 bytes. The verdict stays
  // Saudavel because the declared encoding matches the bytes.
  const auto x = rodar(xml, "xml");
  EXPECT_EQ(x.d.veredito, Veredito::Saudavel);
  EXPECT_EQ(x.d.bytes_recuperados, xml.size() + 3 + std::string_view("UTF-8").size() - 6);
}

TEST(MotorTextoDiario, TabelaWindows1252) {
  // The five bytes the code leaves undefined are in no Windows-1252 text: damage, taken out
  // rather than turned into control characters.
  const auto r = rodar("x\xC3\xA9 \x80\x81\x8D\x8F\x90\x9D\x9F\xA0\xFF", "txt");
  // The valid pair C3 A9 stays as it is, and the loose bytes are read one by one: 80 becomes the
  // euro sign, 9F becomes U+0178, A0 the no-break space and FF becomes U+00FF. The bytes 81, 8D,
  // 8F, 90 and 9D leave no trace.
  EXPECT_EQ(r.saida, "x\xC3\xA9 \xE2\x82\xAC\xC5\xB8\xC2\xA0\xC3\xBF");
  // Turning Latin-1 bytes into UTF-8 alone would be Reparavel, as in the mixed row of the table.
  // The five bytes dropped are a loss and lower the verdict.
  EXPECT_EQ(r.d.veredito, Veredito::ParcialmenteRecuperavel);
  // Only the first finding is compared, so damage must be listed ahead of whatever else is
  // reported about the mixed encoding.
  EXPECT_EQ(r.d.achados.front(),
            traduzir("texto-estragos", {{"n", 5}, {"tamanho", formatar_tamanho(5)}}));
}

TEST(MotorTextoDiario, Utf16ComMarcaEControle) {
  // A flipped byte of "ç" (U+00E7) makes U+0018 in a UTF-16 text whose units are all whole: a
  // control character no text holds, damage taken out as in UTF-8.
  const auto r = rodar(teste::utf16le("cora\x18o de texto", true), "txt");
  // The mark stays, now in its UTF-8 form, and the letters on either side of the removed character
  // close up with nothing put in its place.
  EXPECT_EQ(r.saida, BOM + "corao de texto");
  EXPECT_EQ(r.d.veredito, Veredito::ParcialmenteRecuperavel);
  // The size is 1 although the unit took two bytes in the file: damage is measured on the UTF-8
  // form, where U+0018 is a single byte.
  EXPECT_EQ(r.d.achados,
            std::vector{traduzir("texto-estragos", {{"n", 1}, {"tamanho", formatar_tamanho(1)}})});
}

}  // namespace
}  // namespace tessel::formatos::texto
