// What the damaged file names and still holds, the copy keeps and the answer says: pages the
// surviving tree names that are gone are lost parts; pages that draw with a lost font are partial;
// pages still in the file are found however their index was damaged; an object that does not read
// whole keeps what still reads; and a sound file from any producer is sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "apoio_pdf.hpp"
#include "formatos/compressao.hpp"
#include "formatos/pdf/fases.hpp"
#include "formatos/validacao.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::pdf {
namespace {

using teste::aspas;
using teste::caracteres;
using teste::deflate;
using teste::fluxo;
using teste::montar_pdf;
using teste::rodar;

// `n` pages of text with the catalog and the tree first, as writers that know the page count
// lay them out; the font they share is the file's last object when `fonte_no_fim`.
std::string pdf_texto(int n, bool fonte_no_fim) {
  const int fonte = fonte_no_fim ? 3 + 2 * n : 3;
  const int primeira = fonte_no_fim ? 3 : 4;
  std::vector<std::string> c{"<< /Type /Catalog /Pages 2 0 R >>"};
  std::string kids;
  for (int i = 0; i < n; ++i) kids += std::to_string(primeira + 2 * i) + " 0 R ";
  c.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(n) + " >>");
  const std::string font = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
  if (!fonte_no_fim) c.push_back(font);
  for (int i = 0; i < n; ++i) {
    c.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Resources << /Font << /F1 " +
                std::to_string(fonte) + " 0 R >> >> /Contents " +
                std::to_string(primeira + 2 * i + 1) + " 0 R >>");
    std::string texto = "BT /F1 10 Tf 12 TL 10 280 Td ";
    for (int l = 0; l < 12; ++l) {
      texto += "(Pagina " + std::to_string(i + 1) + " linha " + std::to_string(l) + ") Tj T* ";
    }
    c.push_back(fluxo(deflate(texto + "ET\n"), " /Filter /FlateDecode"));
  }
  if (fonte_no_fim) c.push_back(font);
  return montar_pdf(c);
}

std::size_t paginas_no_pdfinfo(const std::string& pdf) {
  teste::PastaTemporaria pasta;
  const auto [st, info] = rodar("pdfinfo " + aspas(pasta.gravar("p.pdf", pdf)) + " 2>&1");
  const auto p = info.find("Pages:");
  return p == std::string::npos ? 0 : std::stoull(info.substr(p + 6));
}

class PdfDanos : public ::testing::Test {
 protected:
  void SetUp() override { nucleo::fixar_idioma("pt-BR"); }
};

// A cut file is never whole: what the tree names and the file lost is counted and taken off the
// share; pages that draw with a font that was cut away are partial.
TEST_F(PdfDanos, CorteConservaAsPaginasPerdidasNaConta) {
  struct Caso {
    const char* nome;
    bool fonte_no_fim;
  };
  for (const Caso caso : {Caso{"fonte no começo", false}, Caso{"fonte no fim", true}}) {
    SCOPED_TRACE(caso.nome);
    const std::string sao = pdf_texto(30, caso.fonte_no_fim);
    const std::string cortado = sao.substr(0, sao.size() * 6 / 10);
    const auto e = teste::executar(cortado);
    const auto& d = e.resultado.diagnostico;
    const std::size_t na_copia = paginas_no_pdfinfo(e.saida());
    const auto sumidas = static_cast<std::size_t>(std::count_if(
        d.partes.begin(), d.partes.end(),
        [](const Parte& p) { return p.observacao == nucleo::traduzir("pdf-obs-pagina-sumiu"); }));
    const std::size_t guardadas = d.contagem.integros + d.contagem.parciais;
    ASSERT_GT(guardadas, 10u);
    ASSERT_LT(guardadas, 30u);
    EXPECT_EQ(d.partes.size(), 30u);
    // The page cut in the middle of its dictionary keeps its place as a blank page.
    EXPECT_GE(na_copia, 30u - sumidas);
    EXPECT_LE(na_copia, 30u - sumidas + 1);
    // At most the last page kept lost all its content to the cut.
    EXPECT_LE(30u - sumidas, guardadas + 1);
    EXPECT_EQ(d.contagem.perdidos, 30u - guardadas);
    EXPECT_EQ(d.veredito, Veredito::ParcialmenteRecuperavel) << d.resumo;
    for (std::size_t i = na_copia; i < 30; ++i) {
      EXPECT_EQ(d.partes[i].estado, EstadoParte::Perdido);
      EXPECT_EQ(d.partes[i].observacao, nucleo::traduzir("pdf-obs-pagina-sumiu"));
    }
    // The last page kept may have lost the end of its content to the cut.
    if (caso.fonte_no_fim) {
      EXPECT_EQ(d.contagem.integros, 0u);
    } else {
      EXPECT_GE(d.contagem.integros + 1, guardadas);
    }
    const auto share = percentual_recuperado(d);
    if (share) {
      EXPECT_LT(*share, 100.0 * static_cast<double>(guardadas) / 30 + 1);
    }
  }
}

