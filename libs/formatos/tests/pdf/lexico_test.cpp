// The lexer and the object reader over small texts, hostile ones included.
#include "formatos/pdf/lexico.hpp"

#include <gtest/gtest.h>

#include "apoio_pdf.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::pdf {
namespace {

using teste::bytes;
using teste::texto;

// Feeds short PDF texts straight to the reading functions and checks both what they accept and
// what they refuse, with an empty result standing for refusal. The cases climb from single tokens
// (decimals, references) through dictionaries and nested values to whole objects, where the reader
// also has to judge how much of a damaged object survives. Positions are byte offsets into the
// text passed in, so the expected numbers can be counted by hand. The cases share no data, but the
// object table fixes the interface language first because it compares messages word for word.
TEST(PdfLexico, Referencias) {
  using Par = std::pair<std::uint64_t, std::uint64_t>;
  // A comment counts as white space between the parts, yet in "12 0 %R" it swallows the R and
  // nothing is left to close the reference. "1 2 3 R" is refused rather than read as its last two
  // numbers, because the whole text has to be one reference.
  const std::pair<std::string_view, std::optional<Par>> casos[] = {
      {"12 0 R", Par{12, 0}},
      {"12 0R", Par{12, 0}},
      {"12 %c\n 0 R", Par{12, 0}},
      {"12 R", std::nullopt},
      {"1 2 3 R", std::nullopt},
      {"12 0 %R", std::nullopt},
      {"8388607 0 R", Par{8388607, 0}},
      {"8388608 0 R", std::nullopt},  // past PDF's own limit: no object
      {"123456789012 0 R", std::nullopt},
  };
  for (const auto& [t, esperado] : casos) EXPECT_EQ(ler_referencia(bytes(t)), esperado) << t;
}

TEST(PdfLexico, DecimaisEListasDeInteiros) {
  // The limit is on digits, not on value: 19 digits always fit in 64 bits. Twenty are refused even
  // when the value would fit, as in the next line, or is just 1 behind leading zeros.
  EXPECT_EQ(ler_decimal(bytes("1234567890123456789x"), 0)->first, 1234567890123456789u);
  EXPECT_FALSE(ler_decimal(bytes("12345678901234567890"), 0));
  EXPECT_FALSE(ler_decimal(bytes("00000000000000000001"), 0));
  EXPECT_EQ(ler_inteiros(bytes("10 20 30 40")), (std::vector<std::uint64_t>{10, 20, 30, 40}));
  // Whatever is not a digit separates numbers, so "0-5" gives 0 and 5 with no sign, and "1.5"
  // gives 1 and 5.
  EXPECT_EQ(ler_inteiros(bytes("[0 5] 0,5 0-5 1.5")),
            (std::vector<std::uint64_t>{0, 5, 0, 5, 0, 5, 1, 5}));
  // A run that is too long is not dropped here as it is in ler_decimal: its last 19 digits are
  // kept, so these 25 digits lose the leading 123456.
  EXPECT_EQ(ler_inteiros(bytes("1234567890123456789012345")),
            (std::vector<std::uint64_t>{7890123456789012345u}));
}

TEST(PdfLexico, Dicionarios) {
  // The repeated /A stays in the list, which makes four entries, and the lookup answers with the
  // later value, 2. /T/Page/P has no spaces, so a slash alone must end the name before it.
  const auto d = bytes("<< /A 1 /A 2 /T/Page/P 3 0 R>>");
  const auto dic = ler_dicionario(d, 0);
  ASSERT_TRUE(dic);
  ASSERT_EQ(dic->entradas.size(), 4u);
  EXPECT_EQ(inteiro_da_chave(*dic, d, "A"), 2u);
  EXPECT_EQ(texto(*valor_da_chave(*dic, d, "T")), "/Page");
  EXPECT_EQ(texto(*valor_da_chave(*dic, d, "P")), "3 0 R");
  EXPECT_EQ(dic->termino, d.size());

  // /B has no value and gets an empty range instead of spoiling the dictionary. The end is 12,
  // just past the ">>", so the tail is left for the caller.
  const auto vazio = bytes("<< /A 1 /B>> tail");
  const auto v = ler_dicionario(vazio, 0);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->entradas.back().valor_inicio, v->entradas.back().valor_fim);
  EXPECT_EQ(v->termino, 12u);

  // A stray word where a key should be is stepped over, and the pairs on both sides of it survive.
  const auto solto = bytes("<< /A 1 junk /B 2 >>");
  ASSERT_TRUE(ler_dicionario(solto, 0));
  EXPECT_EQ(ler_dicionario(solto, 0)->entradas.size(), 2u);

