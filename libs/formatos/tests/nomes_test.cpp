/*
 * Checks the functions that show sizes and percentages as text and those that pick file names and
 * extensions. The formatting tests compare tables of values with exact text, and one of them
 * changes the shared current language and puts it back. The name tests are of two kinds:
 * caminho_livre and caminho_saida look at a temporary folder, so each file written there changes
 * the next answer, while nome_seguinte, corte_em_caractere and extensao_minuscula are given only
 * text. Names are measured in bytes against LIMITE_NOME, and shortening must leave the marker, the
 * number and the extension whole.
 */
#include "formatos/nomes.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <limits>

#include "apoio_arquivos.hpp"
#include "nucleo/idioma.hpp"

using namespace tessel::formatos;
using tessel::formatos::teste::PastaTemporaria;

TEST(FormatarTamanho, Tabela) {
  constexpr std::uint64_t KB = 1024, TB = KB * KB * KB * KB;
  // The unit is chosen before rounding: 1048575 bytes are 1023.999 KB, which shows as 1024.0 KB
  // and does not move up to 1.0 MB. TB is the largest unit, so even the greatest 64-bit value,
  // just under 2^64 / 2^40 = 16777216, stays in it.
  const struct {
    std::uint64_t bytes;
    const char* pt;
    const char* en;
  } casos[] = {
      {0, "0 B", "0 B"},
      {1023, "1023 B", "1023 B"},
      {1024, "1,0 KB", "1.0 KB"},
      {1280, "1,2 KB", "1.2 KB"},  // exactly 1.25: the tie goes to the even digit
      {1536, "1,5 KB", "1.5 KB"},
      {1048575, "1024,0 KB", "1024.0 KB"},
      {1048576, "1,0 MB", "1.0 MB"},
      {3 * KB * KB * KB / 2, "1,5 GB", "1.5 GB"},
      {TB, "1,0 TB", "1.0 TB"},
      {1024 * TB, "1024,0 TB", "1024.0 TB"},
      {std::numeric_limits<std::uint64_t>::max(), "16777216,0 TB", "16777216.0 TB"},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(formatar_tamanho_em("pt-BR", caso.bytes), caso.pt);
    EXPECT_EQ(formatar_tamanho_em("en", caso.bytes), caso.en);
  }
}

TEST(TextoPct, InteiroMaisProximoEmpateParaOPar) {
  // Ties go to the even integer, so 2.5 gives 2 while 3.5 gives 4; rounding halves up would give 3
  // for the first.
  const struct {
    double valor;
    const char* texto;
  } casos[] = {{0.0, "0"}, {37.4, "37"}, {2.5, "2"}, {3.5, "4"}, {99.6, "100"}, {100.0, "100"}};
  for (const auto& caso : casos) EXPECT_EQ(texto_pct(caso.valor), caso.texto) << caso.valor;
}

TEST(FormatarTamanho, PontoOuVirgulaPorIdioma) {
  for (const char* idioma : {"en", "ja", "ar"})
    EXPECT_EQ(formatar_tamanho_em(idioma, 1536), "1.5 KB") << idioma;
  for (const char* idioma : {"pt-BR", "pt-PT", "es", "fr", "de", "it"})
    EXPECT_EQ(formatar_tamanho_em(idioma, 1536), "1,5 KB") << idioma;
}

TEST(FormatarTamanho, UsaOIdiomaAtual) {
  // The string holds its own copy of the language name, so the calls below cannot change it before
  // it is put back.
  const std::string antes(tessel::nucleo::idioma_atual());
  tessel::nucleo::fixar_idioma("en");
  EXPECT_EQ(formatar_tamanho(1280), "1.2 KB");
  tessel::nucleo::fixar_idioma("pt-BR");
  EXPECT_EQ(formatar_tamanho(1280), "1,2 KB");
  // The expectations above do not leave the test when they fail, so this line is still reached and
  // later tests see the language they started with.
  tessel::nucleo::fixar_idioma(antes);
}

TEST(CaminhoLivre, PrimeiroNomeLivreComLacunas) {
  PastaTemporaria pasta;
  EXPECT_EQ(caminho_livre(pasta.caminho(), "x", "txt"), pasta / "x.txt");
  // Numbering starts at 2 and takes the first gap, not the highest number plus one: with 2 and 4
  // taken, the answer is 3.
  pasta.gravar("x.txt", std::string());
  pasta.gravar("x (2).txt", std::string());
  pasta.gravar("x (4).txt", std::string());
  EXPECT_EQ(caminho_livre(pasta.caminho(), "x", "txt"), pasta / "x (3).txt");
}

