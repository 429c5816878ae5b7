/*
 * Checks that an unfinished write leaves nothing in the user's folder, whether its process was
 * killed earlier, is ended by SIGTERM or has its writes cancelled. The tests create ArquivoNovo
 * objects, which hold a temporary file until publicar gives it the final name, and then list the
 * folder to see what remains.
 */
#include "formatos/temporarios.hpp"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "formatos/arquivo_novo.hpp"
#include "formatos/tests/apoio_arquivos.hpp"
#include "formatos/tests/apoio_leitura.hpp"

namespace tessel::formatos {
namespace {

namespace fs = std::filesystem;
using teste::PastaTemporaria;

// The span only points into the text, so the text must outlive its use; the literals passed here
// do.
std::span<const std::uint8_t> bytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Only an exact match counts as ours: the leading dot, 16 lowercase hexadecimal digits and nothing
// after ".tmp". A looser rule would let the cleanup delete other people's files.
TEST(Temporarios, NomesDosNossos) {
  EXPECT_TRUE(nome_temporario(".tessel-0123456789abcdef.tmp"));
  EXPECT_FALSE(nome_temporario(".tessel-0123456789ABCDEF.tmp"));
  EXPECT_FALSE(nome_temporario(".tessel-0123456789abcde.tmp"));
  EXPECT_FALSE(nome_temporario("tessel-0123456789abcdef.tmp"));
  EXPECT_FALSE(nome_temporario(".tessel-0123456789abcdef.tmp.txt"));
}

TEST(Temporarios, OsDeUmaExecucaoQueMorreuSaemNaProximaEscritaNaPasta) {
  PastaTemporaria pasta;
  // Left by a run killed outright: nobody holds it.
  pasta.gravar(".tessel-00000000000000aa.tmp", std::string_view("194 MB que ninguém vai ver"));
  pasta.gravar(".tessel-outro.tmp", std::string_view("não é nosso"));
  auto vivo = ArquivoNovo::criar(pasta / "vivo.bin");
  ASSERT_TRUE(vivo.has_value());
  EXPECT_FALSE(fs::exists(pasta / ".tessel-00000000000000aa.tmp"));
  // The two names are the foreign file and the temporary of vivo; vivo.bin does not exist before
  // publicar.
  EXPECT_EQ(teste::nomes_em(pasta.caminho()).size(), 2u);
  // The next writer in the folder leaves alone the one a live writer holds.

  ASSERT_TRUE(gravar_arquivo_novo(pasta / "novo.bin", bytes("x")).has_value());
  ASSERT_TRUE(vivo->escrever(bytes("vivo")).has_value());
  ASSERT_TRUE(vivo->publicar().has_value());
  EXPECT_EQ(teste::nomes_em(pasta.caminho()),
            (std::vector<std::string>{".tessel-outro.tmp", "novo.bin", "vivo.bin"}));
  EXPECT_EQ(teste::ler(pasta / "vivo.bin"), "vivo");
}

TEST(Temporarios, SigtermDuranteAEscritaLevaOTemporario) {
  PastaTemporaria pasta;
  int canal[2];
  ASSERT_EQ(::pipe(canal), 0);
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  // The child must never return into the test runner, so it reports trouble through _exit and
  // otherwise waits for the signal.
  if (filho == 0) {
    ::close(canal[0]);
    instalar_limpeza_ao_sinal();
    auto arquivo = ArquivoNovo::criar(pasta / "copia.bin");
    if (!arquivo || !arquivo->escrever(bytes("metade")).has_value()) ::_exit(3);
    // Ready: the copy is half written when the signal comes.
    if (::write(canal[1], "!", 1) != 1) ::_exit(4);
    for (;;) ::pause();
  }
  ::close(canal[1]);
  // With the parent's write end closed, a child that dies early makes read return 0 and the test
  // fails instead of hanging.
  char c = 0;
  ASSERT_EQ(::read(canal[0], &c, 1), 1);
  ::close(canal[0]);
  EXPECT_EQ(teste::nomes_em(pasta.caminho()).size(), 1u);
  ASSERT_EQ(::kill(filho, SIGTERM), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(filho, &status, 0), filho);
  // The process still ends of the signal, as it would have; nothing of the copy is left.
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_TRUE(teste::nomes_em(pasta.caminho()).empty());
}

TEST(Temporarios, EscritasCanceladasParamEDeixamNada) {
  PastaTemporaria pasta;
  {
    // The inner block destroys both objects before the folder is listed.
    auto copia = ArquivoNovo::criar(pasta / "copia.bin");
    auto relatorio =
        ArquivoNovo::criar(pasta / "relatorio.txt", NomeOcupado::Seguinte, Cancelamento::Ignora);
    ASSERT_TRUE(copia.has_value());
    ASSERT_TRUE(relatorio.has_value());
    cancelar_escritas();
    // Results are only stored while the cancellation is on and checked after it is lifted, because
    // a failed ASSERT returns at once and would leave writes cancelled for later tests.
    const auto r = copia->escrever(bytes("resto"));
    const auto novo = ArquivoNovo::criar(pasta / "outra.bin");
    // What completes a copy already made is still written.
    const auto r2 = relatorio->escrever(bytes("fim"));
    cancelar_escritas(false);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().codigo, ECANCELED);
    EXPECT_FALSE(novo.has_value());
    ASSERT_TRUE(r2.has_value());
    ASSERT_TRUE(relatorio->publicar().has_value());
  }
  EXPECT_EQ(teste::nomes_em(pasta.caminho()), std::vector<std::string>{"relatorio.txt"});
}

}  // namespace
}  // namespace tessel::formatos
