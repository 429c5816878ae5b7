// Stream decoding: the three filters, chains, the PNG predictor and the output cap.
#include "formatos/pdf/filtros.hpp"

#include <gtest/gtest.h>

#include "apoio_pdf.hpp"
#include "formatos/compressao.hpp"
#include "formatos/pdf/cripto.hpp"
#include "formatos/pdf/lexico.hpp"

namespace tessel::formatos::pdf {
namespace {

using teste::bytes;

// The parsed dictionary goes along with the text it was read from, and the data is passed apart,
// so a case needs no stream object around it.
std::optional<std::vector<std::uint8_t>> decodificar(std::string_view dic, std::string_view dados,
                                                     std::uint64_t limite = LIMITE_DECODIFICADO) {
  const auto d = ler_dicionario(bytes(dic), 0);
  EXPECT_TRUE(d) << dic;
  return decodificar_fluxo(bytes(dic), *d, bytes(dados), limite);
}
// The marker keeps a refused decoding distinct from one that succeeded with zero bytes.
std::string como_string(const std::optional<std::vector<std::uint8_t>>& v) {
  return v ? std::string(v->begin(), v->end()) : "<nenhum>";
}

// An odd last hex digit is padded with zero (6 becomes 0x60), and data after ">" is ignored. In
// base 85, "z" stands for four zero bytes and a final group of two characters yields one byte. A
// filter that is not supported, or is given by reference, yields no result instead of the raw
// bytes.
TEST(PdfFiltros, Casos) {
  const std::string z = teste::deflate("conteudo da pagina");
  const struct {
    std::string dic, dados, esperado;
  } casos[] = {
      {"<< >>", "abc", "abc"},
      {"<< /Filter /ASCIIHexDecode >>", "4A6>", "\x4A\x60"},
      {"<< /Filter /AHx >>", "  > 41", ""},
      {"<< /Filter /ASCII85Decode >>", std::string("<~z~>"), std::string(4, '\0')},
      {"<< /Filter /A85 >>", "5l~>", "A"},
      {"<< /Filter /FlateDecode >>", z, "conteudo da pagina"},
      {"<< /Filter /Fl >>", z.substr(2), "conteudo da pagina"},  // raw deflate
      {"<< /Filter [/ASCIIHexDecode/FlateDecode] >>", "", ""},
      {"<< /Filter /LZWDecode >>", "abc", "<nenhum>"},
      {"<< /Filter 5 0 R >>", "abc", "<nenhum>"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(como_string(decodificar(c.dic, c.dados)), c.esperado) << c.dic;

  // Hexadecimal then Flate.
  std::string hex;
  // The byte must be unsigned: a negative char would widen to ffffff.. and its first two digits
  // would be wrong.
  for (const unsigned char b : z) {
    char par[3];
    std::snprintf(par, sizeof par, "%02x", b);
    hex += par;
  }
  // Filters run in array order, so the hexadecimal layer, applied last when encoding, is named
  // first.
  EXPECT_EQ(como_string(decodificar("<< /Filter [/AHx /Fl] >>", hex + ">")), "conteudo da pagina");
  // Flate cut in the middle gives what came before the cut.
  const std::string grande = teste::deflate(std::string(100000, 'q') + "fim");
  const auto cortado =
      decodificar("<< /Filter /FlateDecode >>", grande.substr(0, grande.size() / 2));
  ASSERT_TRUE(cortado);
  EXPECT_GT(cortado->size(), 0u);
  // 100003 is the full length, 100000 letters plus "fim", so the result must be a true prefix.
  EXPECT_LT(cortado->size(), 100003u);
}

TEST(PdfFiltros, Preditor) {
  // Up filter over rows of 5 bytes.
  std::string linhas =
      std::string("\x02\x01\x02\x03\x04\x05", 6) + std::string("\x02\x01\x01\x01\x01\x01", 6);
  // Each row starts with a tag byte that is dropped, so 12 bytes give 10. Tag 2 adds the row
  // above: the first row adds zeros, and the second turns 1..5 into 2..6. No /Filter is needed for
  // the predictor to run.
  EXPECT_EQ(como_string(decodificar("<< /DecodeParms << /Predictor 12 /Columns 5 >> >>", linhas)),
            std::string("\x01\x02\x03\x04\x05\x02\x03\x04\x05\x06", 10));
  // TIFF predictor, an array of parameters, or a width past the data: untouched or empty.
  EXPECT_EQ(como_string(decodificar("<< /DecodeParms << /Predictor 2 /Columns 5 >> >>", "abc")),
            "abc");
  EXPECT_EQ(como_string(decodificar("<< /DecodeParms [<< /Predictor 12 >>] >>", "abc")), "abc");
  EXPECT_EQ(como_string(decodificar(
                "<< /DecodeParms << /Predictor 12 /Columns 9999999999999999999 >> >>", "abc")),
            "");
  // Paeth and Sub against hand-computed rows.
  const std::string paeth = std::string("\x01\x01\x01\x01", 4) + std::string("\x04\x01\x01\x01", 4);
  // The tag of each row picks its filter, whatever the 15 says. Sub sums leftwards: 1, 2, 3. Paeth
  // then predicts 1, 2, 3 for the second row, and adding 1 to each gives 2, 3, 4.
  EXPECT_EQ(como_string(decodificar("<< /DecodeParms << /Predictor 15 /Columns 3 >> >>", paeth)),
            std::string("\x01\x02\x03\x02\x03\x04", 6));
}

TEST(PdfFiltros, BombaParaNoLimite) {
  const std::string bomba = teste::deflate(teste::deflate(std::string(50'000'000, '\0')));
  // Reaching the cap is not a failure: the output stops at exactly 1,000,000 bytes and is
  // returned.
  const auto r = decodificar("<< /Filter [/FlateDecode /FlateDecode] >>", bomba, 1'000'000);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->size(), 1'000'000u);
  // Without a cap of the caller's, no more than one Flate layer could give.
  const auto sem = decodificar("<< /Filter [/FlateDecode /FlateDecode] >>", bomba);
  ASSERT_TRUE(sem);
  // The ceiling is worked out from the size of the compressed input, so nesting a second Flate
  // layer does not raise it.
  EXPECT_EQ(sem->size(), teto_decodificado(bomba.size()));
  EXPECT_LT(sem->size(), 50'000'000u);
}

TEST(PdfFiltros, Strings) {
  const auto s = [](std::string_view t) {
    const auto v = ler_string(bytes(t));
    return v ? std::string(v->begin(), v->end()) : "<nenhum>";
  };
  // Balanced parentheses belong to the string, and an escaped one does not close it.
  EXPECT_EQ(s("(a(b)c\\)d)"), "a(b)c)d");
  // Octal 101 is 65, the letter A. A backslash before a line end joins the lines and adds nothing.
  EXPECT_EQ(s("(\\101\\n\\\nx)"), "A\nx");
  // An unescaped CR LF pair reads as a single line feed.
  EXPECT_EQ(s("(linha\r\nfim)"), "linha\nfim");
  EXPECT_EQ(s("<4A6 0>"), "\x4A\x60");
  EXPECT_EQ(s("5 0 R"), "<nenhum>");
}

}  // namespace
}  // namespace tessel::formatos::pdf
