/*
 * Each test lays out a small tree in a temporary folder, hands some of its paths to
 * `expandir_caminhos` and compares the flat list that comes back, order included, with the list
 * expected. The results are first made relative to the temporary folder, so the expected values do
 * not depend on where it lies. The cases are the limits of the walk: output folders, link loops,
 * repeats, special files and folders that cannot be listed.
 */
#include "trabalhos/caminhos.hpp"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "nucleo/idioma.hpp"
#include "trabalhos/tests/apoio.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;
using teste::PastaTemporaria;

// `lexically_relative` works on the text alone and never asks the disk, so a missing file or a
// dangling link keeps the name the walk gave it instead of being resolved.
std::vector<std::string> relativos(const std::vector<fs::path>& caminhos, const fs::path& base) {
  std::vector<std::string> r;
  for (const auto& c : caminhos) r.push_back(c.lexically_relative(base).string());
  return r;
}

// Names are expected in byte order: "A.txt" before "a b.txt", since capitals come first, and "a
// b.txt" before "a.b.txt", since a space (0x20) sorts below a dot (0x2E).
TEST(ExpandirCaminhos, OrdemDaCaminhadaEPastasDeSaidaPuladas) {
  PastaTemporaria pasta;
  pasta.gravar("b.txt", std::string_view("b"));
  pasta.gravar("A.txt", std::string_view("a"));
  pasta.gravar("a b.txt", std::string_view("ab"));
  pasta.gravar("a.b.txt", std::string_view("ab"));
  pasta.gravar(".oculto", std::string_view("o"));
  fs::create_directory(pasta / "c");
  pasta.gravar("c/x.txt", std::string_view("x"));
  pasta.gravar("c/Repaired", std::string_view("um arquivo com o nome"));
  // The output folder in each of the nine languages is not entered...
  for (const auto codigo : nucleo::CODIGOS_IDIOMAS) {
    // The names are asked of the translations rather than spelled out here, so a translation that
    // changes is still tested.
    const auto nome = nucleo::traduzir_em(codigo, "pasta-reparados");
    fs::create_directories(pasta / nome);
    pasta.gravar(nome + "/dentro.txt", std::string_view("d"));
  }
  // ...but a folder with another spelling is, and so is a file bearing the name (above, in c).
  fs::create_directory(pasta / "reparados");
  pasta.gravar("reparados/y.txt", std::string_view("y"));

  const auto r = expandir_caminhos({pasta.caminho()});
  EXPECT_EQ(relativos(r, pasta.caminho()),
            (std::vector<std::string>{".oculto", "A.txt", "a b.txt", "a.b.txt", "b.txt",
                                      "c/Repaired", "c/x.txt", "reparados/y.txt"}));
}

// The skipping rule holds for folders met during the walk, not for those the user names: giving
// "Repaired" itself is a clear request for its contents.
TEST(ExpandirCaminhos, PastaDadaDiretamenteEhPercorridaMesmoComONome) {
  PastaTemporaria pasta;
  fs::create_directory(pasta / "Repaired");
  pasta.gravar("Repaired/z.txt", std::string_view("z"));
  const auto arquivo = pasta.gravar("Reparados", std::string_view("um arquivo"));
  EXPECT_EQ(relativos(expandir_caminhos({pasta / "Repaired", arquivo}), pasta.caminho()),
            (std::vector<std::string>{"Repaired/z.txt", "Reparados"}));
}

// A missing path must stay in the list; dropped here, it would vanish without the error that a
// later job gives for it.
TEST(ExpandirCaminhos, InexistenteSegueComoArquivoEListaVaziaDaVazia) {
  PastaTemporaria pasta;
  EXPECT_TRUE(expandir_caminhos({}).empty());
  EXPECT_EQ(expandir_caminhos({pasta / "nada"}), std::vector<fs::path>{pasta / "nada"});
}

TEST(ExpandirCaminhos, LacoDeLinksTermina) {
  PastaTemporaria pasta;
  fs::create_directories(pasta / "a" / "b");
  pasta.gravar("a/b/f.txt", std::string_view("f"));
  // "volta" leads back to the root of the walk: followed blindly, it gives a/b/volta/b/volta and
  // so on.
  fs::create_directory_symlink(pasta / "a", pasta / "a" / "b" / "volta");
  // "irma" is no loop but a second way into a/b. It sorts after "b", so f.txt has already been
  // listed as a/b/f.txt when the walk gets there.
  fs::create_directory_symlink(pasta / "a" / "b", pasta / "a" / "irma");
  const auto r = expandir_caminhos({pasta / "a"});
  // The file is reached once, at its first place in the walk.
  EXPECT_EQ(relativos(r, pasta.caminho()), (std::vector<std::string>{"a/b/f.txt"}));
}

TEST(ExpandirCaminhos, MesmoArquivoDadoDuasVezesApareceUmaSo) {
  PastaTemporaria pasta;
  const auto f = pasta.gravar("f.txt", std::string_view("f"));
  pasta.gravar("g.txt", std::string_view("g"));
  // f.txt comes three times: by itself, through its folder, and by itself again. The first place
  // counts, and the folder adds just g.txt.
  const auto r = expandir_caminhos({f, pasta.caminho(), f});
  EXPECT_EQ(relativos(r, pasta.caminho()), (std::vector<std::string>{"f.txt", "g.txt"}));
}

TEST(ExpandirCaminhos, DentroDePastasSoArquivosRegulares) {
  PastaTemporaria pasta;
  pasta.gravar("comum.txt", std::string_view("c"));
  // Opening a FIFO for reading blocks until something writes to it, so one let through could hang
  // a later job.
  ASSERT_EQ(::mkfifo((pasta / "fila").c_str(), 0600), 0);
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(s, 0);
  sockaddr_un endereco{};
  endereco.sun_family = AF_UNIX;
  const auto caminho_socket = (pasta / "sock").string();
  // `sun_path` is a short fixed array. The length is checked before the copy, and strictly, so
  // that a zero byte of the cleared structure still ends the path.
  ASSERT_LT(caminho_socket.size(), sizeof endereco.sun_path);
  std::copy(caminho_socket.begin(), caminho_socket.end(), endereco.sun_path);
  // `bind` is what creates the socket's entry in the folder; it stays there after the descriptor
  // is closed.
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);
  fs::create_symlink("/dev/null", pasta / "dispositivo");
  fs::create_symlink(pasta / "sumiu", pasta / "pendente");

  const auto r = expandir_caminhos({pasta.caminho()});
  ::close(s);
  // A dangling link is still passed on: its examination tells the user it cannot be read.
  EXPECT_EQ(relativos(r, pasta.caminho()), (std::vector<std::string>{"comum.txt", "pendente"}));
}

TEST(ExpandirCaminhos, PastaQueNaoPodeSerListadaNaoContribui) {
  // Root passes over permission bits, so the closed folder would be listed and the expectation
  // would not hold.
  if (::geteuid() == 0) GTEST_SKIP() << "root lists any folder";
  PastaTemporaria pasta;
  fs::create_directory(pasta / "fechada");
  pasta.gravar("fechada/x.txt", std::string_view("x"));
  pasta.gravar("y.txt", std::string_view("y"));
  fs::permissions(pasta / "fechada", fs::perms::none);
  const auto r = expandir_caminhos({pasta.caminho()});
  // The permissions come back before anything is compared, because a folder without them cannot be
  // emptied by its owner.
  fs::permissions(pasta / "fechada", fs::perms::owner_all);
  EXPECT_EQ(relativos(r, pasta.caminho()), (std::vector<std::string>{"y.txt"}));
}

}  // namespace
}  // namespace tessel::app
