/*
 * Checks what the outcome of reading a repaired copy back does to its diagnosis: the share
 * recovered, the journal line and the verdict. No engine runs here; small builders make each
 * diagnosis by hand, and tables pair it with the expected result. percentual_recuperado only reads
 * a diagnosis, while acatar_validacao changes it in place and writes to the journal, so the later
 * tests apply the check first and ask for the share afterwards. Expected sentences come from
 * traduzir, which keeps these tests independent of the language in force.
 */
#include "formatos/validacao.hpp"
#include "formatos/tests/apoio_validacao.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "nucleo/idioma.hpp"

using namespace tessel::formatos;
using tessel::nucleo::traduzir;

namespace {

// Builds a diagnosis with no measure of its own, so its share has to come from the verdict and the
// parts. The two byte totals matter to a single row, which shows that 1000 of 1000 does not
// override parts worth 25 %.
Diagnostico com(std::string motor, Veredito veredito, std::vector<Parte> partes,
                std::uint64_t esperados = 0, std::uint64_t recuperados = 0) {
  Diagnostico d = novo_diagnostico(motor, 0);
  d.veredito = veredito;
  d.partes = std::move(partes);
  d.bytes_esperados = esperados;
  d.bytes_recuperados = recuperados;
  return d;
}

// An empty declarado means the total is unknown and gives no share at all, whereas 0 means nothing
// was declared and gives 100 % under a repairable verdict.
Diagnostico medido(std::string motor, Veredito veredito, std::vector<Parte> partes,
                   std::optional<std::uint64_t> declarado, std::uint64_t lido) {
  Diagnostico d = com(std::move(motor), veredito, std::move(partes));
  d.medida = Medida{declarado, lido};
  return d;
}

// An empty esperado is a size not known, which is not the same as 0: a lost part of size 0 alone
// gives 0 %, while a lost part of unknown size counts as 0 in an average over the parts.
Parte parte(EstadoParte estado, std::optional<std::uint64_t> esperado, std::uint64_t recuperado) {
  return Parte{"p", estado, esperado, recuperado, ""};
}

constexpr auto S = Veredito::Saudavel;
constexpr auto R = Veredito::Reparavel;
constexpr auto P = Veredito::ParcialmenteRecuperavel;
constexpr auto I = Veredito::Irrecuperavel;
using E = EstadoParte;
// The largest 64-bit size: adding even 1 to it would wrap round to 0, which is what the rows on
// saturating sums guard against.
constexpr auto MAX = std::numeric_limits<std::uint64_t>::max();

}  // namespace

