// Damage that once lost content or cost time: directories in sectors apart, entries no sector
// holds, damaged names, junk in front, chains that loop, crafted chains past the end, and the
// refusals that say why.
#include <gtest/gtest.h>

#include <random>

#include "apoio_ole2.hpp"
#include "correntes_longas.hpp"
#include "formatos/ole2/achados.hpp"
#include "formatos/ole2/conteiner.hpp"
#include "formatos/ole2/correntes.hpp"
#include "formatos/ole2/diretorio.hpp"
#include "formatos/ole2/montagem.hpp"
#include "formatos/ole2/motor.hpp"
#include "formatos/ole2/passo.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::ole2 {
namespace {

using nucleo::traduzir;
using namespace teste;

// The FAT entry of sector `s` in a file whose FAT is one sector (LibreOffice's small files).
std::size_t na_fat(const std::vector<std::uint8_t>& b, std::uint32_t s) {
  return posicao_setor(b, le32(b, 76)) + 4 * s;
}

std::vector<std::string> caminhos(const std::vector<FluxoOle2>& fluxos, bool perdidos = false) {
  std::vector<std::string> nomes;
  for (const auto& f : fluxos)
    if (perdidos == (f.estado == EstadoParte::Perdido)) nomes.push_back(juntar(f.caminho));
  return nomes;
}

// LibreOffice's directory in two sectors that lie apart, its chain broken after the first: the
// second half is found by the ids the tree names.
TEST(Ole2Danos, DiretorioEmSetoresSeparados) {
  nucleo::fixar_idioma("pt-BR");
  const auto doc = bytes_de(amostra("texto.doc"));
  auto b = doc;
  const std::uint32_t d0 = le32(b, 48), d1 = le32(b, na_fat(b, d0)), m = le32(b, 60);
  ASSERT_EQ(d1, d0 + 1);
  std::swap_ranges(b.begin() + static_cast<std::ptrdiff_t>(posicao_setor(b, d1)),
                   b.begin() + static_cast<std::ptrdiff_t>(posicao_setor(b, d1) + 512),
                   b.begin() + static_cast<std::ptrdiff_t>(posicao_setor(b, m)));
  escrever_le32(b, 60, d1);  // the mini FAT now lives where the directory went on
  escrever_le32(b, na_fat(b, d1), ENDOFCHAIN);
  escrever_le32(b, na_fat(b, d0), FREESECT);  // the directory's chain breaks after its first
  Diagnostico diag;
  Diario diario;
  const auto l = ler_conteiner(b, diag, diario);
  ASSERT_TRUE(l);
  EXPECT_EQ(como_olefile(*l)["fluxos"], ler_com_olefile(doc)["fluxos"]);
  EXPECT_EQ(l->entradas_perdidas, 0u);
  const ResultadoOle2 r = motor_ole2(b, diario);
  EXPECT_TRUE(std::holds_alternative<SaidaConteiner>(r.saida));
}

// Each directory sector zeroed in turn: what the tree names and no sector holds is lost, never
// reported whole; without its main stream the document goes to the rescue.
TEST(Ole2Danos, EntradasQueNenhumSetorGuardaSePerdem) {
  nucleo::fixar_idioma("pt-BR");
  const auto doc = bytes_de(amostra("texto.doc"));
  auto b = doc;
  // Entries 4 to 7: the tree names 4 (a summary), whose siblings WordDocument and the other
  // summary only it named.
  zerar_setor(b, le32(b, 48) + 1);
  Diagnostico diag;
  Diario diario;
  const auto l = ler_conteiner(b, diag, diario);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->entradas_perdidas, 1u);
  EXPECT_EQ(caminhos(l->fluxos, true),
            std::vector<std::string>{traduzir("ole2-parte-entrada", {{"id", 4}})});
  EXPECT_NE(std::find(diag.achados.begin(), diag.achados.end(),
                      traduzir("ole2-entradas-perdidas", {{"n", 1}})),
            diag.achados.end());
  const ResultadoOle2 r = motor_ole2(b, diario);
  ASSERT_TRUE(std::holds_alternative<SaidaResgate>(r.saida));
  EXPECT_EQ(std::get<SaidaResgate>(r.saida).extensao, "docx");
  EXPECT_EQ(r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  EXPECT_GE(r.diagnostico.contagem.perdidos, 1u);
  EXPECT_NE(std::find(r.diagnostico.achados.begin(), r.diagnostico.achados.end(),
                      traduzir("ole2-sem-principal")),
            r.diagnostico.achados.end());
}

// A name whose length field alone is damaged is read up to its first U+0000, and counted as
// mended; U+0000 inside a name is dropped before names are made unique.
TEST(Ole2Danos, NomesComComprimentoEstragado) {
  nucleo::fixar_idioma("pt-BR");
  const auto xls = bytes_de(amostra("tres.xls"));
  for (const std::uint16_t comprimento : {0, 7, 66, 200, 0xFFFF}) {
    SCOPED_TRACE(comprimento);
    auto b = xls;
    const std::size_t p = entrada(b, "Workbook");
    b[p + 64] = static_cast<std::uint8_t>(comprimento);
    b[p + 65] = static_cast<std::uint8_t>(comprimento >> 8);
    Diario diario;
    const ResultadoOle2 r = motor_ole2(b, diario);
    ASSERT_TRUE(std::holds_alternative<SaidaConteiner>(r.saida));
    EXPECT_EQ(ler_com_olefile(std::get<SaidaConteiner>(r.saida).dados)["fluxos"],
              ler_com_olefile(xls)["fluxos"]);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::Reparavel);
    EXPECT_EQ(r.diagnostico.achados,
              std::vector<std::string>{traduzir("ole2-nomes-consertados", {{"n", 1}})});
  }
  // Two names that are U+0000 but for their last letter: two streams of their own.
  auto b = xls;
  for (const char* nome : {"\x01Ole",
                           "\x01"
                           "CompObj"})
    b[entrada(b, nome)] = 0;
  Diario diario;
  const ResultadoOle2 r = motor_ole2(b, diario);
  ASSERT_TRUE(std::holds_alternative<SaidaConteiner>(r.saida));
  const auto lido = ler_com_olefile(std::get<SaidaConteiner>(r.saida).dados);
  ASSERT_FALSE(lido.is_null());
  EXPECT_EQ(lido["fluxos"].size(), ler_com_olefile(xls)["fluxos"].size());
  EXPECT_TRUE(lido["fluxos"].contains("Ole"));
  EXPECT_TRUE(lido["fluxos"].contains("CompObj"));
  EXPECT_EQ(r.diagnostico.veredito, Veredito::Reparavel);
  EXPECT_EQ(limpar_nome(std::string("a\0b", 3)), "ab");
}

