// Counts, verdict and the summary into the common diagnosis.
#include <gtest/gtest.h>

#include "formatos/zip/fases.hpp"
#include "formatos/zip/resumo.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
namespace {

using nucleo::traduzir;

ItemZip item(EstadoParte estado, std::uint64_t salvo, std::optional<std::uint64_t> esperado) {
  ItemZip i;
  i.nome = "i";
  i.estado = estado;
  i.salvo = salvo;
  i.tamanho_esperado = esperado;
  return i;
}

DiagnosticoZip com(std::vector<ItemZip> itens, EstadoIndice indice = EstadoIndice::Inteiro,
                   bool assinatura = true) {
  DiagnosticoZip d;
  d.itens = std::move(itens);
  d.indice = indice;
  d.assinatura = assinatura;
  return d;
}

struct Caso {
  const char* nome;
  DiagnosticoZip diag;
  Veredito veredito;
  std::uint64_t esperados, recuperados;
  std::string conclusao;
  Nivel nivel;
};

TEST(VereditoZip, Tabela) {
  using E = EstadoParte;
  const Caso casos[] = {
      {"sem itens", com({}), Veredito::Irrecuperavel, 0, 0, traduzir("zip-concl-irrecuperavel"),
       Nivel::erro},
      {"so perdidos", com({item(E::Perdido, 0, 10)}), Veredito::Irrecuperavel, 10, 0,
       traduzir("zip-concl-irrecuperavel"), Nivel::erro},
      {"inteiro", com({item(E::Integro, 5, 5), item(E::Integro, 7, 7)}), Veredito::Saudavel, 12, 12,
       traduzir("zip-concl-saudavel", {{"total", 2}}), Nivel::ok},
      // Copied as it stood, never read: in the declared bytes only (the share is then unknown).
      {"com senha", com({item(E::Integro, 5, 5), item(E::NaoConferido, 0, 9)}), Veredito::Reparavel,
       14, 5, traduzir("zip-concl-reparavel", {{"integros", 1}, {"total", 2}}), Nivel::ok},
      {"com lixo antes", com({item(E::Integro, 5, 5)}, EstadoIndice::Inteiro, false),
       Veredito::Reparavel, 5, 5, traduzir("zip-concl-reparavel", {{"integros", 1}, {"total", 1}}),
       Nivel::ok},
      {"tipos refeitos", com({item(E::Gerado, 30, std::nullopt), item(E::Integro, 5, 5)}),
       Veredito::Reparavel, 5, 5, traduzir("zip-concl-reparavel", {{"integros", 1}, {"total", 2}}),
       Nivel::ok},
      // The start of a cut member is in the copy, but the member was not read whole.
      {"cortado", com({item(E::Parcial, 250, 1000), item(E::Integro, 750, 750)}),
       Veredito::ParcialmenteRecuperavel, 1750, 750,
       traduzir(
           "zip-concl-parcial",
           {{"integros", 1}, {"com_erros", 0}, {"parciais", 1}, {"perdidos", 0}, {"pct", "43"}}),
       Nivel::aviso},
      {"salvo maior que o declarado", com({item(E::Integro, 80, 50)}), Veredito::Saudavel, 80, 80,
       traduzir("zip-concl-saudavel", {{"total", 1}}), Nivel::ok},
      // Bytes read to the end under a wrong CRC are not known to be the original's.
      {"crc diferente", com({item(E::ComErros, 600, 600), item(E::Integro, 400, 400)}),
       Veredito::ParcialmenteRecuperavel, 1000, 400,
       traduzir(
           "zip-concl-parcial",
           {{"integros", 1}, {"com_erros", 1}, {"parciais", 0}, {"perdidos", 0}, {"pct", "40"}}),
       Nivel::aviso},
      {"so crc diferente", com({item(E::ComErros, 700, 700)}), Veredito::ParcialmenteRecuperavel,
       700, 0,
       traduzir(
           "zip-concl-parcial",
           {{"integros", 0}, {"com_erros", 1}, {"parciais", 0}, {"perdidos", 0}, {"pct", "0"}}),
       Nivel::aviso},
  };
  for (const auto& c : casos) {
    DiagnosticoZip d = c.diag;
    Diario diario;
    concluir_zip(d, diario);
    EXPECT_EQ(d.veredito, c.veredito) << c.nome;
    EXPECT_EQ(d.bytes_esperados, c.esperados) << c.nome;
    EXPECT_EQ(d.bytes_recuperados, c.recuperados) << c.nome;
    ASSERT_EQ(diario.entradas.size(), 1u);
    EXPECT_EQ(diario.entradas[0].mensagem, c.conclusao) << c.nome;
    EXPECT_EQ(diario.entradas[0].nivel, c.nivel) << c.nome;
  }
}

// A list of parts the copy holds rewritten without the lines of lost parts is not the member as
// it was; a sound package's list that named a part it never held keeps its whole share.
TEST(VereditoZip, ListasReescritas) {
  ItemZip lista = item(EstadoParte::Integro, 100, 100);
  lista.pronto = std::vector<std::uint8_t>(80, 'x');
  DiagnosticoZip parcial =
      com({lista, item(EstadoParte::Integro, 300, 300), item(EstadoParte::Perdido, 0, 600)});
  Diario diario;
  concluir_zip(parcial, diario);
  EXPECT_EQ(parcial.bytes_esperados, 1000u);
  EXPECT_EQ(parcial.bytes_recuperados, 300u);

  DiagnosticoZip sao = com({lista, item(EstadoParte::Integro, 300, 300)});
  concluir_zip(sao, diario);
  EXPECT_EQ(sao.bytes_esperados, 400u);
  EXPECT_EQ(sao.bytes_recuperados, 400u);
}

// A damaged member read without sizes of its own takes the size the directory records for its
// name; a member that reads whole, or has a size, keeps its own.
TEST(VereditoZip, TamanhosDoIndice) {
  auto nomeado = [](const char* nome, EstadoParte estado, std::optional<std::uint64_t> esperado) {
    ItemZip i = item(estado, 10, esperado);
    i.nome = nome;
    i.nome_bruto.assign(i.nome.begin(), i.nome.end());
    return i;
  };
  DiagnosticoZip d = com({nomeado("a", EstadoParte::Perdido, std::nullopt),
                          nomeado("b", EstadoParte::ComErros, std::nullopt),
                          nomeado("c", EstadoParte::Integro, std::nullopt),
                          nomeado("d", EstadoParte::Parcial, 50)});
  Indice ix;
  for (const auto& [nome, tamanho] : {std::pair{"a", 700}, {"b", 800}, {"c", 900}, {"d", 1000}}) {
    EntradaCentral e;
    e.nome_bruto.assign(nome, nome + 1);
    e.descomprimido = tamanho;
    ix.entradas.push_back(e);
  }
  tamanhos_do_indice(d, ix);
  EXPECT_EQ(d.itens[0].tamanho_esperado, 700u);
  EXPECT_EQ(d.itens[1].tamanho_esperado, 800u);
  EXPECT_FALSE(d.itens[2].tamanho_esperado.has_value());
  EXPECT_EQ(d.itens[3].tamanho_esperado, 50u);
}

TEST(VereditoZip, CabecalhoRefeitoNaoESaudavel) {
  DiagnosticoZip d = com({item(EstadoParte::Integro, 5, 5)});
  d.cabecalhos_refeitos = 1;
  Diario diario;
  concluir_zip(d, diario);
  EXPECT_EQ(d.veredito, Veredito::Reparavel);
}

// Members the directory counts that nobody found are lost: counted, listed, and off the share.
TEST(VereditoZip, MembrosQueOIndiceContaENinguemAchou) {
  struct Caso {
    const char* nome;
    EstadoIndice indice;
    std::uint64_t declaradas, tamanho, sem_nome;
  };
  const Caso casos[] = {
      {"índice danificado", EstadoIndice::Incompleto, 7, 100000, 5},
      {"índice inteiro (nomes repetidos)", EstadoIndice::Inteiro, 7, 100000, 0},
      {"sem índice", EstadoIndice::Ausente, 7, 100000, 0},
      {"contagem que o arquivo não comporta", EstadoIndice::Incompleto, 60000, 100000, 0},
      {"nada falta", EstadoIndice::Incompleto, 2, 100000, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    DiagnosticoZip d = com(
        {item(EstadoParte::ComErros, 300, 300), item(EstadoParte::Integro, 100, 100)}, c.indice);
    d.entradas_declaradas = c.declaradas;
    d.tamanho = c.tamanho;
    contar_nao_achados(d);
    EXPECT_EQ(d.sem_nome, c.sem_nome);
    ASSERT_EQ(d.itens.size(), 2 + c.sem_nome);
    for (std::size_t k = 2; k < d.itens.size(); ++k) {
      EXPECT_EQ(d.itens[k].estado, EstadoParte::Perdido);
      EXPECT_EQ(d.itens[k].nome, traduzir("zip-sem-nome", {{"n", k + 1}}));
      EXPECT_EQ(d.itens[k].observacao, traduzir("zip-obs-sem-nome"));
      EXPECT_EQ(d.itens[k].tamanho_esperado, 200u);  // the average of the members found
    }
    Diario diario;
    concluir_zip(d, diario);
    EXPECT_EQ(d.contagem.perdidos, c.sem_nome);
    EXPECT_EQ(d.bytes_esperados, 400 + 200 * c.sem_nome);
    EXPECT_EQ(d.bytes_recuperados, 100u);
  }
}

// The share through the common measure: what was read whole of what the package declares; unknown
// when a member was not read at all, or when a damaged package has no directory left to say what
// it held.
TEST(ResumoZip, Medida) {
  using E = EstadoParte;
  const struct {
    const char* nome;
    DiagnosticoZip diag;
    std::optional<std::uint64_t> declarado;
    std::uint64_t lido;
  } casos[] = {
      {"crc diferente", com({item(E::ComErros, 600, 600), item(E::Integro, 400, 400)}), 1000, 400},
      {"com senha", com({item(E::Integro, 5, 5), item(E::NaoConferido, 0, 9)}), std::nullopt, 5},
      {"sem indice, cortado",
       com({item(E::Integro, 5, 5), item(E::Parcial, 3, 10)}, EstadoIndice::Ausente), std::nullopt,
       5},
      {"sem indice, tudo lido", com({item(E::Integro, 5, 5)}, EstadoIndice::Ausente), 5, 5},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    DiagnosticoZip d = c.diag;
    Diario diario;
    concluir_zip(d, diario);
    const Diagnostico r = resumo_zip(d);
    ASSERT_TRUE(r.medida.has_value());
    EXPECT_EQ(r.medida->declarado, c.declarado);
    EXPECT_EQ(r.medida->lido, c.lido);
  }
}

TEST(ResumoZip, LinhasEPartes) {
  DiagnosticoZip d =
      com({item(EstadoParte::Integro, 5, 5), item(EstadoParte::Parcial, 3, std::nullopt)},
          EstadoIndice::Ausente, false);
  d.final_zerado = 10000;
  d.tamanho = 123;
  d.veredito = Veredito::ParcialmenteRecuperavel;
  d.itens[1].nome = "b";
  d.itens[1].observacao = "obs";
  const Diagnostico r = resumo_zip(d);
  EXPECT_EQ(r.motor, "zip");
  EXPECT_EQ(r.tamanho, 123u);
  EXPECT_EQ(r.resumo, traduzir("zip-resumo-parcial"));
  ASSERT_EQ(r.achados.size(), 2u);  // no stray bytes in front to speak of: no line for them
  EXPECT_EQ(r.achados[0], traduzir("zip-sem-indice"));
  EXPECT_EQ(r.achados[1], traduzir("zip-final-zerado", {{"n", 10000}}));
  ASSERT_EQ(r.partes.size(), 2u);
  EXPECT_EQ(r.partes[1].nome, "b");
  EXPECT_EQ(r.partes[1].observacao, "obs");
  EXPECT_EQ(r.partes[1].recuperado, 3u);
  EXPECT_FALSE(r.partes[1].tamanho_esperado.has_value());

  DiagnosticoZip e = com({item(EstadoParte::Integro, 5, 5)}, EstadoIndice::Incompleto, false);
  e.prefixo = 512;
  e.entradas_declaradas = 3;
  e.entradas_lidas = 1;
  e.final_zerado = 3;
  const Diagnostico s = resumo_zip(e);
  ASSERT_EQ(s.achados.size(), 2u);
  EXPECT_EQ(s.achados[0], traduzir("zip-bytes-antes", {{"n", 512}}));
  EXPECT_EQ(s.achados[1], traduzir("zip-indice-incompleto", {{"lidas", 1}, {"declaradas", 3}}));
}

}  // namespace
}  // namespace tessel::formatos::zip
