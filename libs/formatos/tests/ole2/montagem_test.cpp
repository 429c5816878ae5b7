// The rebuilt container: names as the writer takes them, the same tree, bytes and CLSIDs as
// olefile reads them, the version kept.
#include <gtest/gtest.h>

#include "apoio_ole2.hpp"
#include "formatos/ole2/conferencia.hpp"
#include "formatos/ole2/conteiner.hpp"
#include "formatos/ole2/montagem.hpp"

namespace tessel::formatos::ole2 {
namespace {

using namespace teste;

TEST(Ole2Montagem, NomesLimposECortadosEmUnidadesUtf16) {
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"a:b!c/d\\e", "abcde"},
      {":!:", "_"},
      {"", "_"},
      {std::string(40, 'x'), std::string(31, 'x')},
      // 15 letters then astral characters of two units each: the pair that would pass 31 goes.
      {std::string(15, 'x') + std::string(9 * 4, '\0'), ""},
  };
  EXPECT_EQ(limpar_nome(casos[0].first), casos[0].second);
  EXPECT_EQ(limpar_nome(casos[1].first), casos[1].second);
  EXPECT_EQ(limpar_nome(casos[2].first), casos[2].second);
  EXPECT_EQ(limpar_nome(casos[3].first), casos[3].second);
  std::string astral = std::string(15, 'x');
  for (int i = 0; i < 9; ++i) astral += "\xF0\x9F\x98\x80";  // U+1F600
  std::string esperado = std::string(15, 'x');
  // Eight pairs fill the limit exactly, 15 + 8 × 2 = 31 units; a ninth would make 33. Counting
  // code points would find only 24 and cut nothing.
  for (int i = 0; i < 8; ++i) esperado += "\xF0\x9F\x98\x80";
  EXPECT_EQ(limpar_nome(astral), esperado);
}

// The first holder of a name keeps it and later ones take the next free number, so the second "x"
// skips the taken "x_2". Case is ignored beyond ASCII too. A suffix must fit within the 31 units:
// 29 letters plus "_2".
TEST(Ole2Montagem, NomesUnicosSemDiferencaDeCaixa) {
  const std::string longo(31, 'n');
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> casos = {
      {{"Dados", "dados", "DADOS"}, {"Dados", "dados_2", "DADOS_3"}},
      {{"x", "x_2", "x"}, {"x", "x_2", "x_3"}},
      {{longo, longo}, {longo, std::string(29, 'n') + "_2"}},
      {{"Ação", "AÇÃO"}, {"Ação", "AÇÃO_2"}},
  };
  for (const auto& [entrada, saida] : casos) EXPECT_EQ(nomes_unicos(entrada), saida);
  // A thousand equal names: each gets the next number, none is tried twice.
  const auto mil = nomes_unicos(std::vector<std::string>(1000, "p"));
  EXPECT_EQ(mil.back(), "p_1000");
}

// A failed read is recorded and gives an empty reading, so the caller goes on without
// dereferencing a missing result.
LeituraOle2 ler(const std::vector<std::uint8_t>& bytes) {
  Diagnostico diag;
  Diario diario;
  auto l = ler_conteiner(bytes, diag, diario);
  EXPECT_TRUE(l);
  return l ? *l : LeituraOle2{};
}

TEST(Ole2Montagem, RefeitoComoOOriginalNoOlefile) {
  const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> arquivos = {
      {"texto.doc", bytes_de(amostra("texto.doc"))},
      {"tres.xls", bytes_de(amostra("tres.xls"))},
      {"apresentacao.ppt", bytes_de(amostra("apresentacao.ppt"))},
      {"v4", gerar(4, clsid_de(1),
                   {{{"Externo"}, true, "", clsid_de(2)},
                    {{"Externo", "Interno"}, true, "", clsid_de(3)},
                    {{"Externo", "Interno", "Dados"}, false, conteudo(9000)},
                    {{"Externo", "Interno", "dados"}, false, conteudo(100, 'k')},
                    {{"Vazio"}, true, "", clsid_de(4)}})}};
  for (const auto& [nome, bytes] : arquivos) {
    SCOPED_TRACE(nome);
    const auto novo = montar_conteiner(ler(bytes));
    ASSERT_TRUE(novo) << novo.error();
    auto esperado = ler_com_olefile(bytes);
    // The second of two names that differ only by case is made unique for the writer.
    if (auto& f = esperado["fluxos"]; f.contains("Externo/Interno/dados")) {
      // The content must be copied to the new key before the old one is erased, since the
      // comparison below covers names and bytes together.
      f["Externo/Interno/dados_2"] = f["Externo/Interno/dados"];
      f.erase("Externo/Interno/dados");
    }
    EXPECT_EQ(ler_com_olefile(*novo), esperado);
    const Validacao v = validar_conteiner(*novo);
    EXPECT_TRUE(v.abriu);
    EXPECT_EQ(v.arquivos_ok, v.arquivos_total);
  }
}

// Cleaning turns the storage "a:" into "a", which then collides with the streams "a" and "A". The
// storage keeps the plain name and the streams become "a_2" and "A_3"; "x" must follow its
// parent's cleaned name, giving "a/x".
TEST(Ole2Montagem, NomesDoEscritorNuncaSeSobrepoem) {
  LeituraOle2 l;
  l.armazens = {{{"a:"}, clsid_de(5)}};
  l.fluxos = {{{"a"}, {'1'}, "", EstadoParte::Integro},
              {{"a:", "x"}, {'2'}, "", EstadoParte::Integro},
              {{"A"}, {'3'}, "", EstadoParte::Parcial},
              {{"perdido"}, {}, "", EstadoParte::Perdido}};
  const auto novo = montar_conteiner(l);
  ASSERT_TRUE(novo) << novo.error();
  const auto j = ler_com_olefile(*novo);
  EXPECT_EQ(j["armazens"], (nlohmann::json{{"a", clsid_texto(clsid_de(5))}}));
  // Four streams go in and three come out: the partial one is written, the lost one is not.
  EXPECT_EQ(j["fluxos"].size(), 3u);
  EXPECT_TRUE(j["fluxos"].contains("a/x"));
  EXPECT_TRUE(j["fluxos"].contains("a_2"));
  EXPECT_TRUE(j["fluxos"].contains("A_3"));
  EXPECT_EQ(j["setor"], 512);
}

TEST(Ole2Montagem, SoArmazensAindaDaUmArquivoValido) {
  LeituraOle2 l;
  l.versao = 4;
  l.armazens = {{{"s"}, clsid_de(7)}, {{"s", "t"}, clsid_de(8)}};
  const auto novo = montar_conteiner(l);
  ASSERT_TRUE(novo);
  const auto j = ler_com_olefile(*novo);
  // The sector size shows that version 4 was carried over from the reading, even with no stream to
  // store.
  EXPECT_EQ(j["setor"], 4096);
  EXPECT_EQ(j["armazens"].size(), 2u);
  EXPECT_TRUE(j["fluxos"].empty());
}

}  // namespace
}  // namespace tessel::formatos::ole2
