#include "formatos/xml/ler_xml.hpp"

#include <gtest/gtest.h>

#include <string>

#include "../zip/apoio_zip.hpp"
#include "apoio_xml.hpp"
#include "formatos/xml/fechar_xml.hpp"

namespace tessel::formatos {
namespace {

LeituraXml ler(std::string_view texto) {
  return ler_xml(std::span(reinterpret_cast<const std::uint8_t*>(texto.data()), texto.size()));
}

TEST(LerXml, ParaNoFimDaUltimaConstrucaoAntesDoPrimeiroErro) {
  struct Caso {
    std::string entrada;
    std::string bom;  // the beginning that reads
    bool inteiro;
  };
  const Caso casos[] = {
      {"<r><i>1</i></r>", "<r><i>1</i></r>", true},
      {"<?xml version=\"1.0\"?>\n<r/>\n", "<?xml version=\"1.0\"?>\n<r/>\n", true},
      // Garbage from a decoder that went wrong: invalid UTF-8, a control character, a tag that
      // closes another one, a prefix never declared, junk after the root.
      {"<r><i>ab</i>c\xC3\x28xyz</r>", "<r><i>ab</i>c", false},
      {"<r><i>ab</i>\x01<i>c</i></r>", "<r><i>ab</i>", false},
      {"<r><i>ab</j></r>", "<r><i>ab", false},
      {"<r><i>1</i><q:x/></r>", "<r><i>1</i>", false},
      {"<r/>lixo", "<r/>", false},
      {"<r><i a=\"1\x02\"/></r>", "<r>", false},
      // Cut: up to the last complete construct, the unfinished tag left out.
      {"<r><i>1</i><i a=\"2", "<r><i>1</i>", false},
      {"<r><!-- nota --><i>", "<r><!-- nota --><i>", false},
      // Never inside a document type declaration, even after a comment or instruction in it.
      {"<!DOCTYPE r [<!-- ] --><?p?><x/>]><r/>", "", false},
      {"<!DOCTYPE r [<!-- ] -->]><r><i>", "<!DOCTYPE r [<!-- ] -->]><r><i>", false},
      {"", "", false},
      {"\x01<r/>", "", false},
      // UTF-16: whole, or nothing to cut back to.
      {std::string("<\0r\0/\0>\0", 8), std::string("<\0r\0/\0>\0", 8), true},
      {std::string("<\0\0a>\0\xB7", 7), "", false},
      // An encoding the parser does not know: read as single bytes, its markup still checked.
      {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><r>caf\xE9</r>",
       "<?xml version=\"1.0\" encoding=\"windows-1252\"?><r>caf\xE9</r>", true},
      {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><r>caf\xE9</s>",
       "<?xml version=\"1.0\" encoding=\"windows-1252\"?><r>caf\xE9", false},
  };
  for (const auto& c : casos) {
    const LeituraXml l = ler(c.entrada);
    EXPECT_EQ(c.entrada.substr(0, l.bem_formado), c.bom) << c.entrada;
    EXPECT_EQ(l.documento_inteiro, c.inteiro) << c.entrada;
  }
}

// A Word main part with a run of bytes turned into garbage at 100 places, cut back and closed:
// every result that comes back is well-formed XML, namespaces included, for Python's expat.
TEST(LerXml, LixoEmCemLugaresDeUmDocumentoWordDaXmlQueSeLe) {
  const auto texto = teste::ler_arquivo(teste::pasta_pacotes() / "document.xml");
  ASSERT_GT(texto.size(), 10000u);
  teste::PastaTemporaria pasta;
  int escritos = 0;
  for (int i = 1; i <= 100; ++i) {
    auto estragado = texto;
    const std::size_t onde = estragado.size() * static_cast<std::size_t>(i) / 101;
    for (std::size_t k = onde; k < std::min(onde + 40, estragado.size()); ++k)
      estragado[k] = static_cast<std::uint8_t>(estragado[k] * 31 + k);
    const LeituraXml l = ler_xml(estragado);
    EXPECT_FALSE(l.documento_inteiro);
    EXPECT_LE(l.bem_formado, onde + 40);
    const auto r = fechar_xml(std::span(estragado).first(l.bem_formado));
    if (!r) continue;
    EXPECT_TRUE(ler_xml(*r).documento_inteiro);
    pasta.gravar("lixo" + std::to_string(i) + ".xml", *r);
    ++escritos;
  }
  EXPECT_GE(escritos, 95);
  EXPECT_TRUE(teste::todos_bem_formados(pasta.caminho()));
}

}  // namespace
}  // namespace tessel::formatos
