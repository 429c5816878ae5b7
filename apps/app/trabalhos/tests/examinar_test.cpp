/*
 * Runs tarefa_examinar over small files in a temporary folder and checks the records it returns:
 * one per file found, plus one per given path that could not be read. A failure is carried in the
 * record's erro field, not by the call, so a bad path can sit beside good ones. The last test
 * fills a record by hand and pins its JSON form, key order included.
 */
#include "trabalhos/examinar.hpp"

#include <gtest/gtest.h>

#include <cerrno>

#include "formatos/relatorio/json.hpp"
#include "nucleo/erro_es.hpp"
#include "nucleo/idioma.hpp"
#include "trabalhos/tests/apoio.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;
using teste::PastaTemporaria;

class Examinar : public ::testing::Test {
 protected:
  void SetUp() override { nucleo::fixar_idioma("pt-BR"); }
};

TEST_F(Examinar, UmRegistroPorArquivoNaOrdemDaCaminhada) {
  PastaTemporaria pasta;
  // The explicit length matters: a string_view made from the bare literal would stop at the first
  // zero byte, after 4 of the 11 bytes.
  pasta.gravar("photo.JPG", std::string_view("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11));
  pasta.gravar("data.bin", std::string_view("\x01\x00\x02\x03\xFE", 5));
  pasta.gravar("empty.txt", std::string_view(""));
  fs::create_directory(pasta / "Reparados");
  pasta.gravar("Reparados/velho.txt", std::string_view("já reparado"));

  const auto r = tarefa_examinar({pasta.caminho().string(), (pasta / "sumiu.doc").string()});
  // Three records come from the folder and one from the missing path; Reparados/velho.txt gives
  // none, so the walk leaves earlier repairs out. The files were written as photo, data, empty but
  // come back ordered by name.
  ASSERT_EQ(r.size(), 4u);

  EXPECT_EQ(r[0].nome, "data.bin");
  EXPECT_EQ(r[0].tamanho, 5u);
  EXPECT_EQ(r[0].tamanho_legivel, "5 B");
  EXPECT_EQ(r[0].extensao, "bin");
  EXPECT_EQ(r[0].descricao, "Tipo não reconhecido");
  EXPECT_FALSE(r[0].suportado);
  EXPECT_FALSE(r[0].reconhecido);
  EXPECT_FALSE(r[0].erro.has_value());

  EXPECT_EQ(r[1].nome, "empty.txt");
  EXPECT_EQ(r[1].tamanho_legivel, "0 B");
  EXPECT_EQ(r[1].extensao, "txt");
  EXPECT_EQ(r[1].descricao, nucleo::traduzir("tipo-txt"));
  EXPECT_TRUE(r[1].suportado);
  EXPECT_EQ(r[1].observacoes, std::vector<std::string>{nucleo::traduzir("ident-vazio")});

  EXPECT_EQ(r[2].caminho, (pasta / "photo.JPG").string());
  EXPECT_EQ(r[2].extensao, "jpg");
  EXPECT_EQ(r[2].descricao, nucleo::traduzir("tipo-jpg"));
  EXPECT_TRUE(r[2].suportado);
  EXPECT_TRUE(r[2].reconhecido);
  EXPECT_TRUE(r[2].observacoes.empty());

  EXPECT_EQ(r[3].nome, "sumiu.doc");
  EXPECT_EQ(r[3].tamanho, 0u);
  EXPECT_EQ(r[3].extensao, "doc");
  EXPECT_FALSE(r[3].suportado);
  EXPECT_TRUE(r[3].observacoes.empty());
  ASSERT_TRUE(r[3].erro.has_value());
  // rfind with position 0 can match only at the start, so this is a prefix check; the reason that
  // follows is left open.
  EXPECT_EQ(r[3].erro->rfind("Não consegui ler o arquivo: ", 0), 0u) << *r[3].erro;
}

TEST_F(Examinar, TipoConhecidoSemMotorEhReconhecido) {
  // A .rar has its row in the table but no engine: not repairable yet, and not "unknown".
  PastaTemporaria pasta;
  const auto f = pasta.gravar("pacote.rar", std::string_view("Rar!\x1A\x07\x01\x00", 8));
  const auto r = tarefa_examinar({f.string()});
  ASSERT_EQ(r.size(), 1u);
  EXPECT_FALSE(r[0].suportado);
  EXPECT_TRUE(r[0].reconhecido);
  EXPECT_TRUE(
      formatos::serializar(para_json(r[0])).ends_with(R"(,"erro":null,"reconhecido":true})"));
}

TEST_F(Examinar, ExtensaoDoNomeEmMinusculasUnicode) {
  PastaTemporaria pasta;
  // Ä is outside ASCII, so lowering only A to Z would give "Äbc" and fail.
  const auto f = pasta.gravar("nota.ÄBC", std::string_view("\x01\x00", 2));
  const auto r = tarefa_examinar({f.string()});
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].extensao, "äbc");
}

TEST_F(Examinar, NomeEhOUltimoComponente) {
  PastaTemporaria pasta;
  struct Caso {
    // dado is joined to the temporary folder, where nothing is created, so each case also ends in
    // an error.
    std::string dado, nome, extensao;
  };
  // Paths that name no file reach the records as given; a trailing separator or "." is no name.
  const Caso casos[] = {
      {"sumiu.PDF/", "sumiu.PDF", "pdf"},    {"sumiu.PDF/.", "sumiu.PDF", "pdf"},
      {"sumiu.PDF//./", "sumiu.PDF", "pdf"}, {"sumiu/..", "", ""},
      {"sumiu/.config", ".config", ""},
  };
  for (const auto& c : casos) {
    const auto r = tarefa_examinar({(pasta / c.dado).string()});
    ASSERT_EQ(r.size(), 1u) << c.dado;
    // caminho keeps the path as given, trailing separators included, while nome and extensao come
    // from the trimmed form: "sumiu.PDF//./" gives "sumiu.PDF" and "pdf".
    EXPECT_EQ(r[0].caminho, (pasta / c.dado).string());
    EXPECT_EQ(r[0].nome, c.nome) << c.dado;
    EXPECT_EQ(r[0].extensao, c.extensao) << c.dado;
    EXPECT_TRUE(r[0].erro.has_value()) << c.dado;
  }
}

TEST_F(Examinar, ErroDeLeituraTrazOTextoDoSistema) {
  // A regular file whose first read fails: the process's own memory, unmapped at offset 0.
  const auto r = tarefa_examinar({"/proc/self/mem"});
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].erro, "Não consegui ler o arquivo: erro de leitura em /proc/self/mem: " +
                           nucleo::erro_do_sistema(EIO).texto);
}

TEST_F(Examinar, Json) {
  ArquivoExaminado a;
  a.caminho = "/x/a\"b.txt";
  a.nome = "a\"b.txt";
  a.tamanho = 1536;
  // 1536 / 1024 = 1.5, with the Portuguese decimal comma; the text is set by hand, so this test
  // covers its output and not the conversion.
  a.tamanho_legivel = "1,5 KB";
  a.extensao = "txt";
  a.descricao = "Texto";
  a.suportado = true;
  a.observacoes = {"uma"};
  EXPECT_EQ(
      formatos::serializar(para_json(a)),
      R"({"caminho":"/x/a\"b.txt","nome":"a\"b.txt","tamanho":1536,"tamanho_legivel":"1,5 KB",)"
      R"("extensao":"txt","descricao":"Texto","suportado":true,"observacoes":["uma"],"erro":null,)"
      R"("reconhecido":false})");
}

}  // namespace
}  // namespace tessel::app
