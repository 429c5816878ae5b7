/*
 * Tests how the window is set up at start: its size and place on the screen, and the interface
 * language. The size rule is first checked alone as a calculation, then through the whole setup
 * with a fake window and a fake environment. Both fakes keep the results independent of the
 * machine's screen and variables.
 */
#include "configurar.hpp"

#include <gtest/gtest.h>

#include <map>

#include "janela_falsa.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::app {
namespace {

using teste::JanelaFalsa;

TEST(AjusteJanela, CabeNaAreaDeTrabalho) {
  struct Caso {
    Tamanho janela;
    Retangulo area;
    std::optional<Retangulo> esperado;
  };
  // Each side is cut to the area if larger, then centred in what is left: (1366 - 1280) / 2 = 43,
  // and (2000 - 800) / 2 = 600. The area's own origin is added, so 1920 + 43 = 1963. An exact fit
  // or an empty area gives no value, meaning the window is left alone.
  const Caso casos[] = {
      {{1280, 800}, {0, 0, 1366, 728}, Retangulo{43, 0, 1280, 728}},
      {{1280, 800}, {0, 0, 1920, 1040}, std::nullopt},
      {{1280, 800}, {0, 0, 1280, 800}, std::nullopt},
      // 150 %: 1280 by 800 logical pixels are 1920 by 1200 physical ones.
      {{1920, 1200}, {0, 0, 1920, 1040}, Retangulo{0, 0, 1920, 1040}},
      // A panel on the left and one on top; a second monitor to the right.
      {{1280, 800}, {64, 32, 1216, 736}, Retangulo{64, 32, 1216, 736}},
      {{1280, 800}, {1920, 0, 1366, 728}, Retangulo{1963, 0, 1280, 728}},
      {{1280, 800}, {0, 0, 1000, 2000}, Retangulo{0, 600, 1000, 800}},
      {{1280, 800}, {0, 0, 0, 0}, std::nullopt},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(ajustar_a_area(c.janela, c.area), c.esperado)
        << c.area.largura << "x" << c.area.altura << " @" << c.area.x << "," << c.area.y;
  }
}

// The returned reader owns the map, and the pointers it gives out point into that copy, so they
// last only as long as the reader. An unset name gives null, which keeps it distinct from a
// variable set to an empty string.
LeitorAmbiente ambiente(std::map<std::string, std::string> valores) {
  return [valores = std::move(valores)](const char* nome) -> const char* {
    const auto v = valores.find(nome);
    return v == valores.end() ? nullptr : v->second.c_str();
  };
}

TEST(ConfigurarApp, AjustaECentraQuandoNaoCabe) {
  JanelaFalsa janela;
  janela.area = Retangulo{0, 0, 1366, 728};
  configurar_app(janela, ambiente({}));
  EXPECT_EQ(janela.tamanho, (Tamanho{1280, 728}));
  EXPECT_EQ(janela.posicao, (std::pair{43, 0}));
}

// A 960 by 540 screen (a laptop at twice its scale): the window's minimum is the page's own, so
// the window shrinks to the screen and its buttons stay on it.
TEST(ConfigurarApp, MinimoDaJanelaEODaPagina) {
  const auto c = configuracao_padrao();
  // The minimum has to stay below 960 by 540 on both sides, or it would conflict with the size
  // expected below.
  EXPECT_EQ(c.minimo, (Tamanho{880, 480}));
  JanelaFalsa janela;
  janela.area = Retangulo{0, 0, 960, 540};
  configurar_app(janela, ambiente({}));
  EXPECT_EQ(janela.tamanho, (Tamanho{960, 540}));
  EXPECT_EQ(janela.posicao, (std::pair{0, 0}));
}

TEST(ConfigurarApp, NaoMexeQuandoCabeOuFaltaInformacao) {
  JanelaFalsa cabe;
  cabe.area = Retangulo{0, 0, 1920, 1040};
  configurar_app(cabe, ambiente({}));
  EXPECT_EQ(cabe.tamanho, (Tamanho{1280, 800}));
  // No position at all, rather than an unchanged one: a window that fits is never moved.
  EXPECT_FALSE(cabe.posicao.has_value());

  JanelaFalsa sem_monitor;
  configurar_app(sem_monitor, ambiente({}));
  EXPECT_EQ(sem_monitor.tamanho, (Tamanho{1280, 800}));

  JanelaFalsa sem_tamanho;
  sem_tamanho.area = Retangulo{0, 0, 800, 600};
  // The area is too small for 1280 by 800, so only the unknown size can be what holds the
  // adjustment back.
  sem_tamanho.tamanho.reset();
  configurar_app(sem_tamanho, ambiente({}));
  EXPECT_FALSE(sem_tamanho.posicao.has_value());
}

TEST(ConfigurarApp, IdiomaInicial) {
  struct Caso {
    std::map<std::string, std::string> ambiente;
    std::string_view esperado;
  };
  // The app's own variable wins, then LANGUAGE before LANG and LC_ALL before LANG. A blank value
  // counts as unset, spaces around a value are dropped, and "C" or nothing gives "pt-BR". The
  // region is dropped for "de_DE" but kept for "pt_PT", which differs from the default.
  const Caso casos[] = {
      {{{"TESSEL_REPAIR_IDIOMA", "fr"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
      {{{"TESSEL_REPAIR_IDIOMA", "  de_DE  "}}, "de"},
      {{{"TESSEL_REPAIR_IDIOMA", "   "}, {"LANG", "it_IT.UTF-8"}}, "it"},
      {{{"TESSEL_REPAIR_IDIOMA", ""}, {"LANGUAGE", "pt_PT:en"}}, "pt-PT"},
      {{{"LANGUAGE", "pt_PT:en"}, {"LANG", "ja_JP.UTF-8"}}, "pt-PT"},
      {{{"LANG", "pt_PT.UTF-8"}}, "pt-PT"},
      {{{"LC_ALL", "es_MX.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "es"},
      {{{"LANG", "C"}}, "pt-BR"},
      {{}, "pt-BR"},
  };
  for (const auto& c : casos) {
    // The language is shared by the whole process. Starting from one that no case expects shows
    // that the setup chose the result, and that it was not left over from the case before.
    nucleo::fixar_idioma("ar");
    JanelaFalsa janela;
    configurar_app(janela, ambiente(c.ambiente));
    EXPECT_EQ(nucleo::idioma_atual(), c.esperado);
  }
}

}  // namespace
}  // namespace tessel::app
