// Structure reading: end records, central directory, scan, items only the directory knows, one
// item per name, and the bounds on work and memory that damaged data cannot get around.
#include <gtest/gtest.h>

#include "apoio_zip.hpp"
#include "formatos/nomes.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
namespace {

using namespace teste;
using nucleo::traduzir;

std::vector<std::string> mensagens(const Diario& diario) {
  std::vector<std::string> m;
  for (const auto& e : diario.entradas) m.push_back(e.mensagem);
  return m;
}

TEST(MotorZipEstrutura, DadosVazios) {
  Diario diario;
  const DiagnosticoZip d = motor_zip({}, diario);
  EXPECT_TRUE(d.itens.empty());
  EXPECT_EQ(d.final_zerado, 0u);
  EXPECT_EQ(d.veredito, Veredito::Irrecuperavel);
  const auto m = mensagens(diario);
  ASSERT_GE(m.size(), 5u);
  EXPECT_EQ(m[1], traduzir("zip-sem-assinatura"));
  EXPECT_EQ(m[2], traduzir("zip-indice-ausente"));
  EXPECT_EQ(m[3], traduzir("zip-varredura", {{"n", 0}}));
  EXPECT_EQ(m.back(), traduzir("zip-concl-irrecuperavel"));
}

TEST(MotorZipEstrutura, ArquivoTodoZerado) {
  Diario diario;
  const Dados zeros(10000, 0);
  const DiagnosticoZip d = motor_zip(zeros, diario);
  EXPECT_EQ(d.final_zerado, 10000u);
  EXPECT_EQ(mensagens(diario)[2], traduzir("zip-final-zerado-diario",
                                           {{"tamanho", formatar_tamanho(10000)}, {"pct", "100"}}));
  EXPECT_EQ(diagnosticar(Dados{1, 0, 0}).final_zerado, 2u);
}

TEST(MotorZipEstrutura, RegistroDoFimPertoDemaisDoFim) {
  Dados z = ConstrutorZip().com("a.txt", "abc").montar();
  EXPECT_EQ(diagnosticar(z).indice, EstadoIndice::Inteiro);
  // A later PK 05 06 whose 22 bytes do not fit hides the good one.
  for (const std::uint8_t b : {0x50, 0x4B, 0x05, 0x06, 1, 2, 3}) z.push_back(b);
  const DiagnosticoZip d = diagnosticar(z);
  EXPECT_EQ(d.indice, EstadoIndice::Ausente);
  EXPECT_EQ(d.veredito, Veredito::Reparavel);
}

TEST(MotorZipEstrutura, ZeroEntradasDeclaradas) {
  const Dados z = ConstrutorZip().montar();
  Diario diario;
  const DiagnosticoZip d = motor_zip(z, diario);
  EXPECT_EQ(d.indice, EstadoIndice::Inteiro);
  EXPECT_EQ(mensagens(diario)[2], traduzir("zip-indice-ok", {{"n", 0}}));
  EXPECT_EQ(d.veredito, Veredito::Irrecuperavel);
}

TEST(MotorZipEstrutura, DiretorioComNomeQueNaoCabe) {
  std::size_t inicio = 0;
  Dados z = ConstrutorZip().com("a.txt", "abc").com("b.txt", "def").montar(&inicio);
  // The second central entry's name length runs past the end of the data.
  const std::size_t segunda = inicio + 46 + 5;
  z[segunda + 28] = 0xFF;
  z[segunda + 29] = 0xFF;
  const DiagnosticoZip d = diagnosticar(z);
  EXPECT_EQ(d.indice, EstadoIndice::Incompleto);
  EXPECT_EQ(d.entradas_declaradas, 2u);
  EXPECT_EQ(d.entradas_lidas, 1u);
  EXPECT_EQ(d.itens.size(), 2u);  // both found by the scan
}

TEST(MotorZipEstrutura, ItemGuardadoComAssinaturaDentro) {
  const std::string dentro = std::string("antes PK\x03\x04", 10) + std::string(40, 'x') + "depois";
  const DiagnosticoZip d =
      diagnosticar(ConstrutorZip().com("s.bin", dentro, 0).com("t.txt", "t").montar());
  EXPECT_EQ(d.itens.size(), 2u);
  EXPECT_EQ(d.varridos, 2u);
}

TEST(MotorZipEstrutura, CabecalhosRecusadosPelaVarreduraSaoAchadosPeloIndice) {
  for (const std::string& nome : {std::string("a\x01.txt"), std::string(4096, 'n')}) {
    const DiagnosticoZip d =
        diagnosticar(ConstrutorZip().com(nome, "conteudo").com("b.txt", "b").montar());
    ASSERT_EQ(d.itens.size(), 2u);
    EXPECT_EQ(d.varridos, 1u);
    const ItemZip* item = achar_item(d, nome);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->origem, ORIGEM_INDICE);
    EXPECT_EQ(item->estado, EstadoParte::Integro);
  }
  ConstrutorZip::Entrada e;
  e.nome = "m50";
  e.metodo = 50;
  e.dados_brutos = bytes_de("zz");
  const DiagnosticoZip d = diagnosticar(ConstrutorZip().com(e).montar());
  ASSERT_EQ(d.itens.size(), 1u);
  EXPECT_EQ(d.itens[0].origem, ORIGEM_INDICE);
  EXPECT_EQ(d.itens[0].estado, EstadoParte::NaoConferido);
}

