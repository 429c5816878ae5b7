// A cut WAV and an MP3 with garbage in the middle, repaired end to end through the headless
// driver: the WAV and MP3 engines behind the diagnose and repair commands.
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apoio.hpp"
#include "formatos/tests/midia/apoio_midia.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;
using formatos::teste::amostra;
using formatos::teste::executar;
using formatos::teste::Sequencia;

// Diagnoses and repairs `original`; gives the repaired file after the common checks.
fs::path reparar(const fs::path& original, const std::string& motor) {
  const auto d = teste::pelo_comando("diagnosticar", {{"caminho", original.string()}});
  EXPECT_EQ(d["diagnostico"]["motor"], motor);
  EXPECT_EQ(d["diagnostico"]["veredito"], "ParcialmenteRecuperavel");

  const auto r = teste::pelo_comando("reparar", {{"id", "1"}, {"caminho", original.string()}});
  const fs::path saida = r["saida"].get<std::string>();
  EXPECT_EQ(saida.extension(), original.extension());
  EXPECT_TRUE(fs::is_regular_file(saida));
  EXPECT_TRUE(fs::is_regular_file(r["relatorio"].get<std::string>()));
  EXPECT_TRUE(r["original_intacto"].get<bool>());
  EXPECT_TRUE(r["validacao"]["abriu"].get<bool>());
  EXPECT_GT(r["validacao"]["arquivos_total"].get<int>(), 0);
  EXPECT_EQ(r["validacao"]["arquivos_ok"], r["validacao"]["arquivos_total"]);
  std::vector<std::string> etapas;
  for (const auto& e : r["eventos"])
    if (etapas.empty() || etapas.back() != e["etapa"]) etapas.push_back(e["etapa"]);
  EXPECT_EQ(etapas,
            (std::vector<std::string>{"início", "diagnóstico", "reparo", "validação", "fim"}));
  // ffmpeg decodes the result without a word.
  int status = 0;
  EXPECT_EQ(formatos::teste::erros_ffmpeg(saida, status), "");
  EXPECT_EQ(status, 0);
  return saida;
}

TEST(ReparoAudio, WavCortadoPelaLinhaDeComando) {
  teste::PastaTemporaria pasta;
  const Sequencia& wav = amostra("estereo.wav");
  const auto original = pasta.gravar("Gravação.wav", Sequencia(wav.begin(), wav.begin() + 300001));
  const fs::path saida = reparar(original, "wav");
  EXPECT_EQ(fs::file_size(saida), 44 + (300001 - 44) / 4 * 4);
}

TEST(ReparoAudio, Mp3ComLixoPelaLinhaDeComando) {
  teste::PastaTemporaria pasta;
  Sequencia mp3 = amostra("cbr.mp3");
  std::mt19937 g(4);
  Sequencia lixo(5000);
  for (auto& b : lixo) b = static_cast<std::uint8_t>(g());
  const auto quadro = formatos::teste::inicio_do_quadro(mp3, 37, 50);  // after the ID3v2 tag
  mp3.insert(mp3.begin() + static_cast<std::ptrdiff_t>(quadro), lixo.begin(), lixo.end());
  const fs::path saida = reparar(pasta.gravar("Música.mp3", mp3), "mp3");
  EXPECT_EQ(teste::ler(saida).size(), amostra("cbr.mp3").size());
  int status = 0;
  EXPECT_EQ(executar("mp3val '" + saida.string() + "' | grep -c WARNING", status), "0\n");
}

}  // namespace
}  // namespace tessel::app
