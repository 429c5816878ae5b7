// A cut JSON repaired end to end through the headless driver: the text engine behind the diagnose
// and repair commands, its result read by jq.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apoio.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;
using teste::rodar;

TEST(ReparoTexto, JsonCortadoPelaLinhaDeComando) {
  teste::PastaTemporaria pasta;
  const fs::path sao = pasta / "sao.json";
  ASSERT_EQ(std::system(("jq -n '[range(0;500) | {id: ., nome: \"pedido \\(.)\", itens: [., "
                         "{qtd: 2}]}]' > '" +
                         sao.string() + "'")
                            .c_str()),
            0);
  std::string json = teste::ler(sao);
  json.resize(json.size() * 2 / 3);
  const fs::path original = pasta / "Pedidos de março.json";
  pasta.gravar(original.filename().string(), json);

  const auto d = teste::pelo_comando("diagnosticar", {{"caminho", original.string()}});
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["diagnostico"]["motor"], "texto");
  EXPECT_EQ(d["diagnostico"]["veredito"], "ParcialmenteRecuperavel");

  const auto r = teste::pelo_comando("reparar", {{"id", "1"}, {"caminho", original.string()}});
  ASSERT_FALSE(r.is_discarded());
  const fs::path saida = r["saida"].get<std::string>();
  EXPECT_TRUE(saida.filename().string().starts_with("Pedidos de março (")) << saida;
  EXPECT_EQ(saida.extension(), ".json");
  EXPECT_TRUE(r["original_intacto"].get<bool>());
  EXPECT_TRUE(r["validacao"]["abriu"].get<bool>());
  EXPECT_EQ(teste::ler(original), json);
  // jq reads the whole repaired list: the orders before the cut, each one whole.
  int status = 0;
  const std::string lidos =
      rodar("jq 'length, (.[-1] | has(\"id\"))' '" + saida.string() + "'", status);
  ASSERT_EQ(status, 0) << teste::ler(saida);
  EXPECT_GT(std::stoi(lidos), 100) << lidos;
  // The bytes are checked in memory before they are written, so the check comes before the
  // line that says where the file went.
  EXPECT_EQ(teste::etapas_de(r["eventos"]),
            (std::vector<std::string>{"início", "diagnóstico", "reparo", "validação", "fim"}));
}

}  // namespace
}  // namespace tessel::app
