// Workbooks of other producers (BIFF8 in "Workbook", BIFF5/7 in "Book") with a damaged stretch
// in the middle of their records: the cells on both sides of it go into a new spreadsheet, and
// the share is the cells kept over the cells the workbook declares.
#include <gtest/gtest.h>

#include "apoio_ole2.hpp"
#include "biff_feito.hpp"
#include "formatos/ole2/achados.hpp"
#include "formatos/ole2/motor.hpp"
#include "formatos/validacao.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::ole2 {
namespace {

using namespace teste;

// The workbook stream's first sector, from its directory entry.
std::uint32_t primeiro_setor(const std::vector<std::uint8_t>& b, const std::string& nome) {
  return le32(b, entrada(b, nome) + 116);
}

TEST(Ole2OutrosProdutores, TrechoDanificadoNoMeioViraPlanilhaMedidaEmCelulas) {
  nucleo::fixar_idioma("pt-BR");
  struct Caso {
    bool biff5;
    std::size_t desde;    // sectors after the stream's first
    std::size_t tamanho;  // bytes zeroed
  };
  for (const Caso& caso :
       {Caso{true, 6, 512}, Caso{false, 6, 512}, Caso{true, 8, 4096}, Caso{false, 8, 4096}}) {
    SCOPED_TRACE(std::string(caso.biff5 ? "BIFF5" : "BIFF8") + " " + std::to_string(caso.tamanho));
    const PastaFeita feita = pasta_feita(caso.biff5);
    auto b = feita.arquivo;
    const std::size_t inicio = posicao_setor(b, primeiro_setor(b, feita.fluxo)) + caso.desde * 512;
    ASSERT_LT(inicio + caso.tamanho, b.size());
    std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(inicio), caso.tamanho, 0);

    Diario diario;
    const ResultadoOle2 r = motor_ole2(b, diario);
    const auto* s = std::get_if<SaidaResgate>(&r.saida);
    ASSERT_TRUE(s) << r.diagnostico.resumo;
    EXPECT_EQ(s->extensao, "xlsx");
    ASSERT_EQ(r.diagnostico.partes.size(), 1u);
    const Parte& folha = r.diagnostico.partes[0];
    EXPECT_EQ(folha.nome, nucleo::traduzir("ole2-parte-planilha", {{"nome", "Folha"}}));
    // Cells from after the damaged stretch are kept too.
    const auto antes = celulas(planilhas_do_fluxo(std::vector<std::uint8_t>(
        b.begin() + static_cast<std::ptrdiff_t>(posicao_setor(b, primeiro_setor(b, feita.fluxo))),
        b.begin() + static_cast<std::ptrdiff_t>(inicio))));
    EXPECT_GT(folha.recuperado, antes);
    EXPECT_LT(folha.recuperado, feita.celulas);
    EXPECT_EQ(folha.tamanho_esperado, feita.celulas);
    const auto pct = percentual_recuperado(r.diagnostico);
    ASSERT_TRUE(pct);
    EXPECT_DOUBLE_EQ(
        *pct, 100.0 * static_cast<double>(folha.recuperado) / static_cast<double>(feita.celulas));
  }
}

TEST(Ole2OutrosProdutores, RotulosBiff5NaPaginaDeCodigoDaPasta) {
  const PastaFeita feita = pasta_feita(true, 2);
  const auto planilhas = resgatar_planilhas(feita.arquivo);
  ASSERT_EQ(planilhas.size(), 1u);
  EXPECT_EQ(planilhas[0].nome, "Folha");
  ASSERT_EQ(planilhas[0].celulas.size(), 6u);
  EXPECT_EQ(std::get<std::string>(planilhas[0].celulas.at({1, 0})), "Açúcar 1");
  EXPECT_EQ(std::get<double>(planilhas[0].celulas.at({1, 1})), 1.0);
  EXPECT_EQ(std::get<double>(planilhas[0].celulas.at({1, 2})), 1.5);
}

TEST(Ole2OutrosProdutores, PastasSasFicamComoEstao) {
  for (const bool biff5 : {true, false}) {
    Diario diario;
    const ResultadoOle2 r = motor_ole2(pasta_feita(biff5).arquivo, diario);
    EXPECT_TRUE(std::holds_alternative<SaidaConteiner>(r.saida)) << r.diagnostico.resumo;
    EXPECT_EQ(r.diagnostico.veredito, Veredito::Saudavel) << biff5;
  }
}

}  // namespace
}  // namespace tessel::formatos::ole2
