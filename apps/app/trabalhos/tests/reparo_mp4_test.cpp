// A cut video repaired end to end through the headless driver: the MP4 engine behind the diagnose
// and repair commands, the result judged by ffmpeg.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apoio.hpp"
#include "formatos/tests/midia/mp4_apoio.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;
TEST(ReparoMp4, VideoCortadoPelaLinhaDeComando) {
  teste::PastaTemporaria pasta;
  // A recording cut at 60 %: the index (first) is whole, the media data ends early.
  auto video = formatos::teste::video("rapido.mp4");
  video.resize(video.size() * 6 / 10);
  const fs::path original = pasta.gravar("Férias na praia.mp4", video);

  const auto d = teste::pelo_comando("diagnosticar", {{"caminho", original.string()}});
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["diagnostico"]["motor"], "mp4");
  EXPECT_EQ(d["diagnostico"]["veredito"], "ParcialmenteRecuperavel");

  const auto r = teste::pelo_comando("reparar", {{"id", "1"}, {"caminho", original.string()}});
  ASSERT_FALSE(r.is_discarded());
  const fs::path saida = r["saida"].get<std::string>();
  EXPECT_TRUE(saida.filename().string().starts_with("Férias na praia (")) << saida;
  EXPECT_EQ(saida.extension(), ".mp4");
  EXPECT_TRUE(r["original_intacto"].get<bool>());
  EXPECT_TRUE(r["validacao"]["abriu"].get<bool>());
  EXPECT_EQ(r["validacao"]["arquivos_ok"], r["validacao"]["arquivos_total"]);
  std::string erros;
  EXPECT_TRUE(formatos::teste::decodifica_limpo(saida, &erros)) << erros;
  EXPECT_NEAR(formatos::teste::duracao_ffprobe(saida), 6, 0.8);
  EXPECT_EQ(fs::file_size(original), video.size());
}

}  // namespace
}  // namespace tessel::app
