// The sentences these records produce, in the reference language and in English.
#include <gtest/gtest.h>

#include "formatos/diagnostico.hpp"
#include "formatos/original.hpp"
#include "formatos/validacao.hpp"
#include "nucleo/idioma.hpp"

using namespace tessel::formatos;

namespace {

// The language set by fixar_idioma outlives the test that set it, so the fixture saves the current
// one before each test and puts it back afterwards. TearDown runs even when a check has failed, so
// a broken test can't leave its language to the tests that follow.
class Textos : public ::testing::Test {
 protected:
  void SetUp() override { antes_ = tessel::nucleo::idioma_atual(); }
  void TearDown() override { tessel::nucleo::fixar_idioma(antes_); }
  std::string antes_;
};

// Writes the check to a fresh journal and returns the first message. at(0) throws when nothing was
// written, so the test fails instead of reading past the end.
std::string validacao(const Validacao& v) {
  Diario diario;
  anotar_validacao(v, diario);
  return diario.entradas.at(0).mensagem;
}

}  // namespace

TEST_F(Textos, PortuguesDoBrasil) {
  tessel::nucleo::fixar_idioma("pt-BR");
  EXPECT_EQ(rotulo_estado(EstadoParte::NaoConferido), "não conferido");
  EXPECT_EQ(rotulo_estado(EstadoParte::Gerado), "refeito");
  EXPECT_EQ(rotulo_veredito(Veredito::ParcialmenteRecuperavel), "Recuperação parcial");
  EXPECT_EQ(sinal_veredito(Veredito::Saudavel), "verde");
  // A total of 1 gets the sentence without a count; the next case, with 5, gets the one that names
  // it.
  EXPECT_EQ(validacao({true, 1, 1, {}}),
            "Conferido com um leitor independente: o arquivo reparado abre sem erro.");
  EXPECT_EQ(validacao({true, 5, 5, {}}),
            "Conferido com um leitor independente: abre e as 5 partes são lidas sem erro.");
  EXPECT_EQ(validacao({true, 5, 4, {}}),
            "O arquivo reparado abre; 4 de 5 partes são lidas sem erro.");
  // With no error text from the reader, the reason is filled by a translated fallback.
  EXPECT_EQ(validacao({false, 0, 0, {}}),
            "O leitor independente não conseguiu abrir o resultado: motivo desconhecido");
  EXPECT_EQ(ErroOriginal::nao_encontrado("/x/foto.jpg").texto(),
            "arquivo não encontrado: /x/foto.jpg");
  EXPECT_EQ(ErroOriginal::nao_e_arquivo("/x").texto(), "não é um arquivo: /x");
  // The system's own words stay English under pt-BR, and 13 is the number of EACCES on Linux.
  EXPECT_EQ(ErroOriginal::leitura_do_sistema(EACCES).texto(),
            "erro de leitura: Permission denied (os error 13)");
  // Two different strings, each as long as a SHA-256 in hexadecimal, so that old and new hashes in
  // the wrong order would show.
  const std::string a(64, 'a'), b(64, 'b');
  EXPECT_EQ(ErroOriginal::original_mudou(a, b).texto(),
            "o original mudou durante o trabalho (SHA-256 " + a + " -> " + b + ")");
}

TEST_F(Textos, Ingles) {
  tessel::nucleo::fixar_idioma("en");
  // Only the absence of the Portuguese fallback is checked, so the English wording may change
  // freely.
  EXPECT_EQ(validacao({false, 0, 0, {}}).find("motivo"), std::string::npos);
  EXPECT_NE(rotulo_estado(EstadoParte::NaoConferido), "não conferido");
}
