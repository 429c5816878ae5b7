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

  const auto d = teste::pelo_comando("diagnosticar", {{"caminho", original.string()}});
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["diagnostico"]["motor"], "zip");
  EXPECT_EQ(d["diagnostico"]["veredito"], "ParcialmenteRecuperavel");

  const auto r = teste::pelo_comando("reparar", {{"id", "1"}, {"caminho", original.string()}});
  ASSERT_FALSE(r.is_discarded());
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
  EXPECT_EQ(teste::etapas_de(r["eventos"]),
            (std::vector<std::string>{"início", "diagnóstico", "reparo", "validação", "fim"}));
}

}  // namespace
}  // namespace tessel::app
