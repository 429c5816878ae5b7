// A FAT lost with the header or zeroed in place: the FAT sectors that survive are found by
// scanning, streams run across the FAT sectors in their middle, and directory entries a zeroed
// sector held are found where another copy of their sector lies.
#include <gtest/gtest.h>

#include "apoio_ole2.hpp"
#include "formatos/ole2/conteiner.hpp"
#include "formatos/ole2/fat.hpp"
#include "formatos/ole2/motor.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::ole2 {
namespace {

using nucleo::traduzir;
using namespace teste;

const char* principal_de(const std::string& arquivo) {
  if (arquivo.ends_with(".doc")) return "WordDocument";
  if (arquivo.ends_with(".xls")) return "Workbook";
  return "PowerPoint Document";
}

bool tem(const std::vector<std::string>& achados, const std::string& linha) {
  return std::find(achados.begin(), achados.end(), linha) != achados.end();
}

// The first kilobyte zeroed (the header and the first FAT sector): the other FAT sectors are
// found, the main stream runs past the FAT sectors in its middle, and the rebuilt file holds
// every stream of the sound one, byte for byte.
TEST(Ole2Fat, CabecaPerdidaRefazAFatPelosSetoresQueSobraram) {
  nucleo::fixar_idioma("pt-BR");
  for (const char* arquivo : {"grande.xls", "grande.doc", "grande.ppt"}) {
    SCOPED_TRACE(arquivo);
    const auto sao = bytes_de(amostra(arquivo));
    const auto esperado = ler_com_olefile(sao);
    ASSERT_FALSE(esperado.is_null());
    auto b = sao;
    std::fill_n(b.begin(), 1024, 0);
    Diario diario;
    const ResultadoOle2 r = motor_ole2(b, diario);
    ASSERT_TRUE(std::holds_alternative<SaidaConteiner>(r.saida)) << r.diagnostico.resumo;
    const auto lido = ler_com_olefile(std::get<SaidaConteiner>(r.saida).dados);
    ASSERT_FALSE(lido.is_null());
    EXPECT_EQ(lido["fluxos"][principal_de(arquivo)], esperado["fluxos"][principal_de(arquivo)]);
    EXPECT_EQ(lido["fluxos"], esperado["fluxos"]);
    EXPECT_NE(r.diagnostico.veredito, Veredito::Saudavel);
    EXPECT_TRUE(tem(r.diagnostico.achados, traduzir("ole2-assinatura")));
    bool achada = false;
    for (const std::uint64_t n : {1, 2, 3, 4, 5, 6, 7, 8})
      achada = achada || tem(r.diagnostico.achados, traduzir("ole2-fat-achada", {{"n", n}}));
    EXPECT_TRUE(achada);
  }
}

// The first 4 KB zeroed take the workbook's head with them: the rebuilt container would open in
// no reader, so the rescue runs and wins with the cells the rest of the stream gives.
TEST(Ole2Fat, PastaSemCabecaVaiParaOResgate) {
  nucleo::fixar_idioma("pt-BR");
  for (const char* arquivo : {"grande.xls", "tres.xls"}) {
    SCOPED_TRACE(arquivo);
    auto b = bytes_de(amostra(arquivo));
    std::fill_n(b.begin(), 4096, 0);
    Diario diario;
    const ResultadoOle2 r = motor_ole2(b, diario);
    ASSERT_TRUE(std::holds_alternative<SaidaResgate>(r.saida)) << r.diagnostico.resumo;
    EXPECT_EQ(std::get<SaidaResgate>(r.saida).extensao, "xlsx");
    EXPECT_TRUE(
        tem(r.diagnostico.achados, traduzir("ole2-principal-danificado", {{"nome", "Workbook"}})));
    EXPECT_EQ(r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  }
}

// A FAT sector marks itself; a zeroed sector, one that names a sector twice or past the file,
// does not read as a FAT.
TEST(Ole2Fat, SetorDeFatPlausivel) {
  const auto xls = bytes_de(amostra("grande.xls"));
  const std::uint64_t setores = xls.size() / 512 - 1;
  EXPECT_TRUE(tabela_plausivel(xls, posicao_setor(xls, 0), 512, setores));
  EXPECT_TRUE(tabela_plausivel(xls, posicao_setor(xls, 128), 512, setores));
  EXPECT_FALSE(tabela_plausivel(xls, posicao_setor(xls, 300), 512, setores));  // cells
  std::vector<std::uint8_t> zeros(2048, 0);
  EXPECT_FALSE(tabela_plausivel(zeros, 512, 512, 3));
  auto b = xls;
  escrever_le32(b, posicao_setor(b, 0) + 40, 5);  // sector 5 now follows two sectors
  EXPECT_FALSE(tabela_plausivel(b, posicao_setor(b, 0), 512, setores));
  std::vector<std::optional<std::uint64_t>> blocos(6);
  std::fill_n(b.begin(), 1024, 0);
  EXPECT_EQ(procurar_fat(b, 512, blocos), 5u);
  EXPECT_FALSE(blocos[0]);
  EXPECT_EQ(blocos[1], posicao_setor(xls, 128));
  EXPECT_EQ(blocos[5], posicao_setor(xls, 640));
}

// A directory whose second sector lies after a FAT sector, the first FAT sector zeroed: the
// chain of the directory is lost with it, and its second sector is found by the entries the
// tree names. The rebuilt document holds the same streams as the sound one.
TEST(Ole2Fat, PrimeiroSetorDaFatZeradoDiretorioDepoisDeOutraFat) {
  nucleo::fixar_idioma("pt-BR");
  auto b = bytes_de(amostra("texto.doc"));
  const std::uint32_t d0 = le32(b, 48);
  const std::uint32_t d1 = le32(b, posicao_setor(b, le32(b, 76)) + 4 * d0);
  const auto n = static_cast<std::uint32_t>(b.size() / 512 - 1);  // the next free sector
  // A second FAT sector (all free) at n, the directory's second sector moved to n + 1.
  b.resize(b.size() + 1024, 0xFF);
  std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(posicao_setor(b, d1)), 512,
              b.begin() + static_cast<std::ptrdiff_t>(posicao_setor(b, n + 1)));
  std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(posicao_setor(b, d1)), 512, 0);
  const std::size_t fat = posicao_setor(b, le32(b, 76));
  escrever_le32(b, 44, 2);
  escrever_le32(b, 80, n);
  escrever_le32(b, fat + 4 * d0, n + 1);
  escrever_le32(b, fat + 4 * d1, FREESECT);
  escrever_le32(b, fat + 4 * n, FATSECT);
  escrever_le32(b, fat + 4 * (n + 1), ENDOFCHAIN);
  const auto esperado = ler_com_olefile(b);
  ASSERT_FALSE(esperado.is_null());
  ASSERT_EQ(esperado["fluxos"].size(), 6u);

