/*
 * Runs validar_audio over sounds made by ffmpeg, whole, split into pieces or damaged, and over
 * random bytes. In its result arquivos_total counts packets and arquivos_ok the ones the decoder
 * accepted, while abriu tells whether a sound track could be opened. Input that doesn't open
 * explains itself in erro; packets refused along the way only lower arquivos_ok. Healthy fixtures
 * therefore serve as the reference for the counts of split or damaged copies.
 */
#include "formatos/midia/decodificacao.hpp"

#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "formatos/midia/quadro_mp3.hpp"
#include "formatos/tests/midia/apoio_midia.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::midia {
namespace {

using teste::amostra;
using teste::Sequencia;

// The standard fixes the sequence of mt19937 for a given seed, so the same noise, and so the same
// reader message, comes back on each run.
Sequencia aleatorios(std::size_t n, unsigned semente) {
  std::mt19937 gerador(semente);
  Sequencia s(n);
  for (auto& b : s) b = static_cast<std::uint8_t>(gerador());
  return s;
}

TEST(MidiaDecodificacao, CadaPacoteDeUmSomSaudavelEDecodificado) {
  for (const auto& [nome, formato] : {std::pair{"estereo.wav", "wav"},
                                      {"cbr.mp3", "mp3"},
                                      {"vbr.mp3", "mp3"},
                                      {"aac.mp4", "mp4"}}) {
    SCOPED_TRACE(nome);
    const Validacao v = validar_audio(amostra(nome), formato);
    EXPECT_TRUE(v.abriu);
    EXPECT_GT(v.arquivos_total, 0u);
    EXPECT_EQ(v.arquivos_ok, v.arquivos_total);
    // The message is streamed only when the check fails, which is when erro holds a value, so the
    // dereference never meets an empty optional.
    EXPECT_FALSE(v.erro.has_value()) << *v.erro;
  }
  // 882,000 bytes of sound in packets of 4,096 bytes.
  EXPECT_EQ(validar_audio(amostra("estereo.wav"), "wav").arquivos_total, 216u);
}

TEST(MidiaDecodificacao, LeOsPedacosDaSaidaNoLugarComoUmSoArquivo) {
  // A result made of ranges of an original and pieces of its own, as the engines build it; the
  // mp4 demuxer also seeks (its index follows the data).
  for (const auto& [nome, formato] : {std::pair{"estereo.wav", "wav"}, {"aac.mp4", "mp4"}}) {
    SCOPED_TRACE(nome);
    const Sequencia& inteiro = amostra(nome);
    const std::span<const std::uint8_t> s(inteiro);
    Saida saida;
    // The cut at 7 falls inside the first 8 bytes, which hold an identifier and a size in both
    // formats, so even the first header has to be read across two pieces. The third piece is a
    // single byte, the one at 10007.
    saida.anexar(Sequencia(s.begin(), s.begin() + 7));
    saida.anexar_trecho(s.subspan(7, 10000));
    saida.anexar(Sequencia(s.begin() + 10007, s.begin() + 10008));
    saida.anexar_trecho(s.subspan(10008));
    const Validacao inteiro_v = validar_audio(inteiro, formato);
    const Validacao v = validar_audio(saida, formato);
    EXPECT_TRUE(v.abriu);
    EXPECT_EQ(v.arquivos_total, inteiro_v.arquivos_total);
    EXPECT_EQ(v.arquivos_ok, v.arquivos_total);
  }
}

TEST(MidiaDecodificacao, BytesQueOLeitorNaoReconheceDaoAMensagemDele) {
  const Sequencia lixo = aleatorios(20000, 1);
  const Validacao wav = validar_audio(lixo, "wav");
  EXPECT_FALSE(wav.abriu);
  EXPECT_EQ(wav.arquivos_total, 0u);
  ASSERT_TRUE(wav.erro.has_value());
  EXPECT_NE(wav.erro->find("RIFF"), std::string::npos) << *wav.erro;
  // FFmpeg's log lines can begin with a context name and its memory address, which changes between
  // runs; the message must come without it.
  EXPECT_EQ(wav.erro->find("@ 0x"), std::string::npos) << *wav.erro;

  const Validacao mp4 = validar_audio(lixo, "mp4");
  EXPECT_FALSE(mp4.abriu);
  ASSERT_TRUE(mp4.erro.has_value());
  EXPECT_NE(mp4.erro->find("moov atom not found"), std::string::npos) << *mp4.erro;

  const Validacao mp3 = validar_audio(lixo, "mp3");
  EXPECT_FALSE(mp3.abriu);
  EXPECT_EQ(mp3.arquivos_total, 0u);
  EXPECT_FALSE(mp3.erro.value_or("").empty());

  EXPECT_FALSE(validar_audio(Sequencia{}, "wav").abriu);
}

TEST(MidiaDecodificacao, PacotesQueODecodificadorRecusaFicamForaDosLidos) {
  // The side information of three frames in the middle overwritten: the decoder refuses them
  // and reads on.
  Sequencia mp3 = amostra("cbr.mp3");
  std::vector<std::uint64_t> quadros;
  std::uint64_t p = 37;  // after the ID3v2 tag
  // Each header gives its frame's size and so the next offset; the walk ends where no valid header
  // stands.
  while (const auto q = cabecalho_quadro_mp3(mp3, p)) {
    quadros.push_back(p);
    p += q->tamanho;
  }
  ASSERT_GT(quadros.size(), 100u);
  std::mt19937 gerador(3);
  // The 4 header bytes stay, so the chain of frames holds and the packet total doesn't change. The
  // 36 bytes after them cover the 32 of side information in an MPEG-1 stereo frame and 4 more.
  for (const std::size_t k : {60, 61, 62})
    for (std::uint64_t i = quadros[k] + 4; i < quadros[k] + 40; ++i)
      mp3[i] = static_cast<std::uint8_t>(gerador());
  const Validacao saudavel = validar_audio(amostra("cbr.mp3"), "mp3");
  const Validacao v = validar_audio(mp3, "mp3");
  EXPECT_TRUE(v.abriu);
  EXPECT_EQ(v.arquivos_total, saudavel.arquivos_total);
  EXPECT_EQ(v.arquivos_ok, v.arquivos_total - 3);
  EXPECT_FALSE(v.erro.has_value());
}

TEST(MidiaDecodificacao, UmVideoSemSomNaoTemTrilhaDeAudio) {
  teste::PastaTemporaria pasta;
  const auto caminho = pasta / "video.mp4";
  int status = 0;
  const auto saida = teste::executar(
      "ffmpeg -nostdin -v error -y -f lavfi -i color=size=32x32:duration=1:rate=5 -c:v mpeg4 "
      "-fflags +bitexact -flags +bitexact '" +
          caminho.string() + "'",
      status);
  ASSERT_EQ(status, 0) << saida;
  const Validacao v = validar_audio(teste::bytes_de(teste::ler(caminho)), "mp4");
  EXPECT_FALSE(v.abriu);
  // The file itself is well formed, so the reason given is the missing track, in the current
  // language, and not a reader's complaint.
  EXPECT_EQ(v.erro, nucleo::traduzir("val-sem-trilha-audio"));
}

TEST(MidiaDecodificacao, CadaLinhaDeExecucaoGuardaSoAsMensagensDela) {
  const Sequencia lixo = aleatorios(20000, 2);
  const Sequencia& bom = amostra("cbr.mp3");
  std::vector<Validacao> resultados(8);
  std::vector<std::thread> linhas;
  for (std::size_t i = 0; i < resultados.size(); ++i) {
    // Each thread writes only its own element of a vector already at full size, so no lock is
    // needed; the results are read after the joins. Odd ones fail while even ones decode, to bring
    // out messages that cross threads.
    linhas.emplace_back(
        [&, i] { resultados[i] = i % 2 ? validar_audio(lixo, "mp4") : validar_audio(bom, "mp3"); });
  }
  for (auto& l : linhas) l.join();
  for (std::size_t i = 0; i < resultados.size(); ++i) {
    if (i % 2) {
      EXPECT_FALSE(resultados[i].abriu);
      EXPECT_NE(resultados[i].erro.value_or("").find("moov"), std::string::npos);
    } else {
      EXPECT_TRUE(resultados[i].abriu);
      EXPECT_EQ(resultados[i].arquivos_ok, resultados[i].arquivos_total);
    }
  }
}

}  // namespace
}  // namespace tessel::formatos::midia
