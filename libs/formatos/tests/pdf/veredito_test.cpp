// The engine's answer agrees with the readers: crafted and damaged PDFs whose copy the reader
// refuses, or reads in part, are never called healthy or repairable; refusals say why; the
// repair's own check reads within the engine's budgets, and the work it did is counted.
#include <gtest/gtest.h>

#include <functional>

#include "apoio_pdf.hpp"
#include "formatos/compressao.hpp"
#include "formatos/pdf/filtros.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::pdf {
namespace {

using nucleo::traduzir;
using teste::aspas;
using teste::deflate;
using teste::fluxo;
using teste::montar_pdf;
using teste::rodar;

// Catalog, a tree over the pages, and one Flate content stream per page.
std::string pdf_paginas(int n, std::string_view extra_raiz = "") {
  std::vector<std::string> c{"<< /Type /Catalog /Pages 2 0 R >>"};
  std::string kids;
  for (int i = 0; i < n; ++i) kids += std::to_string(3 + 2 * i) + " 0 R ";
  c.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(n) +
              std::string(extra_raiz) + " >>");
  for (int i = 0; i < n; ++i) {
    c.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents " +
                std::to_string(4 + 2 * i) + " 0 R >>");
    std::string desenho;
    for (int k = 0; k < 40; ++k) {
      desenho +=
          "0 0 1 rg " + std::to_string(i + k) + " 10 50 " + std::to_string(80 + k) + " re f\n";
    }
    c.push_back(fluxo(deflate(desenho), " /Filter /FlateDecode"));
  }
  return montar_pdf(c);
}

std::string trocar(std::string s, std::string_view de, std::string_view para) {
  const auto p = s.find(de);
  EXPECT_NE(p, std::string::npos) << de;
  if (p != std::string::npos) s.replace(p, de.size(), para);
  return s;
}

// Bytes in the middle of the third page's content stream changed.
std::string conteudo_corrompido() {
  std::string s = pdf_paginas(5);
  std::size_t p = 0;
  for (int i = 0; i < 3; ++i) p = s.find("stream\n", s.find("/FlateDecode", p)) + 7;
  for (std::size_t k = p + 40; k < p + 60; ++k) s[k] = static_cast<char>(s[k] ^ 0x5A);
  return s;
}

std::string protegido_por_senha() {
  teste::PastaTemporaria pasta;
  const auto aberto = pasta.gravar("aberto.pdf", pdf_paginas(2));
  const auto fechado = pasta / "fechado.pdf";
  const auto [st, msg] =
      rodar("qpdf --encrypt segredo dono 256 -- " + aspas(aberto) + " " + aspas(fechado) + " 2>&1");
  EXPECT_EQ(st, 0) << msg;
  return teste::ler(fechado);
}

// A catalog holding an array nested a million deep.
std::string aninhado() {
  return trocar(
      pdf_paginas(2), "/Type /Catalog",
      "/Type /Catalog /Fundo " + std::string(1'000'000, '[') + std::string(1'000'000, ']'));
}

// Content that unpacks without end: a page whose stream is Flate over Flate over Flate.
std::string bomba() {
  const std::string camada = deflate(deflate(deflate(std::string(16 << 20, ' '))));
  return montar_pdf({"<< /Type /Catalog /Pages 2 0 R >>",
                     "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                     "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 9 9] /Contents 4 0 R >>",
                     fluxo(camada, " /Filter [/FlateDecode /FlateDecode /FlateDecode]")});
}

// A page whose /Contents array cites one stream `n` times, beside a sound page.
std::string referencias_repetidas(int n) {
  std::string muitas;
  for (int i = 0; i < n; ++i) muitas += "5 0 R ";
  return montar_pdf(
      {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 9 9] /Contents [" + muitas + "] >>",
       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 9 9] /Contents 5 0 R >>",
       fluxo("0 0 1 rg 1 1 5 5 re f\n")});
}

struct Caso {
  std::string nome;
  std::function<std::string()> fazer;
  Veredito veredito;
  std::size_t paginas;      // parts of the diagnosis, and pages the reader lists in the copy
  std::size_t lidas;        // pages the check reads in the copy
  std::string_view resumo;  // catalog id of the conclusion, when it is what matters
};

