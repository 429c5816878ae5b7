// A folder holding one damaged file for each repair engine, through the headless driver as the
// window would take it: the folder examined, each file diagnosed by its own engine and repaired,
// every copy read back by a reader that is not ours, the originals unchanged, nothing temporary
// left behind. The files and the readers come from the script the window's end-to-end run uses.
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apoio.hpp"
#include "formatos/identificacao/extensoes.hpp"
#include "formatos/tests/ole2/apoio_ole2.hpp"
#include "nucleo/hash.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;

constexpr const char* UM_DE_CADA =
    "/usr/bin/python3 '" TESSEL_FONTE "/apps/app/ponta-a-ponta/um_de_cada.py'";

std::string aspas(const fs::path& p) { return "'" + p.string() + "'"; }

TEST(ReparoUmDeCada, UmArquivoEstragadoDeCadaMotorPelaLinhaDeComando) {
  teste::PastaTemporaria raiz;
  const fs::path pasta = raiz / "Arquivos da Ana";
  int status = 0;
  // The spreadsheet LibreOffice made for the legacy Office tests, so it is made once per build.
  const std::string lista = teste::rodar(std::string(UM_DE_CADA) + " criar " + aspas(pasta) + " " +
                                             aspas(formatos::ole2::teste::amostra("planilha.xls")),
                                         status);
  ASSERT_EQ(status, 0) << lista;
  const auto arquivos = nlohmann::json::parse(lista);
  ASSERT_EQ(arquivos.size(), formatos::QUANTIDADE_MOTORES);

  std::map<std::string, std::string> hashes;
  for (const auto& a : arquivos) {
    const fs::path original = pasta / a["nome"].get<std::string>();
    hashes[original.string()] = nucleo::sha256_arquivo(original).value();
  }

  const auto examinados = teste::pelo_comando("examinar", {{"caminhos", {pasta.string()}}});
  ASSERT_EQ(examinados.size(), arquivos.size()) << examinados.dump(1);
  for (const auto& e : examinados) EXPECT_TRUE(e["suportado"].get<bool>()) << e.dump();

  std::set<std::string> motores;
  std::set<std::string> esperados_reparados;
  std::string saidas;
  for (const auto& a : arquivos) {
    SCOPED_TRACE(a["nome"].get<std::string>());
    const fs::path original = pasta / a["nome"].get<std::string>();
    const auto d = teste::pelo_comando("diagnosticar", {{"caminho", original.string()}});
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(d["diagnostico"]["motor"], a["motor"]);
    motores.insert(a["motor"].get<std::string>());
    EXPECT_EQ(d["diagnostico"]["veredito"], a["veredito"]);

    const auto r = teste::pelo_comando("reparar", {{"id", "1"}, {"caminho", original.string()}});
    ASSERT_FALSE(r.is_discarded());
    const fs::path saida = r["saida"].get<std::string>();
    EXPECT_EQ(saida.parent_path(), pasta / "Reparados");
    EXPECT_EQ(saida.extension(), a["extensao_saida"].get<std::string>());
    EXPECT_TRUE(saida.filename().string().starts_with(original.stem().string() + " (")) << saida;
    EXPECT_TRUE(r["original_intacto"].get<bool>());
    EXPECT_TRUE(r["validacao"]["abriu"].get<bool>());
    const fs::path relatorio = r["relatorio"].get<std::string>();
    esperados_reparados.insert(saida.filename().string());
    esperados_reparados.insert(relatorio.filename().string());
    esperados_reparados.insert(fs::path(relatorio).replace_extension(".jsonl").filename().string());
    saidas += " " + aspas(saida);
  }
  EXPECT_EQ(motores.size(), formatos::QUANTIDADE_MOTORES);

  // Beside the originals only Reparados; in it one copy, one report and one journal per file:
  // no temporary file was left behind.
  std::set<std::string> esperados_pasta{"Reparados"};
  for (const auto& [caminho, hash] : hashes) {
    esperados_pasta.insert(fs::path(caminho).filename().string());
    EXPECT_EQ(nucleo::sha256_arquivo(caminho).value(), hash) << caminho;
  }
  const auto nomes = teste::nomes_em(pasta);
  EXPECT_EQ(std::set<std::string>(nomes.begin(), nomes.end()), esperados_pasta);
  const auto reparados = teste::nomes_em(pasta / "Reparados");
  EXPECT_EQ(std::set<std::string>(reparados.begin(), reparados.end()), esperados_reparados);

  const std::string recusas =
      teste::rodar(std::string(UM_DE_CADA) + " ler" + saidas + " 2>&1", status);
  EXPECT_EQ(status, 0) << recusas;
}

}  // namespace
}  // namespace tessel::app