// A stream whose own last byte is an end of line, its /Length an indirect reference (as
// Ghostscript and LibreOffice write it): the length is trusted and the file is sound.
TEST_F(PdfDanos, FluxoTerminadoEmFimDeLinhaEhSao) {
  for (const char fim : {'\n', '\r'}) {
    std::string z;
    for (int i = 0; i < 10'000; ++i) {
      z = deflate("BT /F1 12 Tf 10 10 Td (Texto " + std::to_string(i) + ") Tj ET\n");
      if (z.back() == fim) break;
    }
    ASSERT_EQ(z.back(), fim);
    const std::string pdf = montar_pdf(
        {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Resources << /Font << /F1 6 0 R"
         " >> >> /Contents 4 0 R >>",
         "<< /Length 5 0 R /Filter /FlateDecode >>\nstream\n" + z + "\nendstream",
         std::to_string(z.size()), "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"});
    const auto e = teste::executar(pdf);
    const auto& d = e.resultado.diagnostico;
    EXPECT_EQ(d.veredito, Veredito::Saudavel) << d.resumo;
    EXPECT_EQ(d.contagem.integros, 1u);
    EXPECT_NE(e.saida().find(z + "\nendstream"), std::string::npos) << "the data is kept whole";
  }
}

// Undamaged files from the producers at hand, linearized, with object streams, protected with an
// empty password, and the engine's own copies: all sound.
TEST_F(PdfDanos, ArquivosSaosDeProdutoresSaoSaudaveis) {
  for (const char* nome : {"gs", "gs40", "objstm", "qdf", "incremental", "linearizado", "cripto",
                           "cripto-objstm", "cripto-aes128-objstm", "cripto-rc4-objstm"}) {
    SCOPED_TRACE(nome);
    const std::string dados = teste::fonte(nome);
    ASSERT_FALSE(dados.empty());
    const auto e = teste::executar(dados);
    EXPECT_EQ(e.resultado.diagnostico.veredito, Veredito::Saudavel)
        << e.resultado.diagnostico.resumo;
  }
  // A copy the engine wrote is itself sound.
  const std::string cortado = teste::fonte("gs40").substr(0, teste::fonte("gs40").size() * 7 / 10);
  const std::string copia = teste::executar(cortado).saida();
  const auto e = teste::executar(copia);
  EXPECT_EQ(e.resultado.diagnostico.veredito, Veredito::Saudavel) << e.resultado.diagnostico.resumo;
}

// Damage that leaves part of an object readable: the copy reads, page by page, at least what the
// damaged file reads, and the pages touched are not called whole.
struct Dano {
  std::string nome;
  std::function<std::string()> fazer;
  std::size_t paginas;  // in the copy, every one reading text
  Veredito veredito;
};

std::string com_rajada(std::string s, std::string_view onde, std::size_t desvio,
                       std::string_view bytes) {
  const auto p = s.find(onde);
  EXPECT_NE(p, std::string::npos) << onde;
  s.replace(p + desvio, bytes.size(), bytes);
  return s;
}

const std::vector<Dano>& danos() {
  static const std::vector<Dano> d{
      // Four bytes of the font dictionary overwritten by an unclosed string: the keys before
      // and after still read.
      {"rajada_na_fonte",
       [] { return com_rajada(pdf_texto(4, false), "/Subtype /Type1", 9, "(\x9c\x03}"); }, 4,
       Veredito::ParcialmenteRecuperavel},
      // A page dictionary broken by an unclosed array: /Contents, after the damage, still reads.
      {"rajada_na_pagina",
       [] { return com_rajada(pdf_texto(4, false), "/MediaBox [0 0 300 300]", 11, "}"); }, 4,
       Veredito::ParcialmenteRecuperavel},
      // A page's /Type zeroed: the page is still known by its keys and kept.
      {"tipo_da_pagina_zerado",
       [] {
         return com_rajada(pdf_texto(4, false), "/Type /Page /Parent", 0, std::string(11, '\0'));
       },
       4, Veredito::Reparavel},
      // The /Kids array garbled: every page is still in the file, and comes back whole.
      {"kids_ilegivel", [] { return com_rajada(pdf_texto(6, false), "/Kids [", 7, "(}"); }, 6,
       Veredito::Reparavel},
      // The `>>` that closes a Ghostscript page's /Resources hit: its keys read as the page's
      // own, and are put back in a /Resources so the page still finds its font.
      {"fim_dos_recursos_da_pagina",
       [] { return com_rajada(teste::fonte("gs"), ">>\n/Contents", 1, "?"); }, 6,
       Veredito::ParcialmenteRecuperavel},
      // A qpdf linearized page whose /Type /Page lost a bit: still a page by its keys.
      {"tipo_da_pagina_trocado",
       [] { return com_rajada(teste::fonte("linearizado"), "/Type /Page >>", 9, "e"); }, 6,
       Veredito::Reparavel},
  };
  return d;
}

class PdfNuncaMenos : public ::testing::TestWithParam<Dano> {
 protected:
  void SetUp() override { nucleo::fixar_idioma("pt-BR"); }
};

