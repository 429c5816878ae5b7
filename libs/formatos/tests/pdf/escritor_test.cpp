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
  // One subsection per run of numbers: 3 and 4 are not listed at all.
  const auto xref = pdf.find("xref\n0 3\n0000000000 65535 f \n");
  ASSERT_NE(xref, std::string::npos);
  const std::string tabela = pdf.substr(xref + 29, 2 * 20 + 4 + 20);
  EXPECT_EQ(tabela.substr(0, 20), "0000000019 00000 n \n");
  EXPECT_EQ(tabela.substr(20, 20).substr(10), " 00003 n \n");
  EXPECT_EQ(tabela.substr(40, 4), "5 1\n");
  EXPECT_EQ(tabela.substr(44 + 10), " 00000 n \n");
  EXPECT_TRUE(
      pdf.ends_with("trailer\n<< /Size 6 /Root 1 0 R /Info 5 0 R /ID [<01><02>] >>\n"
                    "startxref\n" +
                    std::to_string(xref) + "\n%%EOF\n"));
}

// The table costs what the objects written cost, whatever their numbers: one object numbered at
// PDF's limit used to be listed with millions of free entries before it.
TEST(PdfEscritor, TabelaNaoCresceComONumeroDosObjetos) {
  for (const bool pacotes : {false, true}) {
    SCOPED_TRACE(pacotes);
    MapaObjetos mapa;
    mapa.emplace(1, simples(1, 0, "<< /Type /Catalog >>"));
    mapa.emplace(MAIOR_NUMERO_OBJETO, simples(MAIOR_NUMERO_OBJETO, 0, "(fim)"));
    ExamePdf exame;
    if (pacotes) {
      // An encrypted file's object kept inside its object stream: written with a xref stream.
      exame.criptografado = true;
      mapa.emplace(7, simples(7, 0, "<< /Type /ObjStm /N 1 /First 4 >>"));
      auto dentro = simples(8, 0, "");
      dentro.pacote = std::pair{7, 0};
      mapa.emplace(8, std::move(dentro));
    }
    const auto b = escrever_pdf(mapa, exame, 1, {}).contigua();
    const std::string pdf(b.begin(), b.end());
    EXPECT_LT(pdf.size(), 600u) << pdf;
    const std::string maior = std::to_string(MAIOR_NUMERO_OBJETO);
    if (pacotes) {
      const std::string s = std::to_string(MAIOR_NUMERO_OBJETO + 1);
      EXPECT_NE(
          pdf.find(s + " 0 obj\n<< /Type /XRef /Size " + std::to_string(MAIOR_NUMERO_OBJETO + 2) +
                   " /Index [0 2 7 2 " + maior + " 2] /W [1 8 2]"),
          std::string::npos)
          << pdf;
      // Six rows of 11 bytes: entry 0, objects 1, 7, 8, the greatest and the stream itself.
      EXPECT_NE(pdf.find(" /Length 66 >>"), std::string::npos) << pdf;
    } else {
      EXPECT_NE(pdf.find("xref\n0 2\n0000000000 65535 f \n"), std::string::npos) << pdf;
      EXPECT_NE(pdf.find("n \n" + maior + " 1\n"), std::string::npos) << pdf;
      EXPECT_NE(pdf.find("trailer\n<< /Size " + std::to_string(MAIOR_NUMERO_OBJETO + 1)),
                std::string::npos)
          << pdf;
    }
  }
}

// The same through the engine, with the other numbers such a file holds: a /Root and a
// startxref far past anything the file could hold.
TEST(PdfEscritor, NumerosEnormesNaoCustamMemoria) {
  nucleo::fixar_idioma("pt-BR");
  const std::string pdf =
      "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
      "2 0 obj << /Type /Pages /Kids [8388607 0 R] /Count 1 >> endobj\n"
      "8388607 0 obj << /Type /Page /Parent 2 0 R >> endobj\n"
      "trailer\n<< /Root 123456789012 0 R /Size 123456789013 >>\nstartxref\n999999999999\n"
      "%%EOF\n";
  const auto e = teste::executar(pdf);
  const std::string saida = e.saida();
  EXPECT_LT(saida.size(), 2 * pdf.size()) << saida;
  EXPECT_NE(saida.find("xref\n0 3\n"), std::string::npos) << saida;
  EXPECT_NE(saida.find("n \n8388607 1\n"), std::string::npos) << saida;
  // A table of several subsections is read whole by an independent reader.
  const teste::PastaTemporaria pasta;
  const auto [status, check] =
      teste::rodar("qpdf --check " + teste::aspas(pasta.gravar("r.pdf", saida)) + " 2>&1");
  EXPECT_EQ(status, 0) << check;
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
  EXPECT_NE(saida.find("3 2 obj\n<< /Type /Page /Parent 8 0 R /MediaBox [0 0 50 50]>>"),
            std::string::npos)
      << saida;
}

}  // namespace
}  // namespace tessel::formatos::pdf
