// The rules that hold across the nine built-in catalog texts.
#include <gtest/gtest.h>

#include <set>

#include "nucleo/catalogo.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::nucleo {
namespace {

constexpr std::size_t SECOES = 24;

bool escreve_variavel(const fluent::Variante& v, const std::string& nome) {
  for (const auto& t : v.trechos)
    if (auto* var = std::get_if<fluent::Variavel>(&t); var && var->nome == nome) return true;
  return false;
}

TEST(Catalogo, NineTextsWithTheSameSectionsIdsAndArguments) {
  const auto& catalogo = CATALOGO();
  ASSERT_EQ(catalogo.pacotes.size(), 9u);
  const auto& referencia = catalogo.pacotes[0].recurso;
  ASSERT_EQ(catalogo.pacotes[0].codigo, "pt-BR");
  EXPECT_EQ(referencia.secoes.size(), SECOES);
  EXPECT_EQ(referencia.secoes.front(), "Comum");
  for (const auto& pacote : catalogo.pacotes) {
    SCOPED_TRACE(std::string(pacote.codigo));
    const auto& r = pacote.recurso;
    EXPECT_EQ(r.secoes.size(), referencia.secoes.size());
    ASSERT_EQ(r.mensagens.size(), referencia.mensagens.size());
    for (std::size_t i = 0; i < r.mensagens.size(); ++i) {
      const auto& m = r.mensagens[i];
      const auto& ref = referencia.mensagens[i];
      ASSERT_EQ(m.id, ref.id) << "line " << m.linha;
      EXPECT_EQ(m.secao, ref.secao) << m.id;
      auto a = fluent::variaveis(m), b = fluent::variaveis(ref);
      EXPECT_EQ(std::set(a.begin(), a.end()), std::set(b.begin(), b.end())) << m.id;
    }
  }
}

TEST(Catalogo, PluralBranchesPerLanguage) {
  const auto& catalogo = CATALOGO();
  for (const auto& pacote : catalogo.pacotes) {
    SCOPED_TRACE(std::string(pacote.codigo));
    for (const auto& m : pacote.recurso.mensagens) {
      for (const auto& e : m.elementos) {
        const auto* s = std::get_if<fluent::Selecao>(&e);
        if (!s) continue;
        ASSERT_NE(pacote.codigo, "ja") << m.id << ": Japanese writes one form";
        std::set<std::string> chaves;
        for (const auto& v : s->variantes) {
          chaves.insert(v.chave);
          if (v.padrao) {
            EXPECT_EQ(v.chave, "other") << m.id;
          }
          // CLDR puts 0 in "one" for some languages: the [one] form writes the number itself.
          if (v.chave == "one") {
            EXPECT_TRUE(escreve_variavel(v, s->variavel)) << m.id;
          }
        }
        if (pacote.codigo == "ar") {
          EXPECT_TRUE(chaves.contains("one") && chaves.contains("other")) << m.id;
          for (const auto& c : chaves)
            EXPECT_TRUE(c == "one" || c == "two" || c == "few" || c == "other") << m.id;
        } else {
          EXPECT_EQ(chaves, (std::set<std::string>{"one", "other"})) << m.id;
        }
      }
    }
  }
}

TEST(Catalogo, ReportTitleAndCountedMessages) {
  for (auto codigo : CODIGOS_IDIOMAS) {
    EXPECT_TRUE(traduzir_em(codigo, "rel-titulo").starts_with("TESSEL REPAIR - ")) << codigo;
    EXPECT_EQ(traduzir_em(codigo, "validacao-ok-partes", {{"n", 3}}).find("{$"), std::string::npos)
        << codigo;
  }
  EXPECT_EQ(traduzir_em("pt-BR", "validacao-ok-partes", {{"n", 3}}),
            "Conferido com um leitor independente: abre e as 3 partes são lidas sem erro.");
  EXPECT_EQ(traduzir_em("pt-BR", "pasta-reparados"), "Reparados");
  // Formatting adds no bidirectional isolation marks around arguments.
  auto texto = traduzir_em("pt-BR", "reparo-gravado", {{"caminho", "/x/y"}});
  EXPECT_EQ(texto, "Arquivo reparado gravado em /x/y");
}

}  // namespace
}  // namespace tessel::nucleo
