// The zip engine over sound packages and damaged copies of them.
#include <gtest/gtest.h>

#include <set>

#include "apoio_zip.hpp"
#include "formatos/xml/fechar_xml.hpp"
#include "receitas.hpp"

namespace tessel::formatos::zip {
namespace {

using namespace teste;

std::uint64_t zeros_no_fim(const Dados& d) {
  std::uint64_t n = 0;
  while (n < d.size() && d[d.size() - 1 - n] == 0) ++n;
  return n;
}

// What an independent raw inflate gets out of a cut or damaged deflate stream.
std::uint64_t inflado_de(const Dados& d, std::size_t inicio, std::size_t fim) {
  fim = std::min(fim, d.size());
  return inflar_cru(d.data() + inicio, fim - inicio).size();
}

TEST(MotorZip, Receitas) {
  for (const auto& r : receitas()) {
    SCOPED_TRACE(r.nome);
    const Dados sao = pacote(r.pacote);
    ASSERT_FALSE(sao.empty());
    const Dados d = aplicar(sao, r.dano, r.alvo);
    const Mapa m = mapear(sao);
    const DiagnosticoZip diag = diagnosticar(d);

    EXPECT_EQ(diag.indice, r.indice);
    EXPECT_EQ(diag.veredito, r.veredito);
    EXPECT_EQ(diag.tamanho, d.size());
    EXPECT_EQ(diag.prefixo, r.dano == Dano::Prefixo ? 512u : 0u);
    EXPECT_EQ(diag.assinatura, r.dano != Dano::Prefixo &&
                                   !(r.dano == Dano::ZerarCabecalho && m.de(r.alvo).local == 0));
    EXPECT_EQ(diag.final_zerado, zeros_no_fim(d));
    if (r.dano == Dano::ZerarFinal) {
      EXPECT_GE(diag.final_zerado, d.size() - m.inicio_diretorio);
    }
    for (const auto& [nome, estado] : r.estados) {
      const ItemZip* item = achar_item(diag, nome);
      ASSERT_NE(item, nullptr) << nome;
      EXPECT_EQ(item->estado, estado) << nome;
    }
    for (const auto& nome : r.ausentes) {
      EXPECT_EQ(achar_item(diag, nome), nullptr) << nome;
    }

    if (r.dano == Dano::Nenhum) {
      // A sound package loses nothing and needs nothing rebuilt or rewritten.
      std::set<std::string> nomes;
      for (const auto& e : m.entradas) nomes.insert(e.nome);
      EXPECT_EQ(diag.itens.size(), nomes.size());
      for (const auto& item : diag.itens) {
        EXPECT_FALSE(item.pronto.has_value()) << item.nome;
        EXPECT_NE(item.estado, EstadoParte::Perdido) << item.nome;
        EXPECT_NE(item.estado, EstadoParte::Gerado) << item.nome;
      }
    }

    // Bytes saved from a cut or damaged deflated item: what zlib itself inflates from it (closed
    // by the XML closer for an XML part).
    if (r.dano == Dano::CortarDentro || r.dano == Dano::ZerarDentro) {
      const auto& e = m.de(r.alvo);
      const ItemZip* item = achar_item(diag, r.alvo);
      ASSERT_NE(item, nullptr);
      const std::size_t fim = r.dano == Dano::CortarDentro ? d.size() : e.dados + e.comprimido;
      const Dados inflado = inflar_cru(d.data() + e.dados, fim - e.dados);
      const std::string nome = r.alvo;
      if (nome.ends_with(".xml")) {
        const auto fechado = fechar_xml(inflado);
        ASSERT_TRUE(fechado);
        EXPECT_EQ(item->salvo, fechado->size());
        EXPECT_EQ(item->pronto, *fechado);
      } else {
        EXPECT_EQ(item->salvo, inflado.size());
      }
      EXPECT_EQ(item->salvo > 0, inflado_de(d, e.dados, fim) > 0);
    }
  }
}

TEST(MotorZip, NomesRepetidosGuardaACopiaMaisNova) {
  const DiagnosticoZip diag = diagnosticar(pacote("duplicado.zip"));
  ASSERT_EQ(diag.itens.size(), 2u);
  const ItemZip* nota = achar_item(diag, "nota.txt");
  ASSERT_NE(nota, nullptr);
  EXPECT_EQ(nota->salvo, std::string("segunda versao, mais nova\n").size() * 50);
}

TEST(MotorZip, PacoteSaoNaoPerdeReferencias) {
  // The docx links "media/image%201.png" (a percent-escaped part name), a bookmark-free
  // external link and "../customXml/item1.xml": all stay.
  const DiagnosticoZip diag = diagnosticar(pacote("docx.ct-primeiro.docx"));
  const ItemZip* rels = achar_item(diag, "word/_rels/document.xml.rels");
  ASSERT_NE(rels, nullptr);
  EXPECT_EQ(rels->estado, EstadoParte::Integro);
  EXPECT_FALSE(rels->pronto.has_value());
  EXPECT_TRUE(rels->observacao.empty());
}

}  // namespace
}  // namespace tessel::formatos::zip
