// JSON Lines in a .json file: one whole value per line is sound, and a fault is that of its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio_texto.hpp"
#include "formatos/tests/apoio_arquivos.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::texto {
namespace {

using nucleo::traduzir;
using teste::rodar;

std::string linhas_json(int n) {
  std::string s;
  for (int i = 0; i < n; ++i)
    s += "{\"id\": " + std::to_string(i) + ", \"nome\": \"item " + std::to_string(i) +
         "\", \"tags\": [\"a\", \"b\"], \"sub\": {\"ok\": true}}\n";
  return s;
}

Validacao conferir(const std::string& original) {
  Diario diario;
  const ResultadoMotor r = motor_texto(teste::bytes(original), "json", diario);
  return conferir_texto(r.saida, TipoTexto::Json);
}

TEST(JsonLinhas, InteiroESaudavel) {
  for (const std::string& original : std::vector<std::string>{
           linhas_json(3000), linhas_json(2), "1\n\"dois\"\n[3]\n", linhas_json(5) + "\n\n",
           "{\"a\": 1}\r\n{\"a\": 2}\r\n", "{\"a\": 1}\n{\"a\": 2}"}) {
    SCOPED_TRACE(original.substr(0, 60));
    const auto r = rodar(original, "json");
    EXPECT_EQ(r.d.veredito, Veredito::Saudavel) << r.d.resumo;
    EXPECT_TRUE(r.d.achados.empty()) << r.d.achados.front();
    EXPECT_EQ(r.saida, original);
    EXPECT_TRUE(conferir(original).abriu);
  }
}

TEST(JsonLinhas, LinhaEstragadaEErroDaLinha) {
  std::string original = linhas_json(100);
  const std::size_t linha_50 = [&] {
    std::size_t p = 0;
    for (int i = 0; i < 49; ++i) p = original.find('\n', p) + 1;
    return p;
  }();
  original[linha_50 + 10] = '@';  // inside line 50
  const auto r = rodar(original, "json");
  EXPECT_EQ(r.d.veredito, Veredito::ParcialmenteRecuperavel);
  EXPECT_EQ(r.saida, original);
  ASSERT_EQ(r.d.achados.size(), 1u);
  EXPECT_EQ(r.d.achados[0], traduzir("texto-json-erros", {{"linha", 50}, {"coluna", 11}}));
  EXPECT_EQ(r.d.partes[0].estado, EstadoParte::ComErros);
}

TEST(JsonLinhas, UltimaLinhaCortadaFechaSoEla) {
  const std::string sao = linhas_json(50), antes = linhas_json(49);
  const std::size_t ultima = sao.size() - antes.size();
  // Cut inside its last value, inside its list, and before anything of it is whole.
  for (const std::size_t corte : {std::size_t{2}, std::size_t{30}, ultima - 3}) {
    SCOPED_TRACE(corte);
    const std::string cortado = sao.substr(0, sao.size() - corte);
    const auto r = rodar(cortado, "json");
    EXPECT_EQ(r.d.veredito, Veredito::ParcialmenteRecuperavel) << r.d.resumo;
    EXPECT_EQ(r.d.achados, std::vector{traduzir("texto-json-fechado")});
    EXPECT_TRUE(r.saida.starts_with(antes));
    if (corte == ultima - 3) {
      EXPECT_EQ(r.saida, antes);
    }
    EXPECT_TRUE(conferir(cortado).abriu);
  }
}

// jq reads what was written, one value per line, every line that was whole in the damaged file.
TEST(JsonLinhas, JqLeACopia) {
  formatos::teste::PastaTemporaria pasta;
  const std::string sao = linhas_json(200);
  std::string danificado = sao.substr(0, sao.size() - 25);
  danificado[danificado.find("\"item 7\"") + 1] = '\x01';
  Diario diario;
  const auto r = passo_texto(teste::bytes(danificado), "json", pasta / "copia.json", diario);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(teste::status_de("test \"$(jq -c . '" + (pasta / "copia.json").string() +
                             "' | wc -l)\" = 200"),
            0);
  EXPECT_EQ(r->diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
}

// A JSON written over several lines is no JSON Lines: cut, it is closed as one value.
TEST(JsonLinhas, JsonEmVariasLinhasNaoE) {
  const auto r = rodar("[\n1,\n2,\n3,\n", "json");
  EXPECT_EQ(r.saida, "[\n1,\n2,\n3]");
  EXPECT_EQ(r.d.veredito, Veredito::ParcialmenteRecuperavel);
}

}  // namespace
}  // namespace tessel::formatos::texto
