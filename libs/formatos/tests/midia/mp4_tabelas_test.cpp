#include "formatos/midia/mp4_tabelas.hpp"

#include <memory>

#include <gtest/gtest.h>

#include "mp4_apoio.hpp"

namespace tessel::formatos::midia {
namespace {

using teste::Dados;
using teste::juntar;
using teste::u32s;

using teste::conteiner;
using teste::folha;

// The tables refer to the boxes they were read from: keep every box a test reads alive.
std::optional<TabelaAmostras> ler(Caixa stbl) {
  static std::vector<std::unique_ptr<Caixa>> guardadas;
  guardadas.push_back(std::make_unique<Caixa>(std::move(stbl)));
  return ler_tabelas_amostras(*guardadas.back());
}

std::vector<std::uint32_t> tamanhos(const TabelaAmostras& t) {
  std::vector<std::uint32_t> v;
  for (std::uint64_t k = 0; k < t.n_amostras; ++k) v.push_back(t.tamanho(k));
  return v;
}
std::vector<std::uint32_t> por_pedaco(const TabelaAmostras& t) {
  std::vector<std::uint32_t> v;
  PercursoPedacos p(t);
  while (auto c = p.proximo()) v.push_back(c->amostras);
  return v;
}

// stco with these offsets, stsc with these runs, and the given size table.
Caixa stbl(Caixa tamanhos, std::vector<std::uint32_t> offsets,
           std::vector<std::array<std::uint32_t, 3>> corridas) {
  Dados stco = u32s({0, static_cast<std::uint32_t>(offsets.size())});
  for (auto o : offsets) teste::be32(stco, o);
  Dados stsc = u32s({0, static_cast<std::uint32_t>(corridas.size())});
  for (auto c : corridas) stsc = juntar({stsc, u32s({c[0], c[1], c[2]})});
  return conteiner("stbl", {std::move(tamanhos), folha("stco", stco), folha("stsc", stsc)});
}

Caixa stsz_fixo(std::uint32_t tamanho, std::uint32_t n) {
  return folha("stsz", u32s({0, tamanho, n}));
}

TEST(Mp4Tabelas, TamanhosDeAmostra) {
  auto t = ler(stbl(stsz_fixo(512, 3), {0}, {{1, 3, 1}}));
  ASSERT_TRUE(t);
  EXPECT_EQ(tamanhos(*t), (std::vector<std::uint32_t>{512, 512, 512}));
  // Count 5 with two stored entries: only what the table holds.
  t = ler(stbl(folha("stsz", u32s({0, 0, 5, 7, 9})), {0}, {{1, 3, 1}}));
  ASSERT_TRUE(t);
  EXPECT_EQ(tamanhos(*t), (std::vector<std::uint32_t>{7, 9}));
  // stz2 with 4-bit fields.
  Dados stz2 = u32s({0, 4, 3});
  stz2.push_back(0x12);
  stz2.push_back(0x30);
  t = ler(stbl(folha("stz2", stz2), {0}, {{1, 3, 1}}));
  ASSERT_TRUE(t);
  EXPECT_EQ(tamanhos(*t), (std::vector<std::uint32_t>{1, 2, 3}));
  // stz2 with 8 and 16 bits.
  t = ler(stbl(folha("stz2", juntar({u32s({0, 8, 2}), Dados{5, 6}})), {0}, {{1, 2, 1}}));
  EXPECT_EQ(tamanhos(*t), (std::vector<std::uint32_t>{5, 6}));
  t = ler(stbl(folha("stz2", juntar({u32s({0, 16, 2}), Dados{1, 0, 0, 2}})), {0}, {{1, 2, 1}}));
  EXPECT_EQ(tamanhos(*t), (std::vector<std::uint32_t>{256, 2}));
}

struct CasoPedacos {
  std::vector<std::array<std::uint32_t, 3>> corridas;
  std::uint32_t pedacos;
  std::vector<std::uint32_t> esperado;
};

class Mp4Pedacos : public ::testing::TestWithParam<CasoPedacos> {};

TEST_P(Mp4Pedacos, Expansao) {
  const auto& c = GetParam();
  const auto t = ler(stbl(stsz_fixo(1, 100), std::vector<std::uint32_t>(c.pedacos, 0), c.corridas));
  ASSERT_TRUE(t);
  EXPECT_EQ(por_pedaco(*t), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, Mp4Pedacos,
                         ::testing::Values(CasoPedacos{{{1, 10, 1}}, 3, {10, 10, 10}},
                                           CasoPedacos{{{1, 5, 1}, {3, 2, 1}}, 4, {5, 5, 2, 2}},
                                           CasoPedacos{{{2, 4, 1}}, 3, {4, 4}},
                                           CasoPedacos{{{3, 1, 1}, {2, 7, 1}}, 3, {7, 7}},
                                           CasoPedacos{{}, 3, {}}));

TEST(Mp4Tabelas, ContagemDeCorridasAlemDoPayload) {
  // The stored count claims 4 billion runs: the one present, then empty chunks up to the offsets.
  Dados stsc = u32s({0, 0xFFFFFFFF, 1, 5, 1});
  Caixa s = stbl(stsz_fixo(1, 100), {0, 0, 0}, {});
  s.filhas[2] = folha("stsc", stsc);
  const auto t = ler(s);
  ASSERT_TRUE(t);
  EXPECT_EQ(por_pedaco(*t), (std::vector<std::uint32_t>{0, 0, 0}));
}

TEST(Mp4Tabelas, SemTabelaObrigatoriaNada) {
  EXPECT_FALSE(
      ler_tabelas_amostras(conteiner("stbl", {stsz_fixo(1, 1), folha("stco", u32s({0, 0}))})));
  EXPECT_FALSE(ler_tabelas_amostras(
      conteiner("stbl", {folha("stco", u32s({0, 0})), folha("stsc", u32s({0, 0}))})));
  EXPECT_FALSE(ler_tabelas_amostras(folha("stbl", {})));
}

TEST(Mp4Tabelas, AmostrasNoLimite) {
  const Caixa s = stbl(folha("stsz", u32s({0, 0, 4, 10, 10, 10, 10})), {100, 1000}, {{1, 2, 1}});
  const auto t = ler(s);
  ASSERT_TRUE(t);
  EXPECT_EQ(amostras_no_limite(*t, 105), (CorteTrilha{0, 0, 0}));
  EXPECT_EQ(amostras_no_limite(*t, 1015), (CorteTrilha{3, 2, 1}));
  EXPECT_EQ(amostras_no_limite(*t, 1020), (CorteTrilha{4, 2, 2}));
  EXPECT_EQ(amostras_no_limite(*t, 500), (CorteTrilha{2, 1, 0}));
  // Constant sizes give the same answers.
  const auto f = ler(stbl(stsz_fixo(10, 4), {100, 1000}, {{1, 2, 1}}));
  EXPECT_EQ(amostras_no_limite(*f, 1015), (CorteTrilha{3, 2, 1}));
  EXPECT_EQ(amostras_no_limite(*f, 105), (CorteTrilha{0, 0, 0}));
  // Fewer sizes than the chunks hold: the walk ends with the sizes.
  const auto c = ler(stbl(stsz_fixo(10, 3), {100, 1000}, {{1, 2, 1}}));
  EXPECT_EQ(amostras_no_limite(*c, 1u << 30), (CorteTrilha{3, 2, 1}));
}

// A sample or a chunk that a damaged entry puts past the data is passed over, not a cut: the walk
// goes on to the last sample that lies inside, counting those it passed.
TEST(Mp4Tabelas, AmostrasAlcancaveisPassamPorCimaDoQueSaiDosDados) {
  struct Caso {
    Caixa tamanhos;
    std::vector<std::uint32_t> offsets;
    std::uint64_t limite;
    CorteTrilha corte;
    std::uint64_t fora, bytes_fora;
  };
  const Caixa quatro = folha("stsz", u32s({0, 0, 4, 10, 10, 10, 10}));
  const Caixa cinco = folha("stsz", u32s({0, 0, 5, 10, 10, 10, 10, 10}));
  const Caixa gigante = folha("stsz", u32s({0, 0, 4, 10, 0x10000010, 10, 10}));
  // Chunks of 2, 2, then 1 sample.
  const std::vector<Caso> casos{
      {quatro, {100, 1000}, 1020, {4, 2, 2}, 0, 0},                       // nothing outside
      {quatro, {100, 1000}, 500, {2, 1, 0}, 0, 0},                        // a plain cut
      {gigante, {100, 1000}, 1020, {4, 2, 2}, 1, 0x10000010},             // a size past the data
      {cinco, {100, 0x40000000, 200}, 220, {5, 3, 1}, 2, 20},             // a chunk past it
      {stsz_fixo(10, 5), {100, 0x40000000, 200}, 220, {5, 3, 1}, 2, 20},  // the same, fixed sizes
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.limite);
    const auto t = ler(stbl(caso.tamanhos, caso.offsets, {{1, 2, 1}, {3, 1, 1}}));
    ASSERT_TRUE(t);
    const AlcanceTrilha a = amostras_alcancaveis(*t, caso.limite);
    EXPECT_EQ(a.corte, caso.corte);
    EXPECT_EQ(a.fora, caso.fora);
    EXPECT_EQ(a.bytes_fora, caso.bytes_fora);
  }
}

TEST(Mp4Tabelas, Duracao) {
  const Caixa s = conteiner("stbl", {folha("stts", u32s({0, 2, 3, 1000, 2, 500}))});
  EXPECT_EQ(duracao_amostras(s, 4), 3500u);
  EXPECT_EQ(duracao_amostras(s, 10), 4000u);
  EXPECT_EQ(duracao_amostras(s, 2), 2000u);
  EXPECT_EQ(duracao_amostras(conteiner("stbl", {}), 2), 0u);
  // A count of 4 billion entries with one stored ends with the payload.
  EXPECT_EQ(duracao_amostras(conteiner("stbl", {folha("stts", u32s({0, 0xFFFFFFFF, 3, 10}))}), 50),
            30u);
}

TEST(Mp4Tabelas, EscalaETipo) {
  EXPECT_EQ(escala_tempo(folha("mdhd", u32s({0, 0, 0, 0, 0}))), 1u);
  EXPECT_EQ(escala_tempo(folha("mdhd", u32s({0, 0, 0, 90000, 0}))), 90000u);
  EXPECT_EQ(escala_tempo(folha("mdhd", juntar({u32s({0x01000000, 0, 0, 0, 0, 48000})}))), 48000u);
  EXPECT_EQ(escala_tempo(folha("mdhd", {})), 1u);
  const auto trak = [](const char* h) {
    return conteiner("trak", {conteiner("mdia", {folha("hdlr", u32s({0, 0, fourcc(h)}))})});
  };
  EXPECT_EQ(tipo_trilha(trak("vide")), "mp4-trilha-video");
  EXPECT_EQ(tipo_trilha(trak("soun")), "mp4-trilha-som");
  EXPECT_EQ(tipo_trilha(trak("sbtl")), "mp4-trilha-legenda");
  EXPECT_EQ(tipo_trilha(trak("hint")), "mp4-trilha-dados");
  EXPECT_EQ(tipo_trilha(conteiner("trak", {})), "mp4-trilha-dados");
}

TEST(Mp4Tabelas, TabelasDeOffsets) {
  auto trak = [](Caixa tabela) {
    return conteiner(
        "trak", {conteiner("mdia", {conteiner("minf", {conteiner("stbl", {std::move(tabela)})})})});
  };
  Caixa moov =
      conteiner("moov", {trak(folha("stco", {})), folha("udta", {}), trak(folha("co64", {}))});
  const auto t = tabelas_offsets(moov);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0]->tipo, fourcc("stco"));
  EXPECT_EQ(t[1]->tipo, fourcc("co64"));
}

}  // namespace
}  // namespace tessel::formatos::midia
