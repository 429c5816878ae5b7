// Cut images repaired end to end through the headless driver: the image engines behind the
// diagnose and repair commands, the results read back by independent tools.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apoio.hpp"
#include "formatos/tests/imagem/apoio_imagem.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;

// One row of the table: a sample to cut, the name it is saved under, the engine that must claim it
// and the reader that judges the repaired copy.
struct CasoImagem {
  const char* amostra;
  const char* nome;  // the original's name
  const char* motor;
  const char* leitor;  // accepts the repaired file with exit status 0 (djpeg: 2 = warnings)
  int status_maximo;
};

TEST(ReparoImagem, ImagensCortadasPelaLinhaDeComando) {
  teste::PastaTemporaria pasta;
  const fs::path amostras = formatos::teste::pasta_amostras();
  const CasoImagem casos[] = {
      {"foto.jpg", "Férias.JPG", "jpeg", "djpeg -outfile /dev/null", 2},
      {"rgb.png", "Planta baixa.png", "png", "pngcheck -q", 0},
      {"animada.gif", "Animação.gif", "gif", "gifsicle --info", 0},
      {"paleta.bmp", "Ícone.bmp", "bmp", "identify", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    std::string bytes = teste::ler(amostras / c.amostra);
    // Integer division drops the odd byte, so 1001 bytes become 500; the start of the file stays
    // and its tail is lost.
    bytes.resize(bytes.size() / 2);
    const fs::path original = pasta / c.nome;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the driver opens it.
    std::ofstream(original, std::ios::binary) << bytes;

    const auto d = teste::pelo_comando("diagnosticar", {{"caminho", original.string()}});
    // A fatal failure leaves the whole test, so the remaining rows are not run.
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(d["diagnostico"]["motor"], c.motor);
    EXPECT_EQ(d["diagnostico"]["veredito"], "ParcialmenteRecuperavel");

    const auto r = teste::pelo_comando("reparar", {{"id", "1"}, {"caminho", original.string()}});
    ASSERT_FALSE(r.is_discarded());
    const fs::path saida = r["saida"].get<std::string>();
    // An upper-case .JPG must come out as .jpg; the other rows keep their extension as it is.
    EXPECT_EQ(saida.extension(), fs::path(c.nome).extension().string() == ".JPG"
                                     ? ".jpg"
                                     : fs::path(c.nome).extension().string());
    EXPECT_TRUE(fs::is_regular_file(saida));
    EXPECT_TRUE(r["original_intacto"].get<bool>());
    EXPECT_TRUE(r["validacao"]["abriu"].get<bool>());
    EXPECT_EQ(r["validacao"]["arquivos_ok"], 1);
    // On Linux the exit code sits in the second byte of the wait status: djpeg ending with 2 gives
    // 512, and 512 >> 8 is 2. A reader that is not installed gives 127 and fails the row.
    EXPECT_LE(
        std::system((std::string(c.leitor) + " '" + saida.string() + "' 2>/dev/null").c_str()) >> 8,
        c.status_maximo);
  }
}

}  // namespace
}  // namespace tessel::app