// An irrecoverable verdict gives 0 before anything else is looked at; then a measure wins over the
// parts. Sized parts are summed: 600 whole and 400 lost give 600 / 1000 = 60 %. A whole part
// without a stated size uses its recovered bytes as its size. When a size can't be had, the parts'
// own shares are averaged: a regenerated part counts 100 and 25 of 100 counts 25, so the mean is
// 62.5. The result stops at 100, or at 99 when the verdict is partial.
TEST(PercentualRecuperado, Regras) {
  const std::optional<double> DESCONHECIDO;
  const struct {
    const char* caso;
    Diagnostico d;
    std::optional<double> esperado;
  } casos[] = {
      {"irrecuperavel mesmo com parcial sem tamanho", com("pdf", I, {parte(E::Parcial, {}, 5)}),
       0.0},
      {"parcial sem tamanho", com("pdf", R, {parte(E::Parcial, {}, 5)}), DESCONHECIDO},
      // The zip engine measures members by size: its share is what was read whole of what the
      // package declares, whatever its parts say.
      {"parcial com tamanho 0, zip", medido("zip", R, {parte(E::Parcial, 0, 5)}, 1000, 250), 25.0},
      {"zip 250 de 1000", medido("zip", R, {}, 1000, 250), 25.0},
      {"zip tudo mas parcial", medido("zip", P, {}, 1000, 1000), 99.0},
      {"zip sem bytes declarados, reparavel", medido("zip", R, {parte(E::Integro, 0, 0)}, 0, 0),
       100.0},
      {"zip com item nao conferido", medido("zip", P, {}, std::nullopt, 0), DESCONHECIDO},
      {"zip recuperou mais que o esperado", medido("zip", R, {}, 10, 30), 100.0},
      // The byte totals alone measure nothing: a zip without a measure goes by its parts.
      {"zip so com totais",
       com("zip", P, {parte(E::Integro, 10, 10), parte(E::Perdido, 30, 0)}, 1000, 1000), 25.0},
      {"integro 600 + perdido 400",
       com("wav", R, {parte(E::Integro, {}, 600), parte(E::Perdido, 400, 0)}), 60.0},
      {"gerado sem medida + parcial 25/100",
       com("png", R, {parte(E::Gerado, {}, 0), parte(E::Parcial, 100, 25)}), 62.5},
      {"parcial com mais que o esperado", com("png", R, {parte(E::Parcial, 100, 150)}), 100.0},
      {"sem partes, saudavel", com("jpeg", S, {}), 100.0},
      {"sem partes, parcial", com("jpeg", P, {}), DESCONHECIDO},
      {"tudo integro mas parcial",
       com("gif", P, {parte(E::Integro, 10, 10), parte(E::Integro, 5, 5)}), 99.0},
      {"perdidos de tamanho 0", com("bmp", R, {parte(E::Perdido, 0, 0)}), 0.0},
      // A part with errors or not checked holds nothing proven: its bytes are not counted.
      {"com erros nao conta",
       com("ole2", P, {parte(E::Integro, 100, 100), parte(E::ComErros, 300, 300)}), 25.0},
      {"nao conferido nao conta",
       com("mp4", P, {parte(E::Integro, {}, 50), parte(E::NaoConferido, {}, 150)}), 25.0},
      {"com erros sem tamanho nao conta na media",
       com("pdf", P, {parte(E::Integro, 10, 10), parte(E::ComErros, {}, 0)}), 50.0},
      {"perdido sem tamanho vai para a media",
       com("mp3", R, {parte(E::Integro, 10, 10), parte(E::Perdido, {}, 0)}), 50.0},
      // Sizes from damaged headers: the sums saturate, so the share stays within 0..100.
      {"somas que passariam do limite",
       com("mp4", R,
           {parte(E::Integro, MAX, MAX), parte(E::Integro, MAX, MAX), parte(E::Perdido, MAX, 0)}),
       100.0},
      {"perdido enorme", com("mp4", P, {parte(E::Integro, 1, 1), parte(E::Perdido, MAX, 0)}),
       100.0 / static_cast<double>(MAX)},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    const auto obtido = percentual_recuperado(caso.d);
    // Compares known with unknown before either optional is dereferenced. ASSERT leaves the whole
    // test, so rows after a failing one are not run.
    ASSERT_EQ(obtido.has_value(), caso.esperado.has_value());
    if (obtido) {
      // The tolerance is relative to the value, which the last row needs: it expects about
      // 5.4e-18, and a fixed tolerance would accept a plain 0 there.
      EXPECT_DOUBLE_EQ(*obtido, *caso.esperado);
    }
  }
}

using tessel::formatos::teste::Leitura;