TEST(MotorZipEstrutura, EntradaQueApontaParaAlemDoFim) {
  std::size_t inicio = 0;
  Dados z = ConstrutorZip().com("a.txt", "abc").com("b.txt", "def").montar(&inicio);
  const std::size_t segunda = inicio + 46 + 5;
  z[segunda + 42] = 0xF0;
  z[segunda + 45] = 0x70;  // offset far past the end
  const DiagnosticoZip d = diagnosticar(z);
  // The scan found b.txt where it lies; the directory's own entry for it points past the end.
  const ItemZip* b = achar_item(d, "b.txt");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->estado, EstadoParte::Integro);
  Dados so_indice = z;
  so_indice[35 + deflate_cru(bytes_de("abc")).size()] = 'X';  // b.txt's own header unreadable
  const DiagnosticoZip d2 = diagnosticar(so_indice);
  const ItemZip* b2 = achar_item(d2, "b.txt");
  ASSERT_NE(b2, nullptr);
  EXPECT_EQ(b2->estado, EstadoParte::Perdido);
  EXPECT_EQ(b2->observacao, traduzir("zip-obs-alem-do-fim"));
}

TEST(MotorZipEstrutura, CifradoEmFluxoSemDescritorNaoEngoleOsSeguintes) {
  ConstrutorZip::Entrada cifrado;
  cifrado.nome = "segredo.bin";
  cifrado.flags = 1;
  cifrado.descritor = true;
  cifrado.no_diretorio = false;
  cifrado.dados_brutos = bytes_de(std::string(500, '\x5C'));
  Dados z = ConstrutorZip().com(cifrado).com("depois.txt", "conteudo depois do cifrado").montar();
  // Remove its descriptor: nothing tells where its data ends.
  const std::size_t inicio_dados = 30 + cifrado.nome.size();
  z.erase(z.begin() + static_cast<std::ptrdiff_t>(inicio_dados + 500),
          z.begin() + static_cast<std::ptrdiff_t>(inicio_dados + 516));
  const DiagnosticoZip d = diagnosticar(z);
  const ItemZip* s = achar_item(d, "segredo.bin");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->estado, EstadoParte::Perdido);
  const ItemZip* depois = achar_item(d, "depois.txt");
  ASSERT_NE(depois, nullptr);
  EXPECT_EQ(depois->estado, EstadoParte::Integro);
}

