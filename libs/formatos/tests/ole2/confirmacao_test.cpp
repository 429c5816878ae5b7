// A stream read from a container that may hold swapped pieces is whole only where its own
// structure proves it, and a stream whose own records hold is whole.
#include <gtest/gtest.h>

#include "apoio_ole2.hpp"
#include "formatos/ole2/confirmacao.hpp"
#include "formatos/ole2/conteiner.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::ole2 {
namespace {

using namespace teste;

std::map<std::string, const FluxoOle2*> por_nome(const LeituraOle2& l) {
  std::map<std::string, const FluxoOle2*> m;
  for (const auto& f : l.fluxos) m[juntar(f.caminho)] = &f;
  return m;
}

TEST(Ole2Confirmacao, IntegroSoOndeAEstruturaProva) {
  nucleo::fixar_idioma("pt-BR");
  for (const char* arquivo : {"texto.doc", "tres.xls"}) {
    SCOPED_TRACE(arquivo);
    const auto original = bytes_de(amostra(arquivo));
    Diagnostico d0;
    Diario j0;
    const auto sa = ler_conteiner(original, d0, j0);
    ASSERT_TRUE(sa);
    auto b = original;
    zerar_setor(b, le32(b, 76));  // the first FAT sector
    Diagnostico d;
    Diario j;
    const auto lida = ler_conteiner(b, d, j);
    ASSERT_TRUE(lida);
    const auto antes = por_nome(*sa);
    for (const auto& [nome, f] : por_nome(*lida)) {
      SCOPED_TRACE(nome);
      ASSERT_TRUE(antes.contains(nome));
      const bool iguais = f->dados == antes.at(nome)->dados;
      if (f->estado == EstadoParte::Integro) {
        EXPECT_TRUE(iguais);
      }
      const bool principal = nome == "WordDocument" || nome == "Workbook";
      if (principal && iguais) {
        EXPECT_EQ(f->estado, EstadoParte::Integro) << f->obs;
      }
    }
  }
}

TEST(Ole2Confirmacao, ConjuntoDePropriedades) {
  const auto original = bytes_de(amostra("texto.doc"));
  Diagnostico d;
  Diario j;
  const auto sa = ler_conteiner(original, d, j);
  ASSERT_TRUE(sa);
  for (const auto& f : sa->fluxos) {
    if (f.caminho.back()[0] != '\x05') continue;
    SCOPED_TRACE(f.caminho.back().substr(1));
    EXPECT_TRUE(propriedades_se_leem(f.dados));
    auto trocado = f.dados;
    // A mini sector of something else in place of the values.
    std::fill(trocado.begin() + 64, trocado.end(), 0x41);
    EXPECT_FALSE(propriedades_se_leem(trocado));
    EXPECT_FALSE(
        propriedades_se_leem(std::vector<std::uint8_t>(f.dados.begin(), f.dados.begin() + 40)));
  }
}

}  // namespace
}  // namespace tessel::formatos::ole2
