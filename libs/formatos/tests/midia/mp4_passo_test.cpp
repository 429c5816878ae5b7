#include "formatos/midia/mp4_passo.hpp"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "formatos/midia/mp4_motor.hpp"
#include "formatos/midia/mp4_passo.hpp"
#include "formatos/nomes.hpp"
#include "formatos/tests/midia/apoio_midia.hpp"
#include "formatos/validacao.hpp"
#include "mp4_apoio.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::midia {
namespace {

namespace fs = std::filesystem;
using teste::caixa;
using teste::Dados;
using teste::juntar;

Validacao validar(const Dados& d) { return validar_mp4(Saida(d)); }

TEST(Mp4Validacao, InteiroContaTodasAsAmostras) {
  // 250 video frames and the sound packets, all inside the file; the sound decodes.
  const Validacao v = validar(teste::video("rapido.mp4"));
  EXPECT_TRUE(v.abriu);
  EXPECT_FALSE(v.erro);
  EXPECT_GT(v.arquivos_total, 250u);
  EXPECT_EQ(v.arquivos_ok, v.arquivos_total);
}

TEST(Mp4Validacao, OriginalCortadoTemAmostrasFora) {
  Dados d = teste::video("rapido.mp4");
  d.resize(d.size() * 6 / 10);
  const Validacao v = validar(d);
  EXPECT_TRUE(v.abriu);
  EXPECT_LT(v.arquivos_ok, v.arquivos_total);
}

TEST(Mp4Validacao, ReparadoTemTudoDentro) {
  Dados d = teste::video("rapido.mp4");
  d.resize(d.size() * 6 / 10);
  Diario diario;
  const ResultadoMotor r = motor_mp4(d, diario);
  const Validacao v = validar_mp4(r.saida);  // read in place, piece by piece
  EXPECT_TRUE(v.abriu);
  EXPECT_GT(v.arquivos_total, 0u);
  EXPECT_EQ(v.arquivos_ok, v.arquivos_total);
}

// Media data damaged in place still lies where the tables say: the check counts as read only the
// samples FFmpeg decodes without an error, sound and picture alike, and names its error.
struct DanoNosDados {
  const char* nome;
  void (*estragar)(Dados&);
};

class Mp4ValidacaoDadosDanificados : public ::testing::TestWithParam<DanoNosDados> {};

TEST_P(Mp4ValidacaoDadosDanificados, CopiaNaoConfirmadaInteira) {
  Dados d = teste::video("rapido.mp4");
  GetParam().estragar(d);
  Diario diario;
  const ResultadoMotor r = motor_mp4(d, diario);
  const Validacao v = validar_mp4(r.saida);
  EXPECT_TRUE(v.abriu);
  EXPECT_GT(v.arquivos_total, 250u);
  EXPECT_LT(v.arquivos_ok, v.arquivos_total);
  EXPECT_TRUE(v.erro);
}

INSTANTIATE_TEST_SUITE_P(
    Danos, Mp4ValidacaoDadosDanificados,
    ::testing::Values(DanoNosDados{"zerado_a_35", [](Dados& d) { teste::zerar_em(d, 0.35); }},
                      DanoNosDados{"zerado_a_70", [](Dados& d) { teste::zerar_em(d, 0.70); }},
                      DanoNosDados{"zerado_no_fim", [](Dados& d) { teste::zerar_em(d, 1.0); }},
                      DanoNosDados{"bytes_invertidos",
                                   [](Dados& d) {
                                     for (std::size_t k = 1; k <= 8; ++k)
                                       d[d.size() * (k + 1) / 10 - 1] ^= 0xFF;
                                   }}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Mp4Validacao, FragmentadoContaOsPacotesDecodificados) {
  // The index lists no sample: the packets of the fragments are the parts.
  const Validacao v = validar(teste::video("frag.mp4"));
  EXPECT_TRUE(v.abriu);
  EXPECT_GT(v.arquivos_total, 250u);
  EXPECT_EQ(v.arquivos_ok, v.arquivos_total);
}

TEST(Mp4Validacao, Falhas) {
  const auto erro = [](const Dados& d) { return validar(d).erro.value_or("nenhum"); };
  EXPECT_EQ(erro(Dados(100, 0x55)), nucleo::traduzir("val-mp4-sem-moov"));
  EXPECT_EQ(erro(caixa("moov", teste::caixa_com_tamanho(99, "mvhd"))),
            nucleo::traduzir("val-mp4-moov-ilegivel"));
  EXPECT_EQ(erro(juntar({caixa("mdat", Dados(8, 1)),
                         caixa("moov", juntar({caixa("mvhd", Dados(100, 0)),
                                               caixa("trak", caixa("tkhd", Dados(84, 0)))}))})),
            nucleo::traduzir("val-mp4-sem-quadros"));
  EXPECT_FALSE(validar(Dados(100, 0x55)).abriu);
}

TEST(Mp4Passo, GravaOReparoENadaQuandoIrrecuperavel) {
  teste::PastaTemporaria pasta;
  Dados d = teste::video("rapido.mp4");
  d.resize(d.size() * 6 / 10);
  Diario diario;
  const fs::path destino = pasta / "sub" / "video (reparado).mp4";
  const auto r = passo_mp4(d, destino, diario);
  ASSERT_TRUE(r) << r.error().texto;
  EXPECT_EQ(r->saida, destino);
  EXPECT_TRUE(r->validacao.abriu);
  EXPECT_EQ(r->diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  EXPECT_TRUE(teste::decodifica_limpo(destino));
  EXPECT_EQ(diario.entradas.back().etapa, ETAPA_VALIDACAO);
  // The check speaks of the frames it decoded, not of "parts".
  ASSERT_EQ(r->validacao.arquivos_ok, r->validacao.arquivos_total);
  EXPECT_EQ(diario.entradas.back().mensagem,
            nucleo::traduzir("mp4-validacao-ok", {{"n", r->validacao.arquivos_ok}}));

  Dados sem_indice = teste::video("normal.mp4");
  sem_indice.resize(teste::achar_topo(sem_indice, "moov").pos);
  const fs::path outro = pasta / "nada.mp4";
  const auto falha = passo_mp4(sem_indice, outro, diario);
  ASSERT_FALSE(falha);
  EXPECT_TRUE(falha.error().texto.starts_with(nucleo::traduzir("nada-aproveitavel")))
      << falha.error().texto;
  EXPECT_FALSE(fs::exists(outro));
}

// The examination's share is what the check of the copy decoded whole, in seconds, over what the
// film's own tables declare: a film of which nothing decodes saves nothing, and no share claims
// more than ffmpeg decodes from the copy.
struct DanoMedido {
  const char* nome;
  Dados (*fazer)();
  bool nada;  // nothing of it can be read
};

// The payloads of the named boxes zeroed, wherever they are (or the first one's only).
void zerar_caixas(Dados& d, std::initializer_list<const char*> tipos, bool so_a_primeira = false) {
  for (const char* tipo : tipos) {
    const std::string_view t(tipo, 4);
    for (std::size_t i = 4; i + 4 <= d.size(); ++i) {
      if (std::string_view(reinterpret_cast<const char*>(&d[i]), 4) != t) continue;
      const std::size_t z =
          (std::size_t{d[i - 4]} << 24) | (d[i - 3] << 16) | (d[i - 2] << 8) | d[i - 1];
      if (z < 8 || i - 4 + z > d.size()) continue;
      std::fill(d.begin() + static_cast<std::ptrdiff_t>(i + 4),
                d.begin() + static_cast<std::ptrdiff_t>(i - 4 + z), 0);
      if (so_a_primeira) break;
    }
  }
}

// The 4 KiB block (on a 4 KiB boundary) that holds the first `tipo`, zeroed.
void zerar_bloco_de(Dados& d, std::string_view tipo) {
  const auto it = std::search(d.begin(), d.end(), tipo.begin(), tipo.end());
  ASSERT_NE(it, d.end());
  const auto inicio = static_cast<std::size_t>(it - d.begin()) / 4096 * 4096;
  std::fill(d.begin() + static_cast<std::ptrdiff_t>(inicio),
            d.begin() + static_cast<std::ptrdiff_t>(std::min(d.size(), inicio + 4096)), 0);
}

const Dados& m4a() {
  static const Dados d = teste::ler_dados(teste::arquivo_feito(
      "som.m4a",
      "ffmpeg -nostdin -v error -y -f lavfi -i sine=frequency=440:sample_rate=44100 -t 4 -c:a aac "
      "-b:a 64k -fflags +bitexact -map_metadata -1 '{}'"));
  return d;
}

const DanoMedido DANOS_MEDIDOS[] = {
    {"m4a com o bloco da configuracao do som zerado",
     [] {
       Dados d = m4a();
       zerar_bloco_de(d, "esds");
       return d;
     },
     true},
    {"tabelas de amostras zeradas",
     [] {
       Dados d = teste::video("rapido.mp4");
       zerar_caixas(d, {"stsz", "stco", "stsc", "stts"});
       return d;
     },
     true},
    {"buracos nos dados",
     [] {
       Dados d = teste::video("normal.mp4");
       for (const double f : {0.2, 0.45, 0.7})
         std::fill_n(d.begin() + static_cast<std::ptrdiff_t>(d.size() * f) / 4096 * 4096, 4096, 0);
       return d;
     },
     false},
    {"cortado num limite de 4 KiB",
     [] {
       Dados d = teste::video("rapido.mp4");
       d.resize(d.size() / 2 / 4096 * 4096);
       return d;
     },
     false},
    {"offsets zerados",
     [] {
       Dados d = teste::video("normal.mp4");
       zerar_caixas(d, {"stco"}, true);
       return d;
     },
     false},
};

class Mp4ExameMedido : public ::testing::TestWithParam<DanoMedido> {};

TEST_P(Mp4ExameMedido, ParteSalvaEOQueACopiaDecodifica) {
  const Dados d = GetParam().fazer();
  Diario diario;
  const Exame exame = examinar_mp4(d, diario);
  const Diagnostico& diag = exame.resultado.diagnostico;
  const auto percentual = percentual_recuperado(diag);
  ASSERT_TRUE(percentual.has_value());
  if (GetParam().nada) {
    // Saving 0:00 is saving nothing: no part of it is kept, and the share says so.
    EXPECT_EQ(diag.veredito, Veredito::Irrecuperavel);
    EXPECT_EQ(*percentual, 0.0);
    return;
  }
  ASSERT_NE(diag.veredito, Veredito::Irrecuperavel);
  EXPECT_NE(diag.veredito, Veredito::Saudavel);
  EXPECT_LT(*percentual, 99.0);
  for (const Parte& p : diag.partes) {
    ASSERT_TRUE(p.tamanho_esperado.has_value()) << p.nome;
    EXPECT_LE(p.recuperado, *p.tamanho_esperado) << p.nome;
  }
  // ffmpeg's own reading of the copy: the share is no more than the seconds of sound and the
  // frames of picture it decodes, over the film's 10 s and 250 frames.
  teste::PastaTemporaria pasta;
  const auto copia = pasta.gravar("copia.mp4", exame.resultado.saida.contigua());
  const double som = teste::segundos_decodificados(copia) / 10.0;
  const double imagem = static_cast<double>(teste::quadros_decodificados(copia)) / 250.0;
  // A film plays whole only where both do: the share is held to the lesser of the two.
  EXPECT_LE(*percentual, std::min(som, imagem) * 100 + 1) << som << " " << imagem;
}

INSTANTIATE_TEST_SUITE_P(Danos, Mp4ExameMedido, ::testing::ValuesIn(DANOS_MEDIDOS),
                         [](const auto& info) {
                           std::string n = info.param.nome;
                           std::replace_if(
                               n.begin(), n.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return n;
                         });

// Another file appended to a film (another film, or the same one again) is reported and left out:
// the copy is the film alone, whole.
TEST(Mp4Exame, OutroArquivoAnexadoFicaDeFora) {
  const Dados filme = teste::video("normal.mp4");
  for (const Dados& anexo : {teste::video("rapido.mov"), filme}) {
    const Dados d = juntar({filme, anexo});
    Diario diario;
    const Exame exame = examinar_mp4(d, diario);
    const Diagnostico& diag = exame.resultado.diagnostico;
    EXPECT_EQ(diag.veredito, Veredito::Reparavel);
    EXPECT_EQ(percentual_recuperado(diag), 100.0);
    EXPECT_NE(std::find(diag.achados.begin(), diag.achados.end(),
                        nucleo::traduzir("mp4-outro-arquivo",
                                         {{"tamanho", formatar_tamanho(anexo.size())}})),
              diag.achados.end());
    EXPECT_LE(exame.resultado.saida.tamanho(), filme.size());
    teste::PastaTemporaria pasta;
    const auto copia = pasta.gravar("copia.mp4", exame.resultado.saida.contigua());
    EXPECT_NEAR(teste::duracao_ffprobe(copia), 10, 0.1);
    EXPECT_TRUE(teste::decodifica_limpo(copia));
  }
}

// A fragmented film cut short: nothing in what is left lists the fragments that followed, so the
// share is unknown rather than the bytes' guess; with its index zeroed, no reader opens the copy
// and its share is nothing.
TEST(Mp4Exame, FragmentadoCortadoNaoDizParcelaESemIndiceNada) {
  Dados cortado = teste::video("frag.mp4");
  cortado.resize(cortado.size() / 2);
  Diario diario;
  const Exame exame = examinar_mp4(cortado, diario);
  EXPECT_EQ(exame.resultado.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  EXPECT_FALSE(percentual_recuperado(exame.resultado.diagnostico).has_value());

  Dados sem_indice = teste::video("frag.mp4");
  zerar_caixas(sem_indice, {"moov"});
  const Exame outro = examinar_mp4(sem_indice, diario);
  EXPECT_EQ(percentual_recuperado(outro.resultado.diagnostico), 0.0);
}

}  // namespace
}  // namespace tessel::formatos::midia
