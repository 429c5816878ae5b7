// The diagnosis never promises more than the repair: over films of many codecs whose media data
// was zeroed, holed or overwritten by another file's block, and compressed sounds in WAV with such
// damage, the diagnose job gives the verdict and the share the repair job gives.
#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formatos/diagnostico.hpp"
#include "formatos/tests/apoio_arquivos.hpp"
#include "formatos/tests/midia/apoio_midia.hpp"
#include "trabalhos/diagnosticar.hpp"
#include "trabalhos/reparar.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;
using formatos::teste::produzida;
using formatos::teste::Sequencia;

constexpr std::size_t BLOCO = 4096;

enum class Dano { Zerado, Buracos, Alheio };

struct Caso {
  const char* nome;     // the file's name, its extension the type
  const char* receita;  // ffmpeg's arguments
  Dano dano;
  double onde;  // where in the file the (first) block starts, as a fraction of it
};

// Every picture and sound codec here comes from Debian's ffmpeg.
const Caso CASOS[] = {
    {"hevc.mp4",
     "-f lavfi -i testsrc=size=160x120:rate=25 -f lavfi -i sine=frequency=440:sample_rate=22050 "
     "-t 4 -c:v libx265 -preset ultrafast -x265-params log-level=none -tag:v hvc1 -c:a aac -b:a "
     "32k",
     Dano::Zerado, 0.5},
    {"hevc-buracos.mp4",
     "-f lavfi -i testsrc=size=160x120:rate=25 -f lavfi -i sine=frequency=440:sample_rate=22050 "
     "-t 4 -c:v libx265 -preset ultrafast -x265-params log-level=none -tag:v hvc1 -c:a aac -b:a "
     "32k",
     Dano::Buracos, 0.25},
    {"vp9.mp4",
     "-f lavfi -i testsrc=size=160x120:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 "
     "-t 4 -c:v libvpx-vp9 -deadline realtime -cpu-used 8 -c:a libopus -b:a 32k",
     Dano::Alheio, 0.5},
    {"alac.m4a", "-f lavfi -i sine=frequency=440:sample_rate=44100 -t 4 -c:a alac", Dano::Alheio,
     0.5},
    {"aac.m4a", "-f lavfi -i sine=frequency=440:sample_rate=44100 -t 4 -c:a aac -b:a 64k",
     Dano::Alheio, 0.5},
    {"mjpeg.mov",
     "-f lavfi -i testsrc=size=160x120:rate=25 -f lavfi -i sine=frequency=440:sample_rate=22050 "
     "-t 4 -c:v mjpeg -q:v 5 -c:a pcm_s16le",
     Dano::Zerado, 0.5},
    {"prores.mov",
     "-f lavfi -i testsrc=size=160x120:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 "
     "-t 4 -c:v prores -c:a pcm_s24le",
     Dano::Zerado, 0.5},
    {"h263.3gp",
     "-f lavfi -i testsrc=size=176x144:rate=25 -f lavfi -i sine=frequency=440:sample_rate=8000 "
     "-t 4 -c:v h263 -c:a aac -ac 1 -b:a 12k",
     Dano::Zerado, 0.5},
    {"adpcm_ms.wav", "-f lavfi -i sine=frequency=440:sample_rate=8000 -t 4 -c:a adpcm_ms -ac 1",
     Dano::Alheio, 0.5},
    {"adpcm_ima.wav",
     "-f lavfi -i sine=frequency=440:sample_rate=8000 -t 4 -c:a adpcm_ima_wav -ac 1", Dano::Alheio,
     0.5},
};

Sequencia amostra(const Caso& c) {
  return produzida(c.nome, std::string("ffmpeg -nostdin -v error -y ") + c.receita +
                               " -fflags +bitexact -flags +bitexact -map_metadata -1 {}");
}

void estragar(Sequencia& d, const Caso& c) {
  const auto bloco_em = [&](double fracao) {
    const std::size_t p =
        std::min(static_cast<std::size_t>(static_cast<double>(d.size()) * fracao) / BLOCO * BLOCO,
                 d.size() - BLOCO);
    return d.begin() + static_cast<std::ptrdiff_t>(p);
  };
  switch (c.dano) {
    case Dano::Zerado: std::fill_n(bloco_em(c.onde), BLOCO, 0); break;
    case Dano::Buracos:
      for (const double f : {c.onde, c.onde + 0.25, c.onde + 0.5})
        std::fill_n(bloco_em(f), BLOCO, 0);
      break;
    case Dano::Alheio: {
      std::mt19937 g(7);
      std::generate_n(bloco_em(c.onde), BLOCO, [&] { return static_cast<std::uint8_t>(g()); });
      break;
    }
  }
}

TEST(DiagnosticoEReparo, DiagnosticoDizOQueOReparoDiz) {
  for (const Caso& c : CASOS) {
    SCOPED_TRACE(c.nome);
    formatos::teste::PastaTemporaria pasta;
    Sequencia d = amostra(c);
    ASSERT_GT(d.size(), 4 * BLOCO);
    estragar(d, c);
    const fs::path original = pasta.gravar(c.nome, d);

    const auto diagnostico = tarefa_diagnosticar(original);
    ASSERT_TRUE(diagnostico.has_value()) << diagnostico.error();
    const auto reparo = tarefa_reparar(original, nullptr);
    ASSERT_TRUE(reparo.has_value()) << reparo.error();
    // The damage is real: the repair does not call the file sound.
    EXPECT_NE(reparo->diagnostico.veredito, formatos::Veredito::Saudavel);
    EXPECT_EQ(diagnostico->diagnostico.veredito, reparo->diagnostico.veredito);
    EXPECT_EQ(diagnostico->diagnostico.resumo, reparo->diagnostico.resumo);
    EXPECT_EQ(diagnostico->percentual, reparo->percentual);
  }
}

}  // namespace
}  // namespace tessel::app
