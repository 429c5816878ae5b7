/*
 * Drives the common repair step with fake engines and fake readers, so its refusals, file naming
 * and journal entries are checked without a real format. The fake engine supplies a diagnosis and
 * the bytes to save, `passo_comum` decides whether they reach the disk, and the fake reader judges
 * the copy. Engine and step write to the same journal, so the tests depend on the order of its
 * entries. The last two tests leave the step: one builds an output from pieces, the other asks the
 * routing for each engine's functions.
 */
#include "formatos/motores.hpp"

#include <gtest/gtest.h>

#include <string>

#include "formatos/tests/apoio_arquivos.hpp"
#include "formatos/tests/apoio_leitura.hpp"
#include "nucleo/idioma.hpp"
#include "nucleo/utf8.hpp"

namespace tessel::formatos {
namespace {

namespace fs = std::filesystem;
using teste::ler;
using teste::PastaTemporaria;

std::vector<std::uint8_t> vetor(std::string_view s) { return {s.begin(), s.end()}; }

// An engine that concludes with `veredito` and `resumo` after the problem lines `achados`, and
// saves `salvo`.
MotorBytes motor_falso(Veredito veredito, std::string salvo, std::string resumo = "conclusão",
                       std::vector<std::string> achados = {"um problema"}) {
  // Captures by copy: the returned engine runs after this function's parameters are gone.
  return [=](std::span<const std::uint8_t> bytes, Diario& diario) {
    ResultadoMotor r{novo_diagnostico("texto", bytes.size()), Saida(vetor(salvo))};
    // Problems are journaled before the conclusion, so an engine leaves one entry per problem plus
    // one, and the conclusion is its last.
    for (const auto& achado : achados) anotar_problema(r.diagnostico, diario, achado);
    concluir(r.diagnostico, diario, veredito, resumo);
    return r;
  };
}

// The failure text carries the size of the output handed to the reader, which shows that it judged
// the saved bytes and not the original.
Conferencia leitor(bool abriu) {
  return [abriu](const Saida& s) {
    return Validacao{abriu, 1, abriu ? 1u : 0u,
                     abriu ? std::nullopt
                           : std::optional<std::string>("ilegível " + std::to_string(s.tamanho()))};
  };
}

const std::vector<std::uint8_t> ORIGINAL = vetor("original");

// The refusal carries the engine's own reason: its conclusion, or its first problem line when the
// conclusion calls the file sound or repairable (or is empty); with neither, the bare sentence.
TEST(PassoComum, NadaSalvoOuIrrecuperavelFalhaComOMotivoDoMotorSemCriarNada) {
  const auto com_motivo = [](const std::string& motivo) {
    return nucleo::traduzir("nada-aproveitavel-motivo", {{"motivo", motivo}});
  };
  // The first row has bytes to save and is refused for its verdict alone; the others have nothing
  // to save, whatever their verdict.
  const struct {
    Veredito veredito;
    std::string salvo, resumo;
    std::vector<std::string> achados;
    std::string erro;
  } casos[] = {
      {Veredito::Irrecuperavel,
       "bytes",
       "O PDF pede uma senha.",
       {"cabeçalho ok"},
       com_motivo("O PDF pede uma senha.")},
      {Veredito::Irrecuperavel,
       "",
       "",
       {"O cabeçalho foi apagado."},
       com_motivo("O cabeçalho foi apagado.")},
      {Veredito::ParcialmenteRecuperavel, "", "O índice sumiu.", {}, com_motivo("O índice sumiu.")},
      {Veredito::Reparavel,
       "",
       "Dá para reparar.",
       {"Outro tipo de arquivo."},
       com_motivo("Outro tipo de arquivo.")},
      {Veredito::Saudavel, "", "Saudável.", {}, nucleo::traduzir("nada-aproveitavel")},
      {Veredito::Irrecuperavel, "", "", {}, nucleo::traduzir("nada-aproveitavel")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.erro);
    PastaTemporaria pasta;
    Diario diario;
    const auto saida = pasta / "Reparados" / "x (reparado).txt";
    // The reader would accept anything, so the refusal cannot come from the check.
    const auto r = passo_comum(ORIGINAL, motor_falso(c.veredito, c.salvo, c.resumo, c.achados),
                               leitor(true), saida, diario);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().texto, c.erro);
    // The sentence with a reason must open with the bare sentence: changing one translation means
    // changing the other.
    EXPECT_TRUE(r.error().texto.starts_with(nucleo::traduzir("nada-aproveitavel")));
    EXPECT_FALSE(fs::exists(pasta / "Reparados"));
    // The engine's own entries stay in the journal; the step adds none.
    ASSERT_EQ(diario.entradas.size(), c.achados.size() + 1);
    EXPECT_EQ(diario.entradas.back().etapa, ETAPA_DIAGNOSTICO);
  }
}

TEST(PassoComum, ConfereAnotaCriaPastaEGrava) {
  PastaTemporaria pasta;
  Diario diario;
  const auto saida = pasta / "a" / "b" / "x (reparado).txt";
  const auto r = passo_comum(ORIGINAL, motor_falso(Veredito::ParcialmenteRecuperavel, "salvo"),
                             leitor(true), saida, diario);
  ASSERT_TRUE(r.has_value()) << r.error().texto;
  EXPECT_EQ(r->saida, saida);
  // The diagnosis keeps the size of the input, 8 bytes, not the 5 that were saved.
  EXPECT_EQ(r->diagnostico.tamanho, ORIGINAL.size());
  EXPECT_TRUE(r->validacao.abriu);
  EXPECT_EQ(ler(saida), "salvo");
  // The saving is told first, then the check of the copy as it was saved.
  ASSERT_EQ(diario.entradas.size(), 4u);
  // Entries 0 and 1 are the fake engine's: its one default problem and its conclusion.
  EXPECT_EQ(diario.entradas[2].etapa, ETAPA_REPARO);
  EXPECT_EQ(diario.entradas[2].mensagem,
            nucleo::traduzir("reparo-gravado", {{"caminho", nucleo::texto_caminho(saida)}}));
  EXPECT_EQ(diario.entradas[3].etapa, ETAPA_VALIDACAO);
  EXPECT_EQ(diario.entradas[3].nivel, Nivel::ok);
}

// A failed check is no refusal: the step still succeeds and the copy stays, with the failure told
// in the validation and in an error entry.
TEST(PassoComum, ConferenciaFalhaGravaMesmoAssim) {
  PastaTemporaria pasta;
  Diario diario;
  const auto saida = pasta / "x (reparado).txt";
  const auto r = passo_comum(ORIGINAL, motor_falso(Veredito::Reparavel, "salvo"), leitor(false),
                             saida, diario);
  ASSERT_TRUE(r.has_value());
  EXPECT_FALSE(r->validacao.abriu);
  EXPECT_EQ(r->validacao.erro, "ilegível 5");
  EXPECT_EQ(ler(saida), "salvo");
  EXPECT_EQ(diario.entradas.back().nivel, Nivel::erro);
  EXPECT_EQ(diario.entradas.back().etapa, ETAPA_VALIDACAO);
}

TEST(PassoComum, NomeTomadoDepoisDeEscolhidoPassaAoSeguinte) {
  PastaTemporaria pasta;
  // The name was free when chosen; another repair took it and "(2)" while the engine ran.
  const auto saida = pasta / "x (reparado).txt";
  // Takes both names in the middle of the step, so a free name looked up before the engine runs
  // would already be stale when saving.
  const auto motor = [&](std::span<const std::uint8_t> b, Diario& d) {
    pasta.gravar("x (reparado).txt", std::string_view("de outro programa"));
    pasta.gravar("x (reparado) (2).txt", std::string_view("de mais outro"));
    return motor_falso(Veredito::Reparavel, "salvo")(b, d);
  };
  Diario diario;
  const auto r = passo_comum(ORIGINAL, motor, leitor(true), saida, diario);
  ASSERT_TRUE(r.has_value()) << r.error().texto;
  EXPECT_EQ(r->saida, pasta / "x (reparado) (3).txt");
  EXPECT_EQ(ler(r->saida), "salvo");
  EXPECT_EQ(ler(saida), "de outro programa");
  EXPECT_EQ(ler(pasta / "x (reparado) (2).txt"), "de mais outro");
  // The two taken names and the new copy: no temporary file is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(pasta.caminho()), fs::directory_iterator()), 3);
}

TEST(Saida, PedacosETrechosDoOriginalSaemEmOrdem) {
  const std::string original = "0123456789";
  const std::span<const std::uint8_t> vista(reinterpret_cast<const std::uint8_t*>(original.data()),
                                            original.size());
  Saida s;
  EXPECT_TRUE(s.vazia());
  s.anexar(vetor("<"));
  // Five bytes from index 2 are "23456"; with the two brackets the total is 7, and the empty piece
  // adds nothing.
  s.anexar_trecho(vista.subspan(2, 5));
  s.anexar({});
  s.anexar(vetor(">"));
  EXPECT_EQ(s.tamanho(), 7u);
  EXPECT_EQ(s.contigua(), vetor("<23456>"));

  PastaTemporaria pasta;
  // The folder "nova" does not exist yet, so saving has to create it.
  ASSERT_TRUE(gravar_saida(pasta / "nova" / "s.bin", s).has_value());
  EXPECT_EQ(ler(pasta / "nova" / "s.bin"), "<23456>");
}

TEST(SelecaoMotor, CadaMotorResponde) {
  // An engine left out of the routing would leave its types to `sem-motor`.
  for (std::size_t m = 0; m < QUANTIDADE_MOTORES; ++m) {
    SCOPED_TRACE(m);
    // The cast needs the engine values to run from 0 without gaps up to the count.
    const auto funcoes = funcoes_motor(static_cast<Motor>(m));
    ASSERT_TRUE(funcoes.has_value());
    EXPECT_TRUE(funcoes->diagnosticar);
    // An engine may repair from bytes or from a file; one of the two is enough.
    EXPECT_TRUE(funcoes->reparar || funcoes->reparar_arquivo);
  }
}

}  // namespace
}  // namespace tessel::formatos