TEST(MotorZipEstrutura, MesmoNomeNoMesmoEstadoFicaOUltimoDoIndice) {
  const DiagnosticoZip d = diagnosticar(ConstrutorZip()
                                            .com("n.txt", "velho")
                                            .com("x.txt", "x")
                                            .com("n.txt", "novo e maior que o velho")
                                            .montar());
  ASSERT_EQ(d.itens.size(), 2u);
  EXPECT_EQ(achar_item(d, "n.txt")->salvo, 24u);
  // The better state wins whatever the order.
  ConstrutorZip::Entrada ruim;
  ruim.nome = "n.txt";
  ruim.conteudo = bytes_de("estragado");
  ruim.crc = 1;
  const DiagnosticoZip d2 = diagnosticar(ConstrutorZip().com("n.txt", "bom").com(ruim).montar());
  EXPECT_EQ(achar_item(d2, "n.txt")->estado, EstadoParte::Integro);
}

// Headers planted inside damaged data, each declaring data that runs to the end of the file:
// the scan goes into a bounded number of them, so the work stays linear in the file's size.
TEST(MotorZipEstrutura, CabecalhosFalsosEmCadeiaNaoMultiplicamOTrabalho) {
  Dados z;
  for (int i = 0; i < 3000; ++i) {
    ConstrutorZip::put32(z, 0x04034B50);
    ConstrutorZip::put16(z, 20);
    ConstrutorZip::put16(z, i % 2 == 0 ? 0 : 8);  // flags: half of them streamed
    ConstrutorZip::put16(z, 0);                   // stored
    ConstrutorZip::put16(z, 0);
    ConstrutorZip::put16(z, 0x21);
    ConstrutorZip::put32(z, 0);
    ConstrutorZip::put32(z, i % 2 == 0 ? 0x7FFFFFFF : 0);
    ConstrutorZip::put32(z, 0x7FFFFFFF);
    ConstrutorZip::put16(z, 1);
    ConstrutorZip::put16(z, 0);
    z.push_back('f');
    for (int k = 0; k < 20; ++k) z.push_back(static_cast<std::uint8_t>(k));
  }
  const DiagnosticoZip d = diagnosticar(z);
  EXPECT_LE(d.varridos, 5u);
}

TEST(MotorZipEstrutura, CentraisRepetidasSaoExaminadasUmaVez) {
  // Many directory entries naming one offset: all become items, the data is read and kept once;
  // the others are told to be another's data (copying each would be a bomb).
  std::size_t inicio = 0;
  ConstrutorZip c;
  c.com("base.txt", std::string(3000, 'b'));
  Dados z = c.montar(&inicio);
  const Dados entrada(z.begin() + static_cast<std::ptrdiff_t>(inicio),
                      z.begin() + static_cast<std::ptrdiff_t>(inicio + 46 + 8));
  Dados novo(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(inicio));
  for (int i = 0; i < 200; ++i) {
    Dados e = entrada;
    e[46] = static_cast<std::uint8_t>('A' + i % 26);
    e[47] = static_cast<std::uint8_t>('a' + i / 26);
    novo.insert(novo.end(), e.begin(), e.end());
  }
  const std::size_t tamanho = novo.size() - inicio;
  ConstrutorZip::put32(novo, 0x06054B50);
  ConstrutorZip::put32(novo, 0);
  ConstrutorZip::put16(novo, 200);
  ConstrutorZip::put16(novo, 200);
  ConstrutorZip::put32(novo, static_cast<std::uint32_t>(tamanho));
  ConstrutorZip::put32(novo, static_cast<std::uint32_t>(inicio));
  ConstrutorZip::put16(novo, 0);
  const DiagnosticoZip d = diagnosticar(novo);
  EXPECT_EQ(d.indice, EstadoIndice::Inteiro);
  EXPECT_EQ(d.itens.size(), 200u);
  std::size_t integros = 0;
  for (const auto& item : d.itens) {
    if (item.estado == EstadoParte::Integro) {
      ++integros;
    } else {
      EXPECT_EQ(item.observacao, traduzir("zip-obs-dados-de-outro")) << item.nome;
    }
  }
  EXPECT_EQ(integros, 1u);
  EXPECT_EQ(d.sobrepostos, 199u);
}

}  // namespace
}  // namespace tessel::formatos::zip