  EXPECT_FALSE(ler_dicionario(bytes("<< /A [1 2 >>"), 0));
  EXPECT_FALSE(ler_dicionario(bytes("<< /A (open >>"), 0));
  // The 5 opens a reference to object 5. Taking it for the integer would give the stream a false
  // length of 5 bytes.
  EXPECT_FALSE(
      inteiro_da_chave(*ler_dicionario(bytes("<< /L 5 0 R >>"), 0), bytes("<< /L 5 0 R >>"), "L"));
}

TEST(PdfLexico, AninhamentoProfundoSemEstourarAPilha) {
  // A reader that recursed once per bracket without a limit could exhaust the stack on this input;
  // a refusal shows that depth is bounded.
  const std::string fundo(1'000'000, '[');
  EXPECT_FALSE(pular_valor(bytes(fundo), 0));
  // Balanced brackets are refused too, so it is the depth that counts and not the missing end.
  const std::string fechado = std::string(200'000, '[') + std::string(200'000, ']');
  EXPECT_FALSE(pular_valor(bytes(fechado), 0));
  const std::string no_limite =
      std::string(PROFUNDIDADE_MAXIMA, '[') + std::string(PROFUNDIDADE_MAXIMA, ']');
  EXPECT_EQ(pular_valor(bytes(no_limite), 0), no_limite.size());
  std::string dics;
  // One level more than the limit. Starting at offset 4 skips the outermost "<</A", which leaves
  // exactly the permitted depth; the value then ends 2 bytes short of the text, before the outer
  // ">>".
  for (std::uint64_t i = 0; i < PROFUNDIDADE_MAXIMA + 1; ++i) dics += "<</A";
  for (std::uint64_t i = 0; i < PROFUNDIDADE_MAXIMA + 1; ++i) dics += ">>";
  EXPECT_FALSE(pular_valor(bytes(dics), 0));
  EXPECT_EQ(pular_valor(bytes(dics), 4), dics.size() - 2);
}

TEST(PdfLexico, InicioDoObjetoPorTras) {
  // The search is given the offset of "obj" and walks back over the generation and the number to
  // the first digit, here offset 2, after "x" and the line break.
  const std::string t = "x\n12 0 obj<<>>";
  EXPECT_EQ(achar_inicio_objeto(bytes(t), t.find("obj")), 2u);
  // A letter touching the number makes it part of a longer word, and below a letter touching "obj"
  // does the same for the keyword.
  const std::string letra = "x12 0 obj";
  EXPECT_FALSE(achar_inicio_objeto(bytes(letra), letra.find("obj")));
  const std::string depois = "\n12 0 objx";
  EXPECT_FALSE(achar_inicio_objeto(bytes(depois), depois.find("obj")));
  const std::string longo = "\n1234567890123 0 obj";
  EXPECT_FALSE(achar_inicio_objeto(bytes(longo), longo.find("obj")));
  // The text begins with the generation, so there is no object number to find and the walk back
  // has to stop at offset 0.
  const std::string inicio = "0 obj";
  EXPECT_FALSE(achar_inicio_objeto(bytes(inicio), 2));
}

// One object text and what reading it must give; `obs` is the exact message expected, empty when
// there is nothing to report.
struct CasoObjeto {
  std::string nome;
  std::string arquivo;
  EstadoParte estado;
  std::string corpo;  // plain body, or stream data
  // Chooses which alternative of the body variant the test demands: CorpoFluxo when true,
  // CorpoSimples when false.
  bool fluxo = false;
  std::string obs = "";
};

TEST(PdfLexico, LerObjeto) {
  nucleo::fixar_idioma("pt-BR");
  // A wrong or indirect /Length does no harm while `endstream` is there to mark the end. Without
  // it the data runs to the next header or to the end of the text, and the line break before "2 0
  // obj" is kept as data, hence 7 B for "abcdef" plus one. A damaged dictionary is rewritten from
  // the pairs that can still be read, while a cut array is lost with an empty body.
  const CasoObjeto casos[] = {
      {"fluxo com Length certo", "1 0 obj\n<< /Length 3 >>\nstream\r\nabc\r\nendstream\nendobj\n",
       EstadoParte::Integro, "abc", true},
      {"fluxo com Length errado", "1 0 obj\n<< /Length 99 >>\nstream\r\nabc\r\nendstream\nendobj",
       EstadoParte::Integro, "abc", true},
      {"fluxo com Length indireto", "1 0 obj\n<< /Length 9 0 R >>\nstream\nabc\nendstream endobj",
       EstadoParte::Integro, "abc", true},
      {"fluxo sem fim", "1 0 obj\n<< /Length 50 >>\nstream\nabcdef\n2 0 obj\nnull\nendobj",
       EstadoParte::Parcial, "abcdef\n", true, "fluxo cortado: 7 B salvos de 50 B"},
      {"fluxo sem fim nem Length", "1 0 obj\n<< >>\nstream\nabcdef", EstadoParte::Parcial, "abcdef",
       true, "fluxo cortado: 6 B salvos de tamanho desconhecido"},
      {"texto com espacos", "1 0 obj\n  (texto)  \n\n endobj", EstadoParte::Integro, "(texto)"},
      {"dicionario que nao fecha", "1 0 obj\n<< /A (x >>\nendobj", EstadoParte::Perdido,
       "<< /A (x >>", false, "dicionário ilegível"},
      {"dicionario com rajada",
       "1 0 obj\n<< /Type /Font /Subtype (\x9c} /BaseFont /Helvetica >>\nendobj",
       EstadoParte::ComErros, "<< /Type /Font /BaseFont /Helvetica >>", false,
       "dicionário danificado: ficou o que ainda se lê"},
      {"dicionario cortado", "1 0 obj\n<< /Type /Page /Contents 4 0 R /Resources << /F\n2 0 obj",
       EstadoParte::ComErros, "<< /Type /Page /Contents 4 0 R >>", false,
       "dicionário danificado: ficou o que ainda se lê"},
      {"vetor cortado", "1 0 obj\n[1 2\n2 0 obj\nnull\nendobj", EstadoParte::Perdido, "", false,
       "objeto cortado no meio"},
      {"catalogo no fim sem endobj", "1 0 obj\n<< /Type /Catalog >>", EstadoParte::Integro,
       "<< /Type /Catalog >>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto o = ler_objeto(bytes(c.arquivo), 0);
    // The fatal form is needed because the next lines dereference the result; it also ends the
    // loop, so later cases do not run after such a failure.
    ASSERT_TRUE(o);
    EXPECT_EQ(o->estado, c.estado);
    EXPECT_EQ(o->obs, c.obs);
    if (c.fluxo) {
      ASSERT_TRUE(std::holds_alternative<CorpoFluxo>(o->corpo));
      EXPECT_EQ(texto(std::get<CorpoFluxo>(o->corpo).dados.bytes), c.corpo);
    } else {
      ASSERT_TRUE(std::holds_alternative<CorpoSimples>(o->corpo));
      EXPECT_EQ(texto(std::get<CorpoSimples>(o->corpo).bytes.bytes), c.corpo);
    }
    EXPECT_TRUE(cabe(o->inicio, o->comprimento, c.arquivo.size()));
  }
  // The whole object, `endobj` included; a cut one runs to the next header.
  const std::string inteiro = "1 0 obj\n<< /Length 3 >>\nstream\r\nabc\r\nendstream\nendobj\n";
  // The one byte left out is the line break after `endobj`.
  EXPECT_EQ(ler_objeto(bytes(inteiro), 0)->comprimento, inteiro.size() - 1);
  const std::string cortado = "1 0 obj\n[1 2\n2 0 obj\nnull\nendobj";
  EXPECT_EQ(ler_objeto(bytes(cortado), 0)->comprimento, cortado.find("2 0 obj"));
}

TEST(PdfLexico, CabecalhosForaDosLimitesNaoSaoObjetos) {
  EXPECT_FALSE(ler_objeto(bytes("8388608 0 obj null endobj"), 0));
  EXPECT_FALSE(ler_objeto(bytes("123456789012 0 obj null endobj"), 0));
  // 65535 is the highest generation accepted, as the next line confirms.
  EXPECT_FALSE(ler_objeto(bytes("5 65536 obj null endobj"), 0));
  EXPECT_TRUE(ler_objeto(bytes("5 65535 obj null endobj"), 0));
}

TEST(PdfLexico, StringAbertaNaoPassaDoProximoObjeto) {
  // Many objects whose dictionary opens a string that never closes: each one stops at the next
  // header instead of reading to the end of the file.
  std::string arquivo;
  for (int i = 1; i <= 20'000; ++i) arquivo += std::to_string(i) + " 0 obj << /A (x\n";
  const auto o = ler_objeto(bytes(arquivo), 0);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->estado, EstadoParte::Perdido);
  // "1 0 obj << /A (x" and its line break take 17 bytes, so the second header starts at 17 and the
  // first object must be 17 long.
  EXPECT_EQ(o->comprimento, arquivo.find("2 0 obj"));
}

}  // namespace
}  // namespace tessel::formatos::pdf
