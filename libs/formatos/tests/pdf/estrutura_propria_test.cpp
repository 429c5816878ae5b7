// Damage that leaves the file's own structure saying more than the scan of its body sees: a stream
// whose declared length runs past an `endstream` written inside it, objects moved into another
// object's data, a page whose dictionary was lost while the tree still names it, another file's
// block over content. Judged against the damaged file by pdftotext: the copy reads, page by page,
// at least what the damaged file reads, holds no page that is not the document's, and a copy
// called sound or repaired passes qpdf's check.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "apoio_pdf.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::pdf {
namespace {

using teste::aspas;
using teste::caracteres;
using teste::rodar;

// The damage of the disks and transfers, as bytes of the sound file.
std::string secoes_trocadas(const std::string& s) {
  const std::size_t n = s.size() / 8;
  const std::size_t a = 2 * n, b = 5 * n;
  return s.substr(0, a) + s.substr(b, n) + s.substr(a + n, b - a - n) + s.substr(a, n) +
         s.substr(b + n);
}
std::string apagado(const std::string& s, double onde, std::size_t n) {
  const std::size_t inicio = static_cast<std::size_t>(static_cast<double>(s.size()) * onde);
  return s.substr(0, inicio) + s.substr(inicio + n);
}
// A block of `bloco` bytes at `onde` (aligned) replaced: by another block of the same file a third
// of it further on, by zeros, or by the middle of another file.
std::string setor_trocado(const std::string& s, double onde, std::size_t bloco) {
  const std::size_t alvo =
      static_cast<std::size_t>(static_cast<double>(s.size()) * onde) / bloco * bloco;
  const std::size_t fonte =
      (alvo + s.size() / 3 / bloco * bloco) % (s.size() - bloco) / bloco * bloco;
  std::string r = s;
  r.replace(alvo, bloco, s.substr(fonte, bloco));
  return r;
}
std::string zerado(const std::string& s, double onde, std::size_t bloco) {
  const std::size_t alvo =
      static_cast<std::size_t>(static_cast<double>(s.size()) * onde) / bloco * bloco;
  std::string r = s;
  r.replace(alvo, bloco, std::string(bloco, '\0'));
  return r;
}
std::string bloco_de(const std::string& s, const std::string& outro, double onde,
                     std::size_t bloco) {
  const std::size_t alvo =
      static_cast<std::size_t>(static_cast<double>(s.size()) * onde) / bloco * bloco;
  std::string r = s;
  r.replace(alvo, bloco, outro.substr(outro.size() / 2 / bloco * bloco, bloco));
  return r;
}

// Three pages of text written without compression, their table exact.
std::string contrato() {
  std::vector<std::string> c{"<< /Type /Catalog /Pages 2 0 R >>",
                             "<< /Type /Pages /Kids [4 0 R 6 0 R 8 0 R] /Count 3 >>",
                             "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
  for (int p = 1; p <= 3; ++p) {
    c.push_back(
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 "
        "3 0 R >> >> /Contents " +
        std::to_string(c.size() + 2) + " 0 R >>");
    std::string texto = "BT /F1 12 Tf 14 TL 72 780 Td ";
    for (int l = 0; l < 30; ++l) {
      texto +=
          "(Pagina " + std::to_string(p) + ", linha " + std::to_string(l) + " do contrato.) Tj T* ";
    }
    c.push_back(teste::fluxo(texto + "ET"));
  }
  return teste::montar_pdf(c);
}

struct Caso {
  std::string nome;
  std::function<std::string()> fazer;
  std::size_t paginas;  // of the sound document: the copy never holds more
};

const std::vector<Caso>& casos() {
  using teste::fonte;
  static const std::vector<Caso> c{
      // A page tree and pages moved into the metadata stream's data.
      {"texto_secoes_trocadas", [] { return secoes_trocadas(fonte("texto")); }, 6},
      // A page dictionary cut by a moved section: its /Resources read as its own keys.
      {"linearizado_secoes_trocadas", [] { return secoes_trocadas(fonte("texto-linearizado")); },
       6},
      // A page dictionary that lost its start: the tree still names the page.
      {"linearizado_apagado", [] { return apagado(fonte("texto-linearizado"), 0.40, 1500); }, 6},
      {"cripto_setor_trocado", [] { return setor_trocado(fonte("texto-cripto"), 0.45, 512); }, 6},
      {"cripto_secoes_trocadas", [] { return secoes_trocadas(fonte("texto-cripto")); }, 6},
      {"cripto_cluster_zerado", [] { return zerado(fonte("texto-cripto"), 0.45, 1024); }, 6},
      // The font dictionary all pages share hit by bursts: not one key reads, and readers still
      // draw the text with a font of their own.
      {"fonte_ilegivel",
       [] {
         std::string s = fonte("gs40");
         const std::string_view sa = "<</BaseFont/Helvetica/Type/Font\n/Subtype/Type1>>";
         const std::string_view danificada =
             "<</Baseicc!\xa4"
             "a\xb5^[{\xea"
             "ica/Type/FonR\xa8\xe8\xa0\xfd\xb8\xb2\x94\xc6\x10/Type1>>";
         const auto p = s.find(sa);
         if (p != std::string::npos) s.replace(p, sa.size(), danificada);
         return s;
       },
       40},
      // Another PDF's block over content and over a page dictionary.
      {"contrato_bloco_a_20", [] { return bloco_de(contrato(), fonte("texto"), 0.2, 512); }, 3},
      {"contrato_bloco_a_50", [] { return bloco_de(contrato(), fonte("texto"), 0.5, 512); }, 3},
      {"contrato_bloco_a_70", [] { return bloco_de(contrato(), fonte("texto"), 0.7, 512); }, 3},
  };
  return c;
}

class PdfEstruturaPropria : public ::testing::TestWithParam<Caso> {
 protected:
  void SetUp() override { nucleo::fixar_idioma("pt-BR"); }
};

TEST_P(PdfEstruturaPropria, ACopiaLeAoMenosODanificado) {
  const std::string danificado = GetParam().fazer();
  const auto e = teste::executar(danificado);
  const auto& d = e.resultado.diagnostico;
  ASSERT_FALSE(e.resultado.saida.vazia()) << d.resumo;
  auto antes = caracteres(danificado);
  auto depois = caracteres(e.saida());
  // Matched the most read first: a page may move when the tree is rebuilt.
  std::sort(antes.rbegin(), antes.rend());
  std::sort(depois.rbegin(), depois.rend());
  ASSERT_GE(depois.size(), antes.size()) << d.resumo;
  EXPECT_LE(depois.size(), GetParam().paginas) << d.resumo;
  for (std::size_t i = 0; i < antes.size(); ++i) EXPECT_GE(depois[i], antes[i]) << i;
  // Damage is never called sound; a copy called repaired passes the reader's own check.
  EXPECT_NE(d.veredito, Veredito::Saudavel) << d.resumo;
  if (d.veredito == Veredito::Reparavel) {
    teste::PastaTemporaria pasta;
    const auto [st, saida] =
        rodar("qpdf --check " + aspas(pasta.gravar("c.pdf", e.saida())) + " 2>&1");
    EXPECT_EQ(st, 0) << saida;
  }
}

INSTANTIATE_TEST_SUITE_P(Danos, PdfEstruturaPropria, ::testing::ValuesIn(casos()),
                         [](const auto& info) { return info.param.nome; });

// The objects the rebuild makes never take a number a surviving reference names: that number stands
// for an object that was lost (here the font, cut away with the catalog), and the page drawing with
// it is partial.
TEST(PdfNumerosNovos, NuncaTomamONumeroDeUmObjetoPerdido) {
  nucleo::fixar_idioma("pt-BR");
  const std::string pdf =
      "%PDF-1.4\n2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n"
      "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Resources << /Font << /F1 9 "
      "0 "
      "R >> >> /Contents 4 0 R >>\nendobj\n4 0 obj\n" +
      teste::fluxo("BT /F1 12 Tf 10 10 Td (Texto) Tj ET") + "\nendobj\n";
  const auto e = teste::executar(pdf);
  const auto& d = e.resultado.diagnostico;
  const std::string saida = e.saida();
  EXPECT_NE(saida.find("9 0 obj\nnull\nendobj"), std::string::npos) << saida;
  ASSERT_EQ(d.partes.size(), 1u);
  EXPECT_EQ(d.partes[0].estado, EstadoParte::Parcial) << d.resumo;
}

}  // namespace
}  // namespace tessel::formatos::pdf
