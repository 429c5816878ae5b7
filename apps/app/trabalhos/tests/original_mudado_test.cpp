// Another program writes or cuts the original while the zip step copies it: the repair fails with
// what happened to the original, and no copy or report stays behind.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "formatos/motores.hpp"
#include "nucleo/idioma.hpp"
#include "trabalhos/reparar.hpp"
#include "trabalhos/tests/apoio.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;

// A package whose second entry is 2 MiB stored: the writer copies it straight from the mapping.
fs::path pacote_grande(const teste::PastaTemporaria& pasta) {
  const fs::path caminho = pasta / "grande.zip";
  const std::string comando =
      "/usr/bin/python3 -c \"import sys, zipfile, random\n"
      "r = random.Random(7)\n"
      "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
      "    z.writestr('leia.txt', 'ola ' * 100, zipfile.ZIP_DEFLATED)\n"
      "    z.writestr('dados.bin', r.randbytes(2 << 20))\n\" '" +
      caminho.string() + "'";
  EXPECT_EQ(std::system(comando.c_str()), 0);
  return caminho;
}

// Runs the repair; `mexer` is called once, when the step starts writing the copy.
std::expected<ResultadoReparo, std::string> reparar_mexendo(const fs::path& original,
                                                            std::function<void()> mexer) {
  bool feito = false;
  return tarefa_reparar(
      original,
      [&](const formatos::EntradaDiario& e) {
        if (!feito && e.etapa == formatos::ETAPA_REPARO) {
          feito = true;
          mexer();
        }
      },
      formatos::funcoes_motor);
}

class OriginalMudado : public ::testing::Test {
 protected:
  void SetUp() override { nucleo::fixar_idioma("pt-BR"); }
};

TEST_F(OriginalMudado, EscritoNoLugarFalhaONaoSaudavel) {
  teste::PastaTemporaria pasta;
  const fs::path original = pacote_grande(pasta);
  const auto r = reparar_mexendo(original, [&] {
    const int fd = ::open(original.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    const std::string lixo(4096, 'L');
    ASSERT_EQ(::pwrite(fd, lixo.data(), lixo.size(), 100000), 4096);
    ::close(fd);
  });
  ASSERT_FALSE(r.has_value());
  EXPECT_NE(r.error().find("o original mudou durante o trabalho"), std::string::npos) << r.error();
  EXPECT_TRUE(teste::nomes_em(pasta / "Reparados").empty());
}

TEST_F(OriginalMudado, CortadoDizQueFoiEncurtado) {
  teste::PastaTemporaria pasta;
  const fs::path original = pacote_grande(pasta);
  const auto r = reparar_mexendo(original, [&] { fs::resize_file(original, 1000); });
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error(),
            nucleo::traduzir("nao-foi-possivel-reparar",
                             {{"erro", nucleo::traduzir("erro-original-encurtado",
                                                        {{"caminho", original.string()}})}}));
  EXPECT_TRUE(teste::nomes_em(pasta / "Reparados").empty());
}

}  // namespace
}  // namespace tessel::app
