// What was taken out where text stood is lost, and the share says so; zeros that only fill the
// last cluster after the end of the text, and junk before a kind's opening mark, are not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "apoio_texto.hpp"
#include "formatos/nomes.hpp"
#include "formatos/validacao.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::texto {
namespace {

using nucleo::traduzir;
using teste::rodar;

std::string linhas_de_texto(std::size_t tamanho) {
  std::string s;
  for (int i = 0; s.size() < tamanho; ++i)
    s += "Linha " + std::to_string(i) + ": relatório de contas do exercício, versão final.\n";
  // Whole lines, then ASCII up to the size asked for: no character is cut.
  s.resize(s.rfind('\n', tamanho - 1) + 1);
  s += std::string(tamanho - s.size(), 'x');
  s.back() = '\n';
  return s;
}

std::string zerar(std::string s, std::size_t de, std::size_t n) {
  for (std::size_t i = de; i < de + n && i < s.size(); ++i) s[i] = '\0';
  return s;
}

// UTF-8 with every high bit cleared, as a 7-bit transfer leaves it.
std::string sete_bits(std::string s) {
  for (char& c : s) c = static_cast<char>(static_cast<unsigned char>(c) & 0x7F);
  return s;
}

struct Caso {
  const char* nome;
  std::string original;
  std::size_t guardado;  // bytes of the text the copy keeps
  Veredito veredito;
};

class PerdaNoTexto : public testing::TestWithParam<Caso> {};

TEST_P(PerdaNoTexto, ParteEVeredito) {
  const Caso& c = GetParam();
  const auto r = rodar(c.original, "txt");
  EXPECT_EQ(r.d.veredito, c.veredito) << r.d.resumo;
  const auto pct = percentual_recuperado(r.d);
  ASSERT_TRUE(pct.has_value());
  if (c.veredito == Veredito::ParcialmenteRecuperavel) {
    EXPECT_NEAR(*pct,
                std::min(99.0, 100.0 * static_cast<double>(c.guardado) /
                                   static_cast<double>(c.original.size())),
                1.0);
    EXPECT_NE(r.d.partes[0].estado, EstadoParte::Integro);
    EXPECT_EQ(r.d.achados.size(), 1u);
  } else {
    EXPECT_EQ(*pct, 100.0);
  }
  EXPECT_EQ(r.saida.size(), c.guardado);
}

const std::string TEXTO = linhas_de_texto(57000);
const std::string BLOCO = linhas_de_texto(19500);

INSTANTIATE_TEST_SUITE_P(
    Casos, PerdaNoTexto,
    testing::Values(
        // The last 41.6 KB zeroed, cutting a line: a cut, 27 % kept.
        Caso{"fim_zerado", zerar(TEXTO, TEXTO.size() - 41600, 41600), TEXTO.size() - 41600,
             Veredito::ParcialmenteRecuperavel},
        Caso{"bloco_zerado", zerar(BLOCO, 8192, 4096), BLOCO.size() - 4096,
             Veredito::ParcialmenteRecuperavel},
        Caso{"buracos", zerar(zerar(TEXTO, 4096, 4096), 20480, 4096), TEXTO.size() - 8192,
             Veredito::ParcialmenteRecuperavel},
        Caso{"zeros_no_fim_apos_linha_fora_do_bloco",
             linhas_de_texto(5000) + std::string(1000, '\0'), 5000,
             Veredito::ParcialmenteRecuperavel},
        // Zeros filling the last 4 KiB or 32 KiB cluster after the last line are no text.
        Caso{"enchimento_4k", linhas_de_texto(5000) + std::string(8192 - 5000, '\0'), 5000,
             Veredito::Reparavel},
        Caso{"enchimento_32k", linhas_de_texto(40000) + std::string(65536 - 40000, '\0'), 40000,
             Veredito::Reparavel}),
    [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

TEST(PerdaNoTexto, EnchimentoDitoERetirado) {
  const std::string texto = linhas_de_texto(5000);
  const auto r = rodar(texto + std::string(8192 - 5000, '\0'), "txt");
  EXPECT_EQ(r.saida, texto);
  EXPECT_EQ(r.d.achados,
            std::vector{traduzir("texto-enchimento", {{"tamanho", formatar_tamanho(3192)}})});
  const auto n = static_cast<std::uint64_t>(std::count(texto.begin(), texto.end(), '\n'));
  EXPECT_EQ(r.d.resumo,
            traduzir("texto-concl-reparavel", {{"linhas", traduzir("texto-linhas", {{"n", n}})}}));
}

// Zeros in front of an XML declaration stood where nothing was: the document is whole.
TEST(PerdaNoTexto, ZerosAntesDaDeclaracaoXml) {
  const std::string xml = "<?xml version=\"1.0\"?>\n<a>ol\xC3\xA1</a>\n";
  const auto r = rodar(std::string(512, '\0') + xml, "xml");
  EXPECT_EQ(r.d.veredito, Veredito::Reparavel);
  EXPECT_EQ(r.saida, xml);
  EXPECT_EQ(percentual_recuperado(r.d), 100.0);
}

// After a 7-bit transfer the bytes of UTF-8's characters are ASCII garbage, control bytes and
// zeros among them: never a whole copy.
TEST(PerdaNoTexto, SeteBits) {
  std::string texto;
  for (int i = 0; i < 200; ++i)
    texto += "Parágrafo " + std::to_string(i) + " — “citação” do relatório… ÁÉÍÓÚ Çá.\n";
  const auto r = rodar(sete_bits(texto), "txt");
  EXPECT_EQ(r.d.veredito, Veredito::ParcialmenteRecuperavel) << r.d.resumo;
  // Which characters the cleared bits hit cannot be told: the share is unknown, never whole.
  const auto pct = percentual_recuperado(r.d);
  EXPECT_TRUE(!pct || *pct < 100.0);
}

}  // namespace
}  // namespace tessel::formatos::texto
