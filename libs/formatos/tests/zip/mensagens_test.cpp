// The zip engine's sentences as the reference language words them.
#include <gtest/gtest.h>

#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
namespace {

using nucleo::traduzir_em;

// Each call names its language by code. The first checks compare whole pt-BR sentences, and the
// loop then runs one sentence through every listed language and looks only for what must hold in
// all of them.
TEST(MensagensZip, ReferenciaEmPtBr) {
  EXPECT_EQ(traduzir_em("pt-BR", "zip-varredura", {{"n", 3}}),
            "A varredura achou 3 cabeçalhos de arquivos internos.");
  // With n = 1 both nouns turn singular, so the plural is chosen from the number itself.
  EXPECT_EQ(traduzir_em("pt-BR", "zip-varredura", {{"n", 1}}),
            "A varredura achou 1 cabeçalho de arquivo interno.");
  // These counts do not inflect: 1 still gives "1 íntegros". The percentage goes in as text and
  // the sentence adds the sign.
  EXPECT_EQ(
      traduzir_em(
          "pt-BR", "zip-concl-parcial",
          {{"integros", 1}, {"com_erros", 0}, {"parciais", 1}, {"perdidos", 2}, {"pct", "57"}}),
      "Recuperação parcial: 1 íntegros, 0 com erros, 1 parciais e 2 perdidos (cerca de 57% dos "
      "dados).");
  EXPECT_EQ(traduzir_em("pt-BR", "zip-item-salvo",
                        {{"nome", "a.txt"}, {"tamanho", "1,0 KB"}, {"obs", "x"}}),
            "a.txt: 1,0 KB salvos — x.");
  EXPECT_EQ(traduzir_em("pt-BR", "zip-indice-ok", {{"n", 12}}),
            "O índice do fim do zip está inteiro e lista 12 arquivos.");
  EXPECT_EQ(traduzir_em("pt-BR", "deflate-invalido", {{"erro", "e"}}), "deflate inválido: e");
  // The partial check blames no cause: the others may be encrypted, unsupported or damaged.
  for (auto codigo : nucleo::CODIGOS_IDIOMAS) {
    const auto t = traduzir_em(codigo, "zip-validacao-parcial", {{"ok", 2}, {"total", 3}});
    EXPECT_EQ(t.find("senha"), std::string::npos) << codigo;
    // A translation that drops either count fails here under its own code.
    EXPECT_NE(t.find('2'), std::string::npos) << codigo;
    EXPECT_NE(t.find('3'), std::string::npos) << codigo;
  }
}

}  // namespace
}  // namespace tessel::formatos::zip
