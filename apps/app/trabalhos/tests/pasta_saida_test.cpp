#include "trabalhos/pasta_saida.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "formatos/motores.hpp"
#include "formatos/relatorio/json.hpp"
#include "nucleo/idioma.hpp"
#include "trabalhos/diagnosticar.hpp"
#include "trabalhos/reparar.hpp"
#include "trabalhos/tests/apoio.hpp"
#include "trabalhos/tests/motor_falso.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;
using teste::PastaTemporaria;

class PastaSaida : public ::testing::Test {
 protected:
  void SetUp() override { nucleo::fixar_idioma("pt-BR"); }
};

// A folder made read-only for the test, writable again at its end so that it can be removed.
class SoLeitura {
 public:
  // Mode 0555 still lets the folder be listed and entered, but an ordinary user can create nothing
  // in it.
  explicit SoLeitura(fs::path pasta) : pasta_(std::move(pasta)) { ::chmod(pasta_.c_str(), 0555); }
  ~SoLeitura() { ::chmod(pasta_.c_str(), 0755); }
  // A copy's destructor would give write access back while the first object still needs the folder
  // locked.
  SoLeitura(const SoLeitura&) = delete;
  SoLeitura& operator=(const SoLeitura&) = delete;
  // The superuser writes through the mode bits: then the folder is not read-only for this run.
  bool vale() const { return ::access(pasta_.c_str(), W_OK) != 0; }

 private:
  fs::path pasta_;
};

TEST_F(PastaSaida, ErroDoSistemaViraMotivoNoIdiomaDoUsuario) {
  struct Caso {
    int codigo;
    const char* id;
  };
  // Several codes share a sentence: a used-up quota (EDQUOT) reads like a full disk, and EEXIST
  // and ENOTDIR both say the name is taken.
  const Caso casos[] = {
      {EROFS, "motivo-somente-leitura"}, {ENOSPC, "motivo-sem-espaco"},
      {EDQUOT, "motivo-sem-espaco"},     {EACCES, "motivo-sem-permissao"},
      {EPERM, "motivo-sem-permissao"},   {EEXIST, "motivo-nome-ocupado"},
      {ENOTDIR, "motivo-nome-ocupado"},
  };
  for (const char* idioma : {"pt-BR", "de", "ja"}) {
    nucleo::fixar_idioma(idioma);
    for (const auto& c : casos) {
      const std::string motivo = formatos::motivo_do_sistema(nucleo::erro_do_sistema(c.codigo));
      EXPECT_EQ(motivo, nucleo::traduzir(c.id)) << idioma << " " << c.codigo;
      EXPECT_EQ(motivo.find("os error"), std::string::npos) << motivo;
    }
    // Any other error: a sentence with its number, never the system's English text.
    EXPECT_EQ(formatos::motivo_do_sistema(nucleo::erro_do_sistema(EIO)),
              nucleo::traduzir("motivo-sistema", {{"numero", std::to_string(EIO)}}));
  }
  // An error of the program is its own sentence already.
  EXPECT_EQ(formatos::motivo_do_sistema(nucleo::ErroES{0, "frase"}), "frase");
  // A literal sentence here, since the loop above compares only against traduzir and would not
  // notice wrong wording in the translation itself.
  nucleo::fixar_idioma("en");
  EXPECT_EQ(formatos::motivo_do_sistema(nucleo::erro_do_sistema(EROFS)), "the disk is read-only");
}

TEST_F(PastaSaida, DiagnosticoDizQuandoACopiaNaoTeriaOndeFicar) {
  PastaTemporaria pasta;
  const auto doc = pasta.gravar("doc.txt", std::string_view("linha um\n"));
  auto r = tarefa_diagnosticar(doc, teste::seletor_falso());
  ASSERT_TRUE(r.has_value()) << r.error();
  EXPECT_FALSE(r->aviso_pasta.has_value());
  // ends_with also fixes aviso_pasta as the last key, present as null when there is nothing to
  // warn of.
  EXPECT_TRUE(formatos::serializar(para_json(*r)).ends_with(",\"aviso_pasta\":null}"));

  // A file stands where the folder would be made: said at diagnosis, in the user's words.
  pasta.gravar("Reparados", std::string_view("x"));
  r = tarefa_diagnosticar(doc, teste::seletor_falso());
  ASSERT_TRUE(r.has_value()) << r.error();
  const std::string esperado = "Não dá para gravar a cópia reparada em " +
                               (pasta / "Reparados").string() +
                               ": já existe ali algo com esse nome que não é uma pasta.";
  EXPECT_EQ(r->aviso_pasta, esperado);
  EXPECT_NE(formatos::serializar(para_json(*r)).find(",\"aviso_pasta\":\""), std::string::npos);
}

TEST_F(PastaSaida, PastaSoDeLeituraNoDiagnosticoENoReparo) {
  PastaTemporaria pasta;
  const auto doc = pasta.gravar("doc.txt", std::string_view("linha um\n"));
  // Must come after doc.txt is written, and after pasta is declared: locals are destroyed in
  // reverse order, so write access returns before the temporary folder is removed.
  SoLeitura trava(pasta.caminho());
  if (!trava.vale()) GTEST_SKIP() << "the superuser writes in a folder of mode 0555";

  const auto d = tarefa_diagnosticar(doc, teste::seletor_falso());
  ASSERT_TRUE(d.has_value()) << d.error();
  EXPECT_EQ(d->aviso_pasta, "Não dá para gravar a cópia reparada em " +
                                (pasta / "Reparados").string() +
                                ": não há permissão para gravar ali.");

  // The output folder's name follows the language, so the same document now aims at Repariert
  // instead of Reparados; neither exists, and the locked parent refuses to hold a new one.
  nucleo::fixar_idioma("de");
  const auto r = tarefa_reparar(doc, {}, teste::seletor_falso());
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error(), "Reparatur nicht möglich: der Ordner " + (pasta / "Repariert").string() +
                           " konnte nicht angelegt werden (dort fehlt die Schreibberechtigung)");
}

}  // namespace
}  // namespace tessel::app
