// Damaged variants of three sources repaired and judged by independent readers: qpdf --check
// passes, pdfinfo counts the engine's pages, pdftoppm renders every page, damage to the structure
// alone leaves the pictures identical, and two runs give the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "apoio_pdf.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::pdf {
namespace {

using teste::aspas;
using teste::rodar;

// Pages and resources only on the tree's root, which the pages inherit.
std::string pdf_heranca() {
  // Objects are cited by their place in this list, counted from 1, so moving an entry breaks the
  // references. The /Kids text is also searched for literally by kids_perdidos.
  return teste::montar_pdf({
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 /MediaBox [0 0 300 200]"
      " /Resources << /Font << /F1 5 0 R >> >> >>",
      "<< /Type /Page /Parent 2 0 R /Contents 6 0 R >>",
      "<< /Type /Page /Parent 2 0 R /Contents 7 0 R >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
      teste::fluxo("BT /F1 24 Tf 20 150 Td (Primeira) Tj ET\n0 0 1 rg 20 20 200 80 re f\n"),
      teste::fluxo("BT /F1 24 Tf 20 150 Td (Segunda) Tj ET\n1 0 0 rg 40 20 200 80 re f\n"),
  });
}

// Multiplies before dividing and rounds down: 1001 bytes at 60 percent leave 600.
std::string cortar(const std::string& s, int pct) { return s.substr(0, s.size() * pct / 100); }
// Callers in the table pass a replacement as long as the original, which keeps every later byte at
// its offset and limits the damage to the word itself. When the text is missing the test fails, so
// a variant cannot quietly run undamaged.
std::string trocar_primeiro(std::string s, std::string_view de, std::string_view para) {
  const auto p = s.find(de);
  EXPECT_NE(p, std::string::npos) << de;
  if (p != std::string::npos) s.replace(p, de.size(), para);
  return s;
}
// Stops at the end of the text, so a source shorter than the range is zeroed only as far as it
// goes.
std::string zerar(std::string s, std::size_t desde, std::size_t n) {
  for (std::size_t i = desde; i < desde + n && i < s.size(); ++i) s[i] = '\0';
  return s;
}
std::string startxref_errado(const std::string& s) {
  // The last `startxref` is the one a reader starts from, and an updated file has several. The 10
  // covers the nine letters and the line break, so only the digits up to the next line break give
  // way to "12".
  const auto p = s.rfind("startxref") + 10;
  return s.substr(0, p) + "12" + s.substr(s.find('\n', p));
}
std::string length_errado(const std::string& s) {
  // The first content stream's /Length made 5 bytes longer.
  const auto p = s.find("/Length ");
  // The digits begin 8 bytes in, past "/Length ". A value of 120 becomes 125 at the same width,
  // but 98 becomes 103 and pushes everything after it one byte along.
  const auto fim = s.find_first_not_of("0123456789", p + 8);
  return s.substr(0, p + 8) + std::to_string(std::stoull(s.substr(p + 8)) + 5) + s.substr(fim);
}
// The file has objects 1 to 7, so 9 names nothing, while page 4 is still there but no longer
// listed. Its drawing must nevertheless appear in the copy.
std::string kids_perdidos(const std::string& s) {
  return trocar_primeiro(s, "/Kids [3 0 R 4 0 R]", "/Kids [3 0 R 9 0 R]");
}

struct Variante {
  std::string nome;
  std::string fonte;  // "gs", "objstm", or "heranca"
  // Takes the sound bytes and returns the damaged ones, leaving its input intact because the test
  // later draws the original for comparison.
  std::function<std::string(const std::string&)> danificar;
  bool so_estrutura;  // renders exactly as the original
};

// Kept inside a function so that the list is built on first use, which happens while the test
// suite is being registered.
const std::vector<Variante>& variantes() {
  // Variants that return their input unchanged still go through the whole repair, and must come
  // out drawing the same. A flag of false only drops the demand for identical pictures; the copy
  // must still open and its page counts must agree.
  static const std::vector<Variante> v{
      {"qdf_cortado_30", "qdf", [](const auto& s) { return cortar(s, 30); }, false},
      {"gs_cortado_60", "gs", [](const auto& s) { return cortar(s, 60); }, false},
      {"gs_cortado_90", "gs", [](const auto& s) { return cortar(s, 90); }, false},
      {"objstm_cortado_60", "objstm", [](const auto& s) { return cortar(s, 60); }, false},
      {"objstm_cortado_90", "objstm", [](const auto& s) { return cortar(s, 90); }, false},
      {"gs_lixo_na_frente", "gs", [](const auto& s) { return std::string(37, 'x') + s; }, true},
      {"objstm_lixo_na_frente", "objstm", [](const auto& s) { return "lixo\n" + s; }, true},
      {"gs_startxref_errado", "gs", startxref_errado, true},
      {"gs_2k_zerados", "gs", [](const auto& s) { return zerar(s, 100, 2048); }, false},
      {"gs_length_errado", "gs", length_errado, true},
      {"gs_pages_renomeado", "gs",
       [](const auto& s) { return trocar_primeiro(s, "/Type /Pages", "/Type /Paxes"); }, true},
      {"gs_sem_endstream", "gs",
       [](const auto& s) { return trocar_primeiro(s, "endstream", "         "); }, false},
      {"incremental", "incremental", [](const auto& s) { return s; }, true},
      {"cripto", "cripto", [](const auto& s) { return s; }, true},
      {"cripto_sem_endstream", "cripto",
       [](const auto& s) { return trocar_primeiro(s, "endstream", "         "); }, false},
      {"cripto_objstm", "cripto-objstm", [](const auto& s) { return s; }, true},
      {"cripto_aes128_objstm", "cripto-aes128-objstm", [](const auto& s) { return s; }, true},
      {"cripto_rc4_objstm", "cripto-rc4-objstm", [](const auto& s) { return s; }, true},
      {"cripto_objstm_startxref_errado", "cripto-objstm", startxref_errado, true},
      {"heranca_kids_perdidos", "heranca", kids_perdidos, true},
      {"heranca_sem_catalogo", "heranca",
       [](const auto& s) { return trocar_primeiro(s, "/Type /Catalog", "/Type /Catalox"); }, true},
  };
  return v;
}

std::string fonte(const std::string& nome) {
  // The qualified call reaches the helper of the same name; without `teste::` this function would
  // call itself.
  return nome == "heranca" ? pdf_heranca() : teste::fonte(nome);
}

// The pages pdftoppm draws at 50 dpi, one file each, in page order.
std::vector<std::string> desenhar(const std::filesystem::path& pdf,
                                  const std::filesystem::path& pasta) {
  // Each document needs a folder of its own, since every file found there is taken for a page.
  std::filesystem::create_directories(pasta);
  const auto [status, saida] =
      rodar("pdftoppm -r 50 " + aspas(pdf) + " " + aspas(pasta / "p") + " 2>&1");
  EXPECT_EQ(status, 0) << saida;
  std::vector<std::string> paginas;
  // pdftoppm pads page numbers to one width, so ordering by name is ordering by page.
  for (const auto& nome : formatos::teste::nomes_em(pasta))
    paginas.push_back(teste::ler(pasta / nome));
  return paginas;
}

class PdfReparo : public ::testing::TestWithParam<Variante> {
 protected:
  // The page count below recognises missing pages by comparing translated text, so the language
  // has to be set before the engine runs.
  void SetUp() override { nucleo::fixar_idioma("pt-BR"); }
};

TEST_P(PdfReparo, LeitoresIndependentesAceitamOResultado) {
  const Variante& v = GetParam();
  teste::PastaTemporaria pasta;
  const std::string original = fonte(v.fonte);
  const std::string danificado = v.danificar(original);
  const auto e = teste::executar(danificado);
  const auto& diag = e.resultado.diagnostico;
  // Fatal, because without a copy there is nothing for the readers to open.
  ASSERT_FALSE(e.resultado.saida.vazia()) << diag.resumo;
  ASSERT_NE(diag.veredito, Veredito::Irrecuperavel) << diag.resumo;
  const std::string saida = e.saida();
  // Anything that varies between runs, such as a time or a random identifier written to the copy,
  // would fail here.
  EXPECT_EQ(teste::executar(danificado).saida(), saida) << "two runs differ";
  const auto arquivo = pasta.gravar("reparado.pdf", saida);

  const auto [st_check, check] = rodar("qpdf --check " + aspas(arquivo) + " 2>&1");
  EXPECT_EQ(st_check, 0) << check;
  const auto [st_info, info] = rodar("pdfinfo " + aspas(arquivo) + " 2>&1");
  EXPECT_EQ(st_info, 0) << info;
  // Pages the file names and no longer holds are parts of the answer, not of the copy.
  const auto na_copia =
      diag.partes.size() - static_cast<std::size_t>(std::count_if(
                               diag.partes.begin(), diag.partes.end(), [](const Parte& p) {
                                 // With three parts of which one carries this message, the copy is
                                 // expected to hold two pages, and pdfinfo, pdftoppm and the
                                 // engine's own check must all say two.
                                 return p.observacao == nucleo::traduzir("pdf-obs-pagina-sumiu");
                               }));
  const auto paginas = info.find("Pages:");
  ASSERT_NE(paginas, std::string::npos) << info;
  // The 6 is the length of "Pages:"; std::stoull skips the blanks that follow and stops after the
  // digits.
  EXPECT_EQ(std::stoull(info.substr(paginas + 6)), na_copia) << info;
  const auto desenhadas = desenhar(arquivo, pasta / "reparado");
  EXPECT_EQ(desenhadas.size(), na_copia);
  if (v.so_estrutura) {
    const auto orig = pasta.gravar("original.pdf", original);
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not the raw image
    // bytes.
    EXPECT_TRUE(desenhadas == desenhar(orig, pasta / "original")) << "pictures differ";
    EXPECT_NE(diag.veredito, Veredito::ParcialmenteRecuperavel) << diag.resumo;
  }
  // The engine's own check agrees.
  const Validacao val = conferir_pdf(e.resultado.saida);
  EXPECT_TRUE(val.abriu) << val.erro.value_or("");
  EXPECT_EQ(val.arquivos_total, na_copia);
  if (v.so_estrutura) {
    // Asked only of structural damage: elsewhere a page may be listed in the copy without its
    // content being fully readable.
    EXPECT_EQ(val.arquivos_ok, val.arquivos_total);
  }
}

// Exercises the check by itself on small inputs, so that its answers do not depend on what a
// repair produced.
TEST(PdfConferencia, LeitorIndependente) {
  const auto conferir = [](const std::string& bytes) {
    Saida s;
    s.anexar_trecho(teste::bytes(bytes));  // read through its pieces, as the step reads it
    return conferir_pdf(s);
  };
  const Validacao lixo = conferir("nada de pdf aqui");
  EXPECT_FALSE(lixo.abriu);
  // A refusal has to carry a reason, not just a false flag.
  EXPECT_TRUE(lixo.erro && !lixo.erro->empty());
  // No page to list: not a copy the reader opened, whatever it parsed.
  const Validacao sem_raiz = conferir(teste::montar_pdf({"<< /Type /Catalog >>"}));
  EXPECT_FALSE(sem_raiz.abriu);
  EXPECT_EQ(sem_raiz.arquivos_total, 0u);
  EXPECT_EQ(sem_raiz.erro, nucleo::traduzir("pdf-conferencia-sem-paginas"));
  // A page whose content uses a filter qpdf does not know: counted, not read.
  const Validacao filtro = conferir(teste::montar_pdf(
      {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 10 10] /Contents 5 0 R >>",
       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 10 10] >>",
       teste::fluxo("abc", " /Filter /Desconhecido")}));
  EXPECT_TRUE(filtro.abriu);
  EXPECT_EQ(filtro.arquivos_total, 2u);
  // The page with no /Contents counts as read, since it has nothing to decode; the one with the
  // unknown filter does not, which gives 1 of 2.
  EXPECT_EQ(filtro.arquivos_ok, 1u);
}

// The variant's name becomes the test's name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Variantes, PdfReparo, ::testing::ValuesIn(variantes()),
                         [](const auto& info) { return info.param.nome; });

}  // namespace
}  // namespace tessel::formatos::pdf
