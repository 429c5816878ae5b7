// The text engine's sentences as the reference language words them.
#include <gtest/gtest.h>

#include "nucleo/idioma.hpp"

namespace tessel::formatos {
namespace {

using nucleo::traduzir_em;

// Checks finished pt-BR sentences letter by letter, so a change of wording, plural or placeholder
// in the reference language shows up here. A phrase built by one call is then passed as an
// argument to another, and a last loop compares Arabic plurals.
TEST(MensagensTexto, ReferenciaEmPtBr) {
  EXPECT_EQ(traduzir_em("pt-BR", "texto-zeros", {{"n", 1}, {"tamanho", "4,0 KB"}}),
            "1 trecho zerado, somando 4,0 KB, foi retirado (falha do disco ou gravação "
            "interrompida).");
  EXPECT_EQ(traduzir_em("pt-BR", "texto-latin1-misturado", {{"n", 3}}),
            "3 caracteres com acentuação em outra codificação (Latin-1) no meio do UTF-8; "
            "convertidos.");
  // The count phrase is built first because the conclusion below takes it ready-made as its
  // "linhas" argument, with the plural already chosen for n = 1.
  const auto linhas = traduzir_em("pt-BR", "texto-linhas", {{"n", 1}});
  EXPECT_EQ(linhas, "1 linha");
  EXPECT_EQ(traduzir_em("pt-BR", "texto-concl-parcial", {{"linhas", linhas}}),
            "Dá para salvar o texto até o ponto em que foi cortado (1 linha).");
  // Arabic counts lines in four forms.
  for (int n : {1, 2, 3, 11}) {
    EXPECT_NE(traduzir_em("ar", "texto-linhas", {{"n", n}}),
              traduzir_em("ar", "texto-linhas", {{"n", n + 100}}))
        << n;
  }
}

}  // namespace
}  // namespace tessel::formatos
