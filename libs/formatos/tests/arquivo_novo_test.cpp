/*
 * Runs the writer of new files against a real folder made for each test, and judges it by what the
 * folder holds afterwards. A file is created under its final name, filled by successive writes,
 * and only then published; dropping it before that must leave nothing. The cases differ in when
 * the name is found taken: a one-shot write told to fail reports EEXIST, while a started file
 * moves on to the next numbered name. Listing the folder also exposes forgotten temporary files.
 */
#include "formatos/arquivo_novo.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "formatos/tests/apoio_arquivos.hpp"
#include "formatos/tests/apoio_leitura.hpp"

namespace tessel::formatos {
namespace {

namespace fs = std::filesystem;
using teste::ler;
using teste::PastaTemporaria;

// The span borrows the characters and owns nothing. The callers here pass string literals, which
// outlive every write; the terminating NUL is not part of the size.
std::span<const std::uint8_t> bytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(ArquivoNovo, PublicaSoNoFimSemNadaTemporarioDeixado) {
  PastaTemporaria pasta;
  const auto destino = pasta / "saida.bin";
  auto arquivo = ArquivoNovo::criar(destino);
  ASSERT_TRUE(arquivo.has_value());
  ASSERT_TRUE(arquivo->escrever(bytes("abc")).has_value());
  ASSERT_TRUE(arquivo->escrever(bytes("def")).has_value());
  // Until published, the final name does not exist: a half-written result never looks finished.
  EXPECT_FALSE(fs::exists(destino));
  ASSERT_TRUE(arquivo->publicar().has_value());
  EXPECT_EQ(ler(destino), "abcdef");
  // The whole folder is compared, not just the destination, so a leftover temporary file fails the
  // test too.
  EXPECT_EQ(teste::nomes_em(pasta.caminho()), std::vector<std::string>{"saida.bin"});
}

TEST(ArquivoNovo, NuncaSubstituiUmArquivoExistente) {
  PastaTemporaria pasta;
  const auto destino = pasta.gravar("saida.bin", std::string_view("do usuario"));
  const auto r = gravar_arquivo_novo(destino, bytes("novo"), NomeOcupado::Falha);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().codigo, EEXIST);
  // 17 is EEXIST on Linux: the message must carry the system's number as well as the code.
  EXPECT_NE(r.error().texto.find("(os error 17)"), std::string::npos);
  EXPECT_EQ(ler(destino), "do usuario");
  EXPECT_EQ(teste::nomes_em(pasta.caminho()), std::vector<std::string>{"saida.bin"});
}

TEST(ArquivoNovo, NomeTomadoAntesDePublicarPassaAoSeguinte) {
  PastaTemporaria pasta;
  auto arquivo = ArquivoNovo::criar(pasta / "x (reparado).txt");
  ASSERT_TRUE(arquivo.has_value());
  ASSERT_TRUE(arquivo->escrever(bytes("feito")).has_value());
  // A second writer takes the name, and the next one, before this file is published.
  pasta.gravar("x (reparado).txt", std::string_view("outro"));
  // A dangling link occupies its name although `fs::exists`, which follows links, answers false
  // for it. Number (2) must therefore be skipped and (3) used.
  fs::create_symlink(pasta / "alvo-que-nao-existe", pasta / "x (reparado) (2).txt");
  ASSERT_TRUE(arquivo->publicar().has_value());
  EXPECT_EQ(arquivo->destino(), pasta / "x (reparado) (3).txt");
  EXPECT_EQ(ler(pasta / "x (reparado) (3).txt"), "feito");
  EXPECT_EQ(ler(pasta / "x (reparado).txt"), "outro");
  // This target would appear if the write had gone through the link.
  EXPECT_FALSE(fs::exists(pasta / "alvo-que-nao-existe"));
  EXPECT_EQ(teste::nomes_em(pasta.caminho()).size(), 3u);
}

TEST(ArquivoNovo, UmLinkPendenteNoNomeTambemBloqueia) {
  PastaTemporaria pasta;
  const auto destino = pasta / "saida.bin";
  fs::create_symlink(pasta / "alvo-que-nao-existe", destino);
  EXPECT_FALSE(gravar_arquivo_novo(destino, bytes("x"), NomeOcupado::Falha).has_value());
  EXPECT_FALSE(fs::exists(pasta / "alvo-que-nao-existe"));
}

TEST(ArquivoNovo, AbandonadoSemPublicarNaoDeixaNada) {
  PastaTemporaria pasta;
  {
    // The inner block matters: the unpublished file is destroyed at its closing brace, before the
    // folder is listed.
    auto arquivo = ArquivoNovo::criar(pasta / "saida.bin");
    ASSERT_TRUE(arquivo.has_value());
    ASSERT_TRUE(arquivo->escrever(bytes("meio")).has_value());
  }
  EXPECT_TRUE(teste::nomes_em(pasta.caminho()).empty());
}

TEST(ArquivoNovo, PastaInexistenteEhUmErroDoSistema) {
  PastaTemporaria pasta;
  const auto r = ArquivoNovo::criar(pasta / "nao-existe" / "saida.bin");
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().codigo, ENOENT);
}

TEST(ArquivoNovo, CriarExclusivoRecusaNomeOcupado) {
  PastaTemporaria pasta;
  const auto ocupado = pasta.gravar("a.txt", std::string_view("x"));
  EXPECT_FALSE(criar_exclusivo(ocupado).has_value());
  auto livre = criar_exclusivo(pasta / "b.txt");
  ASSERT_TRUE(livre.has_value());
  ASSERT_TRUE(escrever_tudo(livre->get(), bytes("ok")).has_value());
  // `livre` still holds the descriptor open, so the bytes must be readable without waiting for a
  // close.
  EXPECT_EQ(ler(pasta / "b.txt"), "ok");
}

}  // namespace
}  // namespace tessel::formatos
