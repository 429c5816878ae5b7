/*
 * Checks the life of a diagnosis: it starts from a type and a size, gathers findings and parts,
 * and is concluded with a verdict and a summary. Concluding recounts the parts by state and writes
 * an entry in the log, at a level that follows the verdict. The log grows with each call, while
 * the diagnosis keeps only the latest conclusion. The remaining cases cover the translated labels,
 * the exact JSON text and the sum that stops at the maximum.
 */
#include "formatos/diagnostico.hpp"

#include <gtest/gtest.h>

#include "formatos/relatorio/json.hpp"
#include "nucleo/idioma.hpp"

using namespace tessel::formatos;

TEST(Diagnostico, RegistroInicial) {
  const Diagnostico d = novo_diagnostico("png", 42);
  EXPECT_EQ(d.motor, "png");
  EXPECT_EQ(d.tamanho, 42u);
  // The starting verdict is the worst one, so a diagnosis that was never concluded cannot pass for
  // a healthy file.
  EXPECT_EQ(d.veredito, Veredito::Irrecuperavel);
  EXPECT_TRUE(d.resumo.empty() && d.achados.empty() && d.partes.empty());
  EXPECT_EQ(d.contagem, Contagem{});
}

TEST(Diagnostico, ContagemSegueAOrdemDosEstados) {
  Diagnostico d = novo_diagnostico("pdf", 1);
  Diario diario;
  concluir(d, diario, Veredito::Saudavel, "x");
  EXPECT_EQ(d.contagem, Contagem{});

  for (int i = 0; i < 3; ++i) d.partes.push_back({"i", EstadoParte::Integro, {}, 0, ""});
  d.partes.push_back({"g", EstadoParte::Gerado, {}, 0, ""});
  concluir(d, diario, Veredito::Reparavel, "y");
  // Three whole parts and one generated fill the first and the last fields; the zeros between them
  // are the other four states, in the order of the enumeration.
  EXPECT_EQ(d.contagem, (Contagem{3, 0, 0, 0, 0, 1}));

  // The same diagnosis is concluded again with one part in each state. Counts added to the earlier
  // ones would give {4, 1, 1, 1, 1, 2} instead of all ones.
  d.partes.clear();
  for (const EstadoParte e : {EstadoParte::Integro, EstadoParte::ComErros, EstadoParte::Parcial,
                              EstadoParte::Perdido, EstadoParte::NaoConferido, EstadoParte::Gerado})
    d.partes.push_back({"p", e, {}, 0, ""});
  concluir(d, diario, Veredito::Reparavel, "z");
  EXPECT_EQ(d.contagem, (Contagem{1, 1, 1, 1, 1, 1}));
}

TEST(Diagnostico, ConcluirRegistraNoNivelDoVeredito) {
  const struct {
    Veredito veredito;
    Nivel nivel;
  } casos[] = {{Veredito::Saudavel, Nivel::ok},
               {Veredito::Reparavel, Nivel::ok},
               {Veredito::ParcialmenteRecuperavel, Nivel::aviso},
               {Veredito::Irrecuperavel, Nivel::erro}};
  // Each case gets a fresh log, so the single entry expected below can only come from its own
  // conclusion.
  for (const auto& caso : casos) {
    Diagnostico d = novo_diagnostico("wav", 0);
    Diario diario;
    concluir(d, diario, caso.veredito, "conclusão");
    ASSERT_EQ(diario.entradas.size(), 1u);
    EXPECT_EQ(diario.entradas[0].nivel, caso.nivel);
    EXPECT_EQ(diario.entradas[0].etapa, "diagnóstico");
    EXPECT_EQ(diario.entradas[0].mensagem, "conclusão");
    EXPECT_FALSE(diario.entradas[0].tecnico.has_value());
    EXPECT_EQ(d.veredito, caso.veredito);
    EXPECT_EQ(d.resumo, "conclusão");
  }
}

TEST(Diagnostico, SegundoConcluirSubstituiEAcrescentaEntrada) {
  Diagnostico d = novo_diagnostico("mp3", 0);
  Diario diario;
  anotar_problema(d, diario, "problema");
  d.partes.push_back({"a", EstadoParte::Perdido, 10, 0, ""});
  concluir(d, diario, Veredito::Irrecuperavel, "primeira");
  d.partes.push_back({"b", EstadoParte::Integro, 10, 10, ""});
  concluir(d, diario, Veredito::ParcialmenteRecuperavel, "segunda");
  EXPECT_EQ(d.veredito, Veredito::ParcialmenteRecuperavel);
  EXPECT_EQ(d.resumo, "segunda");
  // The first conclusion saw only the lost part "a"; the second sees "a" and "b". One whole and
  // one lost shows that "a" was not counted twice.
  EXPECT_EQ(d.contagem, (Contagem{1, 0, 0, 1, 0, 0}));
  EXPECT_EQ(d.achados, std::vector<std::string>{"problema"});
  // One entry for the problem and one for each conclusion: the replaced summary "primeira" stays
  // in the log.
  ASSERT_EQ(diario.entradas.size(), 3u);
  EXPECT_EQ(diario.entradas[2].mensagem, "segunda");
  EXPECT_EQ(diario.entradas[2].nivel, Nivel::aviso);
}

