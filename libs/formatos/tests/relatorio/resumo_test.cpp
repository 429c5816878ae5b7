/*
 * Checks the summary of a run over several files, both as text for people and as JSON for
 * programs. One list with a file of each fate feeds the wording, JSON and writing tests, so the
 * two forms are judged on the same data. The writing tests then check that both files share one
 * number and that nothing already in the folder is replaced.
 */
#include "formatos/relatorio/resumo.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "formatos/tests/apoio_arquivos.hpp"
#include "formatos/tests/apoio_leitura.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos {
namespace {

namespace fs = std::filesystem;
using teste::ler;
using teste::PastaTemporaria;

// The language outlives a test, so it is set before each one and put back after the one that
// switches to English.
class Resumo : public ::testing::Test {
 protected:
  void SetUp() override { nucleo::fixar_idioma("pt-BR"); }
  void TearDown() override { nucleo::fixar_idioma("pt-BR"); }
};

// One file of each fate, in the order given.
std::vector<ItemResumo> um_de_cada() {
  // The JSON test matches these by position with its list of words, so a new fate must be added at
  // the same place in both.
  return {
      {"/d/a.docx", SituacaoResumo::Completo, "", "/d/Reparados/a (reparado).docx", 100.0},
      {"/d/b.mp4", SituacaoResumo::Parcial, "", "/d/Reparados/b (reparado).mp4", 63.6},
      {"/d/c.pdf", SituacaoResumo::NaoConferido, "", "/d/Reparados/c (reparado).pdf", {}},
      {"/d/d.xls", SituacaoResumo::Falhou, "Não foi possível reparar: disco cheio", "", {}},
      {"/d/e.png", SituacaoResumo::SemConserto, "", "", {}},
      {"/d/f.txt", SituacaoResumo::Saudavel, "", "", {}},
      {"/d/g.rar", SituacaoResumo::SemMotor, "Arquivo RAR", "", {}},
      {"/d/h.xyz", SituacaoResumo::Desconhecido, "", "", {}},
  };
}

TEST_F(Resumo, UmaLinhaParaCadaArquivoDado) {
  // The labels are padded to 27 columns, the width of the longest. The brackets after the path
  // hold the copy or the reason, and are left out when there is neither. The share is shown only
  // for the partial copy, rounded from 63.6 to 64; a complete one does not repeat its 100%.
  EXPECT_EQ(texto_resumo(um_de_cada()),
            "TESSEL REPAIR - RESUMO DO REPARO\n"
            "================================\n"
            "\n"
            "Arquivos dados: 8\n"
            "\n"
            "[reparado                   ] /d/a.docx  (cópia: /d/Reparados/a (reparado).docx)\n"
            "[recuperado em parte        ] /d/b.mp4  (cópia: /d/Reparados/b (reparado).mp4 · "
            "cerca de 64% do conteúdo)\n"
            "[cópia não conferida        ] /d/c.pdf  (cópia: /d/Reparados/c (reparado).pdf)\n"
            "[o reparo falhou            ] /d/d.xls  (Não foi possível reparar: disco cheio)\n"
            "[sem conserto               ] /d/e.png\n"
            "[saudável, deixado como está] /d/f.txt\n"
            "[tipo ainda sem reparo      ] /d/g.rar  (Arquivo RAR)\n"
            "[tipo desconhecido          ] /d/h.xyz\n");
}

TEST_F(Resumo, NoutraLinguaENomesQueNaoEscrevemLinhas) {
  nucleo::fixar_idioma("en");
  const auto t = texto_resumo({{"/d/a\nb.txt", SituacaoResumo::Saudavel, "", "", {}}});
  EXPECT_TRUE(t.starts_with("TESSEL REPAIR - REPAIR SUMMARY\n")) << t;
  EXPECT_NE(t.find("Files given: 1\n"), std::string::npos) << t;
  // A line break in a name cannot start a line of its own.
  EXPECT_NE(t.find("[healthy, left as it is] /d/a"), std::string::npos) << t;
  EXPECT_EQ(t.find("\nb.txt"), std::string::npos) << t;
}

TEST_F(Resumo, JsonComCadaArquivoESuaSituacao) {
  const auto j = nlohmann::json::parse(json_resumo(um_de_cada()));
  ASSERT_EQ(j["arquivos"].size(), 8u);
  const std::vector<std::string> palavras = {"completo",  "parcial",      "nao-conferido",
                                             "falhou",    "sem-conserto", "saudavel",
                                             "sem-motor", "desconhecido"};
  for (std::size_t i = 0; i < palavras.size(); ++i) {
    EXPECT_EQ(j["arquivos"][i]["situacao"], palavras[i]);
    // Goes back from the word to the value, so writer and reader cannot drift apart unnoticed.
    EXPECT_EQ(situacao_da_palavra(palavras[i]), um_de_cada()[i].situacao);
  }
  // The JSON keeps the exact share that the text rounds to 64.
  EXPECT_EQ(j["arquivos"][1]["percentual"], 63.6);
  EXPECT_EQ(j["arquivos"][6]["motivo"], "Arquivo RAR");
  // A file without a copy has an empty path in the item but null in the JSON.
  EXPECT_TRUE(j["arquivos"][5]["saida"].is_null());
  EXPECT_EQ(situacao_da_palavra("outra"), std::nullopt);
}

TEST_F(Resumo, GravaOsDoisSemSubstituirNada) {
  PastaTemporaria pasta;
  const auto primeiro = gravar_resumo(pasta.caminho(), um_de_cada());
  ASSERT_TRUE(primeiro.has_value()) << primeiro.error().texto;
  EXPECT_EQ(primeiro->texto, pasta / "resumo do reparo.txt");
  EXPECT_EQ(primeiro->json, pasta / "resumo do reparo.json");
  EXPECT_EQ(ler(primeiro->texto), texto_resumo(um_de_cada()));
  EXPECT_EQ(ler(primeiro->json), json_resumo(um_de_cada()));
  // A name taken, by the first summary or by anything else, moves both to the next number.
  const auto segundo = gravar_resumo(pasta.caminho(), {});
  ASSERT_TRUE(segundo.has_value());
  EXPECT_EQ(segundo->texto, pasta / "resumo do reparo (2).txt");
  pasta.gravar("resumo do reparo (3).json", "meu");
  // Number 2 went to the second summary and the JSON name of 3 is taken, so 4 is the first with
  // both names free.
  const auto terceiro = gravar_resumo(pasta.caminho(), {});
  ASSERT_TRUE(terceiro.has_value());
  EXPECT_EQ(terceiro->texto, pasta / "resumo do reparo (4).txt");
  EXPECT_EQ(ler(pasta / "resumo do reparo (3).json"), "meu");
  // The text name of number 3 was free, but the pair goes together, so a try that clashes must
  // leave no text file behind.
  EXPECT_FALSE(fs::exists(pasta / "resumo do reparo (3).txt"));
  EXPECT_EQ(ler(primeiro->texto), texto_resumo(um_de_cada()));

  // A missing folder comes back as an error value.
  const auto sem_pasta = gravar_resumo(pasta / "nao existe", {});
  EXPECT_FALSE(sem_pasta.has_value());
}

}  // namespace
}  // namespace tessel::formatos
