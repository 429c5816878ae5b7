// The WAV and MP3 repair steps on sound files made by ffmpeg and damaged here; what they write is
// judged by ffmpeg, ffprobe and mp3val.
#include "formatos/midia/passos.hpp"

#include <random>
#include <string>

#include <gtest/gtest.h>

#include "formatos/tests/midia/apoio_midia.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::midia {
namespace {

using teste::amostra;
using teste::executar;
using teste::ler;
using teste::PastaTemporaria;
using teste::Sequencia;

// Runs the step into a fresh folder; the file written.
struct Gravado {
  std::filesystem::path caminho;
  ResultadoPasso resultado;
};
// Returns the path asked for, not the one the step chose. The two agree only while the name is
// still free in the folder, so callers must not create that file beforehand.
Gravado reparar(const PastaTemporaria& pasta, const Sequencia& original, const char* nome,
                bool mp3) {
  Diario diario;
  const auto caminho = pasta / nome;
  auto r = mp3 ? passo_mp3(original, caminho, diario) : passo_wav(original, caminho, diario);
  // A failed step is recorded but does not stop the test: the caller goes on with an empty result,
  // and its own checks then fail too.
  EXPECT_TRUE(r.has_value()) << (r ? "" : r.error().texto);
  return {caminho, r ? std::move(*r) : ResultadoPasso{}};
}

// Both conditions count, since ffmpeg can report damaged frames and still exit with 0.
void decodifica_em_silencio(const std::filesystem::path& arquivo) {
  int status = 0;
  EXPECT_EQ(teste::erros_ffmpeg(arquivo, status), "") << arquivo;
  EXPECT_EQ(status, 0);
}

void lido_por_inteiro(const Validacao& v) {
  EXPECT_TRUE(v.abriu);
  // Without this, a check that counted nothing would pass the next line as 0 == 0.
  EXPECT_GT(v.arquivos_total, 0u);
  EXPECT_EQ(v.arquivos_ok, v.arquivos_total);
}

// mp3val's warnings about the file (none for a sound one).
std::string avisos_mp3val(const std::filesystem::path& arquivo) {
  int status = 0;
  const std::string saida = executar("mp3val '" + arquivo.string() + "'", status);
  // The status must be 0 even for a damaged file, as warnings are read from the text and not from
  // the exit code.
  EXPECT_EQ(status, 0) << saida;
  std::string avisos;
  // Collects the text from each WARNING to the end of its line. If the last line has no line
  // break, substr stops at the end of the output.
  for (std::size_t p = saida.find("WARNING"); p != std::string::npos;
       p = saida.find("WARNING", p + 1))
    avisos += saida.substr(p, saida.find('\n', p) - p) + "\n";
  return avisos;
}

TEST(PassoWav, SaudavelSaiIgual) {
  PastaTemporaria pasta;
  const auto g = reparar(pasta, amostra("estereo.wav"), "a.wav", false);
  // A sound file must come out byte for byte the same, not merely playable.
  EXPECT_EQ(teste::bytes_de(ler(g.caminho)), amostra("estereo.wav"));
  EXPECT_EQ(g.resultado.diagnostico.veredito, Veredito::Saudavel);
  lido_por_inteiro(g.resultado.validacao);
}

TEST(PassoWav, CortadoNumByteImparSaiEmQuadrosInteiros) {
  PastaTemporaria pasta;
  const Sequencia& wav = amostra("estereo.wav");
  // The header takes 44 bytes and a frame 4 (two 16-bit channels). That leaves 499,957 bytes of
  // sound, or 124,989 whole frames: 499,956 bytes are kept, one is dropped, and the copy has
  // 500,000.
  const Sequencia cortado(wav.begin(), wav.begin() + 500001);
  const auto g = reparar(pasta, cortado, "a.wav", false);
  EXPECT_EQ(g.resultado.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  EXPECT_EQ(g.resultado.diagnostico.bytes_recuperados, (500001 - 44) / 4 * 4);
  EXPECT_EQ(std::filesystem::file_size(g.caminho), 44 + (500001 - 44) / 4 * 4);
  lido_por_inteiro(g.resultado.validacao);
  decodifica_em_silencio(g.caminho);
}

TEST(PassoWav, CabecalhoZeradoViraCd) {
  PastaTemporaria pasta;
  Sequencia wav = amostra("estereo.wav");
  // With the header gone nothing states the format, so the step has to presume CD sound. The
  // sample really is in that form, which is why the copy also decodes cleanly. The verdict stays
  // partial even though no sample was lost.
  std::fill(wav.begin(), wav.begin() + 44, 0);
  const auto g = reparar(pasta, wav, "a.wav", false);
  EXPECT_EQ(g.resultado.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  EXPECT_EQ(teste::sonda(g.caminho, "sample_rate"), "44100");
  EXPECT_EQ(teste::sonda(g.caminho, "channels"), "2");
  EXPECT_EQ(teste::sonda(g.caminho, "bits_per_sample"), "16");
  lido_por_inteiro(g.resultado.validacao);
  decodifica_em_silencio(g.caminho);
}

TEST(PassoWav, NadaAproveitavelNaoGravaNada) {
  PastaTemporaria pasta;
  Diario diario;
  // Calls the step directly because reparar treats an error as a test failure.
  const auto r = passo_wav(Sequencia(4096, 0), pasta / "a.wav", diario);
  ASSERT_FALSE(r.has_value());
  // Only the start is compared, so the message may go on with details.
  EXPECT_TRUE(r.error().texto.starts_with(nucleo::traduzir("nada-aproveitavel")))
      << r.error().texto;
  // A failure must leave nothing behind, not even an empty or half-written file.
  EXPECT_TRUE(teste::nomes_em(pasta.caminho()).empty());
}

TEST(PassoWav, NomeJaTomadoPassaAoSeguinte) {
  PastaTemporaria pasta;
  pasta.gravar("a.wav", "outro");
  Diario diario;
  // The existing file must keep its content and the copy go to another name, so the path is read
  // from saida, not from the one passed in.
  const auto r = passo_wav(amostra("estereo.wav"), pasta / "a.wav", diario);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(ler(pasta / "a.wav"), "outro");
  EXPECT_NE(r->saida, pasta / "a.wav");
  EXPECT_TRUE(std::filesystem::exists(r->saida));
}

TEST(PassoMp3, LixoNoMeioDecodificaLimpo) {
  PastaTemporaria pasta;
  const Sequencia& cbr = amostra("cbr.mp3");
  // The junk goes in exactly where a frame starts, so no real frame is split and the copy can be
  // free of errors.
  const std::uint64_t p = teste::inicio_do_quadro(cbr, 37, 100);  // 37: the ID3v2 tag
  Sequencia b = cbr;
  // A fixed seed gives the same junk on each run, so a failure can be repeated.
  std::mt19937 g(5);
  Sequencia lixo(5000);
  for (auto& x : lixo) x = static_cast<std::uint8_t>(g());
  b.insert(b.begin() + static_cast<std::ptrdiff_t>(p), lixo.begin(), lixo.end());
  const auto r = reparar(pasta, b, "a.mp3", true);
  EXPECT_EQ(r.resultado.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  lido_por_inteiro(r.resultado.validacao);
  decodifica_em_silencio(r.caminho);
  EXPECT_EQ(avisos_mp3val(r.caminho), "");
}

TEST(PassoMp3, VbrCortadoTemContagemEIndiceReescritos) {
  PastaTemporaria pasta;
  const Sequencia& vbr = amostra("vbr.mp3");
  // Keeps the first 80% of the bytes, while the frame count and index at the start still describe
  // the whole file.
  const Sequencia cortado(vbr.begin(),
                          vbr.begin() + static_cast<std::ptrdiff_t>(vbr.size() * 8 / 10));
  const auto original = pasta.gravar("cortado.mp3", cortado);
  // Confirms that the damage shows before the repair. Otherwise the empty warning list expected of
  // the copy would prove nothing.
  EXPECT_NE(avisos_mp3val(original).find("Xing"), std::string::npos);
  const auto r = reparar(pasta, cortado, "a.mp3", true);
  EXPECT_EQ(r.resultado.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  EXPECT_NE(
      std::find(r.resultado.diagnostico.achados.begin(), r.resultado.diagnostico.achados.end(),
                nucleo::traduzir("mp3-duracao-corrigida")),
      r.resultado.diagnostico.achados.end());
  lido_por_inteiro(r.resultado.validacao);
  EXPECT_EQ(avisos_mp3val(r.caminho), "");
  decodifica_em_silencio(r.caminho);
}

// Damage that leaves frames a player still decodes between stretches that no longer chain (a copy
// in text mode puts a CR before every LF, so most frames grow by a byte or more): the copy keeps
// every frame its header still starts, so it holds no less than a player gets from the damaged
// file; those frames count as damaged, so the share never passes what the copy holds.
TEST(PassoMp3, CopiaNuncaTemMenosEAParcelaNaoPassaOQueTem) {
  struct Caso {
    const char* nome;
    Sequencia (*dano)(const Sequencia&);
  };
  const Caso casos[] = {
      {"crlf",
       [](const Sequencia& b) {
         Sequencia c;
         for (const std::uint8_t x : b) {
           // Each LF grows into two bytes, so a frame holding one no longer ends where its header
           // says.
           if (x == 0x0A) c.push_back(0x0D);
           c.push_back(x);
         }
         return c;
       }},
      {"metade", [](const Sequencia& b) { return Sequencia(b.begin(), b.begin() + b.size() / 2); }},
      {"zerado",
       [](const Sequencia& b) {
         Sequencia c = b;
         // Wipes 4096 bytes in place, so the length and the position of everything after them stay
         // the same.
         std::fill(c.begin() + 20000, c.begin() + 24096, 0);
         return c;
       }},
  };
  PastaTemporaria pasta;
  // Seconds of sound in the undamaged sample, the whole against which the share is measured.
  const double inteiro = 5.0;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const Sequencia b = caso.dano(amostra("cbr.mp3"));
    // The damaged file gets a name of its own, which leaves the plain name free for the copy that
    // reparar writes.
    const auto danificado = pasta.gravar(std::string(caso.nome) + "-danificado.mp3", b);
    // The temporary string behind c_str() lives until the end of this statement, long enough for
    // the call.
    const auto g = reparar(pasta, b, (std::string(caso.nome) + ".mp3").c_str(), true);
    const Diagnostico& d = g.resultado.diagnostico;
    EXPECT_EQ(d.veredito, Veredito::ParcialmenteRecuperavel);
    const double copia = teste::segundos_decodificados(g.caminho);
    EXPECT_GE(copia, teste::segundos_decodificados(danificado) - 0.06);  // a cut frame, in part
    const auto pct = percentual_recuperado(d);
    ASSERT_TRUE(pct.has_value());
    // Half the file decodes to about 2.5 of 5 seconds, or 50%, so with the margin of 5 points the
    // share may reach about 55.
    EXPECT_LE(*pct, 100.0 * copia / inteiro + 5);
    EXPECT_LT(*pct, 100.0);
  }
}

}  // namespace
}  // namespace tessel::formatos::midia