// The count is named only when there is more than one part: totals of 0 and 1 share the plain
// sentence. An error text lowers the level to a warning even with 3 of 3 parts read, and a copy
// that does not open is an error whatever the counts.
TEST(AnotarValidacao, QuatroDesfechos) {
  const struct {
    Leitura leitura;
    Nivel nivel;
    std::string mensagem;
  } casos[] = {
      {{true, 0, 0, {}}, Nivel::ok, traduzir("validacao-ok")},
      {{true, 1, 1, {}}, Nivel::ok, traduzir("validacao-ok")},
      {{true, 5, 5, {}}, Nivel::ok, traduzir("validacao-ok-partes", {{"n", 5}})},
      {{true, 5, 4, {}}, Nivel::aviso, traduzir("validacao-parcial", {{"ok", 4}, {"total", 5}})},
      {{true, 3, 3, "leitor reclamou"},
       Nivel::aviso,
       traduzir("validacao-parcial", {{"ok", 3}, {"total", 3}})},
      {{false, 0, 0, "cabeçalho ruim"},
       Nivel::erro,
       traduzir("validacao-falhou", {{"motivo", "cabeçalho ruim"}})},
      {{false, 0, 0, {}},
       Nivel::erro,
       traduzir("validacao-falhou", {{"motivo", traduzir("motivo-desconhecido")}})},
  };
  for (const auto& caso : casos) {
    Diario diario;
    const Validacao v = caso.leitura.validacao();
    anotar_validacao(v, diario);
    // Exactly one entry per check; the assertion also protects the indexing below it.
    ASSERT_EQ(diario.entradas.size(), 1u);
    const EntradaDiario& e = diario.entradas[0];
    EXPECT_EQ(e.nivel, caso.nivel);
    EXPECT_EQ(e.etapa, "validação");
    EXPECT_EQ(e.mensagem, caso.mensagem);
    EXPECT_FALSE(e.tecnico.has_value());
    // The reader's error is not journalled when the result opened.
    if (v.abriu && v.erro) {
      EXPECT_EQ(e.mensagem.find(*v.erro), std::string::npos);
    }
  }
}