TEST(CaminhoLivre, ExtensaoVaziaSemPontoNoFim) {
  PastaTemporaria pasta;
  EXPECT_EQ(caminho_livre(pasta.caminho(), "relatorio", ""), pasta / "relatorio");
  pasta.gravar("relatorio", std::string());
  EXPECT_EQ(caminho_livre(pasta.caminho(), "relatorio", ""), pasta / "relatorio (2)");
}

TEST(CaminhoLivre, LigacaoQuebradaOcupaONome) {
  PastaTemporaria pasta;
  // The link's target does not exist, so a check that follows links would report the name as free.
  // The link itself still occupies the directory entry, and the number must move on.
  std::filesystem::create_symlink(pasta / "alvo-ausente", pasta / "a.jpg");
  EXPECT_EQ(caminho_livre(pasta.caminho(), "a", "jpg"), pasta / "a (2).jpg");
}

TEST(CaminhoLivre, SemPermissaoParaVerContaComoLivre) {
  if (::geteuid() == 0) GTEST_SKIP() << "root sees everything";
  PastaTemporaria pasta;
  const auto fechada = pasta / "fechada";
  std::filesystem::create_directory(fechada);
  // The file has to be written before the folder's permissions are removed, since afterwards
  // nothing can be created in it.
  pasta.gravar("fechada/y.txt", std::string());
  ::chmod(fechada.c_str(), 0);
  // y.txt does exist, but the closed folder hides it, and the unnumbered name comes back. A caller
  // therefore cannot take the answer as proof that nothing is there.
  EXPECT_EQ(caminho_livre(fechada, "y", "txt"), fechada / "y.txt");
  ::chmod(fechada.c_str(), 0700);
}

TEST(NomeSeguinte, ContinuaANumeracaoDeCaminhoLivre) {
  const std::pair<std::string_view, std::string_view> casos[] = {
      {"/p/x.txt", "/p/x (2).txt"},
      {"/p/x (2).txt", "/p/x (3).txt"},
      {"/p/x (9).txt", "/p/x (10).txt"},
      {"/p/foto (reparado).jpg", "/p/foto (reparado) (2).jpg"},
      {"/p/doc (reparado).txt - relatório.txt", "/p/doc (reparado).txt - relatório (2).txt"},
      {"/p/relatorio", "/p/relatorio (2)"},
      {"/p/relatorio (2)", "/p/relatorio (3)"},
      {"/p/.config (reparado)", "/p/.config (reparado) (2)"},
      {"/p/a.b (reparado)", "/p/a.b (reparado) (2)"},  // no extension: the dot is the base's
      {"/p/x (1).txt", "/p/x (1) (2).txt"},            // never produced by the numbering
      {"/p/x (02).txt", "/p/x (02) (2).txt"},
      {"x.zip", "x (2).zip"},
  };
  // None of these paths is created: the answer comes from the text alone. A final number counts as
  // a marker only in the form the numbering writes, from 2 up and without leading zeros; otherwise
  // a new " (2)" is added after it.
  for (const auto& [de, para] : casos) EXPECT_EQ(nome_seguinte(de), std::filesystem::path(para));
}

// A name chosen at the limit and then taken: the next number still fits, cut before the marker.
TEST(NomeSeguinte, NomeNoLimiteCabeComONumero) {
  // One byte too many with the number, and that byte falls inside the é: the é goes whole.
  const std::string inicio(235, 'a');
  // The name has 235 + 2 + 11 + 4 = 252 bytes, and " (2)" would make it 256. Dropping the two
  // bytes of the é leaves 254.
  const std::string copia = inicio + "\xC3\xA9 (reparado).jpg";
  EXPECT_EQ(nome_seguinte("/p/" + copia).filename().native(), inicio + " (reparado) (2).jpg");

  const std::string relatorio = std::string(220, 'c') + " (reparado).txt - relatório.txt";
  // The second argument keeps that many bytes free below the limit. The name has 252 bytes and
  // would have 256 with " (2)", so at least three of the c's must go to reach 253.
  const std::string depois = nome_seguinte("/p/" + relatorio, 2).filename().native();
  EXPECT_LE(depois.size() + 2, LIMITE_NOME);
  EXPECT_TRUE(depois.ends_with(" (reparado).txt - relatório (2).txt")) << depois;
}

