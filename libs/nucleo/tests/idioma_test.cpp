/*
 * Checks how a language tag or the environment is reduced to a supported code, what a lookup gives
 * when the phrase or the language is unknown, and how a malformed catalog ends the process. The
 * last test switches the current language while other threads translate. That language is shared
 * state, so the test puts pt-BR back when it is done.
 */
#include "nucleo/idioma.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

#include "nucleo/catalogo.hpp"

namespace tessel::nucleo {
namespace {

TEST(Idioma, NormalisesAnyTagToOneOfTheNineCodes) {
  // Each key is the expected code, followed by the tags that must yield it. Case and surrounding
  // space are ignored, including the UTF-8 no-break and ideographic spaces, and _ counts as -. An
  // unknown language gives en, a blank or missing one pt-BR. The region must come right after pt
  // to select pt-PT, so pt-Latn-PT stays pt-BR.
  const std::map<std::string_view, std::vector<std::string_view>> tabela = {
      {"pt-BR", {"", "   ", "pt", "pt-BR", "PT_br", "pt-Latn-PT", "-BR", "pt-b"}},
      {"pt-PT",
       {"pt-PT", "pt_pt", "PT-AO", "pt-mz", "pt-CV", "pt-gw", "pt-ST", "pt-TL", "pt-PT-x",
        "\xC2\xA0pt-pt\xE3\x80\x80"}},
      {"en", {"en-US", "  EN  ", "zh-CN", "english", "x", "ru", "ptx"}},
      {"es", {"es-419"}},
      {"fr", {"fr_CA"}},
      {"de", {"de-AT", "  de_DE  "}},
      {"it", {"it"}},
      {"ja", {"ja-JP"}},
      {"ar", {"ar-EG"}},
  };
  for (const auto& [codigo, etiquetas] : tabela)
    for (auto etiqueta : etiquetas)
      EXPECT_EQ(normalizar_idioma(etiqueta), codigo) << "'" << etiqueta << "'";
}

TEST(Idioma, StartLanguageFromTheEnvironment) {
  using Ambiente = std::map<std::string, std::string>;
  struct Caso {
    Ambiente ambiente;
    std::string_view esperado;
  };
  // Values that name no language are passed over. In the fifth case LANGUAGE is empty and LC_ALL
  // is C, so LC_MESSAGES decides ahead of LANG and gives es. When no variable names a language,
  // the result is pt-BR.
  const Caso casos[] = {
      {{{"TESSEL_REPAIR_IDIOMA", "fr"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
      {{{"TESSEL_REPAIR_IDIOMA", "  de_DE  "}}, "de"},
      {{{"TESSEL_REPAIR_IDIOMA", "   "}, {"LANG", "it_IT.UTF-8"}}, "it"},
      {{{"LANGUAGE", "pt_PT:en"}, {"LANG", "ja_JP.UTF-8"}}, "pt-PT"},
      {{{"LANGUAGE", ""}, {"LC_ALL", "C"}, {"LC_MESSAGES", "es_ES@euro"}, {"LANG", "ja_JP"}}, "es"},
      {{{"LANG", "pt_PT.UTF-8"}}, "pt-PT"},
      {{{"LANG", "C"}}, "pt-BR"},
      {{{"LC_ALL", "POSIX"}, {"LANG", "C.UTF-8"}}, "pt-BR"},
      {{{"LANG", "ar_EG.UTF-8"}}, "ar"},
      {{}, "pt-BR"},
  };
  for (const auto& c : casos) {
    // Takes the place of getenv, with null for an unset name, so the real environment cannot
    // change the result. The pointer belongs to the case's map, which outlives the call.
    auto ler = [&](const char* nome) -> const char* {
      auto it = c.ambiente.find(nome);
      return it == c.ambiente.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(idioma_inicial(ler), c.esperado);
  }
}

TEST(Idioma, UnknownIdsAndCodesFallBack) {
  for (auto codigo : CODIGOS_IDIOMAS)
    EXPECT_EQ(traduzir_em(codigo, "id-que-nao-existe"), "id-que-nao-existe");
  EXPECT_EQ(traduzir_em("xx", "sufixo-reparado"), traduzir_em("pt-BR", "sufixo-reparado"));
}

TEST(Idioma, FallsBackToTheReferenceAndThenToTheId) {
  const Idioma textos[] = {{"pt-BR", "so-ref = só na referência\ncomum = comum { $n }\n"},
                           {"en", "comum = common { $n }\n"}};
  auto catalogo = montar_catalogo(textos);
  ASSERT_NE(catalogo.pacote("en"), nullptr);
  // Building the catalog does not copy the reference's phrases into other packages, so por_id
  // shows which language really holds a phrase.
  EXPECT_EQ(catalogo.pacote("en")->por_id.count("so-ref"), 0u);
  EXPECT_EQ(catalogo.pacote("pt-BR")->por_id.count("so-ref"), 1u);
}

TEST(IdiomaMorte, ABrokenCatalogStopsWithItsMessage) {
  // This style runs the test binary anew for the child instead of only forking, which matters in a
  // program that also starts threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Idioma sintaxe[] = {{"pt-BR", "x = { -termo }\n"}};
  // The second argument is a pattern searched for in the child's stderr, so part of the message is
  // enough.
  EXPECT_DEATH(montar_catalogo(sintaxe), "erro em locales/pt-BR/repair.ftl: linha 1");
  const Idioma repetida[] = {{"fr", "x = a\nx = b\n"}};
  EXPECT_DEATH(montar_catalogo(repetida), "frases repetidas no .ftl");
  const Idioma codigo[] = {{"não é código", "x = a\n"}};
  EXPECT_DEATH(montar_catalogo(codigo), "código de idioma válido");
}

// Translating from many threads while another switches the language.
TEST(IdiomaConcorrencia, TranslatesWhileTheLanguageChanges) {
  std::atomic<bool> parar = false;
  std::vector<std::thread> leitores;
  for (int i = 0; i < 8; ++i) {
    leitores.emplace_back([&] {
      while (!parar.load()) {
        auto texto = traduzir("validacao-ok-partes", {{"n", 3}});
        // A failed ASSERT returns from the lambda only: that reader stops and the others go on.
        ASSERT_FALSE(texto.empty());
      }
    });
  }
  for (int i = 0; i < 2000; ++i) fixar_idioma(CODIGOS_IDIOMAS[i % CODIGOS_IDIOMAS.size()]);
  // Must come before the joins, since the readers leave their loops only on this flag. They hold
  // it by reference, so they must also be joined before it goes out of scope.
  parar = true;
  for (auto& t : leitores) t.join();
  fixar_idioma("pt-BR");
  EXPECT_EQ(idioma_atual(), "pt-BR");
}

}  // namespace
}  // namespace tessel::nucleo
