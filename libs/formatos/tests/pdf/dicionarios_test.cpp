// Object types, the page-tree walk, references in a text and dictionary rewriting.
#include "formatos/pdf/dicionarios.hpp"

#include <gtest/gtest.h>

#include "apoio_pdf.hpp"
#include "formatos/pdf/lexico.hpp"

namespace tessel::formatos::pdf {
namespace {

using teste::bytes;

// The body text is owned by the object (Texto::proprio), so the test's literals and temporaries
// need not outlive it. Fields other than num and corpo keep their defaults.
ObjetoPdf simples(std::uint64_t num, std::string corpo) {
  ObjetoPdf o;
  o.num = num;
  o.corpo = CorpoSimples{Texto::proprio(corpo)};
  return o;
}

// The same n serves as map key and as the object's own num, so the two agree.
MapaObjetos mapa(std::initializer_list<std::pair<std::uint64_t, std::string>> objetos) {
  MapaObjetos m;
  for (const auto& [n, c] : objetos) m.emplace(n, simples(n, c));
  return m;
}

// The dictionary is read from offset 0 of the same text that trocar_valores then rewrites, so what
// was read and the bytes being changed must stay in step.
std::string trocar(std::string_view dic, const std::vector<Troca>& trocas) {
  const auto d = ler_dicionario(bytes(dic), 0);
  EXPECT_TRUE(d);
  const auto r = trocar_valores(bytes(dic), *d, trocas);
  return std::string(r.begin(), r.end());
}

TEST(PdfDicionarios, TipoERaizDasPaginas) {
  // The leading comment is skipped, and of two /Type keys the last one counts.
  EXPECT_EQ(tipo_do_objeto(simples(1, " %c\n<< /Type /Page /Type /Pages >>")), "Pages");
  // A string is not a name, so (Page) gives no type.
  EXPECT_FALSE(tipo_do_objeto(simples(1, "<< /Type (Page) >>")));
  const auto m = mapa({{1, "<< /Type /Catalog /Pages 2 0 R >>"},
                       {2, "<< /Type /Pages /Kids [] >>"},
                       {3, "<< /Type /Catalog /Pages 4 0 R >>"},
                       {4, "<< /Type /Page >>"},
                       {5, "<< /Type /Catalog /Pages 9 0 R >>"}});
  // Catalog 1 leads to a /Pages node. Catalog 3 leads to a lone /Page and catalog 5 to a number
  // not in the map, so both give nothing.
  EXPECT_EQ(ref_paginas(m, 1), 2u);
  EXPECT_FALSE(ref_paginas(m, 3));
  EXPECT_FALSE(ref_paginas(m, 5));
}

TEST(PdfDicionarios, PercorrerPaginas) {
  const auto m = mapa({{1, "<< /Type /Pages /Kids [2 0 R 9 0 R 5 0 R 3 0 R 1 0 R] >>"},
                       {2, "<< /Type /Page >>"},
                       {3, "<< /Type /Page >>"},
                       {5, "<< /Type /Pages /Kids [6 0 R 2 0 R] >>"},
                       {6, "<< /Type /Page >>"}});
  // The walk is depth first: page 6, under node 5, comes before page 3, which follows 5 in the
  // root's /Kids.
  const auto r = percorrer_paginas(m, 1);
  EXPECT_EQ(r.paginas, (std::vector<std::uint64_t>{2, 6, 3}));
  // 9 missing, 2 reached again, the root reached again (a loop), and no /Count on 1 or 5.
  EXPECT_EQ(r.quebrados, 5u);
  // /Count is the number of pages below a node, not of its direct children: node 1 has two kids
  // but counts 2, 6 and 3.
  const auto contados = mapa({{1, "<< /Type /Pages /Kids [2 0 R 5 0 R] /Count 3 >>"},
                              {2, "<< /Type /Page >>"},
                              {5, "<< /Type /Pages /Kids [6 0 R 3 0 R] /Count 2 >>"},
                              {3, "<< /Type /Page >>"},
                              {6, "<< /Type /Page >>"}});
  EXPECT_EQ(percorrer_paginas(contados, 1).quebrados, 0u);
  auto errado = contados;
  // A wrong /Count costs one broken entry and no page: node 5 is still descended, and the root's 3
  // still matches.
  errado.at(5).corpo =
      CorpoSimples{Texto::proprio("<< /Type /Pages /Kids [6 0 R 3 0 R] /Count 0 >>")};
  EXPECT_EQ(percorrer_paginas(errado, 1).paginas, (std::vector<std::uint64_t>{2, 6, 3}));
  EXPECT_EQ(percorrer_paginas(errado, 1).quebrados, 1u);
}

TEST(PdfDicionarios, ColetarReferencias) {
  // Two integers count when R follows them, so "12 0 cm" is passed over. The pair is number then
  // generation, as in 8 1.
  EXPECT_EQ(coletar_referencias(bytes("1 0 0 1 12 0 cm /F1 5 0 R Tf [7 0 R 8 1 R]")),
            (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{5, 0}, {7, 0}, {8, 1}}));
  // Here 12 is the tail of the word x12, not a number.
  EXPECT_TRUE(coletar_referencias(bytes("x12 0 R")).empty());
}

TEST(PdfDicionarios, TrocarValores) {
  // The value alone is replaced; the spacing around it stays.
  EXPECT_EQ(trocar("<< /Length 99 /Filter /FlateDecode >>", {{"Length", "3"}}),
            "<< /Length 3 /Filter /FlateDecode >>");
  // An empty value removes the key with its whole nested dictionary. The spaces on both sides
  // remain, hence two before /B.
  EXPECT_EQ(trocar("<< /A 1 /DecodeParms << /Predictor 12 >> /B 2 >>", {{"DecodeParms", {}}}),
            "<< /A 1  /B 2 >>");
  // An absent key is added right before the closing ">>", after the space already there.
  EXPECT_EQ(trocar("<< /Type /Page >>", {{"Parent", "7 0 R"}}), "<< /Type /Page /Parent 7 0 R>>");
  // With a repeated key, the first copy takes the new value and the later one is removed, so no
  // old value is left to win.
  EXPECT_EQ(trocar("<< /K 1 /X 2 /K 3 >>", {{"K", "9"}}), "<< /K 9 /X 2  >>");
  // A comment holding a "/" between a key and its value does not move the key.
  EXPECT_EQ(trocar("<< /Length %a/b\n 5 /F 1 >>", {{"Length", "3"}}), "<< /Length 3 /F 1 >>");
}

}  // namespace
}  // namespace tessel::formatos::pdf
