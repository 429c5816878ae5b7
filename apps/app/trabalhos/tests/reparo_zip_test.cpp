// Damaged .docx and .odt files repaired end to end through the headless driver: the zip engine
// behind the diagnose and repair commands.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apoio.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;

// The sound packages of the zip engine's tests, made in `pasta`; the bytes of `nome` among them.
std::string pacote_de_teste(const teste::PastaTemporaria& pasta, const std::string& nome) {
  const std::string pacotes = (pasta / "pacotes").string();
  EXPECT_EQ(
      std::system(("/usr/bin/python3 '" TESSEL_FONTE "/libs/formatos/tests/zip/pacotes.py' '" +
                   pacotes + "' >/dev/null")
                      .c_str()),
      0);
  return teste::ler(fs::path(pacotes) / nome);
}

TEST(ReparoZip, DocxCortadoPelaLinhaDeComando) {
  teste::PastaTemporaria pasta;
  // Cut the package in the middle: the directory and the last parts are gone.
  std::string docx = pacote_de_teste(pasta, "docx.ct-primeiro.docx");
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

// The head of an OpenDocument text zeroed, its media type with it: the copy has it back, first and
// stored, where readers look for it.
TEST(ReparoZip, OdtSemOTipoNoComecoPelaLinhaDeComando) {
  teste::PastaTemporaria pasta;
  std::string odt = pacote_de_teste(pasta, "texto.odt");
  ASSERT_GT(odt.size(), 60u);
  std::fill_n(odt.begin(), 60, '\0');
  const fs::path original = pasta / "Ata.odt";
  std::ofstream(original, std::ios::binary) << odt;

  const auto d = teste::pelo_comando("diagnosticar", {{"caminho", original.string()}});
  ASSERT_FALSE(d.is_discarded());
  bool refeito = false;
  for (const auto& p : d["diagnostico"]["partes"])
    refeito = refeito || (p["nome"] == "mimetype" && p["estado"] == "Gerado");
  EXPECT_TRUE(refeito) << d.dump();

  const auto r = teste::pelo_comando("reparar", {{"id", "1"}, {"caminho", original.string()}});
  ASSERT_FALSE(r.is_discarded());
  EXPECT_EQ(r["validacao"]["arquivos_ok"], r["validacao"]["arquivos_total"]);
  const std::string copia = teste::ler(r["saida"].get<std::string>());
  EXPECT_EQ(copia.substr(30, 47), "mimetypeapplication/vnd.oasis.opendocument.text");
  EXPECT_EQ(std::system(("unzip -tq '" + r["saida"].get<std::string>() + "' >/dev/null").c_str()),
            0);
}

}  // namespace
}  // namespace tessel::app
