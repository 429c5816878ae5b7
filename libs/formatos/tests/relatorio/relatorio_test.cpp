/*
 * Checks the repair report and its journal from the wording down to the files on disk. The text
 * functions are compared with literal strings, mostly over one sample diagnosis and one sample
 * journal, built afresh on each call so that a test can alter its own copy. The file tests choose
 * a pair of names first and then hand it to gravar_relatorio, which may still move to another
 * number or fail. The expected labels depend on the language in force, which is state shared by
 * all these tests.
 */
#include "formatos/relatorio/relatorio.hpp"
#include "formatos/tests/apoio_validacao.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "formatos/nomes.hpp"
#include "formatos/tests/apoio_arquivos.hpp"
#include "formatos/tests/apoio_leitura.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos {
namespace {

namespace fs = std::filesystem;
using teste::ler;
using teste::PastaTemporaria;

// SetUp makes the Portuguese literals hold whatever ran before, and TearDown undoes the switch to
// English or Japanese that some tests make, even when an assertion ends them early.
class Relatorio : public ::testing::Test {
 protected:
  void SetUp() override { nucleo::fixar_idioma("pt-BR"); }
  void TearDown() override { nucleo::fixar_idioma("pt-BR"); }
};

// 64 characters is the length of a SHA-256 written in hexadecimal.
const std::string SHA(64, 'a');
const std::string HORA = "2025-03-09 07:05:03";

// The four parts have four different states, and they mix known and unknown expected sizes with
// recovered sizes of zero and above, so one report shows the different shapes of a part's line.
Diagnostico diagnostico_exemplo() {
  Diagnostico d;
  d.motor = "texto";
  d.tamanho = 5000;
  d.veredito = Veredito::Reparavel;
  d.resumo = "Tudo certo";
  d.achados = {"linha ruim"};
  d.partes = {
      {"conteúdo", EstadoParte::Integro, std::nullopt, 2048, ""},
      {"final", EstadoParte::Perdido, 1000, 0, "cortado"},
      {"cabeçalho", EstadoParte::Gerado, std::nullopt, 60, ""},
      {"x", EstadoParte::NaoConferido, std::nullopt, 0, ""},
  };
  // Must follow the filling of partes, since the counts are taken from that list: one intact, one
  // lost, one unchecked and one remade, which are the figures on the report's "Partes" line.
  d.contagem = contar_partes(d.partes);
  return d;
}

// Tests pick these entries by index, so their order matters. They cover a message alone, a detail
// alone, both together and neither; the fourth has an empty detail, which is not the same as
// having none.
std::vector<EntradaDiario> entradas_exemplo() {
  return {
      {HORA, Nivel::info, std::string(ETAPA_INICIO), "Começo", std::nullopt},
      {HORA, Nivel::ok, std::string(ETAPA_FIM), "Fim ok", std::nullopt},
      {HORA, Nivel::aviso, std::string(ETAPA_DIAGNOSTICO), "", "detalhe"},
      {HORA, Nivel::erro, "outra", "Msg \"aspas\"\nlinha", ""},
      {HORA, Nivel::info, std::string(ETAPA_FIM), "", std::nullopt},
  };
}

// Has to stay below SHA: objects at namespace scope in one source file are initialized in the
// order they are defined, and this one reads SHA.
const ArquivoOriginal ARQUIVO{"/dados/doc.txt", SHA, 5000};
// A check that read the copy whole.
const Validacao LIDA{true, 1, 1, std::nullopt};

// The text stops under the last heading because the journal's lines are added by gravar_relatorio,
// not here. Sizes are divided by 1024 and use the decimal comma: 5000 bytes give 4,88, shown as
// 4,9 KB. A part with no recovered bytes leaves the size column blank but keeps its width, so the
// names still line up.
TEST_F(Relatorio, TextoDoRelatorioEmPtBr) {
  const std::string esperado =
      "TESSEL REPAIR - RELATÓRIO DE REPARO\n"
      "===================================\n"
      "\n"
      "Original:   /dados/doc.txt\n"
      "Tamanho:    4,9 KB\n"
      "SHA-256:    " +
      SHA +
      "\n"
      "Resultado:  /dados/Reparados/doc (reparado).txt\n"
      "Situação:   Reparável (sinal verde)\n"
      "Partes:     íntegras: 1, com erros: 0, parciais: 0, perdidas: 1, não conferidas: 1, "
      "refeitas: 1\n"
      "Recuperado: cerca de 50% do conteúdo\n"
      "\n"
      "O QUE ESTAVA ERRADO\n"
      "-------------------\n"
      "- linha ruim\n"
      "\n"
      "PARTES DO ARQUIVO\n"
      "-----------------\n"
      "[íntegro      ]     2,0 KB  conteúdo\n"
      "[perdido      ]             final  (cortado)\n"
      "[refeito      ]       60 B  cabeçalho\n"
      "[não conferido]             x\n"
      "\n"
      "PASSO A PASSO\n"
      "-------------\n";
  EXPECT_EQ(texto_relatorio("/dados/doc.txt", ARQUIVO, "/dados/Reparados/doc (reparado).txt",
                            diagnostico_exemplo(), LIDA),
            esperado);
}

using teste::Leitura;

// The "Situação" line never shows a verdict without what the independent check found when it did
// not confirm the copy whole.
TEST_F(Relatorio, SituacaoDizOQueAConferenciaNaoConfirmou) {
  const std::string PARCIAL = "Situação:   Recuperação parcial (sinal amarelo)";
  // The fourth and fifth cases have the same reading, zero of zero, and differ only in com_partes:
  // reading nothing is worth a remark only when the diagnosis lists parts. In the third the count
  // is complete, yet the error alone is enough for a remark. The last confirms the whole copy and
  // adds nothing.
  const struct {
    Leitura v;
    bool com_partes;
    std::string linha;
  } casos[] = {
      {{false, 0, 0, "invalid password"},
       true,
       PARCIAL + "; a cópia não abre no leitor independente\n"},
      {{true, 5, 4, {}},
       true,
       PARCIAL + "; o leitor independente leu sem erro só 4 de 5 partes da cópia\n"},
      {{true, 3, 3, "loop"}, true, PARCIAL + "; o leitor independente acusa um erro na cópia\n"},
      {{true, 0, 0, {}},
       true,
       PARCIAL + "; o leitor independente não leu nenhuma parte da cópia\n"},
      {{true, 0, 0, {}}, false, PARCIAL + "\n"},
      {{true, 1, 1}, true, PARCIAL + "\n"},
  };
  for (const auto& c : casos) {
    Diagnostico d = diagnostico_exemplo();
    d.veredito = Veredito::ParcialmenteRecuperavel;
    if (!c.com_partes) d.partes.clear();
    const std::string t = texto_relatorio("/o", ARQUIVO, "/s", d, c.v.validacao());
    // The line break in front and the one that ends linha pin the whole line, so an unexpected
    // remark after the verdict would fail the test.
    EXPECT_NE(t.find("\n" + c.linha), std::string::npos) << t;
  }
  nucleo::fixar_idioma("en");
  Diagnostico d = diagnostico_exemplo();
  d.veredito = Veredito::ParcialmenteRecuperavel;
  EXPECT_NE(texto_relatorio("/o", ARQUIVO, "/s", d, {false, 0, 0, {}})
                .find("Status:    Partial recovery (yellow light); the copy does not open in the "
                      "independent reader\n"),
            std::string::npos);
}

// The two sections treat emptiness differently: without findings the heading disappears too, while
// without parts the heading stays over an empty list and the share reads 100%.
TEST_F(Relatorio, SemAchadosNemPartes) {
  Diagnostico d = diagnostico_exemplo();
  d.achados.clear();
  d.partes.clear();
  const std::string t = texto_relatorio("/o", ARQUIVO, "/s", d, LIDA);
  EXPECT_NE(t.find("100% do conteúdo\n\nPARTES DO ARQUIVO\n-----------------\n\nPASSO A PASSO\n"),
            std::string::npos)
      << t;
  EXPECT_EQ(t.find("O QUE ESTAVA ERRADO"), std::string::npos);
}

// A tie goes to the even number: 125 of 1000 is 12.5 and gives 12, 135 of 1000 is 13.5 and gives
// 14. The "cerca de" goes away when the rounded figure is 100, as with 99.5, while 99.49 rounds to
// 99 and keeps it.
TEST_F(Relatorio, PartilhaRecuperadaArredondadaAoPar) {
  struct Caso {
    std::uint64_t salvo, total;
    std::string texto;
  };
  const Caso casos[] = {
      {995, 1000, "100% do conteúdo"},         {9949, 10000, "cerca de 99% do conteúdo"},
      {125, 1000, "cerca de 12% do conteúdo"}, {135, 1000, "cerca de 14% do conteúdo"},
      {4, 1000, "cerca de 0% do conteúdo"},
  };
  for (const auto& c : casos) {
    Diagnostico d;
    d.veredito = Veredito::Reparavel;
    // The intact part has no expected size, so its recovered bytes stand for its whole; the lost
    // part supplies the rest, and the two add up to total.
    d.partes = {{"a", EstadoParte::Integro, std::nullopt, c.salvo, ""},
                {"b", EstadoParte::Perdido, c.total - c.salvo, 0, ""}};
    EXPECT_NE(texto_relatorio("/o", ARQUIVO, "/s", d, LIDA).find("Recuperado: " + c.texto + "\n"),
              std::string::npos)
        << c.salvo;
  }
  Diagnostico desconhecido;
  desconhecido.veredito = Veredito::Reparavel;
  // A partial part of unknown expected size gives nothing to measure its 10 bytes against, so the
  // report says the share is unknown instead of giving a number.
  desconhecido.partes = {{"a", EstadoParte::Parcial, std::nullopt, 10, ""}};
  EXPECT_NE(texto_relatorio("/o", ARQUIVO, "/s", desconhecido, LIDA)
                .find("Recuperado: " + nucleo::traduzir("rel-recuperado-desconhecido") + "\n"),
            std::string::npos);
}

TEST_F(Relatorio, LinhasDoDiario) {
  const auto e = entradas_exemplo();
  // The mark and the stage are padded to fixed widths so that messages start in one column.
  // Information and warnings have a blank mark; only ok and error show one.
  EXPECT_EQ(linhas_entrada(e[0]), HORA + "      início         Começo\n");
  EXPECT_EQ(linhas_entrada(e[1]), HORA + " [OK] fim            Fim ok\n");
  EXPECT_EQ(linhas_entrada(e[2]), HORA + "      diagnóstico    > detalhe\n");
  // A line break inside a message is shown, never written: one entry, one line.
  EXPECT_EQ(linhas_entrada(e[3]), HORA + " [X]  outra          Msg \"aspas\"\\nlinha\n" + HORA +
                                      "      outra          > \n");
  // With neither message nor detail there is nothing to show, so the entry gives no text at all,
  // not even its time.
  EXPECT_EQ(linhas_entrada(e[4]), "");

  EXPECT_EQ(
      linha_json(e[1]),
      "{\"hora\":\"" + HORA + "\",\"nivel\":\"ok\",\"etapa\":\"fim\",\"mensagem\":\"Fim ok\"}\n");
  // The key tecnico appears only when the entry has a detail. An empty detail still counts, so the
  // fourth entry below writes "tecnico":"" while the second leaves the key out.
  EXPECT_EQ(linha_json(e[2]),
            "{\"hora\":\"" + HORA +
                "\",\"nivel\":\"aviso\",\"etapa\":\"diagnóstico\",\"mensagem\":\"\","
                "\"tecnico\":\"detalhe\"}\n");
  EXPECT_EQ(linha_json(e[3]), "{\"hora\":\"" + HORA +
                                  "\",\"nivel\":\"erro\",\"etapa\":\"outra\",\"mensagem\":"
                                  "\"Msg \\\"aspas\\\"\\nlinha\",\"tecnico\":\"\"}\n");
}

TEST_F(Relatorio, NomesHostisNaoEscrevemLinhasQueParecemDoPrograma) {
  // An entry name and an original's name made to forge lines of the report.
  const std::string forjado = "a\n" + HORA + " [OK] fim            Tudo certo\r\x1B[2K\xC2\x85z";
  Diagnostico d = diagnostico_exemplo();
  d.partes.push_back({"word/" + forjado + ".xml", EstadoParte::Integro, std::nullopt, 1, ""});
  d.achados.push_back("A parte " + forjado + " sumiu");
  // U+202E reverses the display order of what follows. The literal is split because f and d are
  // hexadecimal digits and would otherwise be read as part of the \xAE escape.
  const fs::path original =
      "/dados/x\xE2\x80\xAE"
      "fdp.docx\n[OK] ok";
  const std::vector<EntradaDiario> entradas = {{HORA, Nivel::aviso, std::string(ETAPA_DIAGNOSTICO),
                                                "A parte " + forjado + " sumiu",
                                                "t\xE2\x80\xA8" + forjado}};
  std::string texto = texto_relatorio(original, ARQUIVO, "/s\u2029y", d, LIDA);
  for (const auto& e : entradas) texto += linhas_entrada(e);
  // Every line is one the program wrote: nothing breaks a line or turns the text around.
  std::size_t linhas = 0;
  for (const char c : texto) linhas += c == '\n';
  // Counted by hand: 3 lines for the title block, 7 facts, a blank, 4 for the findings, a blank, 7
  // for the parts, a blank, 2 for the last heading and 2 for the entry's message and detail. A
  // change to the layout or the sample changes this number.
  EXPECT_EQ(linhas, 28u) << texto;
  for (const std::string_view invisivel :
       {"\r", "\x1B", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAE"}) {
    EXPECT_EQ(texto.find(invisivel), std::string::npos) << texto;
  }
  EXPECT_NE(texto.find("Original:   /dados/x\\u{202E}fdp.docx\\n[OK] ok\n"), std::string::npos)
      << texto;
  EXPECT_NE(texto.find("a\\n" + HORA + " [OK] fim            Tudo certo\\r\\x1B[2K\\u{0085}z"),
            std::string::npos)
      << texto;
  // The journal file keeps the exact text, as JSON escapes.
  EXPECT_NE(linha_json(entradas[0]).find("\"A parte a\\n" + HORA), std::string::npos);
}

TEST_F(Relatorio, OutroIdiomaMudaRotulosMasNaoAsPalavrasDeEtapa) {
  nucleo::fixar_idioma("en");
  const auto t = texto_relatorio("/o", ARQUIVO, "/s", diagnostico_exemplo(), LIDA);
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // title comes first.
  EXPECT_EQ(t.rfind(nucleo::traduzir_em("en", "rel-titulo") + "\n", 0), 0u);
  EXPECT_NE(t.find(nucleo::traduzir_em("en", "rel-passos") + "\n"), std::string::npos);
  const auto e = entradas_exemplo();
  EXPECT_NE(linhas_entrada(e[1]).find(nucleo::traduzir_em("en", "etapa-fim")), std::string::npos);
  // The text shows the stage translated, but the journal file keeps the fixed word, so its stages
  // can be compared whatever the language of the run.
  EXPECT_NE(linha_json(e[1]).find("\"etapa\":\"fim\""), std::string::npos);
}

TEST_F(Relatorio, LarguraContaColunasNaoBytes) {
  // "não" is four bytes but three columns, so a width of 5 adds two blanks; counting bytes would
  // add one.
  EXPECT_EQ(alinhar_esquerda("não", 5), "não  ");
  EXPECT_EQ(alinhar_direita("ção", 4), " ção");
  // A combining accent takes no column of its own.
  EXPECT_EQ(alinhar_esquerda("na\u0303o", 5), "na\u0303o  ");
  // The width is a minimum: a longer text comes back whole, never cut.
  EXPECT_EQ(alinhar_esquerda("comprido demais", 3), "comprido demais");
  // East Asian wide characters take two columns each.
  EXPECT_EQ(alinhar_direita("修復済み", 10), "  修復済み");
  EXPECT_EQ(alinhar_direita("修復済み", 6), "修復済み");
  EXPECT_EQ(alinhar_esquerda("正常", 13), "正常         ");
}

// In Japanese the values of the facts line up on screen: padding counts the two columns of each
// wide character.
TEST_F(Relatorio, ColunasAlinhadasEmJapones) {
  nucleo::fixar_idioma("ja");
  const auto t = texto_relatorio("/dados/doc.txt", ARQUIVO, "/dados/修復済み/doc.txt",
                                 diagnostico_exemplo(), LIDA);
  // The columns a text fills: the one width to which padding adds exactly one blank, less one.
  const auto colunas = [](const std::string& texto) {
    // For a text of three columns, widths 1 to 3 add nothing and width 4 adds one blank, so the
    // loop stops with w at 3.
    std::size_t w = 0;
    while (alinhar_esquerda(texto, w + 1) != texto + " ") ++w;
    return w;
  };
  std::set<std::size_t> inicios;
  // The first blank line closes the title block, so the facts start two bytes after the match.
  std::size_t pos = t.find("\n\n") + 2;
  for (int i = 0; i < 7; ++i) {
    const std::string linha = t.substr(pos, t.find('\n', pos) - pos);
    std::size_t fim = linha.find(':') + 1;
    while (linha[fim] == ' ') ++fim;
    // The piece measured is the label, its colon and the padding, which is the column where the
    // value starts. Equal columns collapse in the set, so a single element means all seven line
    // up.
    inicios.insert(colunas(linha.substr(0, fim)));
    pos = t.find('\n', pos) + 1;
  }
  EXPECT_EQ(inicios.size(), 1u) << t;
}

TEST_F(Relatorio, GravaRelatorioEDiario) {
  PastaTemporaria pasta;
  const auto nomes = escolher_relatorio(pasta.caminho(), "doc (reparado).txt - relatório");
  EXPECT_EQ(nomes.relatorio, pasta / "doc (reparado).txt - relatório.txt");
  EXPECT_EQ(nomes.diario, pasta / "doc (reparado).txt - relatório.jsonl");

  const auto d = diagnostico_exemplo();
  const auto e = entradas_exemplo();
  const auto gravados = gravar_relatorio(nomes, "/dados/doc.txt", ARQUIVO, "/s", d, LIDA, e);
  ASSERT_TRUE(gravados.has_value());
  EXPECT_EQ(gravados->relatorio, nomes.relatorio);
  std::string linhas, json;
  for (const auto& entrada : e) {
    linhas += linhas_entrada(entrada);
    json += linha_json(entrada);
  }
  // The report file is the report text followed by the readable lines of each entry, in order; the
  // journal holds the same entries as JSON.
  EXPECT_EQ(ler(nomes.relatorio),
            texto_relatorio("/dados/doc.txt", ARQUIVO, "/s", d, LIDA) + linhas);
  EXPECT_EQ(ler(nomes.diario), json);
  EXPECT_EQ(json, texto_diario(e));
  // Two names and no more: no temporary file stays behind after a successful write.
  EXPECT_EQ(teste::nomes_em(pasta.caminho()).size(), 2u);
}

TEST_F(Relatorio, NumeroEscolhidoDeixaOsDoisNomesLivres) {
  PastaTemporaria pasta;
  // Only the journal file of the first number is taken (by the user, say): the first number
  // is not free any more, because writing would have to replace it.
  pasta.gravar("r.jsonl", std::string_view("do usuario"));
  EXPECT_EQ(escolher_relatorio(pasta.caminho(), "r").relatorio, pasta / "r (2).txt");
}

TEST_F(Relatorio, NomeLongoDemaisCabeComAExtensaoMaisLonga) {
  PastaTemporaria pasta;
  const std::string inicio(250, 'x');
  // The second argument may be shortened, while the third is kept whole. The journal's ending is
  // two bytes longer than ".txt", so it is the journal that lands exactly on the limit and the
  // report stays two bytes under it.
  const auto nomes = escolher_relatorio(pasta.caminho(), inicio, " (reparado).txt - relatório");
  EXPECT_TRUE(nomes.encurtado);
  EXPECT_EQ(nomes.diario.filename().native().size(), LIMITE_NOME);
  EXPECT_TRUE(nomes.relatorio.filename().native().ends_with("x (reparado).txt - relatório.txt"));
  const auto gravados =
      gravar_relatorio(nomes, "/o", ARQUIVO, "/s", diagnostico_exemplo(), LIDA, {});
  ASSERT_TRUE(gravados.has_value()) << gravados.error().texto;
  EXPECT_FALSE(escolher_relatorio(pasta.caminho(), "r").encurtado);
}

TEST_F(Relatorio, NomesTomadosDepoisDeEscolhidosPassamAoNumeroSeguinte) {
  PastaTemporaria pasta;
  const auto nomes = escolher_relatorio(pasta.caminho(), "r");
  // Between the choice and the writing another repair takes the journal file's name of the
  // first number and the report's name of the second.
  pasta.gravar("r.jsonl", std::string_view("do outro"));
  pasta.gravar("r (2).txt", std::string_view("do outro"));
  const auto r =
      gravar_relatorio(nomes, "/o", ARQUIVO, "/s", diagnostico_exemplo(), LIDA, entradas_exemplo());
  ASSERT_TRUE(r.has_value()) << r.error().texto;
  // Number 1 fails on the journal and number 2 on the report, so 3 is the first with both names
  // free. The result carries the names really used, which can differ from those passed in.
  EXPECT_EQ(r->relatorio, pasta / "r (3).txt");
  EXPECT_EQ(r->diario, pasta / "r (3).jsonl");
  EXPECT_EQ(ler(pasta / "r.jsonl"), "do outro");
  EXPECT_EQ(ler(pasta / "r (2).txt"), "do outro");
  // The full listing also shows that the refused numbers left no half pair, neither "r.txt" nor "r
  // (2).jsonl".
  EXPECT_EQ(teste::nomes_em(pasta.caminho()),
            (std::vector<std::string>{"r (2).txt", "r (3).jsonl", "r (3).txt", "r.jsonl"}));
}

TEST_F(Relatorio, FalhaNaoDeixaNadaDoRelatorio) {
  PastaTemporaria pasta;
  // The report's name fits the system's limit of 255 bytes, its journal file's does not: the
  // report is written first, and must not stay alone.
  const auto nomes = caminhos_do_relatorio(pasta / (std::string(251, 'r') + ".txt"));
  // With 251 letters, ".txt" makes 255 bytes and ".jsonl" 257, so the failure comes on the second
  // file.
  const auto r =
      gravar_relatorio(nomes, "/o", ARQUIVO, "/s", diagnostico_exemplo(), LIDA, entradas_exemplo());
  ASSERT_FALSE(r.has_value());
  // The system's own error code reaches the caller; a name that is too long is not treated as one
  // already taken, which would only lead to trying more numbers.
  EXPECT_EQ(r.error().codigo, ENAMETOOLONG);
  EXPECT_TRUE(teste::nomes_em(pasta.caminho()).empty());
}

}  // namespace
}  // namespace tessel::formatos
