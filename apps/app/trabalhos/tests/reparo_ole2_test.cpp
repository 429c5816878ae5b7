// The legacy Office engine behind the diagnose and repair commands of the headless driver: a
// .doc whose FAT sector was zeroed is rebuilt, an .xls whose directory is gone is rescued.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apoio.hpp"
#include "formatos/tests/ole2/apoio_ole2.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;
using namespace formatos::ole2::teste;

// The JSON answer of a command of the headless driver over one file.
nlohmann::json comando(const std::string& nome, const fs::path& original) {
  const auto r = teste::pelo_comando(nome, {{"id", "1"}, {"caminho", original.string()}});
  return r.is_discarded() ? nlohmann::json::object() : r;
}

TEST(ReparoOle2, DocComFatZeradaPelaLinhaDeComando) {
  PastaTemporaria pasta;
  const auto original_bom = bytes_de(amostra("texto.doc"));
  auto bytes = original_bom;
  zerar_setor(bytes, le32(bytes, 76));
  const fs::path original = pasta.gravar("Relatório anual.doc", bytes);

  const auto d = comando("diagnosticar", original);
  EXPECT_EQ(d["diagnostico"]["motor"], "ole2");
  EXPECT_EQ(d["diagnostico"]["veredito"], "ParcialmenteRecuperavel");

  const auto r = comando("reparar", original);
  const fs::path saida = r["saida"].get<std::string>();
  EXPECT_EQ(saida.parent_path(), pasta / "Reparados");
  EXPECT_TRUE(saida.filename().string().starts_with("Relatório anual (")) << saida;
  EXPECT_EQ(saida.extension(), ".doc");
  EXPECT_TRUE(fs::is_regular_file(r["relatorio"].get<std::string>()));
  EXPECT_TRUE(r["original_intacto"].get<bool>());
  EXPECT_TRUE(r["validacao"]["abriu"].get<bool>());
  EXPECT_EQ(r["validacao"]["arquivos_ok"], r["validacao"]["arquivos_total"]);
  // Every stream of the sound file, read back by olefile from the rebuilt one.
  EXPECT_EQ(ler_com_olefile(bytes_de(saida))["fluxos"], ler_com_olefile(original_bom)["fluxos"]);
  EXPECT_EQ(bytes_de(original), bytes);
}

// Its cells are rescued into a new .xlsx in Reparados, and the report names it.
TEST(ReparoOle2, XlsSemDiretorioViraXlsxPelaLinhaDeComando) {
  PastaTemporaria pasta;
  const fs::path original =
      pasta.gravar("Orçamento.xls", sem_diretorio(bytes_de(amostra("tres.xls"))));
  const auto r = comando("reparar", original);
  const fs::path saida = r["saida"].get<std::string>();
  EXPECT_EQ(saida, pasta / "Reparados" / "Orçamento (dados recuperados).xlsx");
  EXPECT_TRUE(fs::is_regular_file(saida));
  EXPECT_EQ(r["diagnostico"]["veredito"], "ParcialmenteRecuperavel");
  EXPECT_EQ(r["validacao"]["arquivos_total"], 3);
  EXPECT_EQ(r["validacao"]["arquivos_ok"], 3);
  const fs::path relatorio = r["relatorio"].get<std::string>();
  EXPECT_TRUE(relatorio.filename().string().starts_with("Orçamento (dados recuperados).xlsx"));
  EXPECT_NE(teste::ler(relatorio).find(saida.string()), std::string::npos);
  int status = 1;
  rodar("unzip -tq '" + saida.string() + "' >/dev/null", &status);
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace tessel::app
