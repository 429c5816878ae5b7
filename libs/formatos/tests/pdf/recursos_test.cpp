// Damage inside what a page draws with (a Flate or JPEG picture, a form, a font program, a
// character map) is found by decoding every such stream to its end: the page is partial, never
// whole, and the copy decodes cleanly for qpdf. Sound pictures and fonts keep a file sound.
#include <gtest/gtest.h>

#include <functional>

#include "apoio_pdf.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::pdf {
namespace {

using teste::aspas;
using teste::deflate;
using teste::fluxo;
using teste::rodar;

// A gray 64 x 64 JPEG made by PIL, once.
const std::string& jpeg() {
  static const std::string j = [] {
    teste::PastaTemporaria pasta;
    const auto destino = pasta / "f.jpg";
    const auto [st, msg] = rodar(
        "/usr/bin/python3 -c \"from PIL import Image; Image.linear_gradient('L').resize((64, 64))"
        ".rotate(30).save('" +
        destino.string() + "', quality=90)\" 2>&1");
    EXPECT_EQ(st, 0) << msg;
    return teste::ler(destino);
  }();
  return j;
}

std::string gradiente() {
  std::string s;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) s += static_cast<char>((x * 7 + y * 13 + x * y) & 0xFF);
  }
  return s;
}

const std::string CMAP =
    "/CIDInit /ProcSet findresource begin 12 dict begin begincmap /CMapName /T1 def "
    "/CMapType 2 def 1 begincodespacerange <00> <FF> endcodespacerange 2 beginbfrange "
    "<41> <5A> <0041> <61> <7A> <0061> endbfrange endcmap CMapName currentdict /CMap "
    "defineresource pop end end\n";

// Page 1 draws a Flate picture, page 2 a JPEG picture through a form, page 3 text with a font
// that carries a font program and a character map; objects 5 (Flate picture), 7 (JPEG), 12 (font
// program) and 13 (character map) are the streams damage goes into.
std::string pdf_com_recursos() {
  std::string programa;
  for (int i = 0; i < 400; ++i) programa += "dup " + std::to_string(i) + " /g" + std::to_string(i);
  return teste::montar_pdf({
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R 4 0 R 9 0 R] /Count 3 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Resources << /XObject << /Im1 5 0 R"
      " >> >> /Contents 6 0 R >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Resources << /XObject << /Fm1 8 0 R"
      " >> >> /Contents 14 0 R >>",
      fluxo(deflate(gradiente()),
            " /Type /XObject /Subtype /Image /Width 64 /Height 64 /ColorSpace /DeviceGray"
            " /BitsPerComponent 8 /Filter /FlateDecode"),
      fluxo("q 150 0 0 150 20 20 cm /Im1 Do Q\n"),
      fluxo(jpeg(),
            " /Type /XObject /Subtype /Image /Width 64 /Height 64 /ColorSpace /DeviceGray"
            " /BitsPerComponent 8 /Filter /DCTDecode"),
      fluxo(deflate("q 150 0 0 150 20 20 cm /Im2 Do Q\n"),
            " /Type /XObject /Subtype /Form /BBox [0 0 200 200] /Resources << /XObject << /Im2 7 0"
            " R >> >> /Filter /FlateDecode"),
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Resources << /Font << /F1 10 0 R >>"
      " >> /Contents 15 0 R >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /FontDescriptor 11 0 R /ToUnicode 13 0"
      " R >>",
      "<< /Type /FontDescriptor /FontName /Helvetica /Flags 32 /FontBBox [0 0 1000 1000]"
      " /ItalicAngle 0 /Ascent 700 /Descent -200 /CapHeight 700 /StemV 80 /FontFile3 12 0 R >>",
      fluxo(deflate(programa), " /Subtype /Type1C /Filter /FlateDecode"),
      fluxo(deflate(CMAP), " /Filter /FlateDecode"),
      fluxo("q 1 0 0 1 0 0 cm /Fm1 Do Q\n"),
      fluxo("BT /F1 12 Tf 10 100 Td (Texto da pagina tres) Tj ET\n"),
  });
}

// `n` bytes zeroed in the middle of object `num`'s stream data.
std::string buraco_no_fluxo(std::string pdf, int num, std::size_t n) {
  const auto objeto = pdf.find("\n" + std::to_string(num) + " 0 obj\n");
  EXPECT_NE(objeto, std::string::npos);
  const auto inicio = pdf.find("stream\n", objeto) + 7;
  const auto fim = pdf.find("\nendstream", inicio);
  const std::size_t meio = inicio + (fim - inicio) / 2 - std::min(n, fim - inicio) / 2;
  for (std::size_t i = meio; i < meio + n && i < fim; ++i) pdf[i] = '\0';
  return pdf;
}

struct Caso {
  std::string nome;
  int objeto;              // the stream damaged, or 0
  std::size_t danificada;  // the page that draws with it (from 1), or 0
};

class PdfRecursos : public ::testing::TestWithParam<Caso> {
 protected:
  void SetUp() override { nucleo::fixar_idioma("pt-BR"); }
};

TEST_P(PdfRecursos, PaginaComRecursoDanificadoNaoEhInteira) {
  const Caso& caso = GetParam();
  const std::string sao = pdf_com_recursos();
  const std::string dados = caso.objeto ? buraco_no_fluxo(sao, caso.objeto, 24) : sao;
  const auto e = teste::executar(dados);
  const auto& d = e.resultado.diagnostico;
  ASSERT_EQ(d.partes.size(), 3u) << d.resumo;
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(d.partes[i].estado,
              i + 1 == caso.danificada ? EstadoParte::Parcial : EstadoParte::Integro)
        << i + 1 << " " << d.resumo;
  }
  EXPECT_EQ(d.veredito, caso.objeto ? Veredito::ParcialmenteRecuperavel : Veredito::Saudavel)
      << d.resumo;
  teste::PastaTemporaria pasta;
  const auto copia = pasta.gravar("copia.pdf", e.saida());
  const auto [st, check] = rodar("qpdf --check " + aspas(copia) + " 2>&1");
  // A JPEG is kept as it was: only the picture decoder sees its damage.
  if (caso.objeto != 7) {
    EXPECT_EQ(st, 0) << check;
  }
}

INSTANTIATE_TEST_SUITE_P(Recursos, PdfRecursos,
                         ::testing::Values(Caso{"sao", 0, 0}, Caso{"figura_flate", 5, 1},
                                           Caso{"figura_jpeg", 7, 2},
                                           Caso{"programa_da_fonte", 12, 3},
                                           Caso{"mapa_de_caracteres", 13, 3}),
                         [](const auto& info) { return info.param.nome; });

}  // namespace
}  // namespace tessel::formatos::pdf
