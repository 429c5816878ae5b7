// A damaged .docx repaired end to end through the headless driver: the zip engine behind the
// diagnose and repair commands.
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

using formatos::teste::rodar;

TEST(ReparoZip, DocxCortadoPelaLinhaDeComando) {
  teste::PastaTemporaria pasta;
  const std::string pacotes = (pasta / "pacotes").string();
  ASSERT_EQ(
      std::system(("/usr/bin/python3 '" TESSEL_FONTE "/libs/formatos/tests/zip/pacotes.py' '" +
                   pacotes + "' >/dev/null")
                      .c_str()),
      0);
  // Cut the package in the middle: the directory and the last parts are gone.
  std::ifstream f(fs::path(pacotes) / "docx.ct-primeiro.docx", std::ios::binary);
  std::string docx((std::istreambuf_iterator<char>(f)), {});
  docx.resize(docx.size() / 2);
  const fs::path original = pasta / "Relatório anual.docx";
  std::ofstream(original, std::ios::binary) << docx;

  int status = 0;
  const std::string diagnostico =
      rodar("'" TESSEL_COMANDO "' diagnosticar '" +
                nlohmann::json{{"caminho", original.string()}}.dump() + "' 2>/dev/null",
            status);
  ASSERT_EQ(status, 0) << diagnostico;
  const auto d = nlohmann::json::parse(diagnostico);
  EXPECT_EQ(d["diagnostico"]["motor"], "zip");
  EXPECT_EQ(d["diagnostico"]["veredito"], "ParcialmenteRecuperavel");

  const std::string resposta = rodar(
      "'" TESSEL_COMANDO "' reparar '" +
          nlohmann::json{{"id", "1"}, {"caminho", original.string()}}.dump() + "' 2>/dev/null",
      status);
  ASSERT_EQ(status, 0) << resposta;
  const auto r = nlohmann::json::parse(resposta);
  const fs::path saida = r["saida"].get<std::string>();
  EXPECT_TRUE(saida.filename().string().starts_with("Relatório anual (")) << saida;
  EXPECT_EQ(saida.extension(), ".docx");
  EXPECT_TRUE(fs::is_regular_file(saida));
  EXPECT_TRUE(fs::is_regular_file(r["relatorio"].get<std::string>()));
  EXPECT_TRUE(r["original_intacto"].get<bool>());
  EXPECT_TRUE(r["validacao"]["abriu"].get<bool>());
  EXPECT_EQ(r["validacao"]["arquivos_ok"], r["validacao"]["arquivos_total"]);
  EXPECT_EQ(std::system(("unzip -tq '" + saida.string() + "' >/dev/null").c_str()), 0);
  // The journal went through the repair's stages in order, the zip step's own entries included.
  std::vector<std::string> etapas;
  for (const auto& e : r["eventos"]) {
    if (etapas.empty() || etapas.back() != e["etapa"]) etapas.push_back(e["etapa"]);
  }
  EXPECT_EQ(etapas,
            (std::vector<std::string>{"início", "diagnóstico", "reparo", "validação", "fim"}));
}

}  // namespace
}  // namespace tessel::app