TEST(Diagnostico, AnotarProblemaRegistraAntesDeGuardar) {
  Diagnostico d = novo_diagnostico("gif", 0);
  Diario diario;
  // The listener runs in the middle of `anotar_problema` and looks at `d` by reference. Finding no
  // findings yet proves that the log hears of the problem before the diagnosis stores it.
  diario.ouvinte = [&](const EntradaDiario& e) {
    EXPECT_TRUE(d.achados.empty());
    EXPECT_EQ(e.nivel, Nivel::aviso);
    EXPECT_EQ(e.etapa, "diagnóstico");
  };
  anotar_problema(d, diario, "");
  EXPECT_EQ(d.achados, std::vector<std::string>{""});
  ASSERT_EQ(diario.entradas.size(), 1u);
  EXPECT_EQ(diario.entradas[0].mensagem, "");
}

TEST(Diagnostico, RotulosVemDoCatalogo) {
  // Expected labels are looked up in the catalog rather than spelled out, so the test does not
  // depend on the wording of the current language.
  EXPECT_EQ(rotulo_estado(EstadoParte::NaoConferido),
            tessel::nucleo::traduzir("estado-nao-conferido"));
  EXPECT_EQ(rotulo_estado(EstadoParte::Gerado), tessel::nucleo::traduzir("estado-refeito"));
  EXPECT_EQ(rotulo_veredito(Veredito::ParcialmenteRecuperavel),
            tessel::nucleo::traduzir("veredito-parcial"));
  EXPECT_EQ(sinal_veredito(Veredito::Reparavel), tessel::nucleo::traduzir("sinal-verde"));
  EXPECT_EQ(sinal_veredito(Veredito::Irrecuperavel), tessel::nucleo::traduzir("sinal-vermelho"));
}

TEST(Diagnostico, JsonComChavesNaOrdemDosCampos) {
  Diagnostico d = novo_diagnostico("png", 2048);
  d.achados = {"faltou \"IEND\""};
  // The second and third parts separate an unknown expected size from a known size of zero: the
  // first must come out as null, the other as 0.
  d.partes = {{"IDAT", EstadoParte::Parcial, 100, 25, "cortado"},
              {"IHDR", EstadoParte::Gerado, std::nullopt, 0, ""},
              {"zero", EstadoParte::Perdido, 0, 0, ""}};
  d.bytes_esperados = 100;
  d.bytes_recuperados = 25;
  Diario diario;
  concluir(d, diario, Veredito::ParcialmenteRecuperavel, "Recuperei parte.");
  // The text is compared whole, so renaming or reordering a key breaks the test. The generated
  // part is counted under "refeitos", while its own state is written as "Gerado".
  EXPECT_EQ(
      serializar(para_json(d)),
      R"({"motor":"png","tamanho":2048,"veredito":"ParcialmenteRecuperavel","resumo":"Recuperei parte.",)"
      R"("achados":["faltou \"IEND\""],)"
      R"("contagem":{"integros":0,"com_erros":0,"parciais":1,"perdidos":1,"nao_conferidos":0,"refeitos":1},)"
      R"("bytes_esperados":100,"bytes_recuperados":25,"partes":[)"
      R"({"nome":"IDAT","estado":"Parcial","tamanho_esperado":100,"recuperado":25,"observacao":"cortado"},)"
      R"({"nome":"IHDR","estado":"Gerado","tamanho_esperado":null,"recuperado":0,"observacao":""},)"
      R"({"nome":"zero","estado":"Perdido","tamanho_esperado":0,"recuperado":0,"observacao":""}]})");
}

TEST(Diagnostico, JsonSemPartesENomesInvalidos) {
  Diagnostico d = novo_diagnostico("zip", 0);
  // The byte 0xFF never occurs in valid UTF-8. The output must hold the replacement character in
  // its place and keep the rest of the name.
  d.partes.push_back({"nome\xFF.xml", EstadoParte::ComErros, {}, 1, ""});
  const std::string texto = serializar(para_json(d));
  EXPECT_NE(texto.find(R"("nome":"nome�.xml")"), std::string::npos) << texto;
  d.partes.clear();
  // Without parts the key remains, with an empty array.
  EXPECT_NE(serializar(para_json(d)).find(R"("partes":[])"), std::string::npos);
}

TEST(Diagnostico, SomaSaturada) {
  constexpr auto MAX = std::numeric_limits<std::uint64_t>::max();
  EXPECT_EQ(somar_saturado(1, 2), 3u);
  EXPECT_EQ(somar_saturado(MAX, 1), MAX);
  // Plain unsigned addition would wrap here to MAX - 3, a large and plausible value, whereas MAX +
  // 1 above would wrap to 0.
  EXPECT_EQ(somar_saturado(MAX - 1, MAX - 1), MAX);
}
