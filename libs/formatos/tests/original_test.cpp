/*
 * Checks how an original file is opened, described and later compared with its own earlier state,
 * using real files in temporary folders. Opening yields a path, a size and a SHA-256, or a typed
 * error that carries the path. That record is then handed to conferir_original, which looks at the
 * disk again and reports shortening, changed content or a failed read. The remaining cases cover
 * the error texts and the bounded read from an open descriptor.
 */
#include "formatos/original.hpp"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "apoio_arquivos.hpp"
#include "nucleo/hash.hpp"
#include "nucleo/idioma.hpp"

using namespace tessel::formatos;
using tessel::formatos::teste::PastaTemporaria;
using Tipo = ErroOriginal::Tipo;

TEST(Original, TamanhoEHashDoArquivo) {
  PastaTemporaria pasta;
  const auto caminho = pasta.gravar("a.bin", std::string("conteúdo"));
  const auto original = abrir_original(caminho);
  ASSERT_TRUE(original.has_value()) << original.error().texto();
  EXPECT_EQ(original->caminho, caminho);
  EXPECT_EQ(original->tamanho, std::string("conteúdo").size());
  // The hash is computed a second time by path, so both routes must agree; 64 is the 32-byte
  // SHA-256 written as hexadecimal digits.
  EXPECT_EQ(original->sha256, *tessel::nucleo::sha256_arquivo(caminho));
  EXPECT_EQ(original->sha256.size(), 64u);
}

TEST(Original, SoArquivosComunsSaoOriginais) {
  PastaTemporaria pasta;
  const auto fifo = pasta / "fila";
  // A plain blocking open of a FIFO for reading waits until a writer appears, and this test never
  // supplies one, so such an open would hang here.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  // A listening socket in the folder.
  const auto soquete = pasta / "s";
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un endereco{};
  endereco.sun_family = AF_UNIX;
  // The structure was zeroed above and the copy stops one byte short, so the path stays
  // null-terminated.
  std::strncpy(endereco.sun_path, soquete.c_str(), sizeof endereco.sun_path - 1);
  // Binding is what creates the socket's entry in the folder, which the table below then tries to
  // open.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);

  const auto ligacao = pasta / "ligacao";
  std::filesystem::create_symlink(pasta.caminho(), ligacao);
  // The link itself exists but its target does not, so the expected answer is the one for a
  // missing file.
  const auto quebrada = pasta / "quebrada";
  std::filesystem::create_symlink(pasta / "nao-existe", quebrada);

  const struct {
    std::filesystem::path caminho;
    Tipo tipo;
  } casos[] = {
      {pasta.caminho(), Tipo::NaoEArquivo},  // a folder
      {ligacao, Tipo::NaoEArquivo},          // a link to a folder counts as the folder
      {fifo, Tipo::NaoEArquivo},             // must not wait for a writer
      {soquete, Tipo::NaoEArquivo},
      {"/dev/zero", Tipo::NaoEArquivo},  // must not be hashed forever
      {"/dev/null", Tipo::NaoEArquivo},
      {pasta / "nao-existe", Tipo::NaoEncontrado},
      {pasta / "nao-existe" / "x", Tipo::NaoEncontrado},
      {quebrada, Tipo::NaoEncontrado},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caminho);
    const auto original = abrir_original(caso.caminho);
    ASSERT_FALSE(original.has_value());
    EXPECT_EQ(original.error().tipo, caso.tipo);
    EXPECT_EQ(original.error().caminho, caso.caminho);  // the path exactly as given
  }
  ::close(fd);
}

TEST(Original, LigacaoParaArquivoContaComoOArquivo) {
  PastaTemporaria pasta;
  const auto alvo = pasta.gravar("alvo", std::string("x"));
  const auto ligacao = pasta / "ligacao";
  std::filesystem::create_symlink(alvo, ligacao);
  EXPECT_TRUE(abrir_original(ligacao).has_value());
}

TEST(Original, ArquivoSemPermissaoDaErroDeLeitura) {
  // Root bypasses permission bits, so the file would open and the expected error would never come.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads everything";
  PastaTemporaria pasta;
  const auto caminho = pasta.gravar("fechado", std::string("x"));
  ::chmod(caminho.c_str(), 0);
  const auto original = abrir_original(caminho);
  ASSERT_FALSE(original.has_value());
  EXPECT_EQ(original.error().tipo, Tipo::Leitura);
  // 13 is EACCES on Linux; matching only this part leaves the wording before it free.
  EXPECT_NE(original.error().erro.find("(os error 13)"), std::string::npos);
}