TEST(CaminhoSaida, SufixoEntreParenteses) {
  PastaTemporaria pasta;
  EXPECT_EQ(caminho_saida(pasta.caminho(), "foto", "reparado", "jpg").caminho,
            pasta / "foto (reparado).jpg");
  pasta.gravar("foto (reparado).jpg", std::string());
  EXPECT_EQ(caminho_saida(pasta.caminho(), "foto", "reparado", "jpg").caminho,
            pasta / "foto (reparado) (2).jpg");
  pasta.gravar("foto (reparado) (2).jpg", std::string());
  EXPECT_EQ(caminho_saida(pasta.caminho(), "foto", "reparado", "jpg").caminho,
            pasta / "foto (reparado) (3).jpg");
}

TEST(CorteEmCaractere, NuncaCortaDentroDeUmCaractere) {
  // The expected value is a byte count. The cut moves back while the byte at it is a UTF-8
  // continuation byte: in "ação", 2 falls inside the ç and becomes 1. Stray continuation bytes
  // follow the same rule, so "a\x80\x80b" cut at 2 goes back to 0, while \xfe is not a
  // continuation byte and the cut before it stands.
  const struct {
    std::string_view texto;
    std::size_t maximo;
    std::size_t esperado;
  } casos[] = {
      {"abc", 5, 3},
      {"abc", 2, 2},
      {"ação", 2, 1},
      {"ação", 3, 3},
      {"日本", 5, 3},
      {"日本", 2, 0},
      {"a😀b", 4, 1},
      {"a😀b", 5, 5},
      {"\xff\xfe", 1, 1},
      {"a\x80\x80"
       "b",
       2, 0},
      {"", 0, 0},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(corte_em_caractere(c.texto, c.maximo), c.esperado) << c.texto << " " << c.maximo;
  }
}

TEST(CaminhoSaida, NomeLongoDemaisEncurtaOStemEGuardaMarcaEExtensao) {
  PastaTemporaria pasta;
  // 255 bytes of stem: 85 three-byte characters.
  std::string stem;
  for (int i = 0; i < 85; ++i) stem += "日";
  const auto primeiro = caminho_saida(pasta.caminho(), stem, "reparado", "jpg");
  EXPECT_TRUE(primeiro.encurtado);
  const std::string nome = primeiro.caminho.filename().native();
  EXPECT_LE(nome.size(), LIMITE_NOME);
  // " (reparado).jpg" takes 15 bytes and leaves 240, room for 80 characters of three bytes.
  // Cutting at whole characters can waste two bytes at most, hence the lower bound.
  EXPECT_GT(nome.size(), LIMITE_NOME - 3);  // as much as fits, whole characters only
  EXPECT_TRUE(nome.ends_with("日 (reparado).jpg")) << nome;
  // Taking the first name forces a number on the second. The tail is then 19 bytes, leaving 236,
  // so the stem must shrink again, to 78 characters at most.
  pasta.gravar(nome, std::string());
  const auto segundo = caminho_saida(pasta.caminho(), stem, "reparado", "jpg");
  const std::string nome2 = segundo.caminho.filename().native();
  EXPECT_LE(nome2.size(), LIMITE_NOME);
  EXPECT_TRUE(nome2.ends_with("日 (reparado) (2).jpg")) << nome2;

  // A name that fits stays whole.
  const auto curto = caminho_saida(pasta.caminho(), "foto", "reparado", "jpg");
  EXPECT_FALSE(curto.encurtado);
  EXPECT_EQ(curto.caminho, pasta / "foto (reparado).jpg");
  // Exactly at the limit: 243 + " (reparado).jpg" (15) = 258 > 255; 240 + 15 = 255 fits.
  EXPECT_FALSE(caminho_saida(pasta.caminho(), std::string(240, 'a'), "reparado", "jpg").encurtado);
  EXPECT_TRUE(caminho_saida(pasta.caminho(), std::string(241, 'a'), "reparado", "jpg").encurtado);
}

TEST(ExtensaoMinuscula, Tabela) {
  // Only ASCII letters are lowered, so "ÄBC" keeps its Ä. The last dot counts, unless it starts
  // the name or ends it, and a trailing slash is ignored. A byte that is not valid UTF-8 comes
  // back as U+FFFD, so the result is still valid text.
  const struct {
    const char* caminho;
    const char* esperado;
  } casos[] = {
      {"/fotos/IMG.JPG", "jpg"},
      {"arquivo.tar.GZ", "gz"},
      {".gitignore", ""},
      {"sem_ponto", ""},
      {"termina.", ""},
      {"x.ÄBC", "Äbc"},
      {"a/b.TXT/", "txt"},
      {"..", ""},
      {"/", ""},
      {"", ""},
      {"n.\xFF", "\xEF\xBF\xBD"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(extensao_minuscula(caso.caminho), caso.esperado) << caso.caminho;
}
