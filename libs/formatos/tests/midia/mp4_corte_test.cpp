/*
 * Cuts the sample tables of a hand-built track at a file offset and compares the rewritten tables
 * with expected bytes. The path is the one in `aparar`: read the tables, count the samples that
 * end within the limit, add up their duration, then rewrite the track in place. The later tests
 * look at what depends on the cut, namely the durations in the headers and the edit list, and at
 * values too large for their fields.
 */
#include "formatos/midia/mp4_corte.hpp"

#include <gtest/gtest.h>

#include "mp4_apoio.hpp"

namespace tessel::formatos::midia {
namespace {

using teste::Dados;
using teste::juntar;
using teste::u32s;

using teste::conteiner;
using teste::folha;
const Caixa& filha(const Caixa& c, const char* tipo) {
  const Caixa* f = primeira(c, fourcc(tipo));
  EXPECT_NE(f, nullptr) << tipo;
  return *f;
}

// A track of 10 samples (sizes 1..10) in 4 chunks of 3, 3, 3, 1.
Caixa trilha(std::vector<Caixa> extras = {},
             Caixa tamanhos = folha("stsz", u32s({0, 0, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})),
             Caixa elst = folha("elst", u32s({0, 1, 1000, 0, 0x10000}))) {
  // With these tables the samples start at 100, 101, 103, then 200, 204, 209, then 300, 307, 315,
  // and last 400. The expected values of the tests come from these positions, so changing a size
  // or an offset here changes them too.
  std::vector<Caixa> tabelas = {
      folha("stsd", {1, 2, 3}),
      folha("stts", u32s({0, 2, 3, 1000, 7, 2000})),
      folha("ctts", u32s({0, 1, 10, 5})),
      folha("stss", u32s({0, 4, 1, 4, 7, 10})),
      folha("stsc", u32s({0, 2, 1, 3, 1, 4, 1, 1})),
      std::move(tamanhos),
      folha("stco", u32s({0, 4, 100, 200, 300, 400})),
      folha("sdtp", Dados(4 + 10, 0x11)),
  };
  for (auto& e : extras) tabelas.push_back(std::move(e));
  return conteiner(
      "trak",
      {folha("tkhd", Dados(84, 0)), conteiner("edts", {std::move(elst)}),
       conteiner("mdia", {folha("mdhd", Dados(24, 0)), folha("hdlr", u32s({0, 0, fourcc("vide")})),
                          conteiner("minf", {conteiner("stbl", std::move(tabelas))})})});
}

// `limite` is a file offset that a kept sample may reach but not pass. The two scales are both
// 1000, so a duration reads the same in the media header, the track header and the edit list. A
// failed ASSERT leaves only this helper, and the calling test goes on.
void aparar(Caixa& trak, std::uint64_t limite) {
  const auto t = ler_tabelas_amostras(*stbl_da_trilha(trak));
  ASSERT_TRUE(t);
  const CorteTrilha corte = amostras_no_limite(*t, limite);
  const auto tempo = duracao_amostras(*stbl_da_trilha(trak), corte.amostras);
  aparar_trilha(trak, corte, *t, tempo, 1000, 1000);
}

const Dados& tabela(const Caixa& trak, const char* tipo) {
  return filha(*stbl_da_trilha(trak), tipo).dados;
}

// The limit of a cut and the full payloads expected after it, version and count words included.
struct CasoCorte {
  const char* nome;
  std::uint64_t limite;
  Dados stco, stsc, stsz, stts, ctts, stss;
};

class Mp4CorteCasos : public ::testing::TestWithParam<CasoCorte> {};

TEST_P(Mp4CorteCasos, Tabelas) {
  const auto& c = GetParam();
  // `saiz`, `saio` and `sbgp` describe samples too, but the cut drops them instead of rewriting
  // them; `stsd` has to come through untouched.
  Caixa trak = trilha({folha("saiz", {}), folha("saio", {}), folha("sbgp", {})});
  aparar(trak, c.limite);
  EXPECT_EQ(tabela(trak, "stco"), c.stco);
  EXPECT_EQ(tabela(trak, "stsc"), c.stsc);
  EXPECT_EQ(tabela(trak, "stsz"), c.stsz);
  EXPECT_EQ(tabela(trak, "stts"), c.stts);
  EXPECT_EQ(tabela(trak, "ctts"), c.ctts);
  EXPECT_EQ(tabela(trak, "stss"), c.stss);
  EXPECT_EQ(tabela(trak, "stsd"), (Dados{1, 2, 3}));
  for (const char* fora : {"saiz", "saio", "sbgp"}) {
    EXPECT_EQ(primeira(*stbl_da_trilha(trak), fourcc(fora)), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Mp4CorteCasos,
    ::testing::Values(
        // Chunk 2 (offset 200) holds samples 4, 5, 6 of sizes 4, 5, 6: a limit of 209 keeps 4, 5.
        CasoCorte{"cinco", 209, u32s({0, 2, 100, 200}), u32s({0, 2, 1, 3, 1, 2, 2, 1}),
                  u32s({0, 0, 5, 1, 2, 3, 4, 5}), u32s({0, 2, 3, 1000, 2, 2000}),
                  u32s({0, 1, 5, 5}), u32s({0, 2, 1, 4})},
        // The cut falls right after the second chunk: one run.
        CasoCorte{"seis", 215, u32s({0, 2, 100, 200}), u32s({0, 1, 1, 3, 1}),
                  u32s({0, 0, 6, 1, 2, 3, 4, 5, 6}), u32s({0, 2, 3, 1000, 3, 2000}),
                  u32s({0, 1, 6, 5}), u32s({0, 2, 1, 4})},
        // Nothing kept: empty tables.
        CasoCorte{"nada", 50, u32s({0, 0}), u32s({0, 0}), u32s({0, 0, 0}), u32s({0, 0}),
                  u32s({0, 0}), u32s({0, 0})}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Mp4Corte, TamanhoConstanteEStz2) {
  Caixa trak = trilha({}, folha("stsz", u32s({0, 188, 10})));
  // The limit is 476: sample 2 ends exactly there and sample 3 would end at 664. Sample 4, at 200
  // to 388, would fit again but is not kept, because the cut stops at the first sample that does
  // not fit.
  aparar(trak, 100 + 188 * 2);  // two samples of the first chunk
  EXPECT_EQ(tabela(trak, "stsz"), u32s({0, 188, 2}));
  Caixa trak2 =
      trilha({}, folha("stz2", juntar({u32s({0, 8, 10}), Dados{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}})));
  aparar(trak2, 209);
  // The compact `stz2`, here with one byte per size, is replaced by an `stsz` with 32-bit sizes.
  EXPECT_EQ(primeira(*stbl_da_trilha(trak2), fourcc("stz2")), nullptr);
  EXPECT_EQ(tabela(trak2, "stsz"), u32s({0, 0, 5, 1, 2, 3, 4, 5}));
}

TEST(Mp4Corte, Duracoes) {
  Caixa trak = trilha();
  aparar(trak, 209);  // 5 samples: 3 x 1000 + 2 x 2000
  // In version 0 the duration lies at byte 16 of `mdhd`, 20 of `tkhd` and 8 of `elst`. The edit
  // list started with 1000, so its entry is rewritten to the kept duration, not merely capped by
  // it.
  EXPECT_EQ(ler_be32(filha(filha(trak, "mdia"), "mdhd").dados, 16), 7000u);
  EXPECT_EQ(ler_be32(filha(trak, "tkhd").dados, 20), 7000u);
  EXPECT_EQ(ler_be32(filha(filha(trak, "edts"), "elst").dados, 8), 7000u);
  // sdtp keeps kept + 4 bytes.
  EXPECT_EQ(tabela(trak, "sdtp").size(), 9u);
}

// An edit list with more than one entry is not adjusted: the whole `edts` goes. The default sizes
// are repeated only to reach the third parameter.
TEST(Mp4Corte, EditListComDuasEntradasSai) {
  Caixa trak = trilha({}, folha("stsz", u32s({0, 0, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})),
                      folha("elst", u32s({0, 2, 1, 0, 0, 2, 0, 0})));
  aparar(trak, 209);
  EXPECT_EQ(primeira(trak, fourcc("edts")), nullptr);
}

TEST(Mp4Corte, DuracoesLongasSaturam) {
  // A version-0 media header keeping 2^33 units, and an edit list whose D passes 32 bits.
  Caixa trak = trilha();
  const auto t = ler_tabelas_amostras(*stbl_da_trilha(trak));
  // The duration is passed by hand, since ten short samples cannot add up to it. Cut down to 32
  // bits, 2^32 + 5 would become 5, so the field has to hold its maximum instead.
  aparar_trilha(trak, amostras_no_limite(*t, 209), *t, (std::uint64_t{1} << 32) + 5, 1000, 1000);
  EXPECT_EQ(ler_be32(filha(filha(trak, "mdia"), "mdhd").dados, 16), 0xFFFFFFFFu);
  EXPECT_EQ(ler_be32(filha(filha(trak, "edts"), "elst").dados, 8), 0xFFFFFFFFu);
  // Version 1 takes 64 bits.
  Caixa trak1 = trilha({}, folha("stsz", u32s({0, 0, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})),
                       folha("elst", juntar({u32s({0x01000000, 1}), Dados(16, 0)})));
  const auto t1 = ler_tabelas_amostras(*stbl_da_trilha(trak1));
  aparar_trilha(trak1, amostras_no_limite(*t1, 209), *t1, (std::uint64_t{1} << 32) + 5, 1000, 1000);
  // The same duration survives whole here because the version 1 entry starts with a 64-bit field.
  EXPECT_EQ(ler_be64(filha(filha(trak1, "edts"), "elst").dados, 8), (std::uint64_t{1} << 32) + 5);
}

TEST(Mp4Corte, DuracaoDoFilme) {
  Caixa moov = conteiner("moov", {folha("mvhd", Dados(100, 0))});
  regravar_duracao_filme(moov, 12345);
  EXPECT_EQ(ler_be32(filha(moov, "mvhd").dados, 16), 12345u);
  // Scaling is duration times the second argument over the third: 90000 * 1000 / 90000 = 1000. On
  // the next line the result does not fit in 64 bits and stays at the maximum instead of wrapping.
  EXPECT_EQ(duracao_no_filme(90000, 1000, 90000), 1000u);
  EXPECT_EQ(duracao_no_filme(UINT64_MAX, 1000, 1), UINT64_MAX);
}

}  // namespace
}  // namespace tessel::formatos::midia
