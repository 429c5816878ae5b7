/*
 * Calls the diagnose job directly, without the command layer, and checks its result, the JSON made
 * from it and its error sentences. The engines are fake, so the figures are fixed and can be
 * compared exactly. The folder's contents are compared as well, since a diagnosis must leave
 * nothing behind.
 */
#include "trabalhos/diagnosticar.hpp"

#include <gtest/gtest.h>

#include <cerrno>

#include "formatos/relatorio/json.hpp"
#include "nucleo/erro_es.hpp"
#include "nucleo/idioma.hpp"
#include "trabalhos/tests/apoio.hpp"
#include "trabalhos/tests/motor_falso.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;
using teste::PastaTemporaria;

class Diagnosticar : public ::testing::Test {
 protected:
  // Some errors are compared as whole Portuguese sentences, so the language cannot be left as an
  // earlier test set it.
  void SetUp() override { nucleo::fixar_idioma("pt-BR"); }
};

TEST_F(Diagnosticar, SoEntradasDeDiagnosticoENadaEscrito) {
  PastaTemporaria pasta;
  const auto doc = pasta.gravar("doc.txt", std::string_view("linha um\n"));
  const auto r = tarefa_diagnosticar(doc, teste::seletor_falso());
  ASSERT_TRUE(r.has_value()) << r.error();
  EXPECT_EQ(r->diagnostico.motor, "texto");
  EXPECT_EQ(r->diagnostico.tamanho, 9u);
  EXPECT_EQ(r->percentual, 50.0);
  ASSERT_EQ(r->eventos.size(), 2u);
  for (const auto& e : r->eventos) EXPECT_EQ(e.etapa, formatos::ETAPA_DIAGNOSTICO);
  // The document is still alone: no output folder, report or journal was made beside it.
  EXPECT_EQ(teste::nomes_em(pasta.caminho()), std::vector<std::string>{"doc.txt"});

  const std::string json = formatos::serializar(para_json(*r));
  // `rfind` from position 0 can only match at the start, so this fixes which keys come first.
  EXPECT_EQ(json.rfind("{\"diagnostico\":{\"motor\":\"texto\",", 0), 0u) << json;
  // The text is cut just after "hora" because the time differs on each run; 50.0 must keep its
  // decimal.
  EXPECT_NE(json.find("},\"percentual\":50.0,\"eventos\":[{\"hora\":"), std::string::npos) << json;
}

TEST_F(Diagnosticar, ArquivoVazioEhDiagnosticadoNaoEhErro) {
  PastaTemporaria pasta;
  const auto vazio = pasta.gravar("vazio.txt", std::string_view(""));
  const auto r = tarefa_diagnosticar(vazio, teste::seletor_falso());
  ASSERT_TRUE(r.has_value()) << r.error();
  // A size of zero is a finding like any other, so the job returns a diagnosis with it.
  EXPECT_EQ(r->diagnostico.tamanho, 0u);
}

TEST_F(Diagnosticar, ErrosSaoFrases) {
  PastaTemporaria pasta;
  fs::create_directory(pasta / "dir");
  const auto rar = pasta.gravar("x.rar", std::string_view("Rar!\x1a\x07\x00 resto", 14));
  EXPECT_EQ(tarefa_diagnosticar(rar, teste::seletor_falso()).error(),
            nucleo::traduzir("sem-motor"));
  // A missing file and a folder fail for different reasons, but both sentences must contain the
  // path.
  for (const auto& ruim : {pasta / "nao-existe.txt", pasta / "dir"}) {
    const auto r = tarefa_diagnosticar(ruim, teste::seletor_falso());
    ASSERT_FALSE(r.has_value());
    EXPECT_NE(r.error().find(ruim.string()), std::string::npos) << r.error();
  }
  // A read that fails is a sentence that names the file, with the system's text as detail.
  EXPECT_EQ(tarefa_diagnosticar("/proc/self/mem", teste::seletor_falso()).error(),
            "erro de leitura em /proc/self/mem: " + nucleo::erro_do_sistema(EIO).texto);
  // Failed diagnoses leave no output folder either.
  EXPECT_FALSE(fs::exists(pasta / "Reparados"));
}

}  // namespace
}  // namespace tessel::app