TEST_P(PdfNuncaMenos, ACopiaLeAoMenosODanificado) {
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
  for (std::size_t i = 0; i < antes.size(); ++i) EXPECT_GE(depois[i], antes[i]) << i;
  EXPECT_EQ(depois.size(), GetParam().paginas) << d.resumo;
  for (std::size_t i = 0; i < depois.size(); ++i) EXPECT_GT(depois[i], 20u) << i;
  EXPECT_EQ(d.veredito, GetParam().veredito) << d.resumo;
}

INSTANTIATE_TEST_SUITE_P(Danos, PdfNuncaMenos, ::testing::ValuesIn(danos()),
                         [](const auto& info) { return info.param.nome; });

// A font dictionary read in part is kept with what reads, and the pages drawing with it are
// partial; before, the object was emptied and the pages called whole.
TEST_F(PdfDanos, DicionarioDanificadoGuardaOQueSeLe) {
  const std::string danificado =
      com_rajada(pdf_texto(2, false), "/Subtype /Type1", 9, "(\x9c\x03}");
  const auto e = teste::executar(danificado);
  const auto& d = e.resultado.diagnostico;
  EXPECT_NE(e.saida().find("/BaseFont /Helvetica"), std::string::npos);
  EXPECT_EQ(d.contagem.parciais, 2u) << d.resumo;
  EXPECT_EQ(d.veredito, Veredito::ParcialmenteRecuperavel);
}

// An object stream whose compressed data was hit (bytes inverted, a bit flipped) unpacks to
// something, and what it holds may even parse: still none of its objects is whole, the answer is
// never green, and the copy reads at least what the damaged file reads.
TEST_F(PdfDanos, PacoteDeObjetosDanificadoNuncaEhInteiro) {
  const std::string sao = teste::fonte("objstm");
  const auto cabecalho = sao.find("/Type /ObjStm");
  ASSERT_NE(cabecalho, std::string::npos);
  const auto inicio = sao.find("stream\n", cabecalho) + 7;
  const auto fim = sao.find("endstream", inicio);
  ASSERT_LT(inicio, fim);
  const std::size_t tamanho = fim - inicio;
  struct Caso {
    const char* nome;
    std::function<void(std::string&, std::size_t)> danificar;
  };
  const Caso casos[] = {
      {"bytes invertidos",
       [](std::string& s, std::size_t p) {
         for (std::size_t i = p; i < p + 4; ++i) s[i] = static_cast<char>(~s[i]);
       }},
      {"bit trocado", [](std::string& s, std::size_t p) { s[p] ^= 0x10; }},
  };
  for (const Caso& caso : casos) {
    for (std::size_t k = 1; k < 10; ++k) {
      const std::size_t p = inicio + tamanho * k / 10;
      SCOPED_TRACE(std::string(caso.nome) + " at " + std::to_string(p - inicio));
      std::string danificado = sao;
      caso.danificar(danificado, p);
      const auto e = teste::executar(danificado);
      const auto& d = e.resultado.diagnostico;
      EXPECT_NE(d.veredito, Veredito::Saudavel) << d.resumo;
      EXPECT_NE(d.veredito, Veredito::Reparavel) << d.resumo;
      EXPECT_EQ(d.contagem.integros, 0u) << d.resumo;
      if (e.resultado.saida.vazia()) continue;
      auto antes = caracteres(danificado);
      auto depois = caracteres(e.saida());
      std::sort(antes.rbegin(), antes.rend());
      std::sort(depois.rbegin(), depois.rend());
      for (std::size_t i = 0; i < antes.size(); ++i) {
        EXPECT_GE(i < depois.size() ? depois[i] : 0, antes[i]) << i;
      }
    }
  }
}

// Every page the file holds is found when the index naming it is damaged: a sector of a
// Ghostscript file written over by another of its sectors, which breaks the tree's /Kids.
TEST_F(PdfDanos, SetorTrocadoNaoPerdePaginasQueOArquivoTem) {
  const std::string sao = teste::fonte("gs40");
  for (std::size_t setor = 0; setor + 8192 < sao.size(); setor += 4096) {
    SCOPED_TRACE("sector at " + std::to_string(setor));
    std::string danificado = sao;
    const std::size_t fonte = (setor + sao.size() / 3) / 4096 * 4096 % (sao.size() - 4096);
    danificado.replace(setor, 4096, sao.substr(fonte, 4096));
    const auto e = teste::executar(danificado);
    if (e.resultado.saida.vazia()) continue;
    const auto antes = caracteres(danificado);
    const auto depois = caracteres(e.saida());
    std::size_t lidas_antes = 0, lidas_depois = 0;
    for (const auto c : antes) lidas_antes += c > 0;
    for (const auto c : depois) lidas_depois += c > 0;
    EXPECT_GE(lidas_depois, lidas_antes);
    const auto& d = e.resultado.diagnostico;
    if (d.veredito == Veredito::Saudavel || d.veredito == Veredito::Reparavel) {
      EXPECT_EQ(depois.size(), 40u) << d.resumo;
    }
  }
}

}  // namespace
}  // namespace tessel::formatos::pdf
