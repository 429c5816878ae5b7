// The MP3 engine over real encoder output damaged in the ways files get damaged.
#include "formatos/midia/mp3.hpp"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formatos/midia/quadro_mp3.hpp"
#include "formatos/nomes.hpp"
#include "formatos/tests/midia/apoio_midia.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::midia {
namespace {

using teste::amostra;
using teste::Sequencia;
using teste::t;

teste::Rodada rodar(const Sequencia& bytes) { return teste::rodar(motor_mp3, bytes); }

Sequencia lixo(std::size_t n, unsigned semente) {
  std::mt19937 g(semente);
  Sequencia s(n);
  for (auto& b : s) b = static_cast<std::uint8_t>(g());
  return s;
}

constexpr std::uint64_t ID3_CBR = 37;  // the tag of cbr.mp3 (a title)

// Offsets of the frames of a fixture, from `desde`.
std::vector<std::uint64_t> quadros(const Sequencia& s, std::uint64_t desde) {
  std::vector<std::uint64_t> r;
  std::uint64_t p = desde;
  while (const auto q = cabecalho_quadro_mp3(s, p)) {
    r.push_back(p);
    p += q->tamanho;
  }
  return r;
}

TEST(Mp3, SaudavelSaiIgual) {
  for (const char* nome : {"cbr.mp3", "vbr.mp3"}) {
    SCOPED_TRACE(nome);
    const auto x = rodar(amostra(nome));
    EXPECT_EQ(x.r.diagnostico.veredito, Veredito::Saudavel);
    EXPECT_TRUE(x.r.diagnostico.achados.empty());
    EXPECT_EQ(x.saida, amostra(nome));
    ASSERT_EQ(x.r.diagnostico.partes.size(), 1u);
    EXPECT_EQ(x.r.diagnostico.partes[0].nome,
              t("parte-som-trecho", {{"inicio", "0:00"}, {"fim", "0:05"}}));
    EXPECT_EQ(x.r.diagnostico.resumo, t("mp3-concl-saudavel", {{"tempo", "0:05"}}));
  }
}

TEST(Mp3, LixoNoMeioFicaDeForaEOSomPula) {
  const Sequencia& cbr = amostra("cbr.mp3");
  const auto q = quadros(cbr, ID3_CBR);
  Sequencia b = cbr;
  const Sequencia sujeira = lixo(5000, 7);
  b.insert(b.begin() + static_cast<std::ptrdiff_t>(q[100]), sujeira.begin(), sujeira.end());
  const auto x = rodar(b);
  const Diagnostico& d = x.r.diagnostico;
  EXPECT_EQ(d.veredito, Veredito::ParcialmenteRecuperavel);
  // 100 frames of 1,152 samples at 44.1 kHz: the second run starts at 2.6 s.
  EXPECT_EQ(d.achados, std::vector<std::string>{t("mp3-trecho-estragado", {{"tempo", "0:03"}})});
  ASSERT_EQ(d.partes.size(), 3u);
  EXPECT_EQ(d.partes[0].observacao, t("obs-quadros", {{"n", 100}}));
  EXPECT_EQ(d.partes[2].nome, t("mp3-parte-estragados"));
  EXPECT_EQ(d.partes[2].estado, EstadoParte::Perdido);
  EXPECT_EQ(d.partes[2].tamanho_esperado, 5000u);
  EXPECT_EQ(d.resumo, t("mp3-concl-parcial-trechos", {{"tempo", "0:05"}}));
  EXPECT_EQ(x.saida, cbr);  // the garbage out, the rest as it was
}

TEST(Mp3, FimCortadoNoMeioDeUmQuadro) {
  const Sequencia& cbr = amostra("cbr.mp3");
  const auto q = quadros(cbr, ID3_CBR);
  Sequencia b(cbr.begin(), cbr.begin() + static_cast<std::ptrdiff_t>(q.back() + 100));
  const auto x = rodar(b);
  EXPECT_EQ(x.r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  // The Info header counted the lost frame too.
  EXPECT_EQ(x.r.diagnostico.achados,
            (std::vector<std::string>{t("mp3-cortado"), t("mp3-duracao-corrigida")}));
  EXPECT_EQ(x.r.diagnostico.resumo, t("mp3-concl-parcial-final", {{"tempo", "0:05"}}));
  EXPECT_EQ(x.r.diagnostico.bytes_recuperados, q.back() - ID3_CBR);
}

TEST(Mp3, LixoDepoisDoUltimoQuadro) {
  const Sequencia& cbr = amostra("cbr.mp3");
  for (const auto& [n, pulados] : {std::pair{1500u, false}, {3000u, true}}) {
    Sequencia b = cbr;
    const Sequencia sujeira = lixo(n, 3);
    b.insert(b.end(), sujeira.begin(), sujeira.end());
    const auto x = rodar(b);
    const Diagnostico& d = x.r.diagnostico;
    EXPECT_EQ(d.veredito, Veredito::ParcialmenteRecuperavel) << n;
    EXPECT_EQ(d.partes.size(), pulados ? 2u : 1u) << n;
    EXPECT_EQ(d.achados,
              pulados ? std::vector<std::string>{} : std::vector<std::string>{t("mp3-cortado")});
    EXPECT_EQ(x.saida, cbr);
  }
}

TEST(Mp3, EtiquetasDoFimVoltamDepoisDoSom) {
  const Sequencia& cbr = amostra("cbr.mp3");
  Sequencia ape;
  const auto cab_ape = [&](bool cabecalho) {
    const std::string s = "APETAGEX";
    ape.insert(ape.end(), s.begin(), s.end());
    const std::uint8_t resto[24] = {
        0xD0, 0x07, 0, 0, 40, 0, 0, 0,
        1,    0,    0, 0, 0,  0, 0, static_cast<std::uint8_t>(cabecalho ? 0xA0 : 0x80)};
    ape.insert(ape.end(), resto, resto + 24);
  };
  cab_ape(true);
  ape.insert(ape.end(), 8, 'i');  // one item of 8 bytes: tag size 8 + 32 = 40
  cab_ape(false);
  Sequencia id3v1(128, ' ');
  id3v1[0] = 'T', id3v1[1] = 'A', id3v1[2] = 'G';
  Sequencia b = cbr;
  b.insert(b.end(), ape.begin(), ape.end());
  b.insert(b.end(), id3v1.begin(), id3v1.end());
  const auto x = rodar(b);
  EXPECT_EQ(x.r.diagnostico.veredito, Veredito::Saudavel);
  EXPECT_TRUE(x.r.diagnostico.achados.empty());
  EXPECT_EQ(x.saida, b);
}

TEST(Mp3, EtiquetaDoComecoEZerosDepoisDela) {
  const Sequencia& cbr = amostra("cbr.mp3");
  Sequencia b = cbr;
  b.insert(b.begin() + ID3_CBR, 1000, 0);
  auto x = rodar(b);
  EXPECT_EQ(x.r.diagnostico.veredito, Veredito::Saudavel);
  EXPECT_EQ(x.saida, cbr);  // the zeros are not copied

  b = cbr;
  b.insert(b.begin() + ID3_CBR, 70000, 0);
  Diario diario;
  const auto r = motor_mp3(b, diario);
  EXPECT_EQ(r.diagnostico.veredito, Veredito::Reparavel);
  EXPECT_EQ(r.diagnostico.achados, std::vector<std::string>{t("mp3-etiqueta-ruim")});
  const Sequencia saida = r.saida.contigua();
  EXPECT_EQ(saida, Sequencia(cbr.begin() + ID3_CBR, cbr.end()));  // the tag is dropped
}

TEST(Mp3, LixoAntesDoPrimeiroQuadro) {
  const Sequencia& cbr = amostra("cbr.mp3");
  const Sequencia sem_etiqueta(cbr.begin() + ID3_CBR, cbr.end());
  Sequencia b = lixo(300, 11);
  b[0] = 'X';  // not "ID3"
  b.insert(b.end(), sem_etiqueta.begin(), sem_etiqueta.end());
  const auto x = rodar(b);
  EXPECT_EQ(x.r.diagnostico.veredito, Veredito::Reparavel);
  EXPECT_EQ(x.r.diagnostico.achados,
            std::vector<std::string>{t("mp3-lixo-antes", {{"tamanho", formatar_tamanho(300)}})});
  EXPECT_EQ(x.saida, sem_etiqueta);
}

TEST(Mp3, CorteDoVbrReescreveContagemEIndice) {
  const Sequencia& vbr = amostra("vbr.mp3");
  const std::uint64_t id3 = 20;
  const auto q = quadros(vbr, id3);
  // Cut at a frame boundary near 80 %: nothing cut inside a frame, only the header lies.
  const std::size_t k = q.size() * 8 / 10;
  const Sequencia b(vbr.begin(), vbr.begin() + static_cast<std::ptrdiff_t>(q[k]));
  const auto x = rodar(b);
  EXPECT_EQ(x.r.diagnostico.veredito, Veredito::Reparavel);
  EXPECT_EQ(x.r.diagnostico.achados, std::vector<std::string>{t("mp3-duracao-corrigida")});
  const std::uint64_t xing = id3 + 4 + 32;  // MPEG-1 stereo
  ASSERT_TRUE(comeca_com(x.saida, xing, bytes_de_texto("Xing")));
  EXPECT_EQ(*ler_be32(x.saida, xing + 8), k - 1);        // frames after the header's own
  EXPECT_EQ(*ler_be32(x.saida, xing + 12), q[k] - id3);  // bytes of the sound
  // The table: entry j points at frame j·k/100.
  for (std::size_t j : {0u, 1u, 50u, 99u}) {
    const std::uint64_t quadro = std::min<std::uint64_t>(k - 1, j * k / 100);
    EXPECT_EQ(x.saida[xing + 16 + j],
              std::min<std::uint64_t>(255, (q[quadro] - id3) * 256 / (q[k] - id3)))
        << j;
  }
  // Everything else as it was.
  Sequencia igual = x.saida;
  std::copy(b.begin() + static_cast<std::ptrdiff_t>(xing + 8),
            b.begin() + static_cast<std::ptrdiff_t>(xing + 116),
            igual.begin() + static_cast<std::ptrdiff_t>(xing + 8));
  EXPECT_EQ(igual, b);
}

// Files with no sound to recover, each refused with its own reason and no output.
struct SemSom {
  const char* nome;
  Sequencia (*bytes)();
  const char* resumo;
};

class Mp3SemSom : public ::testing::TestWithParam<SemSom> {};

TEST_P(Mp3SemSom, RecusaDizPorque) {
  const auto x = rodar(GetParam().bytes());
  EXPECT_EQ(x.r.diagnostico.veredito, Veredito::Irrecuperavel);
  EXPECT_EQ(x.r.diagnostico.resumo, t(GetParam().resumo));
  EXPECT_TRUE(x.r.saida.vazia());
  EXPECT_TRUE(x.r.diagnostico.partes.empty());
}

Sequencia so_zeros() { return Sequencia(5000, 0); }
Sequencia so_id3v1() {
  Sequencia b = teste::bytes_de("TAGTitulo");
  b.resize(128, ' ');
  return b;
}
Sequencia so_id3v2() {
  const Sequencia& cbr = amostra("cbr.mp3");
  return Sequencia(cbr.begin(), cbr.begin() + ID3_CBR);
}
// Every frame's layer bits set to the reserved 00: no header is valid any more.
Sequencia camada_reservada() {
  Sequencia b = amostra("cbr.mp3");
  for (const std::uint64_t q : quadros(b, ID3_CBR)) b[q + 1] &= 0xF9;
  return b;
}

INSTANTIATE_TEST_SUITE_P(Casos, Mp3SemSom,
                         ::testing::Values(SemSom{"zeros", so_zeros, "mp3-nada"},
                                           SemSom{"so_id3v1", so_id3v1, "mp3-concl-so-etiquetas"},
                                           SemSom{"so_id3v2", so_id3v2, "mp3-concl-so-etiquetas"},
                                           SemSom{"camada_reservada", camada_reservada,
                                                  "mp3-concl-camada-reservada"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Five megabytes of 0xFF bytes (each a frame sync with an invalid bit rate) before the file: the
// search passes them, the tag among the junk goes with it, and the copy is the music itself.
TEST(Mp3, MegabytesDeFfAntesDaMusica) {
  const Sequencia& cbr = amostra("cbr.mp3");
  // Made at its full size and the music copied in (an insert after the junk trips GCC 12's false
  // -Warray-bounds at -O3).
  Sequencia b(5 * 1024 * 1024 + cbr.size(), 0xFF);
  std::copy(cbr.begin(), cbr.end(), b.end() - static_cast<std::ptrdiff_t>(cbr.size()));
  const auto x = rodar(b);
  EXPECT_EQ(x.r.diagnostico.veredito, Veredito::Reparavel);
  EXPECT_EQ(
      x.r.diagnostico.achados,
      std::vector<std::string>{
          t("mp3-lixo-antes", {{"tamanho", formatar_tamanho(b.size() - cbr.size() + ID3_CBR)}})});
  EXPECT_EQ(x.saida, Sequencia(cbr.begin() + ID3_CBR, cbr.end()));
  teste::PastaTemporaria pasta;
  const auto copia = pasta.gravar("copia.mp3", x.saida);
  int status = 0;
  EXPECT_EQ(teste::erros_ffmpeg(copia, status), "");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(teste::sonda(copia, "sample_rate"), "44100");
}

// Two recordings joined: 3 s at 44.1 kHz, then 3 s at 48 kHz (each without a Xing header, the
// second without a tag), as ffmpeg decodes them both.
const Sequencia& duas_taxas() {
  static const Sequencia juntas = [] {
    const std::string base =
        "ffmpeg -nostdin -v error -y -f lavfi -i sine=frequency=440:sample_rate=%:duration=3 "
        "-ac 2 -c:a libmp3lame -b:a 128k -write_xing 0 -fflags +bitexact -flags:a +bitexact "
        "-map_metadata -1 -id3v2_version 0 {}";
    std::string a = base, b = base;
    a.replace(a.find('%'), 1, "44100");
    b.replace(b.find('%'), 1, "48000");
    Sequencia s = teste::produzida("44100.mp3", a);
    const Sequencia& segunda = teste::produzida("48000.mp3", b);
    s.insert(s.end(), segunda.begin(), segunda.end());
    return s;
  }();
  return juntas;
}

// A change of sample rate between whole frames is no damage: both runs are kept, each timed at
// its own rate, and the file is sound. Damage where the second recording starts hides the change:
// the sound past it, of the other rate, is still found and kept, so the copy decodes to no less
// than the damaged file (it used to keep only the first recording).
TEST(Mp3, MudancaDeTaxaGuardaTodosOsTrechos) {
  const Sequencia& sao = duas_taxas();
  const auto x = rodar(sao);
  EXPECT_EQ(x.r.diagnostico.veredito, Veredito::Saudavel);
  EXPECT_TRUE(x.r.diagnostico.achados.empty());
  EXPECT_EQ(x.saida, sao);
  ASSERT_EQ(x.r.diagnostico.partes.size(), 2u);
  EXPECT_EQ(x.r.diagnostico.partes[1].nome,
            t("parte-som-trecho", {{"inicio", "0:03"}, {"fim", "0:06"}}));

  teste::PastaTemporaria pasta;
  std::uint64_t emenda = 0;  // the first frame at 48 kHz
  for (const std::uint64_t q : quadros(sao, 0)) {
    if (cabecalho_quadro_mp3(sao, q)->taxa == 48000) {
      emenda = q;
      break;
    }
  }
  ASSERT_GT(emenda, 0u);
  for (const std::size_t estrago : {std::size_t{700}, std::size_t{3000}}) {
    SCOPED_TRACE(estrago);
    Sequencia b = sao;
    const Sequencia sujeira = lixo(estrago, 3);
    std::copy(sujeira.begin(), sujeira.end(),
              b.begin() + static_cast<std::ptrdiff_t>(emenda) - 100);
    const auto y = rodar(b);
    EXPECT_EQ(y.r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
    EXPECT_EQ(y.r.diagnostico.achados.size(), 1u);  // the sound jumps once
    const double antes = teste::segundos_decodificados(pasta.gravar("estragado.mp3", b));
    const auto copia = pasta.gravar("copia.mp3", y.saida);
    EXPECT_GE(teste::segundos_decodificados(copia), antes - 0.001);
    EXPECT_GT(antes, 5.0);
    EXPECT_EQ(teste::recusa_estrita(copia), "");
  }
}

}  // namespace
}  // namespace tessel::formatos::midia

namespace tessel::formatos::midia {
namespace {

// Zeros where the music starts stand where frames were: lost sound, taken off the share, which
// then agrees with the seconds ffmpeg decodes from the copy. Zeros after the last frame are
// padding: reported, dropped, and the share stays whole.
TEST(Mp3, ZerosNoComecoSaoSomPerdidoENoFimSaoPreenchimento) {
  struct Caso {
    const char* nome;
    Sequencia bytes;
    Veredito veredito;
    const char* achado;
  };
  std::vector<Caso> casos;
  for (const char* nome : {"cbr.mp3", "vbr.mp3"}) {
    Sequencia b = amostra(nome);
    std::fill(b.begin(), b.begin() + 4096, 0);
    casos.push_back({nome, b, Veredito::ParcialmenteRecuperavel, "mp3-comeco-zerado"});
    b = amostra(nome);
    b.resize((b.size() / 32768 + 1) * 32768, 0);  // to a round 32 KiB
    casos.push_back({nome, b, Veredito::Reparavel, "mp3-preenchimento"});
    b = amostra(nome);
    b.resize(b.size() + 1000, 0);  // too few to be skipped: no cut either
    casos.push_back({nome, b, Veredito::Reparavel, "mp3-preenchimento"});
  }
  teste::PastaTemporaria pasta;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.nome) + " " + caso.achado + " " +
                 std::to_string(caso.bytes.size()));
    const auto x = rodar(caso.bytes);
    const Diagnostico& d = x.r.diagnostico;
    EXPECT_EQ(d.veredito, caso.veredito);
    ASSERT_EQ(d.achados.size(), 1u);
    EXPECT_TRUE(d.achados[0].starts_with(t(caso.achado).substr(0, 12))) << d.achados[0];
    const auto copia = pasta.gravar("copia.mp3", x.saida);
    const auto inteiro = pasta.gravar("inteiro.mp3", amostra(caso.nome));
    const double parte =
        teste::segundos_decodificados(copia) / teste::segundos_decodificados(inteiro) * 100;
    const auto pct = percentual_recuperado(d);
    ASSERT_TRUE(pct.has_value());
    if (caso.veredito == Veredito::Reparavel) {
      EXPECT_EQ(*pct, 100.0);
      EXPECT_NEAR(parte, 100, 0.5);
    } else {
      EXPECT_LT(*pct, 95);
      EXPECT_NEAR(*pct, parte, 3);
    }
  }
}

}  // namespace
}  // namespace tessel::formatos::midia

namespace tessel::formatos::midia {
namespace {

// A cut MP3 whose Xing or Info header declares the sound's length gives the cut-off end as a lost
// part, and its share agrees with the seconds ffmpeg decodes from the copy. Without that header
// nothing says how long the sound was: the share is unknown, never a guess of 99 %.
TEST(Mp3, CorteMedidoPeloCabecalhoXing) {
  teste::PastaTemporaria pasta;
  for (const char* nome : {"cbr.mp3", "vbr.mp3"}) {
    SCOPED_TRACE(nome);
    const Sequencia& sao = amostra(nome);
    const Sequencia b(sao.begin(), sao.begin() + static_cast<std::ptrdiff_t>(sao.size() / 2));
    const auto x = rodar(b);
    const Diagnostico& d = x.r.diagnostico;
    EXPECT_EQ(d.veredito, Veredito::ParcialmenteRecuperavel);
    ASSERT_FALSE(d.partes.empty());
    EXPECT_EQ(d.partes.back().nome, t("mp3-parte-fim"));
    const auto pct = percentual_recuperado(d);
    ASSERT_TRUE(pct.has_value());
    const double parte = teste::segundos_decodificados(pasta.gravar("copia.mp3", x.saida)) /
                         teste::segundos_decodificados(pasta.gravar("inteiro.mp3", sao)) * 100;
    EXPECT_NEAR(*pct, parte, 3);

    // The same cut with the header's tag gone: no length is declared anywhere.
    Sequencia sem_xing = b;
    for (const char* tag : {"Xing", "Info"}) {
      const auto it = std::search(sem_xing.begin(), sem_xing.end(), tag, tag + 4);
      if (it != sem_xing.end()) std::fill(it, it + 4, 0);
    }
    const auto y = rodar(sem_xing);
    EXPECT_EQ(y.r.diagnostico.partes.back().estado, EstadoParte::Parcial);
    EXPECT_FALSE(percentual_recuperado(y.r.diagnostico).has_value());
  }
}

}  // namespace
}  // namespace tessel::formatos::midia
