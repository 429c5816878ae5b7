/*
 * Checks the box reader and writer against each other, first on hand-built bytes and then on the
 * index of files made by ffmpeg. `ler_caixas` turns a payload into a tree of `Caixa`, and `gravar`
 * turns the tree back into bytes, so a test can compare the result with the input or with its
 * normal form. Malformed sizes and too much nesting must make the read fail as a whole.
 */
#include "formatos/midia/mp4_caixas.hpp"

#include <gtest/gtest.h>

#include "mp4_apoio.hpp"

namespace tessel::formatos::midia {
namespace {

using teste::caixa;
using teste::caixa_com_tamanho;
using teste::Dados;
using teste::juntar;
using teste::u32s;

Dados gravar(const std::vector<Caixa>& caixas) {
  Dados d;
  for (const auto& c : caixas) gravar_caixa(c, d);
  return d;
}

TEST(Mp4Caixas, PayloadCurtoELista) {
  EXPECT_TRUE(ler_caixas({})->empty());
  EXPECT_TRUE(ler_caixas(Dados(7, 1))->empty());
  // Fewer than 8 trailing bytes are ignored.
  const auto r = ler_caixas(juntar({caixa("free", {1, 2}), Dados(5, 9)}));
  ASSERT_TRUE(r);
  ASSERT_EQ(r->size(), 1u);
  EXPECT_EQ(r->front().dados, (Dados{1, 2}));
}

// In the `edts` case the 40 bytes after the parent are there on purpose: the child's claimed 40
// bytes fit in the file but not in its 16-byte parent, so only a check against the parent's end
// catches it.
TEST(Mp4Caixas, FalhasEmQualquerProfundidade) {
  // Size 4, smaller than its header, deep inside.
  EXPECT_FALSE(ler_caixas(caixa("trak", caixa("mdia", caixa_com_tamanho(4, "hdlr")))));
  // A child running past its parent.
  EXPECT_FALSE(ler_caixas(juntar({caixa("edts", caixa_com_tamanho(40, "elst")), Dados(40, 0)})));
  // A 64-bit size beyond the payload.
  Dados grande = u32s({1, fourcc("free")});
  teste::be64(grande, UINT64_MAX);
  EXPECT_FALSE(ler_caixas(grande));
}

// A size of 0 stretches the box to the end of its parent. The writer puts the real size in its
// place, 8 + 3 = 11 for this `stts`.
TEST(Mp4Caixas, TamanhoZeroVaiAteOFimEVoltaExplicito) {
  const Dados stbl =
      caixa("stbl", juntar({caixa("stsd", {7}), caixa_com_tamanho(0, "stts", {1, 2, 3})}));
  const auto r = ler_caixas(stbl);
  ASSERT_TRUE(r);
  const Caixa& s = r->front();
  ASSERT_EQ(s.filhas.size(), 2u);
  EXPECT_EQ(s.filhas[1].dados, (Dados{1, 2, 3}));
  const Dados escrito = gravar(*r);
  EXPECT_EQ(escrito, caixa("stbl", juntar({caixa("stsd", {7}), caixa("stts", {1, 2, 3})})));
}

TEST(Mp4Caixas, UdtaEFolhaEMoov64Bits) {
  const auto r = ler_caixas(caixa("udta", caixa("trak", {})));
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->front().conteiner);
  // Size 1 announces a 64-bit size after the type, so the header takes 16 bytes: 16 + 12 = 28
  // here. Written back, the box gets the short header and 20 bytes.
  Dados moov64 = u32s({1, fourcc("moov")});
  const Dados filho = caixa("mvhd", Dados(4, 0));
  teste::be64(moov64, 16 + filho.size());
  moov64.insert(moov64.end(), filho.begin(), filho.end());
  const auto m = ler_caixas(moov64);
  ASSERT_TRUE(m);
  ASSERT_TRUE(m->front().conteiner);
  EXPECT_EQ(gravar(*m), caixa("moov", filho));
}

TEST(Mp4Caixas, TamanhoCaixa) {
  const Caixa folha = Caixa::folha(fourcc("elst"), Dados(12, 0));
  EXPECT_EQ(tamanho_caixa(folha), 20u);
  EXPECT_EQ(tamanho_caixa(Caixa{fourcc("edts"), true, {}, {folha}}), 28u);
  EXPECT_EQ(tamanho_caixa(Caixa{fourcc("edts"), true, {}, {}}), 8u);
}

TEST(Mp4Caixas, ProfundidadeLimitada) {
  const auto aninhar = [](int niveis) {
    Dados d = caixa("free", {});
    for (int i = 0; i < niveis; ++i) d = caixa("trak", d);
    return d;
  };
  // The limit itself must pass and two levels more must fail; the level between is left
  // unasserted.
  EXPECT_TRUE(ler_caixas(aninhar(PROFUNDIDADE_MAXIMA_MP4)));
  EXPECT_FALSE(ler_caixas(aninhar(PROFUNDIDADE_MAXIMA_MP4 + 2)));
  EXPECT_FALSE(ler_caixas(aninhar(1000)));  // no stack overflow
}

TEST(Mp4Caixas, ClonarECopiaProfunda) {
  auto r = ler_caixas(caixa("moov", caixa("trak", caixa("tkhd", {1}))));
  ASSERT_TRUE(r);
  auto copia = clonar_caixas(*r);
  copia[0].filhas[0].filhas[0].dados[0] = 9;
  EXPECT_EQ((*r)[0].filhas[0].filhas[0].dados[0], 1);
}

class Mp4CaixasReais : public ::testing::TestWithParam<const char*> {};

TEST_P(Mp4CaixasReais, MoovIdaEVoltaIdentico) {
  const Dados arquivo = teste::video(GetParam());
  const teste::Lugar moov = teste::achar_topo(arquivo, "moov");
  // Skips the 8-byte header of `moov`. The round trip is exact only while the boxes inside use
  // plain 32-bit sizes, since the other forms are rewritten.
  const Dados payload(arquivo.begin() + static_cast<long>(moov.pos) + 8,
                      arquivo.begin() + static_cast<long>(moov.pos + moov.tamanho));
  const auto r = ler_caixas(payload);
  ASSERT_TRUE(r);
  EXPECT_NE(primeira(*r, fourcc("mvhd")), nullptr);
  EXPECT_EQ(gravar(*r), payload);
}

INSTANTIATE_TEST_SUITE_P(Arquivos, Mp4CaixasReais,
                         ::testing::Values("normal.mp4", "rapido.mp4", "frag.mp4", "normal.mov"));

}  // namespace
}  // namespace tessel::formatos::midia
