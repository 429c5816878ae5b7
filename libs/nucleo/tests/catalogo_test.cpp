// The rules that hold across the nine built-in catalog texts.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "nucleo/catalogo.hpp"
#include "nucleo/idioma.hpp"
#include "nucleo/utf8.hpp"

namespace tessel::nucleo {
namespace {

constexpr std::size_t SECOES = 24;

bool escreve_variavel(const fluent::Variante& v, const std::string& nome) {
  for (const auto& t : v.trechos)
    if (auto* var = std::get_if<fluent::Variavel>(&t); var && var->nome == nome) return true;
  return false;
}

TEST(Catalogo, NineTextsWithTheSameSectionsIdsAndArguments) {
  const auto& catalogo = CATALOGO();
  ASSERT_EQ(catalogo.pacotes.size(), 9u);
  const auto& referencia = catalogo.pacotes[0].recurso;
  ASSERT_EQ(catalogo.pacotes[0].codigo, "pt-BR");
  EXPECT_EQ(referencia.secoes.size(), SECOES);
  EXPECT_EQ(referencia.secoes.front(), "Comum");
  for (const auto& pacote : catalogo.pacotes) {
    SCOPED_TRACE(std::string(pacote.codigo));
    const auto& r = pacote.recurso;
    EXPECT_EQ(r.secoes.size(), referencia.secoes.size());
    ASSERT_EQ(r.mensagens.size(), referencia.mensagens.size());
    for (std::size_t i = 0; i < r.mensagens.size(); ++i) {
      const auto& m = r.mensagens[i];
      const auto& ref = referencia.mensagens[i];
      ASSERT_EQ(m.id, ref.id) << "line " << m.linha;
      EXPECT_EQ(m.secao, ref.secao) << m.id;
      auto a = fluent::variaveis(m), b = fluent::variaveis(ref);
      EXPECT_EQ(std::set(a.begin(), a.end()), std::set(b.begin(), b.end())) << m.id;
    }
  }
}

TEST(Catalogo, PluralBranchesPerLanguage) {
  const auto& catalogo = CATALOGO();
  for (const auto& pacote : catalogo.pacotes) {
    SCOPED_TRACE(std::string(pacote.codigo));
    for (const auto& m : pacote.recurso.mensagens) {
      for (const auto& e : m.elementos) {
        const auto* s = std::get_if<fluent::Selecao>(&e);
        if (!s) continue;
        ASSERT_NE(pacote.codigo, "ja") << m.id << ": Japanese writes one form";
        std::set<std::string> chaves;
        for (const auto& v : s->variantes) {
          chaves.insert(v.chave);
          if (v.padrao) {
            EXPECT_EQ(v.chave, "other") << m.id;
          }
          // CLDR puts 0 in "one" for some languages: the [one] form writes the number itself.
          if (v.chave == "one") {
            EXPECT_TRUE(escreve_variavel(v, s->variavel)) << m.id;
          }
        }
        if (pacote.codigo == "ar") {
          EXPECT_TRUE(chaves.contains("one") && chaves.contains("other")) << m.id;
          for (const auto& c : chaves)
            EXPECT_TRUE(c == "one" || c == "two" || c == "few" || c == "other") << m.id;
        } else {
          EXPECT_EQ(chaves, (std::set<std::string>{"one", "other"})) << m.id;
        }
      }
    }
  }
}

TEST(Catalogo, ReportTitleAndCountedMessages) {
  for (auto codigo : CODIGOS_IDIOMAS) {
    EXPECT_TRUE(traduzir_em(codigo, "rel-titulo").starts_with("TESSEL REPAIR - ")) << codigo;
    EXPECT_EQ(traduzir_em(codigo, "validacao-ok-partes", {{"n", 3}}).find("{$"), std::string::npos)
        << codigo;
  }
  EXPECT_EQ(traduzir_em("pt-BR", "validacao-ok-partes", {{"n", 3}}),
            "Conferido com um leitor independente: abre e as 3 partes são lidas sem erro.");
  EXPECT_EQ(traduzir_em("pt-BR", "pasta-reparados"), "Reparados");
  // Left-to-right sentences insert their arguments as they are.
  auto texto = traduzir_em("pt-BR", "reparo-gravado", {{"caminho", "/x/y"}});
  EXPECT_EQ(texto, "Arquivo reparado gravado em /x/y");
}

// Counts and sizes in the user's messages take the language's grouping; numbers that name an
// object, an entry, a sector, a code page or an error keep their digits as they are.
TEST(Catalogo, CountsAreGroupedAndNumbersThatNameAreNot) {
  const std::vector<std::pair<std::string_view, std::string>> agrupados = {
      {"pt-BR", "244.141"},   {"pt-PT", "244\u00A0141"}, {"en", "244,141"},
      {"de", "244.141"},      {"es", "244.141"},         {"it", "244.141"},
      {"fr", "244\u202F141"}, {"ja", "244,141"},         {"ar", "244,141"},
  };
  for (const auto& [codigo, esperado] : agrupados) {
    EXPECT_NE(traduzir_em(codigo, "validacao-ok-partes", {{"n", 244141}}).find(esperado),
              std::string::npos)
        << codigo;
    for (const auto& [id, arg] : std::vector<std::pair<std::string_view, std::string_view>>{
             {"pdf-objeto-problema", "num"},
             {"pdf-pacote-nao-suportado", "num"},
             {"ole2-parte-entrada", "id"},
             {"ole2-obs-setor-fora", "setor"},
             {"bmp-compressao-invalida", "codigo"},
             {"texto-rtf-cabecalho", "pagina"},
             {"motivo-sistema", "numero"},
         }) {
      const auto texto = traduzir_em(codigo, id, {{std::string(arg), 244141}, {"obs", "x"}});
      EXPECT_NE(texto.find("244141"), std::string::npos) << codigo << " " << id << ": " << texto;
    }
  }
}

constexpr std::string_view FSI = "\xE2\x81\xA8";
constexpr std::string_view PDI = "\xE2\x81\xA9";
constexpr std::string_view LRI = "\xE2\x81\xA6";

// Arguments for any message: a count for each selector, a recognisable text for the rest.
Argumentos argumentos_de(const fluent::Mensagem& m) {
  std::set<std::string> contados;
  for (const auto& e : m.elementos)
    if (const auto* s = std::get_if<fluent::Selecao>(&e)) contados.insert(s->variavel);
  Argumentos args;
  for (const auto& nome : fluent::variaveis(m)) {
    if (contados.contains(nome))
      args.push_back({nome, 7});
    else
      args.push_back({nome, "<" + nome + ">"});
  }
  return args;
}

// A path in an Arabic sentence keeps its order: ".docx" stays after the name it ends.
TEST(Catalogo, ArabicSentencesIsolateEveryArgument) {
  const std::string caminho = "/home/ana/\xD8\xAA\xD9\x82\xD8\xB1\xD9\x8A\xD8\xB1.docx";
  EXPECT_NE(traduzir_em("ar", "reparo-gravado", {{"caminho", caminho}})
                .find(std::string(FSI) + caminho + std::string(PDI)),
            std::string::npos);
  const Pacote* ar = CATALOGO().pacote("ar");
  ASSERT_NE(ar, nullptr);
  for (const auto& m : ar->recurso.mensagens) {
    const auto args = argumentos_de(m);
    const std::string texto = traduzir_em("ar", m.id, args);
    const bool so_um_argumento =
        m.elementos.size() == 1 && std::holds_alternative<fluent::Variavel>(m.elementos[0]);
    for (const auto& a : args) {
      if (a.valor.e_numero()) continue;
      for (auto p = texto.find(a.valor.texto()); p != std::string::npos;
           p = texto.find(a.valor.texto(), p + 1)) {
        if (so_um_argumento) continue;
        const std::string_view antes = std::string_view(texto).substr(0, p);
        const std::string_view depois = std::string_view(texto).substr(p + a.valor.texto().size());
        EXPECT_TRUE(antes.ends_with(FSI) && depois.starts_with(PDI)) << m.id << ": " << a.nome;
      }
    }
  }
  // A count is isolated too, and a message that is one argument alone gets no marks.
  EXPECT_NE(traduzir_em("ar", "validacao-ok-partes", {{"n", 3}}).find(std::string(FSI) + "3"),
            std::string::npos);
}

// Every sentence of the nine catalogs, with its arguments, passes into the report as it is: the
// marks our own sentences carry (the Arabic catalog's and the formatter's) are never escaped.
TEST(Catalogo, OwnMarksSurviveTheReportsEscapes) {
  for (const auto& pacote : CATALOGO().pacotes) {
    for (const auto& m : pacote.recurso.mensagens) {
      const std::string texto = traduzir_em(pacote.codigo, m.id, argumentos_de(m));
      EXPECT_EQ(texto_visivel(texto), texto) << pacote.codigo << " " << m.id;
    }
  }
}

// In right-to-left text a percent sign after an isolated number drifts to the number's other side
// ("%64"), and so do numbers joined by a sign: each such group shares one left-to-right isolate.
TEST(Catalogo, ArabicKeepsSignsBesideTheirNumbers) {
  const Pacote* ar = CATALOGO().pacote("ar");
  ASSERT_NE(ar, nullptr);
  for (const auto& m : ar->recurso.mensagens) {
    const std::string texto = traduzir_em("ar", m.id, argumentos_de(m));
    for (auto p = texto.find("%"); p != std::string::npos; p = texto.find("%", p + 1)) {
      const std::string_view antes = std::string_view(texto).substr(0, p);
      if (!antes.ends_with(PDI)) continue;  // a number of the catalog's own, such as 100%
      const auto abertura = antes.rfind(FSI);
      ASSERT_NE(abertura, std::string_view::npos) << m.id;
      EXPECT_TRUE(antes.substr(0, abertura).ends_with(LRI)) << m.id;
      EXPECT_TRUE(std::string_view(texto).substr(p + 1).starts_with(PDI)) << m.id;
    }
  }
}

// The ASCII ";" and "." a Japanese sentence must not hold; a "." is only part of a number, an
// extension (".xlsx") or an extension given as an argument (".{ $ext }").
std::vector<std::string> pontuacao_ascii(const std::vector<fluent::Trecho>& trechos) {
  std::vector<std::string> achados;
  for (std::size_t i = 0; i < trechos.size(); ++i) {
    const auto* t = std::get_if<fluent::Texto>(&trechos[i]);
    if (!t) continue;
    const std::string& v = t->valor;
    for (std::size_t k = 0; k < v.size(); ++k) {
      if (v[k] == ';') achados.push_back(v);
      if (v[k] != '.') continue;
      const bool antes_de_argumento = k + 1 == v.size() && i + 1 < trechos.size() &&
                                      std::holds_alternative<fluent::Variavel>(trechos[i + 1]);
      const bool antes_de_letra_ou_algarismo =
          k + 1 < v.size() && std::isalnum(static_cast<unsigned char>(v[k + 1]));
      if (!antes_de_argumento && !antes_de_letra_ou_algarismo) achados.push_back(v);
    }
  }
  return achados;
}

// The texts and arguments of a message without select expressions (Japanese has none).
std::vector<fluent::Trecho> trechos_de(const fluent::Mensagem& m) {
  std::vector<fluent::Trecho> trechos;
  for (const auto& e : m.elementos) {
    if (const auto* t = std::get_if<fluent::Texto>(&e)) trechos.emplace_back(*t);
    if (const auto* v = std::get_if<fluent::Variavel>(&e)) trechos.emplace_back(*v);
  }
  return trechos;
}

TEST(Catalogo, JapaneseSentencesUseJapanesePunctuation) {
  const Pacote* ja = CATALOGO().pacote("ja");
  ASSERT_NE(ja, nullptr);
  for (const auto& m : ja->recurso.mensagens)
    EXPECT_EQ(pontuacao_ascii(trechos_de(m)), std::vector<std::string>{}) << m.id;
  // The check itself catches what it is for.
  const auto r = fluent::analisar(
      "x = 保存しました; { $a } を閉じました.\ny = 44.1 kHz、新しい文書 (.docx) と (.{ $ext "
      "})。\n");
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(pontuacao_ascii(trechos_de(r->mensagens[0])).size(), 2u);
  EXPECT_TRUE(pontuacao_ascii(trechos_de(r->mensagens[1])).empty());
}

}  // namespace
}  // namespace tessel::nucleo
