// WAV files whose samples are in a codec (A-law, µ-law, ADPCM, GSM, MP3, float) or whose sizes
// are in a ds64 chunk (RF64, BW64), made by sox and ffmpeg: sound ones are left as they are with
// their real duration, cut ones keep whole blocks and a share that is the sound kept.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formatos/leitor_bytes.hpp"
#include "formatos/midia/passos.hpp"
#include "formatos/midia/wav.hpp"
#include "formatos/tests/midia/apoio_midia.hpp"

namespace tessel::formatos::midia {
namespace {

using teste::PastaTemporaria;
using teste::Sequencia;
using teste::t;

struct Receita {
  const char* nome;
  const char* linha;  // {} is where the file goes
};

// 5 s of sound in each form.
const std::vector<Receita>& receitas() {
  static const std::vector<Receita> r = {
      {"gsm.wav", "sox -n -r 8000 -c 1 -e gsm-full-rate {} synth 5 sine 440"},
      {"ima.wav", "sox -n -r 44100 -c 2 -e ima-adpcm {} synth 5 sine 440"},
      {"msadpcm.wav", "sox -n -r 8000 -c 1 -e ms-adpcm {} synth 5 sine 440"},
      {"alaw.wav", "sox -n -r 8000 -c 1 -e a-law {} synth 5 sine 440"},
      {"ulaw.wav", "sox -n -r 8000 -c 1 -e u-law {} synth 5 sine 440"},
      {"real.wav", "sox -n -r 44100 -c 2 -e floating-point -b 32 {} synth 5 sine 440"},
      {"mp3.wav",
       "ffmpeg -nostdin -v error -f lavfi -i sine=frequency=440:duration=5 -c:a libmp3lame "
       "-fflags +bitexact -flags:a +bitexact -f wav {}"},
      {"rf64.wav",
       "ffmpeg -nostdin -v error -f lavfi -i sine=frequency=440:duration=5 -rf64 always "
       "-fflags +bitexact -flags:a +bitexact {}"},
      {"rf64-auto.wav",
       "ffmpeg -nostdin -v error -f lavfi -i sine=frequency=440:duration=5 -f wav -rf64 auto "
       "-fflags +bitexact -flags:a +bitexact {}"},
  };
  return r;
}

// The file of a recipe; "bw64.wav" is the RF64 one under BW64's magic.
Sequencia arquivo(const std::string& nome) {
  if (nome == "bw64.wav") {
    Sequencia b = arquivo("rf64.wav");
    std::copy_n("BW64", 4, b.begin());
    return b;
  }
  for (const Receita& r : receitas())
    if (nome == r.nome) return teste::produzida(r.nome, r.linha);
  ADD_FAILURE() << nome;
  return {};
}

std::vector<std::string> nomes() {
  std::vector<std::string> n;
  for (const Receita& r : receitas()) n.emplace_back(r.nome);
  n.emplace_back("bw64.wav");
  return n;
}

// The share the answer gives once the check's word is taken, as the repair job does.
std::optional<double> parcela(ResultadoPasso& r) {
  Diario diario;
  acatar_validacao(r.diagnostico, r.validacao, diario);
  return percentual_recuperado(r.diagnostico);
}

TEST(WavCodecs, SaudavelFicaComoEstaComSuaDuracao) {
  PastaTemporaria pasta;
  for (const std::string& nome : nomes()) {
    SCOPED_TRACE(nome);
    const Sequencia original = arquivo(nome);
    const auto x = teste::rodar(motor_wav, original);
    const Diagnostico& d = x.r.diagnostico;
    EXPECT_EQ(d.veredito, Veredito::Saudavel);
    EXPECT_TRUE(d.achados.empty()) << testing::PrintToString(d.achados);
    EXPECT_EQ(d.resumo, t("wav-concl-saudavel", {{"tempo", "0:05"}}));
    if (nome == "rf64-auto.wav") {  // ffmpeg's JUNK chunk, kept for a ds64, is left out
      EXPECT_EQ(x.saida.size(), original.size() - 36);
    } else {
      EXPECT_TRUE(x.saida == original);
    }

    Diario diario;
    auto r = passo_wav(original, pasta / nome, diario);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->validacao.abriu);
    EXPECT_GT(r->validacao.arquivos_total, 0u);
    EXPECT_EQ(r->validacao.arquivos_ok, r->validacao.arquivos_total);
    EXPECT_EQ(parcela(*r), 100.0);
  }
}

// A codec file that says neither its samples (no fact chunk) nor its byte rate: its duration is
// what the decoder finds.
TEST(WavCodecs, SemFactNemTaxaADuracaoVemDoDecodificador) {
  Sequencia b = arquivo("mp3.wav");
  ASSERT_EQ(*ler_le32(b, 28), 0u);  // ffmpeg writes no byte rate for MP3
  const auto fact = std::search(b.begin(), b.end(), std::begin("fact"), std::end("fact") - 1);
  ASSERT_NE(fact, b.end());
  std::copy_n("JUNK", 4, fact);
  const auto x = teste::rodar(motor_wav, b);
  EXPECT_EQ(x.r.diagnostico.veredito, Veredito::Saudavel);
  EXPECT_EQ(x.r.diagnostico.resumo, t("wav-concl-saudavel", {{"tempo", "0:05"}}));
}

// Cut at three fifths: whole blocks kept, the copy decodes without an error, and the share is
// the sound kept over the sound the header declares, as ffmpeg finds it in the copy.
TEST(WavCodecs, CortadoGuardaBlocosInteirosEAParcelaEOSomGuardado) {
  PastaTemporaria pasta;
  for (const std::string& nome : nomes()) {
    SCOPED_TRACE(nome);
    const Sequencia& inteiro = arquivo(nome);
    const Sequencia cortado(inteiro.begin(),
                            inteiro.begin() + static_cast<std::ptrdiff_t>(inteiro.size() * 3 / 5));
    Diario diario;
    auto r = passo_wav(cortado, pasta / nome, diario);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
    const double segundos = teste::segundos_decodificados(r->saida);
    EXPECT_GT(segundos, 2.5);
    const auto pct = parcela(*r);
    ASSERT_TRUE(pct.has_value());
    EXPECT_NEAR(*pct, segundos / 5 * 100, 2.5);
    if (nome != "mp3.wav") {  // an MP3 frame cut by the end is a decoding error of its own
      int status = 0;
      EXPECT_EQ(teste::erros_ffmpeg(r->saida, status), "");
    }
  }
}

// An RF64 file cut at a 4 KiB boundary stays RF64, its ds64 saying the sound kept.
TEST(WavCodecs, Rf64CortadoFicaRf64) {
  PastaTemporaria pasta;
  for (const char* nome : {"rf64.wav", "bw64.wav"}) {
    SCOPED_TRACE(nome);
    const Sequencia& inteiro = arquivo(nome);
    const Sequencia cortado(inteiro.begin(), inteiro.begin() + 34 * 4096);
    Diario diario;
    auto r = passo_wav(cortado, pasta / nome, diario);
    ASSERT_TRUE(r.has_value());
    const Sequencia copia = teste::bytes_de(teste::ler(r->saida));
    EXPECT_TRUE(
        comeca_com(copia, 0, bytes_de_texto(std::string(nome, 4) == "rf64" ? "RF64" : "BW64")));
    EXPECT_EQ(*ler_le64(copia, 20), copia.size() - 8);
    EXPECT_EQ(r->diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
    const double segundos = teste::segundos_decodificados(r->saida);
    EXPECT_NEAR(segundos, 34 * 4096 / 88200.0, 0.05);
    const auto pct = parcela(*r);
    ASSERT_TRUE(pct.has_value());
    EXPECT_NEAR(*pct, segundos / 5 * 100, 1);
  }
}

// Through a 7-bit transfer (every byte & 0x7F) every sample is damaged: the copy is partial and
// its share nothing, whatever the samples' form or the chunks around them (a Broadcast WAV's bext).
TEST(WavCodecs, SeteBitsEstragaTodoOSom) {
  const std::vector<Receita> casos = {
      {"bwf.wav",
       "ffmpeg -nostdin -v error -f lavfi -i sine=frequency=440:duration=8 -ac 2 -c:a pcm_s16le "
       "-write_bext 1 -metadata description=teste -fflags +bitexact -flags:a +bitexact {}"},
      {"8bits.wav", "sox -n -r 22050 -c 1 -b 8 -e unsigned-integer {} synth 5 sine 440"},
      {"ima.wav", "sox -n -r 44100 -c 2 -e ima-adpcm {} synth 5 sine 440"},
  };
  PastaTemporaria pasta;
  for (const Receita& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Sequencia b = teste::produzida(caso.nome, caso.linha);
    for (auto& x : b) x &= 0x7F;
    Diario diario;
    auto r = passo_wav(b, pasta / caso.nome, diario);
    ASSERT_TRUE(r.has_value());
    const auto& achados = r->diagnostico.achados;
    EXPECT_NE(std::find(achados.begin(), achados.end(), t("wav-sete-bits")), achados.end());
    EXPECT_EQ(r->diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
    EXPECT_EQ(parcela(*r), 0.0);
  }
}

// The check speaks of seconds of sound, not of the reader's packets; sound it cannot decode (IMA
// ADPCM blocks overwritten in the middle) is taken off the share, which is then what it decoded.
TEST(WavCodecs, ConferenciaEmSegundosEParcelaDoQueDecodificou) {
  PastaTemporaria pasta;
  Diario diario;
  auto r = passo_wav(arquivo("ima.wav"), pasta / "a.wav", diario);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(diario.entradas.back().mensagem, t("validacao-som-ok", {{"tempo", "0:05"}}));

  Sequencia b = arquivo("ima.wav");
  std::fill(b.begin() + 60000, b.begin() + 100000, 0xFF);
  Diario outro;
  r = passo_wav(b, pasta / "b.wav", outro);
  ASSERT_TRUE(r.has_value());
  const Validacao v = r->validacao;
  ASSERT_LT(v.arquivos_ok, v.arquivos_total);
  EXPECT_EQ(outro.entradas.back().mensagem,
            t("validacao-som-parcial", {{"ok", "0:04"}, {"total", "0:05"}}));
  const auto pct = parcela(*r);
  ASSERT_TRUE(pct.has_value());
  EXPECT_EQ(r->diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  EXPECT_NEAR(*pct, 100.0 * static_cast<double>(v.arquivos_ok) / v.arquivos_total, 2);
}

// A header zeroed: CD is presumed, but the sound was 32 kHz; the answer says partial and gives
// no share, since how much comes out right is not known.
TEST(WavCodecs, FormatoPresumidoNaoDaParcela) {
  PastaTemporaria pasta;
  Sequencia b = teste::produzida("32k.wav", "sox -n -r 32000 -c 2 -b 16 {} synth 5 sine 440");
  std::fill(b.begin(), b.begin() + 44, 0);
  Diario diario;
  auto r = passo_wav(b, pasta / "a.wav", diario);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  EXPECT_FALSE(parcela(*r).has_value());
}

// A codec's data left ending in a part block: by a 7-bit transfer that lowered the data size
// (GSM), or by a cut (IMA ADPCM). The part block stays when its decoder makes sound of it, so the
// copy holds all a player gets from the damaged file; it goes when its decoder refuses it, so a
// strict reader reads the copy through. The share is under the whole only when sound was lost.
TEST(WavCodecs, BlocoParcialFicaQuandoDecodifica) {
  struct Caso {
    Receita receita;
    bool sete_bits;  // else cut by its last byte
    bool perde_som;
  };
  const std::vector<Caso> casos = {
      {{"gsm2.wav", "sox -n -r 8000 -c 1 -e gsm-full-rate {} synth 2 sine 300-900"}, true, false},
      {{"ima2.wav", "sox -n -r 22050 -c 1 -e ima-adpcm {} synth 2 sine 300-900"}, false, true},
  };
  PastaTemporaria pasta;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.receita.nome);
    Sequencia b = teste::produzida(caso.receita.nome, caso.receita.linha);
    if (caso.sete_bits) {
      for (auto& x : b) x &= 0x7F;
    } else {
      b.pop_back();
    }
    const auto danificado = pasta.gravar(std::string("danificado-") + caso.receita.nome, b);
    Diario diario;
    auto r = passo_wav(b, pasta / caso.receita.nome, diario);
    ASSERT_TRUE(r.has_value());
    EXPECT_GE(teste::segundos_decodificados(r->saida),
              teste::segundos_decodificados(danificado) - 0.001);
    const auto pct = parcela(*r);
    ASSERT_TRUE(pct.has_value());
    if (caso.perde_som) {
      EXPECT_EQ(r->diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
      EXPECT_LT(*pct, 100.0);
    } else {
      EXPECT_EQ(r->diagnostico.veredito, Veredito::Reparavel);
      EXPECT_EQ(teste::recusa_estrita(r->saida), "");
    }
  }
}

// Through a copy in text mode (every LF made CR LF) the samples after the first CR put in are
// shifted: the copy is partial, and its share the sound before that point.
TEST(WavCodecs, CrLfInseridoGuardaSoOQueVemAntes) {
  const std::vector<Receita> casos = {
      {"pcm16.wav", "sox -n -r 44100 -c 2 -b 16 {} synth 5 sine 300-900"},
      {"pcm24.wav", "sox -n -r 44100 -c 2 -b 24 {} synth 5 sine 300-900"},
  };
  PastaTemporaria pasta;
  for (const Receita& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const Sequencia& sao = teste::produzida(caso.nome, caso.linha);
    Sequencia b;
    for (const std::uint8_t x : sao) {
      if (x == 0x0A) b.push_back(0x0D);
      b.push_back(x);
    }
    const std::string marca = "data";
    const auto inicio = std::search(sao.begin(), sao.end(), marca.begin(), marca.end()) + 8;
    const auto primeiro = std::find(inicio, sao.end(), 0x0A) - inicio;
    Diario diario;
    auto r = passo_wav(b, pasta / caso.nome, diario);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
    const auto& achados = r->diagnostico.achados;
    EXPECT_TRUE(std::any_of(achados.begin(), achados.end(), [](const std::string& a) {
      return a.starts_with(t("wav-crlf", {{"tempo", "@"}}).substr(0, 20));
    }));
    const auto pct = parcela(*r);
    ASSERT_TRUE(pct.has_value());
    EXPECT_NEAR(
        *pct, 100.0 * static_cast<double>(primeiro) / static_cast<double>(sao.end() - inicio), 1.0);
  }
}

}  // namespace
}  // namespace tessel::formatos::midia
