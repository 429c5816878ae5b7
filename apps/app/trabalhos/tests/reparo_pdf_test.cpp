// A cut PDF repaired end to end through the headless driver: the PDF engine behind the diagnose
// and repair commands, the copy in its folder, the report beside it, the original unchanged.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apoio.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;

std::string rodar(const std::string& linha, int& status) {
  FILE* p = ::popen(linha.c_str(), "r");
  std::string saida;
  char bloco[4096];
  while (const std::size_t n = std::fread(bloco, 1, sizeof bloco, p)) saida.append(bloco, n);
  status = WEXITSTATUS(::pclose(p));
  return saida;
}

std::string ler(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

TEST(ReparoPdf, PdfCortadoPelaLinhaDeComando) {
  teste::PastaTemporaria pasta;
  int status = 0;
  rodar("'" TESSEL_FONTE "/libs/formatos/tests/pdf/fontes.sh' '" + (pasta / "fontes").string() +
            "' 2>&1",
        status);
  ASSERT_EQ(status, 0);
  std::string pdf = ler(pasta / "fontes" / "gs.pdf");
  pdf.resize(pdf.size() * 85 / 100);  // the table, the trailer and the last objects are gone
  const fs::path original = pasta / "Relatório anual.pdf";
  std::ofstream(original, std::ios::binary) << pdf;
  const std::string antes = ler(original);

  const std::string diagnostico =
      rodar("'" TESSEL_COMANDO "' diagnosticar '" +
                nlohmann::json{{"caminho", original.string()}}.dump() + "' 2>/dev/null",
            status);
  ASSERT_EQ(status, 0) << diagnostico;
  const auto d = nlohmann::json::parse(diagnostico);
  EXPECT_EQ(d["diagnostico"]["motor"], "pdf");
  EXPECT_NE(d["diagnostico"]["veredito"], "Irrecuperavel");

  const std::string resposta = rodar(
      "'" TESSEL_COMANDO "' reparar '" +
          nlohmann::json{{"id", "1"}, {"caminho", original.string()}}.dump() + "' 2>/dev/null",
      status);
  ASSERT_EQ(status, 0) << resposta;
  const auto r = nlohmann::json::parse(resposta);
  const fs::path saida = r["saida"].get<std::string>();
  EXPECT_EQ(saida.parent_path().filename(), "Reparados");
  EXPECT_TRUE(saida.filename().string().starts_with("Relatório anual (")) << saida;
  EXPECT_EQ(saida.extension(), ".pdf");
  EXPECT_TRUE(fs::is_regular_file(saida));
  EXPECT_TRUE(fs::is_regular_file(r["relatorio"].get<std::string>()));
  bool diario = false;
  for (const auto& e : fs::directory_iterator(saida.parent_path())) {
    diario = diario || e.path().extension() == ".jsonl";
  }
  EXPECT_TRUE(diario);
  EXPECT_TRUE(r["original_intacto"].get<bool>());
  EXPECT_EQ(ler(original), antes);
  EXPECT_TRUE(r["validacao"]["abriu"].get<bool>());
  EXPECT_GT(r["validacao"]["arquivos_total"].get<int>(), 0);
  EXPECT_EQ(r["validacao"]["arquivos_ok"], r["validacao"]["arquivos_total"]);
  EXPECT_EQ(std::system(("qpdf --check '" + saida.string() + "' >/dev/null 2>&1").c_str()), 0);
  std::vector<std::string> etapas;
  for (const auto& e : r["eventos"]) {
    if (etapas.empty() || etapas.back() != e["etapa"]) etapas.push_back(e["etapa"]);
  }
  // The common step checks the bytes before it writes them.
  EXPECT_EQ(etapas,
            (std::vector<std::string>{"início", "diagnóstico", "validação", "reparo", "fim"}));
}

}  // namespace
}  // namespace tessel::app