// A workbook behind 1,000 bytes of junk is read from its signature on.
TEST(Ole2Danos, LixoNaFrente) {
  nucleo::fixar_idioma("pt-BR");
  const auto xls = bytes_de(amostra("tres.xls"));
  std::vector<std::uint8_t> b(1000);
  std::mt19937 gerador(7);
  for (auto& c : b) c = static_cast<std::uint8_t>(gerador());
  b.insert(b.end(), xls.begin(), xls.end());
  EXPECT_EQ(inicio_do_conteiner(b), 1000u);
  Diario diario;
  const ResultadoOle2 r = motor_ole2(b, diario);
  ASSERT_TRUE(std::holds_alternative<SaidaConteiner>(r.saida));
  EXPECT_EQ(ler_com_olefile(std::get<SaidaConteiner>(r.saida).dados)["fluxos"],
            ler_com_olefile(xls)["fluxos"]);
  EXPECT_EQ(r.diagnostico.achados,
            std::vector<std::string>{traduzir("ole2-prefixo", {{"tamanho", "1000 B"}})});
  EXPECT_EQ(r.diagnostico.veredito, Veredito::Reparavel);
  EXPECT_EQ(r.diagnostico.tamanho, b.size());
}

// A workbook stream in sectors 3, 4, 7, 8, 9, one BIFF record per sector; the FAT entry of 7
// flipped into a loop back to 3. The records confirm the chain continued after its last good
// sector, not the sectors in file order from the first.
TEST(Ole2Danos, CorrenteComVoltaContinuaDepoisDoUltimoBom) {
  nucleo::fixar_idioma("pt-BR");
  std::vector<std::uint8_t> b(512 * 11, 0);
  for (const std::uint32_t s : {3u, 4u, 7u, 8u, 9u}) {
    const std::size_t p = (s + 1) * 512;
    b[p] = 0x00, b[p + 1] = 0x02, b[p + 2] = 0xFC, b[p + 3] = 0x01;  // type 0x200, 508 bytes
    for (std::size_t k = 4; k < 512; ++k) b[p + k] = static_cast<std::uint8_t>(s);
  }
  const std::vector<std::uint32_t> fat = {FREESECT, FREESECT, FREESECT, 4, 7,
                                          FREESECT, FREESECT, 3,        9, ENDOFCHAIN};
  const SetoresOle2 setores{b, 512, TabelaSetores(fat), {}};
  const LeituraFluxo l = ler_fluxo_ole2(setores, 3, 5 * 512, alcance_biff);
  std::vector<std::uint8_t> esperado;
  for (const std::uint32_t s : {3u, 4u, 7u, 8u, 9u})
    esperado.insert(esperado.end(), b.begin() + (s + 1) * 512, b.begin() + (s + 2) * 512);
  EXPECT_EQ(l.dados, esperado);
  EXPECT_EQ(l.estado, EstadoParte::ComErros);
  EXPECT_EQ(l.obs, traduzir("ole2-obs-continuacao", {{"problema", traduzir("ole2-obs-voltas")}}));
  // Without records to confirm it, the reading in file order stays.
  EXPECT_EQ(ler_fluxo_ole2(setores, 3, 5 * 512).obs,
            traduzir("ole2-obs-sequencia", {{"problema", traduzir("ole2-obs-voltas")}}));
}