// A check that did not open the copy, gave an error, read fewer parts than it counted, or read
// nothing of a file with parts never leaves a green verdict; a check that confirmed the copy, or
// a verdict already below green, is left alone.
TEST(AcatarValidacao, VereditoNuncaDizMaisQueAConferencia) {
  // Two whole parts, 30 of 30 bytes, so the share would be 100 % if the check had no effect.
  // Having parts at all also decides a case: 0 of 0 read is a failure here but is accepted for a
  // file without parts.
  const std::vector<Parte> DUAS = {parte(E::Integro, 10, 10), parte(E::Integro, 20, 20)};
  // falha is what the check itself found and depois is the verdict after it was applied. They are
  // separate because the last row has a failure, NaoAbriu, that changes nothing: its verdict was
  // already partial.
  const struct {
    const char* caso;
    Veredito veredito;
    std::vector<Parte> partes;
    Leitura leitura;
    std::optional<FalhaValidacao> falha;
    Veredito depois;
    std::string achado;  // the problem line added; empty when none
  } casos[] = {
      {"nao abriu, com o motivo",
       S,
       DUAS,
       {false, 0, 0, "invalid password"},
       FalhaValidacao::NaoAbriu,
       P,
       traduzir("val-achado-nao-abre", {{"motivo", "invalid password"}})},
      {"nao abriu, sem motivo",
       R,
       DUAS,
       {false, 0, 0, {}},
       FalhaValidacao::NaoAbriu,
       P,
       traduzir("val-achado-nao-abre", {{"motivo", traduzir("motivo-desconhecido")}})},
      {"abriu com erro",
       R,
       DUAS,
       {true, 2, 2, "page tree loops"},
       FalhaValidacao::Erro,
       P,
       traduzir("val-achado-erro", {{"motivo", "page tree loops"}})},
      {"4 de 5 partes",
       S,
       DUAS,
       {true, 5, 4, {}},
       FalhaValidacao::Partes,
       P,
       traduzir("val-achado-partes", {{"ok", 4}, {"total", 5}})},
      {"0 de 0 partes de um arquivo com partes",
       R,
       DUAS,
       {true, 0, 0, {}},
       FalhaValidacao::NadaLido,
       P,
       traduzir("val-achado-nada-lido")},
      {"0 de 0 partes de um arquivo sem partes", S, {}, {true, 0, 0, {}}, std::nullopt, S, ""},
      {"tudo lido", R, DUAS, {true, 2, 2, {}}, std::nullopt, R, ""},
      {"ja parcial", P, DUAS, {false, 0, 0, "x"}, FalhaValidacao::NaoAbriu, P, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const Validacao v = c.leitura.validacao();
    Diagnostico d = com("pdf", c.veredito, c.partes);
    // A marker text: finding it unchanged later proves the conclusion was not rewritten.
    d.resumo = "A imagem está saudável.";
    // Asked before acatar_validacao, while the diagnosis still has the verdict and parts given in
    // the row.
    EXPECT_EQ(falha_da_validacao(v, d), c.falha);
    Diario diario;
    acatar_validacao(d, v, diario);
    EXPECT_EQ(d.veredito, c.depois);
    // An empty achado marks a diagnosis that must stay untouched, journal included, so the checks
    // further down don't apply to it.
    if (c.achado.empty()) {
      EXPECT_TRUE(diario.entradas.empty());
      EXPECT_TRUE(d.achados.empty());
      EXPECT_EQ(d.resumo, "A imagem está saudável.");
      continue;
    }
    // One problem line and a conclusion made again, both in the journal in the same words.
    EXPECT_EQ(d.achados, std::vector<std::string>{c.achado});
    EXPECT_EQ(d.resumo, traduzir("val-concl-nao-confirmado"));
    ASSERT_EQ(diario.entradas.size(), 2u);
    EXPECT_EQ(diario.entradas[0].mensagem, c.achado);
    EXPECT_EQ(diario.entradas[1].mensagem, d.resumo);
    EXPECT_EQ(diario.entradas[1].nivel, Nivel::aviso);
    // com sets partes without touching contagem, so a count of 2 here shows that the parts were
    // counted again.
    EXPECT_EQ(d.contagem.integros, d.partes.size());
    // Never 100 %.
    const auto pct = percentual_recuperado(d);
    if (pct) {
      EXPECT_LE(*pct, 99.0);
    }
  }
}

// With a measure, the share is what was read whole over what the file declares; the reader's own
// count can only lower it, and a green verdict over a copy that holds less becomes partial.
TEST(Medida, PartilhaEVereditoSeguemOQueFoiLido) {
  // The share is the smaller of the two counts read, over what is declared: 100 of 100 with a
  // reader that got 40 gives 40 %, and 30 with a reader that got 90 stays at 30 %. The engine's
  // own shortfall is enough to lower the verdict: 7 of 8 turns repairable into partial, at 87.5 %.
  const struct {
    const char* caso;
    Veredito veredito;
    Medida medida;
    std::optional<std::uint64_t> lido_pelo_leitor;
    Veredito depois;
    std::optional<double> percentual;
  } casos[] = {
      {"tudo lido", R, {100, 100}, std::nullopt, R, 100.0},
      {"o leitor leu tudo", S, {100, 100}, 100, S, 100.0},
      {"o leitor leu menos", R, {100, 100}, 40, P, 40.0},
      {"o leitor nao aumenta", P, {100, 30}, 90, P, 30.0},
      {"o motor leu menos", R, {8, 7}, std::nullopt, P, 87.5},
      {"nada declarado", S, {0, 0}, std::nullopt, S, 100.0},
      {"declarado desconhecido", P, {std::nullopt, 5}, std::nullopt, P, std::nullopt},
      {"parcial com tudo", P, {10, 10}, std::nullopt, P, 99.0},
      {"irrecuperavel", I, {10, 10}, std::nullopt, I, 0.0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The only part is whole, so the parts alone would give 100 %; a lower share must come from
    // the measure or the verdict.
    Diagnostico d = com("mp4", c.veredito, {parte(E::Integro, 10, 10)});
    d.medida = c.medida;
    // A check that opened the copy and read 1 of 1 parts without error, which leaves lido as the
    // only thing that can lower the verdict.
    Validacao v{true, 1, 1, std::nullopt};
    v.lido = c.lido_pelo_leitor;
    Diario diario;
    // Has to come before the share is asked for: the reader's count is in v, and
    // percentual_recuperado sees only d.
    acatar_validacao(d, v, diario);
    EXPECT_EQ(d.veredito, c.depois);
    if (c.depois != c.veredito) {
      // back() on an empty vector is undefined, hence the assertion first. The line about the
      // measure must be the last one added.
      ASSERT_FALSE(d.achados.empty());
      EXPECT_EQ(d.achados.back(), traduzir("val-achado-medida"));
    }
    const auto obtido = percentual_recuperado(d);
    ASSERT_EQ(obtido.has_value(), c.percentual.has_value());
    if (obtido) {
      EXPECT_DOUBLE_EQ(*obtido, *c.percentual);
    }
  }
}
