// The writer's bytes and the rebuild's references.
#include <gtest/gtest.h>

#include "apoio_pdf.hpp"
#include "formatos/compressao.hpp"
#include "formatos/pdf/fases.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::pdf {
namespace {

ObjetoPdf simples(std::uint64_t num, std::uint64_t geracao, std::string corpo) {
  ObjetoPdf o;
  o.num = num;
  o.geracao = geracao;
  o.corpo = CorpoSimples{Texto::proprio(corpo)};
  return o;
}

std::string escrever(const MapaObjetos& mapa, std::uint64_t catalogo,
                     const TrailerPdf& trailer = {}) {
  const auto b = escrever_pdf(mapa, ExamePdf{}, catalogo, trailer).contigua();
  return std::string(b.begin(), b.end());
}

TEST(PdfEscritor, LayoutDoArquivo) {
  MapaObjetos mapa;
  mapa.emplace(1, simples(1, 0, "<< /Type /Catalog /Pages 2 0 R >>"));
  mapa.emplace(2, simples(2, 3, "<< /Type /Pages /Kids [] /Count 0 >>"));
  mapa.emplace(5, simples(5, 0, "(info)"));
  TrailerPdf t;
  t.info = 5;
  t.id = Texto::proprio(std::string("[<01><02>]"));
  const std::string pdf = escrever(mapa, 1, t);
  EXPECT_TRUE(pdf.starts_with("%PDF-1.7\n%\xC3\xA2\xC3\xA3\xC3\x8F\xC3\x93\n1 0 obj\n<< /Type"));
  EXPECT_NE(pdf.find("\n2 3 obj\n<< /Type /Pages /Kids [] /Count 0 >>\nendobj\n"),
            std::string::npos);
  const auto xref = pdf.find("xref\n0 6\n0000000000 65535 f \n");
  ASSERT_NE(xref, std::string::npos);
  const std::string tabela = pdf.substr(xref + 29, 5 * 20);
  EXPECT_EQ(tabela.substr(0, 20), "0000000019 00000 n \n");
  EXPECT_EQ(tabela.substr(20, 20).substr(10), " 00003 n \n");
  EXPECT_EQ(tabela.substr(40, 40), "0000000000 65535 f \n0000000000 65535 f \n");
  EXPECT_TRUE(
      pdf.ends_with("trailer\n<< /Size 6 /Root 1 0 R /Info 5 0 R /ID [<01><02>] >>\n"
                    "startxref\n" +
                    std::to_string(xref) + "\n%%EOF\n"));
}

TEST(PdfEscritor, FluxoCortadoMantemOPreditorQueAindaVale) {
  nucleo::fixar_idioma("pt-BR");
  // A predicted row compressed, then written in base 85, and the stream cut after its data.
  const auto z =
      comprimir_zlib(teste::bytes(std::string("\x02\x01\x02\x03\x04\x02\x01\x01\x01\x01", 10)));
  std::string a85 = "<~";
  for (std::size_t i = 0; i < z.size(); i += 4) {
    std::uint32_t v = 0;
    const std::size_t n = std::min<std::size_t>(4, z.size() - i);
    for (std::size_t k = 0; k < 4; ++k) v = v << 8 | (k < n ? z[i + k] : 0);
    char g[5];
    for (int k = 4; k >= 0; --k) {
      g[k] = static_cast<char>('!' + v % 85);
      v /= 85;
    }
    a85.append(g, n + 1);
  }
  a85 += "~>";
  const std::string arquivo =
      "1 0 obj\n<< /Length 500 /Filter [/ASCII85Decode /FlateDecode] /DecodeParms [null << "
      "/Predictor 12 /Columns 4 >>] >>\nstream\n" +
      a85 + "\n";
  auto lista = varrer_objetos(teste::bytes(arquivo));
  ASSERT_EQ(lista.size(), 1u);
  ASSERT_TRUE(std::get<CorpoFluxo>(lista[0].corpo).cortado);
  MapaObjetos mapa;
  mapa.emplace(1, std::move(lista[0]));
  const std::string pdf = escrever(mapa, 1);
  EXPECT_NE(pdf.find("/Filter /FlateDecode /DecodeParms << /Predictor 12 /Columns 4 >>"),
            std::string::npos)
      << pdf;
}

TEST(PdfEscritor, ArvoreRefeitaUsaAGeracaoDasPaginas) {
  nucleo::fixar_idioma("pt-BR");
  const std::string pdf =
      "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
      "2 0 obj\n<< /Type /Pages /Kids [3 2 R 7 0 R] /Count 2 /MediaBox [0 0 50 50] >>\nendobj\n"
      "3 2 obj\n<< /Type /Page /Parent 2 0 R >>\nendobj\n";
  const auto e = teste::executar(pdf);
  const std::string saida = e.saida();
  EXPECT_NE(saida.find("/Kids [3 2 R]"), std::string::npos) << saida;
  // The page took the size it inherited before changing parent.
  EXPECT_NE(saida.find("3 2 obj\n<< /Type /Page /Parent 4 0 R /MediaBox [0 0 50 50]>>"),
            std::string::npos)
      << saida;
}

}  // namespace
}  // namespace tessel::formatos::pdf
