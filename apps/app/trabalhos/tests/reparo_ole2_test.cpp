// A .doc whose FAT sector was zeroed, repaired end to end through the headless driver: the
// legacy Office engine behind the diagnose and repair commands.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apoio.hpp"
#include "formatos/tests/ole2/apoio_ole2.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;
using namespace formatos::ole2::teste;

TEST(ReparoOle2, DocComFatZeradaPelaLinhaDeComando) {
  PastaTemporaria pasta;
  const auto original_bom = bytes_de(amostra("texto.doc"));
  auto bytes = original_bom;
  zerar_setor(bytes, le32(bytes, 76));
  const fs::path original = pasta.gravar("Relatório anual.doc", bytes);

  int status = 0;
  const std::string diagnostico =
      rodar("'" TESSEL_COMANDO "' diagnosticar '" +
                nlohmann::json{{"caminho", original.string()}}.dump() + "' 2>/dev/null",
            &status);
  ASSERT_EQ(status, 0) << diagnostico;
  const auto d = nlohmann::json::parse(diagnostico);
  EXPECT_EQ(d["diagnostico"]["motor"], "ole2");
  EXPECT_EQ(d["diagnostico"]["veredito"], "Reparavel");

  const std::string resposta = rodar(
      "'" TESSEL_COMANDO "' reparar '" +
          nlohmann::json{{"id", "1"}, {"caminho", original.string()}}.dump() + "' 2>/dev/null",
      &status);
  ASSERT_EQ(status, 0) << resposta;
  const auto r = nlohmann::json::parse(resposta);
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

}  // namespace
}  // namespace tessel::app