TEST(Ole2Danos, CorrentesLongasCustamSetoresDoArquivo) {
  for (const std::uint64_t tamanho : {256u << 10, 1u << 20}) {
    SCOPED_TRACE(tamanho);
    const auto b = correntes_longas(tamanho);
    Diagnostico diag;
    Diario diario;
    const auto l = ler_conteiner(b, diag, diario);
    ASSERT_TRUE(l);
    EXPECT_GT(l->fluxos.size(), tamanho / 4096 * 16);
    // Each stream would follow its chain over the whole FAT: hundreds of thousands of visits.
    EXPECT_LE(l->setores_visitados, MULTIPLO_LEITURA * (b.size() / 64 + 1));
  }
}

// Refusals say why: content of another type, a password.
TEST(Ole2Danos, RecusasDizemPorque) {
  nucleo::fixar_idioma("pt-BR");
  std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  pdf.resize(800, '\0');
  Diario diario;
  const ResultadoOle2 r = motor_ole2(std::vector<std::uint8_t>(pdf.begin(), pdf.end()), diario);
  EXPECT_TRUE(std::holds_alternative<SaidaNada>(r.saida));
  const std::string outro = traduzir("ole2-concl-outro-tipo", {{"tipo", "|"}});
  EXPECT_TRUE(r.diagnostico.resumo.starts_with(outro.substr(0, outro.find('|'))))
      << r.diagnostico.resumo;
  EXPECT_EQ(r.diagnostico.veredito, Veredito::Irrecuperavel);

  // A new-format document kept under a password, its directory unreadable.
  std::string cifrado(6000, '\0');
  std::mt19937 gerador(3);
  for (auto& c : cifrado) c = static_cast<char>(gerador());
  auto b = gerar(3, {},
                 {{{"EncryptionInfo"}, false, cifrado.substr(0, 300)},
                  {{"EncryptedPackage"}, false, cifrado}});
  {
    Diario d;
    const ResultadoOle2 sao = motor_ole2(b, d);
    EXPECT_TRUE(std::holds_alternative<SaidaConteiner>(sao.saida));
    bool avisado = false;
    for (const auto& e : d.entradas) avisado = avisado || e.mensagem == traduzir("ole2-protegido");
    EXPECT_TRUE(avisado);
  }
  escrever_le32(b, 48, FREESECT);
  b[entrada(b, "Root Entry")] = 'X';  // nor can the search find it
  Diario d;
  const ResultadoOle2 recusado = motor_ole2(b, d);
  EXPECT_TRUE(std::holds_alternative<SaidaNada>(recusado.saida));
  EXPECT_EQ(recusado.diagnostico.resumo, traduzir("ole2-concl-protegido"));
}

// A copy its own check did not read whole is never healthy nor fully repairable.
TEST(Ole2Danos, ConferenciaIncompletaRebaixaOVeredito) {
  nucleo::fixar_idioma("pt-BR");
  for (const Veredito v : {Veredito::Saudavel, Veredito::Reparavel}) {
    Diagnostico diag;
    diag.veredito = v;
    Diario diario;
    rebaixar_se_nao_conferido(diag, Validacao{true, 6, 5, std::nullopt}, diario);
    EXPECT_EQ(diag.veredito, Veredito::ParcialmenteRecuperavel);
    EXPECT_EQ(diag.resumo, traduzir("ole2-concl-nao-conferido", {{"ok", 5}, {"total", 6}}));
  }
  Diagnostico diag;
  diag.veredito = Veredito::Saudavel;
  Diario diario;
  rebaixar_se_nao_conferido(diag, Validacao{true, 6, 6, std::nullopt}, diario);
  EXPECT_EQ(diag.veredito, Veredito::Saudavel);
}

}  // namespace
}  // namespace tessel::formatos::ole2
