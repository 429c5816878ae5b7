// A block of another PDF written over the middle of a file: the objects it holds are not taken for
// the file's own where the file's cross-reference chain knows every place around it; the objects it
// overwrote are damaged, the rest kept, and the copy reads no less of the file's own text than the
// damaged file does.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "apoio_pdf.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::pdf {
namespace {

using teste::aspas;
using teste::rodar;

// The gs fixture's pages say "Tessel: pagina"; the forty-page one's never do.
constexpr std::string_view DO_OUTRO = "Tessel";

// pdftotext's characters of the file's own text (white space and the other file's lines left out),
// and whether any of the other file's text was read.
std::pair<std::size_t, bool> texto_proprio(const std::string& pdf) {
  teste::PastaTemporaria pasta;
  const auto [st, texto] =
      rodar("pdftotext -q -layout " + aspas(pasta.gravar("p.pdf", pdf)) + " - 2>/dev/null");
  std::istringstream in(texto);
  std::size_t n = 0;
  bool outro = false;
  for (std::string linha; std::getline(in, linha);) {
    if (linha.find(DO_OUTRO) != std::string::npos) {
      outro = true;
      continue;
    }
    n +=
        std::count_if(linha.begin(), linha.end(), [](unsigned char c) { return !std::isspace(c); });
  }
  return {n, outro};
}

class PdfAlheio : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override { nucleo::fixar_idioma("pt-BR"); }
};

TEST_P(PdfAlheio, BlocoDeOutroPdfNaoEntraNaCopia) {
  const std::string sao = teste::fonte("gs40");
  const std::string outro = teste::fonte("gs");
  std::string danificado = sao;
  danificado.replace(GetParam(), 512, outro.substr(0, 512));
  const auto e = teste::executar(danificado);
  const auto& d = e.resultado.diagnostico;
  EXPECT_EQ(d.veredito, Veredito::ParcialmenteRecuperavel) << d.resumo;
  EXPECT_EQ(d.partes.size(), 40u) << d.resumo;
  teste::PastaTemporaria pasta;
  const auto copia = pasta.gravar("copia.pdf", e.saida());
  const auto [st, check] = rodar("qpdf --check " + aspas(copia) + " 2>&1");
  EXPECT_NE(st, 2) << check;
  const auto antes = texto_proprio(danificado);
  const auto depois = texto_proprio(e.saida());
  EXPECT_GE(depois.first, antes.first);
  EXPECT_FALSE(depois.second) << "the other file's text is in the copy";
}

INSTANTIATE_TEST_SUITE_P(Blocos, PdfAlheio, ::testing::Values(1024, 8704, 11776));

}  // namespace
}  // namespace tessel::formatos::pdf
