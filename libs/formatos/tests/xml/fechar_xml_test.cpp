#include "formatos/xml/fechar_xml.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../zip/apoio_zip.hpp"
#include "apoio_xml.hpp"

namespace tessel::formatos {
namespace {

std::optional<std::string> fechar(std::string_view texto) {
  const auto r =
      fechar_xml(std::span(reinterpret_cast<const std::uint8_t*>(texto.data()), texto.size()));
  if (!r) return std::nullopt;
  return std::string(r->begin(), r->end());
}

struct Caso {
  const char* entrada;
  std::optional<std::string> saida;
};

TEST(FecharXml, Casos) {
  const Caso casos[] = {
      {"sem marca nenhuma", std::nullopt},
      {"<a t=\"x>y", std::nullopt},  // the only tag, cut inside a quoted value
      {"<r><i>1</i><i>2", "<r><i>1</i><i></i></r>"},
      {"<a>texto cort", "<a></a>"},
      {"<doc/>\n", "<doc/>"},
      {"<p>a<br></p>", "<p>a<br></p></p>"},
      {"<a t='x>y'>", "<a t='x>y'></a>"},
      {"<w:p w:rsid='1'><w:r>", "<w:p w:rsid='1'><w:r></w:r></w:p>"},
      {"<r><x/><y a=\"1\"/></r>", "<r><x/><y a=\"1\"/></r>"},
      // Constructs the cut left open are dropped whole, never closed from inside.
      {"<r><i>1</i><!-- nota > solta", "<r><i>1</i></r>"},
      {"<r><i>1</i><![CDATA[ a > b", "<r><i>1</i></r>"},
      {"<r><i>1</i><?pi a > b", "<r><i>1</i></r>"},
      {"<r><!-- completo --><![CDATA[x]]><?p q?><i>",
       "<r><!-- completo --><![CDATA[x]]><?p q?><i></i></r>"},
      {"<!DOCTYPE r [<!ENTITY e \"v\">]><r><i>", "<!DOCTYPE r [<!ENTITY e \"v\">]><r><i></i></r>"},
      {"<r/><!DOCTYPE x [<!ENTITY e \"v\">", "<r/>"},
      // No element at all: nothing usable.
      {"<?xml version=\"1.0\"?>\n<r", std::nullopt},
      {"<?xml version=\"1.0\"?><!-- so um comentario -->", std::nullopt},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(fechar(c.entrada), c.saida) << c.entrada;
  }
}

// A Word main part cut at 200 places: every result that comes back is well-formed XML for
// Python's expat.
TEST(FecharXml, DuzentosCortesDeUmDocumentoWord) {
  const auto texto = teste::ler_arquivo(teste::pasta_pacotes() / "document.xml");
  ASSERT_GT(texto.size(), 10000u);
  teste::PastaTemporaria pasta;
  int escritos = 0;
  for (int i = 1; i <= 200; ++i) {
    // Cut points spread over the whole text, a few of them close to the start.
    const std::size_t corte = i <= 10 ? static_cast<std::size_t>(250 + i * 50)
                                      : texto.size() * static_cast<std::size_t>(i) / 201;
    const auto r = fechar_xml(std::span(texto).first(corte));
    if (!r) {
      // Only a cut before the root element's start tag is complete may give nothing.
      const std::string inicio(texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(corte));
      EXPECT_EQ(inicio.find("<w:body>"), std::string::npos) << corte;
      continue;
    }
    pasta.gravar("corte" + std::to_string(i) + ".xml", *r);
    ++escritos;
  }
  EXPECT_GE(escritos, 195);
  EXPECT_TRUE(teste::todos_bem_formados(pasta.caminho()));
}

}  // namespace
}  // namespace tessel::formatos
