// The zip engine on many workers gives what it gives on one: the same items in the same order,
// the same journal and the same bytes written, on every damage recipe.
#include <gtest/gtest.h>

#include "apoio_zip.hpp"
#include "formatos/zip/reparo.hpp"
#include "receitas.hpp"

namespace tessel::formatos::zip {
namespace {

using namespace teste;
namespace fs = std::filesystem;

// Worker count for the second run of each pair, set against a run on one worker. It has to stay
// above 1, or both runs would be alike and the comparisons would prove nothing.
constexpr unsigned MUITOS = 6;

// Everything the engine decided about an item, in one comparable form.
auto campos(const ItemZip& i) {
  // Equality of two such tuples is equality of each value in them, so a field added to ItemZip
  // goes unchecked until it is listed here. The std::string conversions make those two fields
  // compare by their text.
  return std::tuple(i.nome, i.observacao, i.nome_bruto, i.extra, i.pronto, i.inicio_dados,
                    i.fim_dados, i.comprimido, i.atributos_externos, i.crc, i.flags, i.metodo,
                    i.hora_dos, i.data_dos, i.versao_criador, i.dados_completos,
                    std::string(i.nome_metodo), std::string(i.origem), i.salvo, i.estado,
                    i.indice_central, i.fim_examinado, i.divergente, i.tamanho_esperado);
}

auto campos(const DiagnosticoZip& d) {
  // The items are left out on purpose: comparar goes through them one at a time, so that a
  // mismatch is reported with the item's name.
  return std::tuple(d.entradas_declaradas, d.entradas_lidas, d.indice, d.tamanho, d.prefixo,
                    d.final_zerado, d.varridos, d.contagem, d.bytes_esperados, d.bytes_recuperados,
                    d.assinatura, d.cabecalhos_refeitos, d.inflados, d.estourou, d.sobrepostos,
                    d.veredito);
}

// The journal without its times.
std::vector<std::tuple<Nivel, std::string, std::string>> linhas(const Diario& d) {
  std::vector<std::tuple<Nivel, std::string, std::string>> v;
  // Entries keep their journal order, so the same messages told in another order count as a
  // difference.
  for (const auto& e : d.entradas) v.emplace_back(e.nivel, e.etapa, e.mensagem);
  return v;
}

void comparar(const DiagnosticoZip& um, const DiagnosticoZip& varios) {
  EXPECT_EQ(campos(um), campos(varios));
  // The loop indexes both lists by the size of the first, so unequal sizes must stop here. Pairing
  // by position also checks the order of the items.
  ASSERT_EQ(um.itens.size(), varios.itens.size());
  for (std::size_t i = 0; i < um.itens.size(); ++i)
    EXPECT_EQ(campos(um.itens[i]), campos(varios.itens[i])) << um.itens[i].nome;
}

TEST(ZipTrabalhadores, DiagnosticoIgualAoDeUmSo) {
  for (const auto& r : receitas()) {
    SCOPED_TRACE(r.nome);
    const Dados d = aplicar(pacote(r.pacote), r.dano, r.alvo);
    Diario diario_um, diario_varios;
    const DiagnosticoZip um = motor_zip(d, diario_um, {}, 1);
    const DiagnosticoZip varios = motor_zip(d, diario_varios, {}, MUITOS);
    comparar(um, varios);
    EXPECT_EQ(linhas(diario_um), linhas(diario_varios));
  }
}

TEST(ZipTrabalhadores, ReparoIgualAoDeUmSo) {
  for (const auto& r : receitas()) {
    SCOPED_TRACE(r.nome);
    PastaTemporaria pasta;
    // Both runs read this one file but write to separate folders: in a shared one the second copy
    // would get a numbered name, such as "original (reparado) (2).zip".
    const fs::path original =
        pasta.gravar("original.zip", aplicar(pacote(r.pacote), r.dano, r.alvo));
    Diario diario_um, diario_varios;
    AcompanhamentoPasso so_um, muitos;
    so_um.trabalhadores = 1;
    muitos.trabalhadores = MUITOS;
    auto um = reparar_zip(original, pasta / "um", diario_um, so_um);
    auto varios = reparar_zip(original, pasta / "varios", diario_varios, muitos);
    // Past this check the two runs succeeded or failed together, so testing um alone is enough
    // before reading either result or either error.
    ASSERT_EQ(um.has_value(), varios.has_value());
    if (!um) {
      EXPECT_EQ(um.error().texto, varios.error().texto);
      continue;
    }
    comparar(um->diagnostico, varios->diagnostico);
    EXPECT_EQ(ler_arquivo(um->saida), ler_arquivo(varios->saida));
    EXPECT_EQ(um->validacao.abriu, varios->validacao.abriu);
    EXPECT_EQ(um->validacao.arquivos_ok, varios->validacao.arquivos_ok);
    EXPECT_EQ(um->validacao.arquivos_total, varios->validacao.arquivos_total);
    // The journals differ only in the folder named where the copy is written.
    auto a = linhas(diario_um), b = linhas(diario_varios);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      // Element 2 is the message. A line naming the "um" folder has "varios" in its counterpart,
      // so the pair is skipped whole, level and step included; the size check above still counts
      // it.
      if (std::get<2>(a[i]).find((pasta / "um").string()) != std::string::npos) continue;
      EXPECT_EQ(a[i], b[i]);
    }
  }
}

}  // namespace
}  // namespace tessel::formatos::zip
