// A cut PDF repaired end to end through the headless driver: the PDF engine behind the diagnose
// and repair commands, the copy in its folder, the report beside it, the original unchanged.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apoio.hpp"
#include "formatos/tests/pdf/apoio_pdf.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;

using teste::ler;

TEST(ReparoPdf, PdfCortadoPelaLinhaDeComando) {
  teste::PastaTemporaria pasta;
  std::string pdf = ler(formatos::pdf::teste::pasta_fontes() / "gs.pdf");
  ASSERT_FALSE(pdf.empty());
  pdf.resize(pdf.size() * 85 / 100);  // the table, the trailer and the last objects are gone
  const fs::path original = pasta / "Relatório anual.pdf";
  std::ofstream(original, std::ios::binary) << pdf;
  const std::string antes = ler(original);

  const auto d = teste::pelo_comando("diagnosticar", {{"caminho", original.string()}});
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["diagnostico"]["motor"], "pdf");
  EXPECT_NE(d["diagnostico"]["veredito"], "Irrecuperavel");

  const auto r = teste::pelo_comando("reparar", {{"id", "1"}, {"caminho", original.string()}});
  ASSERT_FALSE(r.is_discarded());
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
  // The common step checks the bytes before it writes them.
  EXPECT_EQ(teste::etapas_de(r["eventos"]),
            (std::vector<std::string>{"início", "diagnóstico", "reparo", "validação", "fim"}));
}

}  // namespace
}  // namespace tessel::app
