// WAV headers that lie about the sound's format, made by real producers and damaged here: an
// extensible sub-format that no reader knows (ffmpeg: "Decoder (codec none) not found"), a sample
// rate that the byte rate contradicts. The copy is judged by ffmpeg as strictly as it reads.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formatos/escritor_bytes.hpp"
#include "formatos/midia/decodificacao.hpp"
#include "formatos/midia/passos.hpp"
#include "formatos/midia/wav.hpp"
#include "formatos/tests/midia/apoio_midia.hpp"

namespace tessel::formatos::midia {
namespace {

using teste::Sequencia;
using teste::t;

constexpr const char* SENO =
    "ffmpeg -nostdin -v error -y -f lavfi -i "
    "sine=frequency=440:sample_rate=44100:duration=1 -ac 2 "
    "-fflags +bitexact -flags:a +bitexact -map_metadata -1 ";

// The extensible sound files: ffmpeg writes 24-bit and float samples so, sox 32-bit integers.
const Sequencia& s24() {
  return teste::produzida("s24.wav", std::string(SENO) + "-c:a pcm_s24le {}");
}
const Sequencia& f32() {
  return teste::produzida("f32.wav", std::string(SENO) + "-c:a pcm_f32le {}");
}
const Sequencia& i32() {
  return teste::produzida("i32.wav",
                          "sox -n -b 32 -e signed-integer -c 2 -r 48000 {} synth 0.5 sine 440");
}
// A plain 16-bit file (ffmpeg's canonical 44-byte header when written bare).
const Sequencia& s16() { return teste::amostra("estereo.wav"); }

// Offsets in these files: the fmt body starts at 20 (sample rate at 24, byte rate at 28); the
// extensible sub-format GUID at 44, its code in the first four bytes.
constexpr std::size_t GUID = 44;
constexpr std::size_t TAXA = 24;
constexpr std::size_t POR_SEGUNDO = 28;

void ruido(Sequencia& b, std::size_t de, std::size_t ate) {
  std::mt19937 g(static_cast<unsigned>(de * 31 + ate));
  for (std::size_t i = de; i < ate; ++i) b[i] = static_cast<std::uint8_t>(g() | 0x80);
}

struct Caso {
  const char* nome;
  std::function<const Sequencia&()> sao;
  std::function<void(Sequencia&)> estragar;
  std::vector<std::string> achados;
  Veredito veredito;
  bool ilegivel_antes;  // the damaged original names no decoder
};

std::vector<Caso> casos() {
  const auto corrigido = t("wav-subformato-corrigido");
  const auto taxa = [](std::uint32_t hz) { return t("wav-taxa-corrigida", {{"taxa", hz}}); };
  return {
      {"GUID estragado, código legível (24 bits)",
       s24,
       [](Sequencia& b) { ruido(b, GUID + 4, GUID + 16); },
       {corrigido},
       Veredito::Reparavel,
       true},
      {"GUID inteiro estragado (24 bits: PCM)",
       s24,
       [](Sequencia& b) { ruido(b, GUID, GUID + 16); },
       {corrigido},
       Veredito::ParcialmenteRecuperavel,
       true},
      {"GUID inteiro estragado (32 bits de sox: inteiros)",
       i32,
       [](Sequencia& b) { ruido(b, GUID, GUID + 16); },
       {corrigido},
       Veredito::ParcialmenteRecuperavel,
       true},
      {"GUID inteiro estragado (32 bits de ffmpeg: reais)",
       f32,
       [](Sequencia& b) { ruido(b, GUID, GUID + 16); },
       {corrigido},
       Veredito::ParcialmenteRecuperavel,
       true},
      {"taxa de amostragem com um bit trocado",
       s16,
       [](Sequencia& b) { b[TAXA + 2] ^= 0x04; },
       {taxa(44100)},
       Veredito::Reparavel,
       false},
      {"taxa de bytes errada",
       s16,
       [](Sequencia& b) { gravar_le32(b, POR_SEGUNDO, 12345); },
       {taxa(44100)},
       Veredito::Reparavel,
       false},
  };
}

// Each lie is seen by the engine, the copy is the sound file again, and ffmpeg reads the copy to
// its end without an error; the check refuses the damaged original's unknown sub-format, as
// ffmpeg does, where it used to read the container alone and pass it.
TEST(WavFormato, MentiraDoCabecalhoVistaECorrigida) {
  teste::PastaTemporaria pasta;
  for (const Caso& caso : casos()) {
    SCOPED_TRACE(caso.nome);
    const Sequencia& sao = caso.sao();
    Sequencia estragado = sao;
    caso.estragar(estragado);

    const auto x = teste::rodar(motor_wav, estragado);
    EXPECT_EQ(x.r.diagnostico.achados, caso.achados);
    EXPECT_EQ(x.r.diagnostico.veredito, caso.veredito);
    EXPECT_EQ(x.saida, sao);

    const Validacao antes = validar_audio(Saida(estragado), "wav");
    EXPECT_EQ(antes.abriu, !caso.ilegivel_antes);
    if (caso.ilegivel_antes) {
      EXPECT_EQ(antes.erro, t("val-audio-ilegivel"));
    }

    const auto copia = pasta.gravar(std::string(caso.nome) + ".wav", x.saida);
    EXPECT_EQ(teste::recusa_estrita(copia), "");
    const Validacao depois = validar_audio(x.r.saida, "wav");
    EXPECT_TRUE(depois.abriu);
    EXPECT_EQ(depois.arquivos_ok, depois.arquivos_total);
  }
}

// The sound files themselves, from both producers, are sound and left as they are.
TEST(WavFormato, ExtensivelSaoSaiIgual) {
  for (const auto* sao : {&s24(), &f32(), &i32(), &s16()}) {
    const auto x = teste::rodar(motor_wav, *sao);
    EXPECT_EQ(x.r.diagnostico.veredito, Veredito::Saudavel);
    EXPECT_TRUE(x.r.diagnostico.achados.empty());
    EXPECT_EQ(x.saida, *sao);
  }
}

}  // namespace
}  // namespace tessel::formatos::midia
