// Following chains and reading streams by chain or in sequence.
#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

#include "formatos/ole2/correntes.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::ole2 {
namespace {

using nucleo::traduzir;

// One chain to follow: entry i of `tabela` names the sector after i, so starting at 5 with entry 5
// holding 6 visits 5, then 6.
struct CasoCorrente {
  std::uint32_t inicio;
  std::vector<std::uint32_t> tabela;
  // Counts sectors, not bytes; a chain cut here reports no problem, as the case with limit 4
  // shows.
  std::uint64_t limite;
  std::vector<std::uint32_t> esperado;
  std::string problema;  // empty when none
};

TEST(Ole2Corrente, ParaNoFimNoLimiteOuNoPrimeiroSinalDeDano) {
  // Set before the table is built, because the expected messages are themselves translated text.
  nucleo::fixar_idioma("pt-BR");
  const std::vector<CasoCorrente> casos = {
      {5, {0, 0, 0, 0, 0, 6, ENDOFCHAIN}, 10, {5, 6}, ""},
      {5, {0, 0, 0, 0, 0, 6, 5}, 10, {5, 6}, traduzir("ole2-obs-voltas")},
      {5, {0, 0, 0, 0, 0, 6, FATSECT}, 10, {5, 6}, traduzir("ole2-obs-setor-livre")},
      {3, {1, 2, 3}, 10, {}, traduzir("ole2-obs-setor-fora", {{"setor", 3}})},
      {0, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 4, {0, 1, 2, 3}, ""},
      {ENDOFCHAIN, {0}, 4, {}, ""},
      {FREESECT, {0}, 4, {}, traduzir("ole2-obs-setor-livre")},
  };
  for (const auto& c : casos) {
    const CorrenteOle2 r = seguir_corrente(c.inicio, TabelaSetores(c.tabela), c.limite);
    EXPECT_EQ(r.setores, c.esperado) << c.inicio;
    // An absent problem compares as the empty string, which is how a case says none is expected.
    EXPECT_EQ(r.problema.value_or(""), c.problema) << c.inicio;
  }
}

// A file of a 512-byte header and `setores` sectors, sector i filled with the byte i + 1; the
// last one cut to `ultimo` bytes when given.
std::vector<std::uint8_t> arquivo(std::size_t setores, std::size_t ultimo = 512) {
  // Sector i starts at 512 * (i + 1). The header's 0xEE differs from the small fill bytes used
  // here, so a read that forgets the header shows up in the data.
  std::vector<std::uint8_t> b(512, 0xEE);
  // Appended through push_back: GCC 12 at -O3 sees an out-of-bounds move in insert's growth
  // path after a vector of known size (a false -Warray-bounds).
  for (std::size_t i = 0; i < setores; ++i)
    std::fill_n(std::back_inserter(b), i + 1 == setores ? ultimo : 512,
                static_cast<std::uint8_t>(i + 1));
  return b;
}

// The bytes expected when sectors are read in the order given: {1, 0} yields 512 twos, then 512
// ones. The fill s + 1 must stay the same as in `arquivo`.
std::vector<std::uint8_t> setores_de(std::initializer_list<int> ordem, std::size_t bytes = 512) {
  std::vector<std::uint8_t> b;
  for (int s : ordem) b.insert(b.end(), bytes, static_cast<std::uint8_t>(s + 1));
  return b;
}

struct CasoFluxo {
  std::string nome;
  std::vector<std::uint8_t> arquivo;
  std::vector<std::uint32_t> fat;
  std::uint32_t inicio;
  // The declared size in bytes, which may exceed what the chain or the file can give.
  std::uint64_t tamanho;
  std::vector<std::uint8_t> dados;
  EstadoParte estado;
  std::string obs;
};

// A size of 1000 needs two sectors, 488 bytes of the second: cut to 500 bytes the stream is still
// whole, cut to 256 it stops at 512 + 256 = 768. The state depends on more than the byte count,
// since a loop that fills all 1024 bytes is still partial.
TEST(Ole2Corrente, FluxoPelaCorrenteOuEmSequencia) {
  nucleo::fixar_idioma("pt-BR");
  // Takes its vector by value, so the caller's is untouched; n must not exceed the size, or resize
  // would pad with zeros.
  auto cortar = [](std::vector<std::uint8_t> v, std::size_t n) {
    v.resize(n);
    return v;
  };
  const std::string livre = traduzir("ole2-obs-setor-livre");
  const std::vector<CasoFluxo> casos = {
      {"two sectors, a third in the chain ignored",
       arquivo(3),
       {1, 2, ENDOFCHAIN},
       0,
       1000,
       cortar(setores_de({0, 1}), 1000),
       EstadoParte::Integro,
       ""},
      {"file ends inside the data",
       arquivo(2, 256),
       {1, ENDOFCHAIN},
       0,
       1000,
       cortar(setores_de({0, 1}), 768),
       EstadoParte::Parcial,
       traduzir("ole2-obs-acaba-antes", {{"lido", "768 B"}, {"total", "1000 B"}})},
      {"file ends after the data, inside its sector",
       arquivo(2, 500),
       {1, ENDOFCHAIN},
       0,
       1000,
       cortar(setores_de({0, 1}), 1000),
       EstadoParte::Integro,
       ""},
      {"chain broken after one of three sectors",
       arquivo(3),
       {FREESECT, 2, ENDOFCHAIN},
       0,
       1536,
       setores_de({0, 1, 2}),
       EstadoParte::ComErros,
       traduzir("ole2-obs-sequencia", {{"problema", livre}})},
      {"chain one sector short",
       arquivo(2),
       {1, ENDOFCHAIN},
       0,
       1536,
       setores_de({0, 1}),
       EstadoParte::Parcial,
       traduzir("ole2-obs-corrente-curta")},
      {"loop that still gives the whole size",
       arquivo(2),
       {1, 0},
       1,
       1024,
       setores_de({1, 0}),
       EstadoParte::Parcial,
       traduzir("ole2-obs-voltas")},
      {"empty stream", arquivo(1), {ENDOFCHAIN}, ENDOFCHAIN, 0, {}, EstadoParte::Integro, ""},
      {"empty stream on a free mark",
       arquivo(1),
       {ENDOFCHAIN},
       FREESECT,
       0,
       {},
       EstadoParte::Parcial,
       livre},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const SetoresOle2 setores{c.arquivo, 512, TabelaSetores(c.fat), {}};
    // No record check is passed, so a broken chain falls back to sectors in file order from the
    // start.
    const LeituraFluxo r = ler_fluxo_ole2(setores, c.inicio, c.tamanho);
    EXPECT_EQ(r.dados, c.dados);
    EXPECT_EQ(r.estado, c.estado);
    EXPECT_EQ(r.obs, c.obs);
  }
}

TEST(Ole2Corrente, TabelaSobreSetoresDoArquivo) {
  // Block 0 reads sector 1 of the file, block 1 lies outside it, block 2 repeats block 0.
  std::vector<std::uint8_t> b(512 * 3, 0);
  // Entry i holds i + 7 in little-endian order; 128 entries of 4 bytes fill the sector at 1024.
  for (std::uint32_t i = 0; i < 128; ++i)
    for (int k = 0; k < 4; ++k) b[1024 + 4 * i + k] = static_cast<std::uint8_t>((i + 7) >> (8 * k));
  const TabelaSetores t(b, 128, {1024, std::nullopt, 1024});
  // The missing block still counts: 3 * 128 entries, which keeps later indexes in place.
  EXPECT_EQ(t.tamanho(), 384u);
  EXPECT_EQ(t[0], 7u);
  EXPECT_EQ(t[127], 134u);
  EXPECT_EQ(t[128], FREESECT);
  // 257 is 2 * 128 + 1, so this is entry 1 of the third block: 1 + 7.
  EXPECT_EQ(t[257], 8u);
  // One past the last entry reads as free instead of failing.
  EXPECT_EQ(t[384], FREESECT);
}

}  // namespace
}  // namespace tessel::formatos::ole2