  zerar_setor(b, le32(b, 76));
  Diario diario;
  const ResultadoOle2 r = motor_ole2(b, diario);
  ASSERT_TRUE(std::holds_alternative<SaidaConteiner>(r.saida)) << r.diagnostico.resumo;
  EXPECT_EQ(ler_com_olefile(std::get<SaidaConteiner>(r.saida).dados)["fluxos"], esperado["fluxos"]);
  EXPECT_EQ(r.diagnostico.contagem.perdidos, 0u);
}

// The directory's chain lands on a zeroed sector whose entries another sector of the file still
// holds: the entries the tree names there are read from it, not lost.
TEST(Ole2Fat, EntradasVaziasNaCorrenteSaoProcuradas) {
  nucleo::fixar_idioma("pt-BR");
  const auto doc = bytes_de(amostra("texto.doc"));
  auto b = doc;
  const std::uint32_t d0 = le32(b, 48);
  const std::uint32_t d1 = le32(b, posicao_setor(b, le32(b, 76)) + 4 * d0);
  b.insert(b.end(), b.begin() + static_cast<std::ptrdiff_t>(posicao_setor(b, d1)),
           b.begin() + static_cast<std::ptrdiff_t>(posicao_setor(b, d1) + 512));
  zerar_setor(b, d1);
  Diagnostico diag;
  Diario diario;
  const auto l = ler_conteiner(b, diag, diario);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->entradas_perdidas, 0u);
  EXPECT_EQ(como_olefile(*l)["fluxos"], ler_com_olefile(doc)["fluxos"]);
}

}  // namespace
}  // namespace tessel::formatos::ole2
