// Parts copied with errors count by what was verified of them: a workbook whose records give no
// cell says so in the share, and a stream with nothing to vouch for it counts nothing.
#include <gtest/gtest.h>

#include "apoio_ole2.hpp"
#include "formatos/ole2/achados.hpp"
#include "formatos/ole2/motor.hpp"
#include "formatos/validacao.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::ole2 {
namespace {

using namespace teste;

TEST(Ole2Medida, PartesComErrosContamOQueFoiConferido) {
  nucleo::fixar_idioma("pt-BR");
  for (const char* arquivo : {"planilha.xls", "tres.xls"}) {
    const auto original = bytes_de(amostra(arquivo));
    bool sem_celula_visto = false;
    for (std::uint32_t s = 0; posicao_setor(original, s) + 512 <= original.size(); ++s) {
      SCOPED_TRACE(std::string(arquivo) + " sector " + std::to_string(s));
      auto b = original;
      zerar_setor(b, s);
      Diario diario;
      const ResultadoOle2 r = motor_ole2(b, diario);
      if (!std::holds_alternative<SaidaConteiner>(r.saida)) continue;
      std::uint64_t total = 0, sem_celula = 0;
      for (const Parte& p : r.diagnostico.partes) {
        total += std::max(p.tamanho_esperado.value_or(0), p.recuperado);
        if (p.estado != EstadoParte::ComErros) continue;
        ASSERT_TRUE(p.tamanho_esperado) << p.nome;
        EXPECT_LE(p.recuperado, *p.tamanho_esperado) << p.nome;
        if (p.nome != "Workbook") {
          EXPECT_EQ(p.recuperado, 0u) << p.nome;
        }
        if (p.nome == "Workbook" && p.recuperado == 0) sem_celula = *p.tamanho_esperado;
      }
      if (sem_celula == 0) continue;
      sem_celula_visto = true;
      const auto pct = percentual_recuperado(r.diagnostico);
      ASSERT_TRUE(pct);
      EXPECT_LE(*pct, 100.0 * static_cast<double>(total - sem_celula) / static_cast<double>(total));
    }
    if (std::string_view(arquivo) == "planilha.xls") {
      EXPECT_TRUE(sem_celula_visto);
    }
  }
}

}  // namespace
}  // namespace tessel::formatos::ole2
