/*
 * Checks the Fluent subset by parsing small FTL texts and comparing exact results. Most tests go
 * through `formatar_em`, which parses a text, takes the plural rules of a language code and
 * formats the first message. The tests of headings and of rejected syntax call `analisar`
 * directly, since they look at the parsed structure or at its failure.
 */
#include "nucleo/fluent.hpp"

#include <gtest/gtest.h>

namespace tessel::nucleo::fluent {
namespace {

// Formats only the first message of `ftl`. Isolation is off unless asked for, whatever the
// language, so a test of the marks must pass it explicitly.
std::string formatar_em(std::string_view codigo, std::string_view ftl, const Argumentos& args = {},
                        Isolamento isolamento = Isolamento::Nenhum) {
  auto recurso = analisar(ftl);
  EXPECT_TRUE(recurso.has_value()) << (recurso ? "" : recurso.error().front());
  // EXPECT does not stop the function, so this return keeps a failed parse from being dereferenced
  // below.
  if (!recurso) return {};
  auto regras = RegrasPlurais::para(codigo);
  EXPECT_TRUE(regras.has_value());
  return formatar(recurso->mensagens.at(0), args, *regras, isolamento);
}

// One Portuguese text serves every language code, so differences in the results come from the
// plural rules alone. The [two] form holds no number, which shows that a variant may leave the
// count out.
constexpr std::string_view CONTADA =
    "achados = A varredura achou { $n ->\n"
    "    [one] { $n } cabeçalho\n"
    "    [two] dois cabeçalhos\n"
    "   *[other] { $n } cabeçalhos\n"
    "} no total.\n";

// Spaces at the end of a line are dropped, spaces inside an argument are kept, and neither the
// padding inside braces nor a CRLF ending reaches the output.
TEST(Fluent, PlaceablesAndPlainText) {
  EXPECT_EQ(formatar_em("pt-BR", "ola = Olá, mundo.  \n"), "Olá, mundo.");
  EXPECT_EQ(
      formatar_em("pt-BR", "gravado = Gravado em { $caminho } agora\n", {{"caminho", "/tmp/a b"}}),
      "Gravado em /tmp/a b agora");
  EXPECT_EQ(formatar_em("pt-BR", "a = {$x}{ $y }\r\n", {{"x", 1}, {"y", "z"}}), "1z");
  // A missing argument is written as Fluent writes it; nothing else fails.
  EXPECT_EQ(formatar_em("pt-BR", "a = valor { $faltou }.\n"), "valor {$faltou}.");
}

TEST(Fluent, SelectOpensMidSentenceAndTextFollowsTheBrace) {
  struct Caso {
    std::string_view codigo;
    double n;
    std::string esperado;
  };
  // The expected form depends on the language's category for the number: 0 is "one" in pt-BR but
  // "other" in pt-PT, and 2 reaches [two] only in Arabic. Arabic 11 belongs to "many", which the
  // text lacks, so the starred variant is used.
  const Caso casos[] = {
      {"pt-BR", 1, "A varredura achou 1 cabeçalho no total."},
      // CLDR puts 0 in "one" in pt-BR: the variant writes the number, never a literal 1.
      {"pt-BR", 0, "A varredura achou 0 cabeçalho no total."},
      {"pt-PT", 0, "A varredura achou 0 cabeçalhos no total."},
      {"pt-BR", 3, "A varredura achou 3 cabeçalhos no total."},
      {"ar", 2, "A varredura achou dois cabeçalhos no total."},
      {"ar", 11, "A varredura achou 11 cabeçalhos no total."},
      {"en", 2, "A varredura achou 2 cabeçalhos no total."},
      {"ja", 1, "A varredura achou 1 cabeçalhos no total."},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(formatar_em(c.codigo, CONTADA, {{"n", c.n}}), c.esperado) << c.codigo << " " << c.n;
  }
}

TEST(Fluent, NumbersInShortestFormWithoutMarks) {
  EXPECT_EQ(numero_curto(1234567), "1234567");
  EXPECT_EQ(numero_curto(0), "0");
  EXPECT_EQ(numero_curto(2.5), "2.5");
  // The literal is 2^64 - 1, which a double cannot hold; it rounds to 2^64, hence the final 6.
  EXPECT_EQ(numero_curto(18446744073709551615.0), "18446744073709551616");
  auto texto = formatar_em("ar", "a = ({ $n })\n", {{"n", 42}});
  EXPECT_EQ(texto, "(42)");
  EXPECT_EQ(texto.find("\xE2\x81\xA8"), std::string::npos);
}

// Whole numbers of four or more digits take the language's grouping, as Fluent's NUMBER writes
// them; a number that names something is written with `useGrouping: 0` and keeps its digits.
TEST(Fluent, WholeNumbersTakeTheLanguagesGrouping) {
  struct Caso {
    std::string_view codigo;
    double n;
    std::string esperado;
  };
  // The separator differs as well as the threshold: pt-PT uses a no-break space and French a
  // narrow one. The negative case shows that the sign does not count as a digit.
  const Caso casos[] = {
      {"pt-BR", 244141, "244.141"},
      {"de", 244141, "244.141"},
      {"es", 244141, "244.141"},
      {"it", 244141, "244.141"},
      {"en", 244141, "244,141"},
      {"ja", 244141, "244,141"},
      {"ar", 244141, "244,141"},  // Latin digits, as the page writes them
      {"pt-PT", 244141, "244\u00A0141"},
      {"fr", 244141, "244\u202F141"},
      {"pt-BR", 1234, "1.234"},
      {"en", 1000, "1,000"},
      {"en", 1234567, "1,234,567"},
      {"en", -1234, "-1,234"},
      // Spanish leaves four digits alone; no language groups three.
      {"es", 1234, "1234"},
      {"en", 999, "999"},
      // Only whole numbers: a fraction keeps its shortest form.
      {"en", 1234.5, "1234.5"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(formatar_em(c.codigo, "a = { $n }\n", {{"n", c.n}}), c.esperado)
        << c.codigo << " " << c.n;
  }
  EXPECT_EQ(formatar_em("pt-BR", "a = todas as { $n } partes lidas\n", {{"n", 244141}}),
            "todas as 244.141 partes lidas");
  // Grouping is decided per placeable: within one message the object number keeps its digits while
  // the count 5000 becomes "5.000".
  EXPECT_EQ(formatar_em("pt-BR", "a = objeto { NUMBER($n, useGrouping: 0) }: { $m }\n",
                        {{"n", 244141}, {"m", 5000}}),
            "objeto 244141: 5.000");
  // Text stays text, whatever digits it holds.
  EXPECT_EQ(formatar_em("en", "a = { $n }\n", {{"n", "2024"}}), "2024");
  // A variable wrapped in NUMBER must still be listed, or comparing the arguments of two
  // translations would miss it.
  auto r = analisar("a = { NUMBER($id, useGrouping: 0) }\n");
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(variaveis(r->mensagens[0]), std::vector<std::string>{"id"});
}

// Isolated, each argument sits between U+2068 and U+2069 (inside a select's variant too); the
// select's own words and a message that is one argument alone are left as they are.
TEST(Fluent, IsolatedArgumentsKeepTheirOwnDirection) {
  const std::string fsi = "\xE2\x81\xA8", pdi = "\xE2\x81\xA9";
  const auto isolado = [&](std::string_view s) { return fsi + std::string(s) + pdi; };
  // Both arguments go to messages that use only one of them; an argument the message does not name
  // has no effect.
  const Argumentos args = {{"caminho", "/tmp/a.docx"}, {"n", 3}};
  EXPECT_EQ(formatar_em("ar", "a = حُفظ في { $caminho }.\n", args, Isolamento::Argumentos),
            "حُفظ في " + isolado("/tmp/a.docx") + ".");
  EXPECT_EQ(formatar_em("ar", CONTADA, args, Isolamento::Argumentos),
            "A varredura achou " + isolado("3") + " cabeçalhos no total.");
  // Arabic 2 picks the variant without a placeable, so there is nothing to isolate and no mark
  // appears.
  EXPECT_EQ(formatar_em("ar", CONTADA, {{"n", 2}}, Isolamento::Argumentos),
            "A varredura achou dois cabeçalhos no total.");
  EXPECT_EQ(formatar_em("ar", "a = { $caminho }\n", args, Isolamento::Argumentos), "/tmp/a.docx");
  EXPECT_EQ(formatar_em("ar", "a = { $faltou }!\n", args, Isolamento::Argumentos),
            isolado("{$faltou}") + "!");
  // With the default setting even "ar" gets no marks: the formatter follows its parameter, not the
  // language code.
  EXPECT_EQ(formatar_em("ar", "a = em { $caminho }.\n", args), "em /tmp/a.docx.");
}

TEST(Fluent, HeadingsCommentsAndVariables) {
  auto r = analisar(
      "# comentário\n### outro\n\n## Comum\nx = 1\n## Outra seção\n"
      "y = { $a } e { $n ->\n  [one] { $n } { $b }\n *[other] muitos\n}\n");
  ASSERT_TRUE(r.has_value());
  // Only "## " lines open a section; the "#" and "###" lines before them are comments and leave no
  // trace here.
  EXPECT_EQ(r->secoes, (std::vector<std::string>{"Comum", "Outra seção"}));
  ASSERT_EQ(r->mensagens.size(), 2u);
  // Sections are counted from zero, so `y`, under the second heading, has 1.
  EXPECT_EQ(r->mensagens[1].secao, 1u);
  // Names come in order of first appearance and without repeats: `n` is both selector and
  // placeable but is listed once, and `b` is found inside a variant.
  EXPECT_EQ(variaveis(r->mensagens[1]), (std::vector<std::string>{"a", "n", "b"}));
  EXPECT_EQ(chaves_plurais(r->mensagens[1]), (std::vector<std::string>{"one", "other"}));
}

TEST(Fluent, EverythingOutsideTheSubsetIsASyntaxError) {
  // Each text breaks the subset in its own way: a missing "=" or value, terms and literals,
  // unbalanced braces, continuation lines and attributes, a select with no default or two, an
  // unknown plural key, a nested select, malformed comment marks, and NUMBER in any form but
  // `$name, useGrouping: 0` as a plain placeable. Accepting more syntax means removing its line
  // here.
  const std::string_view ruins[] = {
      "sem-igual texto\n",
      "x =\n",
      "x = { -termo }\n",
      "x = { \"literal\" }\n",
      "x = chave } solta\n",
      "x = { $n\n",
      "x = começo\n    continuação\n",
      "x = { $n ->\n   [one] um\n    [other] sem padrão\n}\n",
      "x = { $n ->\n   *[one] um\n   *[other] dois\n}\n",
      "x = { $n ->\n   [dez] um\n   *[other] dois\n}\n",
      "x = { $n ->\n   [one] um\n   *[other] dois\n",
      "x = { $n ->\n   [one] { $m ->\n     *[other] a\n   }\n   *[other] b\n}\n",
      "-termo = não\n",
      "x = a\n    .atributo = b\n",
      "#sem espaço\n",
      "####\n",
      "x = { NUMBER($n) }\n",
      "x = { NUMBER($n, useGrouping: 1) }\n",
      "x = { NUMBER($n, minimumFractionDigits: 2) }\n",
      "x = { NUMBER(n, useGrouping: 0) }\n",
      "x = { NUMBER($n, useGrouping: 0) ->\n   *[other] a\n}\n",
  };
  // The text is printed on failure because the loop goes on, and it is the only sign of which case
  // was accepted.
  for (auto texto : ruins) EXPECT_FALSE(analisar(texto).has_value()) << texto;
}

}  // namespace
}  // namespace tessel::nucleo::fluent