TEST(Original, ConferirDizQueFoiEncurtado) {
  PastaTemporaria pasta;
  const auto caminho = pasta.gravar("doc", std::string("antes e depois"));
  const auto original = abrir_original(caminho);
  ASSERT_TRUE(original.has_value());
  // The 14 bytes become 5. The hash would differ too, but a smaller size must be reported as
  // shortening, not as a plain change.
  std::filesystem::resize_file(caminho, 5);
  const auto cortado = conferir_original(*original);
  ASSERT_FALSE(cortado.has_value());
  EXPECT_EQ(cortado.error().tipo, Tipo::OriginalEncurtado);
}

TEST(Original, ConferirDetectaMudanca) {
  PastaTemporaria pasta;
  const auto caminho = pasta.gravar("doc", std::string("antes"));
  const auto original = abrir_original(caminho);
  ASSERT_TRUE(original.has_value());
  EXPECT_TRUE(conferir_original(*original).has_value());

  pasta.gravar("doc", std::string("antes"));  // rewritten with the same bytes: unchanged
  EXPECT_TRUE(conferir_original(*original).has_value());

  // The new content has 6 bytes against the earlier 5, so this is a change and not a shortening.
  pasta.gravar("doc", std::string("depois"));
  const auto mudou = conferir_original(*original);
  ASSERT_FALSE(mudou.has_value());
  EXPECT_EQ(mudou.error().tipo, Tipo::OriginalMudou);
  EXPECT_EQ(mudou.error().antes, original->sha256);
  EXPECT_EQ(mudou.error().depois, *tessel::nucleo::sha256_arquivo(caminho));
  const std::string texto = mudou.error().texto();
  EXPECT_EQ(texto,
            tessel::nucleo::traduzir("erro-original-mudou", {{"antes", mudou.error().antes},
                                                             {"depois", mudou.error().depois}}));

  std::filesystem::remove(caminho);
  const auto sumiu = conferir_original(*original);
  ASSERT_FALSE(sumiu.has_value());
  // A file that vanishes after being opened is a read error here, whereas abrir_original answers
  // NaoEncontrado for a path that is missing from the start.
  EXPECT_EQ(sumiu.error().tipo, Tipo::Leitura);
  EXPECT_EQ(sumiu.error().erro, "No such file or directory (os error 2)");
}

TEST(Original, TextosDosErros) {
  using tessel::nucleo::traduzir;
  EXPECT_EQ(ErroOriginal::nao_encontrado("/a/b").texto(),
            traduzir("erro-nao-encontrado", {{"caminho", "/a/b"}}));
  // The byte FF is not valid UTF-8, so the text shows U+FFFD in its place, encoded as EF BF BD.
  EXPECT_EQ(ErroOriginal::nao_e_arquivo("/a\xFF").texto(),
            traduzir("erro-nao-e-arquivo", {{"caminho", "/a\xEF\xBF\xBD"}}));
  EXPECT_EQ(ErroOriginal::leitura_do_sistema(ENOENT).texto(),
            traduzir("erro-leitura", {{"erro", "No such file or directory (os error 2)"}}));
  // Compared with a literal sentence rather than a translation lookup, so it passes only while the
  // active language is Portuguese.
  EXPECT_EQ(ErroOriginal::original_encurtado("/x").texto(),
            "o original foi encurtado por outro programa durante o trabalho: /x");
}

TEST(Original, LerInicioParaNoLimiteOuNoFim) {
  PastaTemporaria pasta;
  const auto caminho = pasta.gravar("c", std::string(100000, 'q'));
  auto arquivo = abrir_arquivo_regular(caminho);
  ASSERT_TRUE(arquivo.has_value());
  EXPECT_EQ(arquivo->tamanho, 100000u);
  EXPECT_EQ(ler_inicio(arquivo->descritor, 70000)->size(), 70000u);
  // The same descriptor has already given 70000 bytes, yet all 100000 are expected: each call
  // reads from the start of the file, not from where the last one stopped, which would leave
  // 30000.
  EXPECT_EQ(ler_inicio(arquivo->descritor, 1 << 20)->size(), 100000u);
  EXPECT_EQ(ler_inicio(arquivo->descritor, 0)->size(), 0u);
}
