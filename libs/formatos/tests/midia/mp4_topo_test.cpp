/*
 * Feeds hand-built MP4 byte strings, and a few real videos, to the scan that lists a file's
 * top-level boxes, then compares the boxes and the findings with what each layout should give.
 * Byte strings mostly pass through varrer, which also checks that the log and the findings agree
 * in number. Two tests call mp4::varrer_fonte directly: one to count the headers read, the other
 * to feed the same bytes in pieces. Expected offsets follow from the 8-byte box header, so a box
 * with a 16-byte payload takes 24 bytes.
 */
#include "formatos/midia/mp4_topo.hpp"

#include <gtest/gtest.h>

#include "formatos/midia/mp4_fonte.hpp"
#include "formatos/nomes.hpp"
#include "mp4_apoio.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::midia {
namespace {

using teste::caixa;
using teste::caixa_com_tamanho;
using teste::Dados;
using teste::juntar;
using teste::u32s;

struct Varrida {
  std::vector<CaixaTopo> caixas;
  std::vector<std::string> achados;
};

// The count check holds for every input passed here: a finding without its log entry, or an entry
// without a finding, fails the calling test.
Varrida varrer(const Dados& d) {
  Diagnostico diag;
  Diario diario;
  // Braces evaluate their items from left to right, so the scan has filled diag before its
  // findings are copied. With the two members of Varrida swapped, the copy would be taken first
  // and come out empty.
  Varrida v{varrer_caixas(d, diag, diario), diag.achados};
  EXPECT_EQ(diario.entradas.size(), v.achados.size());
  return v;
}

// Expected findings are built with the same key and size formatter as the real text, so a change
// of language or wording does not break the table.
std::string lixo_entre(std::uint64_t n) {
  return nucleo::traduzir("mp4-lixo-entre", {{"tamanho", formatar_tamanho(n)}});
}
std::string lixo_fim(std::uint64_t n) {
  return nucleo::traduzir("mp4-lixo-fim", {{"tamanho", formatar_tamanho(n)}});
}

// A moov whose payload parses and has an mvhd at its first level.
Dados moov_minimo() { return caixa("moov", caixa("mvhd", Dados(100, 0))); }

struct Caso {
  const char* nome;
  Dados dados;
  std::vector<std::uint32_t> tipos;
  std::vector<std::string> achados;
};

// The instantiated suite runs as Casos/Mp4Topo, which is why the plain TEST cases below can use
// the name Mp4Topo too.
class Mp4Topo : public ::testing::TestWithParam<Caso> {};

TEST_P(Mp4Topo, Caso) {
  const Caso& c = GetParam();
  const Varrida v = varrer(c.dados);
  std::vector<std::uint32_t> tipos;
  for (const auto& b : v.caixas) tipos.push_back(b.tipo);
  EXPECT_EQ(tipos, c.tipos);
  EXPECT_EQ(v.achados, c.achados);
  // Starting at 1 lets the cases with no box or one box pass through. Positions must rise
  // strictly, so a box listed twice fails as well.
  for (std::size_t i = 1; i < v.caixas.size(); ++i) {
    EXPECT_LT(v.caixas[i - 1].pos, v.caixas[i].pos);
  }
}

const std::uint32_t FTYP = fourcc("ftyp"), MDAT = fourcc("mdat"), MOOV = fourcc("moov"),
                    FREE = fourcc("free");

// Size zero is taken as "to the end" for mdat, but for the unknown type abcd all 16 bytes count as
// junk. Fewer than 8 bytes left over, or a tail of zeros, give no finding, while one nonzero byte
// makes the whole tail junk: 3 + 50 = 53 in lixo_no_fim. A free box claiming 3 bytes, less than
// its own header, still leads to the ftyp after it. The first field of each case becomes the
// test's name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, Mp4Topo,
    ::testing::Values(
        Caso{"vazio", {}, {}, {}}, Caso{"curto", Dados(7, 'a'), {}, {}},
        Caso{"zeros", Dados(4096, 0), {}, {}},
        Caso{"abcd_no_arquivo", caixa("abcd", Dados(8, 1)), {fourcc("abcd")}, {}},
        Caso{"abcd_tamanho_zero", caixa_com_tamanho(0, "abcd", Dados(8, 1)), {}, {lixo_fim(16)}},
        Caso{"abcd_alem_do_fim", caixa_com_tamanho(99, "abcd", Dados(8, 1)), {}, {lixo_fim(16)}},
        Caso{"tres_bytes_entre",
             juntar({caixa("ftyp", Dados(16, 0)), Dados{1, 2, 3}, moov_minimo()}),
             {FTYP, MOOV},
             {lixo_entre(3)}},
        Caso{"zeros_no_fim", juntar({caixa("ftyp", Dados(16, 0)), Dados(100, 0)}), {FTYP}, {}},
        Caso{"lixo_no_fim",
             juntar({caixa("ftyp", Dados(16, 0)), Dados{0, 0, 7}, Dados(50, 0)}),
             {FTYP},
             {lixo_fim(53)}},
        Caso{"sete_no_fim", juntar({caixa("ftyp", Dados(16, 0)), Dados(7, 0xEE)}), {FTYP}, {}},
        Caso{"tamanho_tres",
             juntar({caixa_com_tamanho(3, "free"), caixa("ftyp", Dados(4, 0))}),
             {FREE, FTYP},
             {}},
        Caso{"ftyp_e_mdat_zero",
             juntar({caixa("ftyp", Dados(16, 0)), caixa_com_tamanho(0, "mdat", Dados(50, 1))}),
             {FTYP, MDAT},
             {}},
        Caso{"usual",
             juntar({caixa("ftyp", Dados(16, 0)), caixa("mdat", Dados(300, 1)), moov_minimo()}),
             {FTYP, MDAT, MOOV},
             {}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The mdat claims 1,000,000 bytes but only 500,000 of data precede the moov, so its claimed end
// lies past the file. The scan must find the moov and end the mdat there, at 24 + 8 + 500,000 =
// 500,032.
TEST(Mp4Topo, MdatQueEngoleOMoov) {
  Dados mdat = caixa_com_tamanho(1'000'000, "mdat", Dados(500'000, 7));
  const Dados moov = moov_minimo();
  const Dados d = juntar({caixa("ftyp", Dados(16, 0)), mdat, moov, Dados(1000, 5)});
  const Varrida v = varrer(d);
  // The boxes are indexed below, so the test must stop here if there are fewer than three.
  ASSERT_GE(v.caixas.size(), 3u);
  EXPECT_EQ(v.caixas[1].tipo, MDAT);
  EXPECT_EQ(v.caixas[1].fim, 24u + 8 + 500'000);
  EXPECT_EQ(v.caixas[2].tipo, MOOV);
  EXPECT_EQ(v.caixas[2].pos, v.caixas[1].fim);
  ASSERT_FALSE(v.achados.empty());
  EXPECT_EQ(v.achados[0], nucleo::traduzir("mp4-mdat-corrigido"));
}

TEST(Mp4Topo, MoovImplausivelNosDadosEIgnorado) {
  // "moov" inside the media data with a size running past the file, then a real one.
  Dados payload = juntar({Dados(100, 1), caixa_com_tamanho(0x7FFFFFFF, "moov"), Dados(100, 2)});
  // The payload is 208 bytes, so the mdat really ends at 216 but claims 5,216 in a file of 332.
  // That overrun makes the scan look for a moov, and it meets the false one first.
  const Dados d = juntar(
      {caixa_com_tamanho(static_cast<std::uint32_t>(payload.size() + 8 + 5000), "mdat", payload),
       moov_minimo()});
  const Varrida v = varrer(d);
  ASSERT_EQ(v.caixas.size(), 2u);
  EXPECT_EQ(v.caixas[0].fim, payload.size() + 8);
  EXPECT_EQ(v.caixas[1].tipo, MOOV);
}

TEST(Mp4Topo, Mdat64BitsEnormeECortado) {
  // A 32-bit size of 1 means that the real size follows the type as 64 bits, which makes the
  // header 16 bytes long. The value is above 2^63, so it would turn negative in signed arithmetic.
  Dados d = u32s({1, MDAT});
  teste::be64(d, (std::uint64_t{1} << 63) + 5);
  d.resize(200, 3);
  const Varrida v = varrer(d);
  ASSERT_EQ(v.caixas.size(), 1u);
  EXPECT_EQ(v.caixas[0].cabecalho, 16u);
  // The reported end stays beyond the 200 bytes present, so code using it has to allow for the
  // file's length.
  EXPECT_GT(v.caixas[0].fim, d.size());
  EXPECT_TRUE(v.achados.empty());
}

TEST(Mp4Topo, ArquivosReaisSemAchados) {
  for (const char* nome : {"normal.mp4", "rapido.mp4", "frag.mp4", "normal.mov"}) {
    const Varrida v = varrer(teste::video(nome));
    EXPECT_TRUE(v.achados.empty()) << nome;
    bool moov = false;
    for (const auto& c : v.caixas) moov = moov || c.tipo == MOOV;
    EXPECT_TRUE(moov) << nome;
  }
}

TEST(Mp4Topo, MuitosMdatSemMoovTerminam) {
  // 10,000 media-data boxes and no index: each search may not start over the whole file.
  Dados d = caixa("ftyp", Dados(16, 0));
  for (int i = 0; i < 10'000; ++i) {
    // Each box takes 72 bytes, 720,024 in all with the ftyp. The fill byte wraps around after 255,
    // which does not matter to the scan.
    const Dados m = caixa("mdat", Dados(64, static_cast<std::uint8_t>(i)));
    d.insert(d.end(), m.begin(), m.end());
  }
  EXPECT_EQ(varrer(d).caixas.size(), 10'001u);
}

// Media data of 16-byte units, each a leaf box followed by an index candidate ("moov") that
// claims to run to the end of the file: every candidate's payload parses box by box to that end
// and holds no mvhd. Each test would read every later unit's header.
Dados candidatos_sobrepostos(std::size_t unidades) {
  const Dados cabeca = juntar({caixa("ftyp", Dados(8, 0)), caixa_com_tamanho(0, "mdat")});
  // The final length must be known before the units are written, because each candidate's size is
  // the distance from its own start to that end.
  const std::size_t l = cabeca.size() + 16 * unidades;
  Dados d = cabeca;
  for (std::size_t k = 0; k < unidades; ++k) {
    // The candidate starts 8 bytes into the unit, behind the abcd header. That abcd claims 16
    // bytes and so covers the moov header too, which lets a walk step from unit to unit. With 4096
    // units the file has 65,560 bytes, and the first candidate, at 32, claims 65,528.
    const std::size_t candidato = d.size() + 8;
    const Dados u = juntar({caixa_com_tamanho(16, "abcd"),
                            caixa_com_tamanho(static_cast<std::uint32_t>(l - candidato), "moov")});
    d.insert(d.end(), u.begin(), u.end());
  }
  return d;
}

TEST(Mp4Topo, CandidatosSobrepostosLeemCabecalhosNaProporcaoDoArquivo) {
  const Dados d = candidatos_sobrepostos(4096);  // 64 KiB: about 8 million header reads unbounded
  Diagnostico diag;
  Diario diario;
  std::uint64_t lidos = 0;
  const auto caixas = mp4::varrer_fonte(mp4::FonteMp4(Bytes(d)), diag, diario, &lidos);
  ASSERT_EQ(caixas.size(), 2u);
  // The mdat of size zero keeps the rest of the file, which shows that no candidate was taken for
  // the index.
  EXPECT_EQ(caixas[1].fim, d.size());
  EXPECT_TRUE(diag.achados.empty());
  // The limit grows with the file, here 65,560 / 4 + 1024 = 17,414 headers. Walking every
  // candidate to the end would take 4095 + 4094 + ... + 0 reads.
  EXPECT_LE(lidos, d.size() / 4 + 1024);
  // Guards against a counter that is never filled in, which would meet the upper limit trivially.
  EXPECT_GT(lidos, 0u);
}

}  // namespace
}  // namespace tessel::formatos::midia

namespace tessel::formatos::midia {
namespace {

// A result read in place from pieces walks exactly like the same bytes in one block, whatever
// the cuts between pieces (a cut inside "moov" included).
TEST(Mp4Topo, PedacosComoUmBloco) {
  Dados mdat = caixa_com_tamanho(1'000'000, "mdat", Dados(5'000, 7));
  const Dados d =
      juntar({caixa("ftyp", Dados(16, 0)), mdat, moov_minimo(), Dados{1, 2, 3}, moov_minimo()});
  const Varrida inteira = varrer(d);
  // The first moov type starts at byte 5036. Pieces of 1 and 3 bytes cut inside it (5037 is a
  // multiple of 3), pieces of 7 cut its size field at 5033, and pieces of 1000 leave it whole.
  for (std::size_t passo : {1u, 3u, 7u, 1000u}) {
    Saida s;
    for (std::size_t i = 0; i < d.size(); i += passo) {
      // The last piece is usually shorter, so its end is held to the size of the data.
      s.anexar(Dados(d.begin() + static_cast<long>(i),
                     d.begin() + static_cast<long>(std::min(d.size(), i + passo))));
    }
    Diagnostico diag;
    Diario diario;
    const auto caixas = mp4::varrer_fonte(mp4::FonteMp4(s), diag, diario);
    ASSERT_EQ(caixas.size(), inteira.caixas.size()) << passo;
    for (std::size_t i = 0; i < caixas.size(); ++i) {
      EXPECT_EQ(caixas[i].pos, inteira.caixas[i].pos);
      EXPECT_EQ(caixas[i].fim, inteira.caixas[i].fim);
    }
    EXPECT_EQ(diag.achados, inteira.achados);
  }
}

}  // namespace
}  // namespace tessel::formatos::midia