const std::vector<Caso>& casos() {
  static const std::vector<Caso> c{
      {"arvore_em_laco",
       [] { return trocar(pdf_paginas(3), "/Kids [3 0 R ", "/Kids [2 0 R 3 0 R "); },
       Veredito::Reparavel, 3, 3, ""},
      {"pagina_listada_duas_vezes",
       [] { return trocar(pdf_paginas(3), "/Kids [3 0 R ", "/Kids [3 0 R 3 0 R "); },
       Veredito::Reparavel, 3, 3, ""},
      {"count_zerado", [] { return trocar(pdf_paginas(4), "/Count 4", "/Count 0"); },
       Veredito::Reparavel, 4, 4, ""},
      {"count_ilegivel", [] { return trocar(pdf_paginas(4), "/Count 4", "/Count 4x"); },
       Veredito::Reparavel, 4, 4, ""},
      {"conteudo_corrompido", conteudo_corrompido, Veredito::ParcialmenteRecuperavel, 5, 5, ""},
      {"catalogo_aninhado", aninhado, Veredito::Reparavel, 2, 2, ""},
      {"titulo_com_cabecalho",
       [] {
         return montar_pdf(
             {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
              "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 9 9] >>",
              "<< /Title (How 3 0 obj works) /Author (2 0 obj) >>"},
             " /Info 4 0 R");
       },
       Veredito::Saudavel, 1, 1, ""},
      {"conteudo_sem_fim", bomba, Veredito::ParcialmenteRecuperavel, 1, 1, ""},
      {"referencias_repetidas", [] { return referencias_repetidas(2'000); },
       Veredito::ParcialmenteRecuperavel, 2, 1, "pdf-concl-parcial-limite"},
      {"senha", protegido_por_senha, Veredito::Irrecuperavel, 0, 0, "pdf-senha"},
      {"vazio", [] { return std::string(); }, Veredito::Irrecuperavel, 0, 0, "pdf-vazio"},
      {"outro_tipo", [] { return std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14); },
       Veredito::Irrecuperavel, 0, 0, "pdf-nao-e-pdf"},
      {"sem_paginas",
       [] {
         return montar_pdf({"<< /Type /Catalog >>", "<< /A 1 >>"});
       },
       Veredito::Irrecuperavel, 0, 0, "pdf-sem-paginas"},
  };
  return c;
}

class PdfVeredito : public ::testing::TestWithParam<Caso> {
 protected:
  void SetUp() override { nucleo::fixar_idioma("pt-BR"); }
};

TEST_P(PdfVeredito, ORespostaConcordaComOLeitor) {
  const Caso& caso = GetParam();
  const std::string dados = caso.fazer();
  const auto e = teste::executar(dados);
  const auto& diag = e.resultado.diagnostico;
  EXPECT_EQ(diag.veredito, caso.veredito) << diag.resumo;
  EXPECT_EQ(diag.partes.size(), caso.paginas) << diag.resumo;
  if (!caso.resumo.empty()) {
    EXPECT_TRUE(diag.resumo.starts_with(traduzir(caso.resumo).substr(0, 14))) << diag.resumo;
  }
  if (caso.veredito == Veredito::Irrecuperavel) {
    EXPECT_TRUE(e.resultado.saida.vazia());
    return;
  }
  const Validacao v = conferir_pdf(e.resultado.saida);
  EXPECT_TRUE(v.abriu) << v.erro.value_or("");
  EXPECT_EQ(v.arquivos_total, caso.paginas);
  EXPECT_EQ(v.arquivos_ok, caso.lidas) << v.erro.value_or("");
  if (caso.lidas < caso.paginas) {
    EXPECT_TRUE(v.erro) << "a page not read says why";
  }
  // The verdict says no more than the check and the readers confirm.
  const bool inteiro = diag.veredito == Veredito::Saudavel || diag.veredito == Veredito::Reparavel;
  if (inteiro) {
    EXPECT_EQ(v.arquivos_ok, v.arquivos_total);
  }
  teste::PastaTemporaria pasta;
  const auto copia = pasta.gravar("copia.pdf", e.saida());
  const auto [st_check, check] = rodar("qpdf --check " + aspas(copia) + " 2>&1");
  if (inteiro) {
    EXPECT_EQ(st_check, 0) << check;
  }
  const auto [st_info, info] = rodar("pdfinfo " + aspas(copia) + " 2>&1");
  const auto paginas = info.find("Pages:");
  ASSERT_NE(paginas, std::string::npos) << info;
  EXPECT_EQ(std::stoull(info.substr(paginas + 6)), caso.paginas) << info;
}

INSTANTIATE_TEST_SUITE_P(Casos, PdfVeredito, ::testing::ValuesIn(casos()),
                         [](const auto& info) { return info.param.nome; });

TEST(PdfVereditoVarredura, TextoQueLembraCabecalhoNaoPlantaObjeto) {
  nucleo::fixar_idioma("pt-BR");
  // Object 3 is the page; the Info title after it reads like a header of 3 and must not win.
  const std::string pdf = montar_pdf(
      {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 9 9] >>", "<< /Title (How 3 0 obj works) >>"},
      " /Info 4 0 R");
  const auto e = teste::executar(pdf);
  EXPECT_TRUE(e.disse("Varredura: 4 objetos encontrados no arquivo, 0 com problema."));
  EXPECT_NE(e.saida().find("/Title (How 3 0 obj works)"), std::string::npos);
}

// The check on the crafted files themselves: it reads within the budgets and counts the work.
TEST(PdfConferenciaOrcamento, LeDentroDosLimites) {
  nucleo::fixar_idioma("pt-BR");
  {
    const std::string dados = bomba();
    Saida s;
    s.anexar_trecho(teste::bytes(dados));
    TrabalhoConferencia t;
    const Validacao v = conferir_pdf(s, &t);
    EXPECT_TRUE(v.abriu);
    EXPECT_EQ(v.arquivos_ok, 0u);
    EXPECT_EQ(v.erro, traduzir("pdf-conferencia-bytes", {{"n", 1}}));
    EXPECT_LE(t.bytes_decodificados, teto_decodificado(dados.size()) + (1 << 16));
  }
  {
    const std::string dados = referencias_repetidas(50'000);
    Saida s;
    s.anexar_trecho(teste::bytes(dados));
    TrabalhoConferencia t;
    const Validacao v = conferir_pdf(s, &t);
    EXPECT_EQ(v.arquivos_total, 2u);
    EXPECT_EQ(v.arquivos_ok, 1u);
    EXPECT_EQ(t.referencias, 1u);  // only the sound page's one
    EXPECT_EQ(v.erro, traduzir("pdf-conferencia-referencias",
                               {{"n", 1}, {"limite", LIMITE_REFERENCIAS_PAGINA}}));
  }
}

}  // namespace
}  // namespace tessel::formatos::pdf
