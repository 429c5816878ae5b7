// "Healthy" means the document reads: the main stream's own records (BIFF records of a
// workbook, the file information block and piece table of a Word document, the record tree of a
// presentation) are checked before any green verdict, and a mini-stream cutoff the streams'
// placement contradicts is damage.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "apoio_ole2.hpp"
#include "formatos/ole2/motor.hpp"
#include "formatos/ole2/principal.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::ole2 {
namespace {

using nucleo::traduzir;
using namespace teste;

bool verde(Veredito v) { return v == Veredito::Saudavel || v == Veredito::Reparavel; }

// Sector `alvo` replaced by sector `fonte` of the same file.
void trocar_setor(std::vector<std::uint8_t>& b, std::uint32_t alvo, std::uint32_t fonte) {
  std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(posicao_setor(b, fonte)), 512,
              b.begin() + static_cast<std::ptrdiff_t>(posicao_setor(b, alvo)));
}

TEST(Ole2Principal, AmostrasSaudaveisSeLem) {
  nucleo::fixar_idioma("pt-BR");
  for (const char* arquivo : {"texto.doc", "planilha.xls", "tres.xls", "apresentacao.ppt",
                              "grande.doc", "grande.xls", "grande.ppt"}) {
    SCOPED_TRACE(arquivo);
    Diario diario;
    const ResultadoOle2 r = motor_ole2(bytes_de(amostra(arquivo)), diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::Saudavel) << r.diagnostico.resumo;
    EXPECT_TRUE(r.diagnostico.achados.empty());
  }
}

// Damage that leaves every stream of the container readable while the document in it no longer
// reads: never green, and the main stream says why.
TEST(Ole2Principal, RegistrosQuebradosNaoSaoSaudaveis) {
  nucleo::fixar_idioma("pt-BR");
  using Estrago = std::function<void(std::vector<std::uint8_t>&)>;
  const std::vector<std::tuple<std::string, std::string, Estrago>> casos = {
      // The workbook lives in the mini stream, in sectors 3 to 10.
      {"tres.xls", "a sector of the workbook replaced", [](auto& b) { trocar_setor(b, 5, 12); }},
      {"tres.xls", "two bursts of 25 bytes in the workbook",
       [](auto& b) {
         std::mt19937 g(25);
         for (const std::size_t p : {2300u, 3900u})
           for (std::size_t k = 0; k < 25; ++k) b[p + k] = static_cast<std::uint8_t>(g());
       }},
      {"grande.xls", "a sector of the shared strings replaced",
       [](auto& b) { trocar_setor(b, 300, 500); }},
      {"grande.xls", "a sector of the cells replaced", [](auto& b) { trocar_setor(b, 500, 550); }},
      {"texto.doc", "two sections swapped",
       [](auto& b) {
         const std::size_t n = b.size() / 8, a = 2 * n, c = 5 * n;
         std::swap_ranges(b.begin() + static_cast<std::ptrdiff_t>(a),
                          b.begin() + static_cast<std::ptrdiff_t>(a + n),
                          b.begin() + static_cast<std::ptrdiff_t>(c));
       }},
      {"grande.doc", "a sector of the text replaced by one of its formatting",
       [](auto& b) { trocar_setor(b, 200, 636); }},
      {"texto.doc", "three bursts of 25 random bytes",
       [](auto& b) {
         std::mt19937 g(static_cast<std::uint32_t>(b.size()));
         for (int i = 0; i < 3; ++i) {
           const std::size_t p = 512 + g() % (b.size() - 512 - 25);
           for (std::size_t k = 0; k < 25; ++k) b[p + k] = static_cast<std::uint8_t>(g());
         }
       }},
      {"apresentacao.ppt", "a sector of the presentation replaced",
       [](auto& b) { trocar_setor(b, 6, 600); }},
  };
  for (const auto& [arquivo, nome, estragar] : casos) {
    SCOPED_TRACE(arquivo + ": " + nome);
    auto b = bytes_de(amostra(arquivo));
    estragar(b);
    Diario diario;
    const ResultadoOle2 r = motor_ole2(b, diario);
    EXPECT_FALSE(verde(r.diagnostico.veredito)) << r.diagnostico.resumo;
    if (std::holds_alternative<SaidaConteiner>(r.saida)) {
      bool dito = false;
      for (const Parte& p : r.diagnostico.partes)
        dito = dito || p.observacao == traduzir("ole2-obs-registros");
      EXPECT_TRUE(dito);
    }
  }
}

// The cutoff changed from 4096 to 512: the small streams' placement says 4096, so they are read
// from the mini stream as before; the copy holds the sound streams and says what was mended.
TEST(Ole2Principal, CorteDoMiniFluxoQueAPosicaoContradiz) {
  nucleo::fixar_idioma("pt-BR");
  for (const std::uint32_t corte : {512u, 1024u, 65536u}) {
    SCOPED_TRACE(corte);
    const auto doc = bytes_de(amostra("texto.doc"));
    auto b = doc;
    escrever_le32(b, 56, corte);
    Diario diario;
    const ResultadoOle2 r = motor_ole2(b, diario);
    ASSERT_TRUE(std::holds_alternative<SaidaConteiner>(r.saida));
    EXPECT_EQ(ler_com_olefile(std::get<SaidaConteiner>(r.saida).dados)["fluxos"],
              ler_com_olefile(doc)["fluxos"]);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::Reparavel);
    EXPECT_EQ(r.diagnostico.achados,
              std::vector<std::string>{traduzir("ole2-corte-mini", {{"valor", corte}})});
  }
}

}  // namespace
}  // namespace tessel::formatos::ole2
