#include "formatos/midia/mp4_passo.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "formatos/midia/mp4_motor.hpp"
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

  Dados sem_indice = teste::video("normal.mp4");
  sem_indice.resize(teste::achar_topo(sem_indice, "moov").pos);
  const fs::path outro = pasta / "nada.mp4";
  const auto falha = passo_mp4(sem_indice, outro, diario);
  ASSERT_FALSE(falha);
  EXPECT_TRUE(falha.error().texto.starts_with(nucleo::traduzir("nada-aproveitavel")))
      << falha.error().texto;
  EXPECT_FALSE(fs::exists(outro));
}

}  // namespace
}  // namespace tessel::formatos::midia
