/*
 * Checks mapped read-only views of files against real files written to a temporary folder for each
 * test. Most cases write a byte pattern, open it through abrir_mapeado, change the file on disk
 * where the case needs it, and compare what the view still reads. intacta and conferir are then
 * asked whether the file still backs the view. The last case turns to a mapping made outside the
 * views, where a fault must still kill the process.
 */
#include "formatos/vista.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <numeric>

#include "apoio_arquivos.hpp"

using namespace tessel::formatos;
using tessel::formatos::teste::PastaTemporaria;

namespace {

// The pattern repeats after 256 bytes and holds one zero per cycle, at i = 73 (73 * 7 + 1 = 512).
// At offsets that are multiples of 256, page starts included, the byte is 1, so a zero read there
// can only mean lost data.
std::vector<std::uint8_t> sequencia(std::size_t n) {
  std::vector<std::uint8_t> bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return bytes;
}

}  // namespace

TEST(Vista, ArquivoVazioDaVistaVazia) {
  PastaTemporaria pasta;
  // mmap refuses a length of zero, so an empty file has to succeed as an empty view without being
  // mapped.
  const auto vista = abrir_mapeado(pasta.gravar("vazio", std::string()));
  ASSERT_TRUE(vista.has_value());
  EXPECT_TRUE(vista->vazia());
  EXPECT_TRUE(vista->bytes().empty());
  EXPECT_TRUE(vista->intacta());
}

TEST(Vista, BytesSaoOsDoArquivo) {
  PastaTemporaria pasta;
  // Eleven bytes past three 4096-byte blocks leave the last page partly filled, so the view must
  // end at the file's size and not at the page's. The four-iterator std::equal below also fails
  // when the lengths differ.
  const auto bytes = sequencia(3 * 4096 + 11);
  auto vista = abrir_mapeado(pasta.gravar("f", bytes));
  ASSERT_TRUE(vista.has_value());
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), vista->bytes().begin(), vista->bytes().end()));
  // Moving keeps the same mapping alive.
  VistaArquivo outra = std::move(*vista);
  EXPECT_EQ(outra.tamanho(), bytes.size());
  EXPECT_EQ(outra.bytes()[5], bytes[5]);
  EXPECT_TRUE(outra.conferir().has_value());
}

TEST(Vista, RecusaOQueNaoEArquivo) {
  PastaTemporaria pasta;
  const auto fifo = pasta / "fila";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO for reading normally blocks until a writer appears, so a view that just opened
  // the path would hang here instead of returning NaoEArquivo.
  for (const std::filesystem::path& caminho :
       {fifo, pasta.caminho(), std::filesystem::path("/dev/zero")}) {
    const auto vista = abrir_mapeado(caminho);
    ASSERT_FALSE(vista.has_value());
    EXPECT_EQ(vista.error().tipo, ErroOriginal::Tipo::NaoEArquivo);
  }
  EXPECT_EQ(abrir_mapeado(pasta / "nada").error().tipo, ErroOriginal::Tipo::NaoEncontrado);
}

TEST(Vista, ArquivoCortadoDuranteALeituraNaoDerrubaOPrograma) {
  PastaTemporaria pasta;
  const std::size_t pagina = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const auto bytes = sequencia(8 * pagina);
  const auto caminho = pasta.gravar("cortado", bytes);
  auto vista = abrir_mapeado(caminho);
  ASSERT_TRUE(vista.has_value());
  // Touches the eighth page while it still exists. Truncation takes away even pages that were
  // already read, and the sum below goes over this one again.
  EXPECT_EQ(vista->bytes()[7 * pagina], bytes[7 * pagina]);

  // Another program cuts the file to two pages while the view is held.
  ASSERT_EQ(::truncate(caminho.c_str(), static_cast<off_t>(2 * pagina)), 0);
  // Asked before the missing pages are read, so the cut has to be noticed without a fault having
  // happened first.
  EXPECT_FALSE(vista->intacta());

  // Reading every byte, the missing pages included, finishes: what is gone reads as zeros.
  const auto b = vista->bytes();
  const std::uint64_t soma = std::accumulate(b.begin(), b.end(), std::uint64_t{0});
  EXPECT_EQ(soma,
            std::accumulate(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(2 * pagina),
                            std::uint64_t{0}));
  // The file held 1 at both offsets: the first lies just past the cut and reads 0, the second lies
  // in the kept part and is unchanged.
  EXPECT_EQ(b[2 * pagina], 0);
  EXPECT_EQ(b[pagina], bytes[pagina]);

  const auto conferida = vista->conferir();
  ASSERT_FALSE(conferida.has_value());
  EXPECT_EQ(conferida.error().tipo, ErroOriginal::Tipo::OriginalEncurtado);
  EXPECT_EQ(conferida.error().caminho, caminho);
}

TEST(Vista, ArquivoApagadoContinuaLegivel) {
  PastaTemporaria pasta;
  const auto bytes = sequencia(10000);
  const auto caminho = pasta.gravar("some", bytes);
  auto vista = abrir_mapeado(caminho);
  ASSERT_TRUE(vista.has_value());
  // Removing the file drops only its name. The mapping keeps the contents alive and their size has
  // not changed, so the view still counts as intact.
  std::filesystem::remove(caminho);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), vista->bytes().begin(), vista->bytes().end()));
  EXPECT_TRUE(vista->intacta());
}

TEST(Vista, VistasEmParaleloSaoGuardadasCadaUmaASuaVez) {
  PastaTemporaria pasta;
  const std::size_t pagina = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const auto a = pasta.gravar("a", sequencia(4 * pagina));
  const auto b = pasta.gravar("b", sequencia(4 * pagina));
  auto va = abrir_mapeado(a);
  auto vb = abrir_mapeado(b);
  ASSERT_TRUE(va && vb);
  ASSERT_EQ(::truncate(b.c_str(), 0), 0);
  // volatile keeps the compiler from dropping the read that faults. The fault must be charged to
  // vb alone, though va is open at the same time.
  volatile std::uint8_t lido = vb->bytes()[3 * pagina];
  EXPECT_EQ(lido, 0);
  EXPECT_TRUE(va->intacta());
  EXPECT_FALSE(vb->intacta());
}

TEST(VistaMorte, FalhaForaDeUmaVistaContinuaSendoFalha) {
  // In this style the child process runs the test again from its start, so it opens its own view
  // before reaching the faulting statement.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  PastaTemporaria pasta;
  const auto caminho = pasta.gravar("outro", sequencia(3 * 4096));
  // Make sure the guard is installed, then fault on a mapping it does not know.
  ASSERT_TRUE(abrir_mapeado(caminho).has_value());
  // The file is emptied through a second descriptor after it is mapped, so reading the third page
  // raises SIGBUS. A guard that also covered mappings it does not own would let the child survive,
  // and the expectation would fail.
  EXPECT_DEATH(
      {
        const int fd = ::open(caminho.c_str(), O_RDONLY);
        auto* p = static_cast<volatile std::uint8_t*>(
            ::mmap(nullptr, 3 * 4096, PROT_READ, MAP_PRIVATE, fd, 0));
        ::ftruncate(::open(caminho.c_str(), O_WRONLY), 0);
        std::uint8_t x = p[2 * 4096];
        (void)x;
      },
      "");
}
