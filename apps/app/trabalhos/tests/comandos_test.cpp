/*
 * These tests drive `Comandos` as the page does: a command's name and its JSON arguments go in,
 * and one answer comes out, either JSON text or an error sentence, with the journal's events sent
 * to a listener on the way. A recording file manager takes the place of the real one, and the
 * tests that repair use the fake engines. Within a test the order of calls matters, because
 * `abrir`, `mostrar` and `gravar_resumo` depend on what the same `Comandos` has already examined
 * or written. The last test runs the headless driver as a separate process instead.
 */
#include "trabalhos/comandos.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <atomic>
#include <cstdio>
#include <future>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "nucleo/idioma.hpp"
#include "nucleo/json_bytes.hpp"
#include "trabalhos/argumentos.hpp"
#include "trabalhos/tests/apoio.hpp"
#include "trabalhos/tests/motor_falso.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;
using teste::PastaTemporaria;
using Resposta = std::expected<std::string, std::string>;

// Answers at once, on the thread that calls it, and opens no window. What it was asked for is the
// proof that a command got past the checks, or was stopped by them.
class ExploradorFalso final : public ExploradorArquivos {
 public:
  std::vector<std::string> chamadas;
  // While set, every request is answered with this text as its error; while empty, every request
  // succeeds.
  std::optional<std::string> falha;

  void abrir(const fs::path& caminho, FimExplorador fim) override {
    // Recorded before `fim` runs, so a test that has waited for the answer can read the list
    // without a lock. A request that then fails is counted too.
    chamadas.push_back("abrir " + caminho.string());
    terminar(std::move(fim));
  }
  void mostrar(const fs::path& caminho, FimExplorador fim) override {
    chamadas.push_back("mostrar " + caminho.string());
    terminar(std::move(fim));
  }

 private:
  void terminar(FimExplorador fim) {
    if (falha) return fim(std::unexpected(*falha));
    fim({});
  }
};

class ComandosTeste : public ::testing::Test {
 protected:
  // The language belongs to the whole process and decides both the error sentences and the name of
  // the output folder. It is set before each test and restored after it, since one of the tests
  // switches to English.
  void SetUp() override { nucleo::fixar_idioma("pt-BR"); }
  void TearDown() override { nucleo::fixar_idioma("pt-BR"); }

  // One call: the answer, and how many times the responder ran.
  Resposta chamar(Comandos& comandos, std::string_view nome, std::string_view args,
                  OuvinteEventos ouvinte = {}) {
    // The counter and the promise are shared with the responder, not borrowed from this frame: a
    // second call of the responder could come after `chamar` has returned, and would then touch
    // dead locals.
    auto respostas = std::make_shared<std::atomic<int>>(0);
    auto promessa = std::make_shared<std::promise<Resposta>>();
    auto futuro = promessa->get_future();
    comandos.despachar_comando(nome, args, std::move(ouvinte), [respostas, promessa](Resposta r) {
      // Only the first answer fills the promise, because a second `set_value` would throw inside
      // the code under test. Further answers are just counted, for the test to compare.
      if (++*respostas == 1) promessa->set_value(std::move(r));
    });
    // Blocks until the command answers, whatever thread it answers from, so tests can be written
    // as plain sequential calls.
    auto r = futuro.get();
    vezes = respostas;
    return r;
  }

  // A member of the fixture, so it outlives the `Comandos` that each test creates in its body and
  // that refers to it.
  ExploradorFalso explorador;
  // The counter of the latest `chamar`, null before the first one. Each call replaces it, so it
  // has to be read before the next call.
  std::shared_ptr<std::atomic<int>> vezes;
};

TEST_F(ComandosTeste, ArgumentoFaltandoOuDeTipoErradoNomeiaChaveEComando) {
  struct Caso {
    std::string comando, args, chave, detalhe;
  };
  // Each case breaks one argument and leaves the rest valid, so the key named in the error can
  // only be the broken one. The long paths are a slash plus LIMITE_TEXTO letters, one byte more
  // than that constant.
  const Caso casos[] = {
      {"diagnosticar", "{}", "caminho", "missing"},
      {"diagnosticar", R"({"caminho":3})", "caminho", "a number"},
      {"reparar", "{}", "id", "missing"},
      {"reparar", R"({"caminho":"/x"})", "id", "missing"},
      {"reparar", R"({"id":"x","caminho":3})", "caminho", "a number"},
      {"examinar", "{}", "caminhos", "missing"},
      {"examinar", R"({"caminhos":"/x"})", "caminhos", "a string"},
      {"examinar", R"({"caminhos":["/x",2]})", "caminhos", "item 1 is a number"},
      {"abrir", R"({"outro":"/x"})", "caminho", "missing"},
      {"mostrar", R"({"caminho":null})", "caminho", "null"},
      {"definir_idioma", R"({"codigo":["en"]})", "codigo", "an array"},
      // The system would read a path only up to its NUL: another file than the one named.
      {"reparar", R"({"id":"x","caminho":"/a.txt\u0000.pdf"})", "caminho", "NUL"},
      {"examinar", R"({"caminhos":["/x","/a\u0000b"]})", "caminhos", "item 1 has a NUL"},
      // A text far longer than any path is refused by its size, not quoted back.
      {"diagnosticar", R"({"caminho":"/)" + std::string(LIMITE_TEXTO, 'a') + "\"}", "caminho",
       "64 KiB"},
      {"examinar", R"({"caminhos":["/x","/)" + std::string(LIMITE_TEXTO, 'a') + "\"]}", "caminhos",
       "item 1 has 64 KiB"},
  };
  Comandos comandos(explorador, 2);
  for (const auto& c : casos) {
    const auto r = chamar(comandos, c.comando, c.args);
    ASSERT_FALSE(r.has_value()) << c.comando << " " << c.args;
    // The quotes are part of what is searched for: a bare id would also be found inside a word
    // such as "invalid".
    EXPECT_NE(r.error().find("\"" + c.chave + "\""), std::string::npos) << r.error();
    EXPECT_NE(r.error().find("\"" + c.comando + "\""), std::string::npos) << r.error();
    EXPECT_NE(r.error().find(c.detalhe), std::string::npos) << r.error();
    // A refusal is an answer like any other: the responder must have run once, not zero times or
    // twice.
    EXPECT_EQ(*vezes, 1);
  }
  // The cases for `abrir` and `mostrar` were stopped by the argument check, before the file
  // manager heard of them.
  EXPECT_TRUE(explorador.chamadas.empty());
  // Text that does not parse has to come back as an error value; an exception would leave the
  // caller without an answer.
  EXPECT_FALSE(chamar(comandos, "diagnosticar", "não é json").has_value());
}

TEST_F(ComandosTeste, ArgumentosEnormesSaoRecusadosSemSeremLidosNemCitados) {
  Comandos comandos(explorador, 1);
  // 100u << 20 is 104,857,600 letters, exactly 100 MiB; the JSON around them adds 24 bytes.
  const std::string enorme = R"({"id":"x","caminho":"/)" + std::string(100u << 20, 'a') + "\"}";
  const auto r = chamar(comandos, "reparar", enorme);
  ASSERT_FALSE(r.has_value());
  EXPECT_NE(r.error().find("\"reparar\""), std::string::npos) << r.error();
  EXPECT_NE(r.error().find("100 MiB"), std::string::npos) << r.error();
  // The bound on the length shows that the arguments are not repeated in the error.
  EXPECT_LT(r.error().size(), 200u);
}

TEST_F(ComandosTeste, ArgumentosFundosDemaisSaoRecusadosAntesDeLidos) {
  Comandos comandos(explorador, 1);
  // The object itself is one level, so 40 arrays make 41, a little over the limit of 32, while
  // 20000 are far beyond it. Both must get the same sentence.
  for (const std::size_t n : {std::size_t{40}, std::size_t{20000}}) {
    const std::string fundo = R"({"caminhos":)" + std::string(n, '[') + std::string(n, ']') + "}";
    const auto r = chamar(comandos, "examinar", fundo);
    ASSERT_FALSE(r.has_value());
    EXPECT_NE(r.error().find("nested at most 32 levels"), std::string::npos) << r.error();
  }
  // Parsed already (the bridge's way): the same checks on the value.
  const auto por_valor = [&](std::string_view nome, nlohmann::json args) {
    // A promise cannot be copied; held through a shared pointer, it leaves the lambda that
    // captures it copyable.
    auto promessa = std::make_shared<std::promise<Resposta>>();
    auto futuro = promessa->get_future();
    comandos.despachar_comando_json(nome, std::move(args), {},
                                    [promessa](Resposta r) { promessa->set_value(std::move(r)); });
    return futuro.get();
  };
  EXPECT_EQ(por_valor("examinar", nlohmann::json{{"caminhos", nlohmann::json::array()}}), "[]");
  // A null value stands for no arguments, as the empty text does in the textual form of the call.
  EXPECT_EQ(por_valor("sobre", nlohmann::json()), R"({"versao":"0.2.0","prontas":75,"total":136})");
  // An array is valid JSON but has no keys to look up, so it is refused as a whole rather than as
  // a missing "caminhos".
  const auto lista = por_valor("examinar", nlohmann::json::array());
  ASSERT_FALSE(lista.has_value());
  EXPECT_NE(lista.error().find("one JSON object"), std::string::npos) << lista.error();
}

TEST_F(ComandosTeste, NomeQueNaoEhUtf8EhExaminadoDiagnosticadoEReparado) {
  PastaTemporaria pasta;
  // 0xE9 is é in Latin-1 but is not valid UTF-8 here; Linux accepts it in a file name all the
  // same.
  pasta.gravar("caf\xE9.txt", std::string_view("texto\n"));
  Comandos comandos(explorador, 1, teste::seletor_falso());
  const auto lista =
      chamar(comandos, "examinar", nlohmann::json{{"caminhos", {pasta.caminho().string()}}}.dump());
  ASSERT_TRUE(lista.has_value()) << lista.error();
  // The path goes out with its byte as a lone surrogate; the page hands that text back as is.
  const std::string marcado = pasta.caminho().string() + "/caf\\udce9.txt";
  // The raw text is searched because nlohmann's parser rejects a lone surrogate; for the same
  // reason the answer goes through `json_com_bytes` before it is parsed.
  EXPECT_NE(lista->find("\"caminho\":\"" + marcado + "\""), std::string::npos) << *lista;
  const auto j = nlohmann::json::parse(nucleo::json_com_bytes(*lista));
  EXPECT_FALSE(j[0]["suportado"].is_null());
  EXPECT_TRUE(j[0]["erro"].is_null()) << *lista;

  const std::string args = "{\"caminho\":\"" + marcado + "\"}";
  const auto diagnostico = chamar(comandos, "diagnosticar", args);
  ASSERT_TRUE(diagnostico.has_value()) << diagnostico.error();

  std::vector<std::string> ids;
  const auto reparo =
      chamar(comandos, "reparar", "{\"id\":\"" + marcado + "\",\"caminho\":\"" + marcado + "\"}",
             [&](std::string_view, const std::string& dados) {
               // Keeps the event's text up to its first comma, which is the id member with its
               // opening brace. This needs the id to be the first key and to hold no comma itself.
               ids.push_back(dados.substr(0, dados.find(',')));
             });
  ASSERT_TRUE(reparo.has_value()) << reparo.error();
  // The copy keeps the name's encoding, and the answer and every event carry the bytes back.
  EXPECT_TRUE(fs::exists(pasta / "Reparados" / "caf\xE9 (reparado).txt"));
  EXPECT_NE(reparo->find(pasta.caminho().string() + "/Reparados/caf\\udce9 (reparado).txt"),
            std::string::npos);
  // Without this the loop below would pass when no event was sent at all.
  ASSERT_FALSE(ids.empty());
  for (const auto& id : ids) EXPECT_EQ(id, "{\"id\":\"" + marcado + "\"");
}

TEST_F(ComandosTeste, CaminhoLongoDemaisDizIsso) {
  Comandos comandos(explorador, 1, teste::seletor_falso());
  // At 5009 characters the path exceeds the 4096 that Linux allows, yet stays far below the 64 KiB
  // limit on arguments. The error therefore comes from the job and not from the argument check.
  const std::string longo = "/tmp/" + std::string(5000, 'x') + ".txt";
  for (const auto* comando : {"diagnosticar", "reparar"}) {
    const auto r =
        chamar(comandos, comando, nlohmann::json{{"id", "x"}, {"caminho", longo}}.dump());
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error(), "caminho longo demais para o sistema: " + longo);
  }
}

TEST_F(ComandosTeste, SobreDefinirIdiomaEComandoDesconhecido) {
  Comandos comandos(explorador);
  EXPECT_EQ(chamar(comandos, "sobre", ""), R"({"versao":"0.2.0","prontas":75,"total":136})");
  // The answer is the language settled on, not the code asked for: "en-US" gives "en", quoted
  // because every answer is JSON.
  EXPECT_EQ(chamar(comandos, "definir_idioma", R"({"codigo":"en-US"})"), "\"en\"");
  EXPECT_EQ(nucleo::idioma_atual(), "en");
  EXPECT_EQ(chamar(comandos, "definir_idioma", R"({"codigo":"pt"})"), "\"pt-BR\"");
  EXPECT_EQ(chamar(comandos, "definir_idioma", R"({"codigo":""})"), "\"pt-BR\"");
  // A misspelled command must answer with an error that repeats the name, so that the caller is
  // not left waiting.
  const auto r = chamar(comandos, "examinr", "{}");
  ASSERT_FALSE(r.has_value());
  EXPECT_NE(r.error().find("examinr"), std::string::npos);
}

TEST_F(ComandosTeste, AbrirEMostrarSoLevamAoExploradorOQueEsteUsoViuOuGravou) {
  PastaTemporaria pasta;
  const auto doc = pasta.gravar("a b.txt", std::string_view("texto\n"));
  Comandos comandos(explorador, 1, teste::seletor_falso());
  const auto args = [](const fs::path& p) {
    return nlohmann::json{{"caminho", p.string()}}.dump();
  };
  // True only for the command's own refusal, recognised by its opening words. An error handed on
  // from the file manager starts differently and would not count.
  const auto recusado = [&](std::string_view comando, const fs::path& p) {
    const auto r = chamar(comandos, comando, args(p));
    return !r.has_value() && r.error().starts_with("The command \"" + std::string(comando) + "\"");
  };

  // Nothing examined yet: the page cannot reach any file through the file manager.
  for (const fs::path& p : {fs::path("/etc/passwd"), fs::path("a b.txt"), doc, pasta.caminho()}) {
    // The document and its folder exist at this point and are refused all the same: being on the
    // disk is not enough, the run has to have met them.
    EXPECT_TRUE(recusado("abrir", p)) << p;
    EXPECT_TRUE(recusado("mostrar", p)) << p;
  }
  // Examining the folder makes known both the folder and the file found in it. The repair that
  // follows adds the copy, the report, the journal and their folder.
  ASSERT_TRUE(
      chamar(comandos, "examinar", nlohmann::json{{"caminhos", {pasta.caminho().string()}}}.dump())
          .has_value());
  const auto reparo =
      chamar(comandos, "reparar", nlohmann::json{{"id", "x"}, {"caminho", doc.string()}}.dump());
  ASSERT_TRUE(reparo.has_value()) << reparo.error();
  const auto r = nlohmann::json::parse(*reparo);
  const fs::path saida = r["saida"].get<std::string>();
  const fs::path relatorio = r["relatorio"].get<std::string>();
  // The journal's path is derived from the report's: same folder and stem, with the extension
  // jsonl.
  const fs::path diario = fs::path(relatorio).replace_extension("jsonl");
  const fs::path reparados = r["pasta"].get<std::string>();

  explorador.chamadas.clear();
  for (const fs::path& p : {doc, pasta.caminho(), saida, relatorio, diario, reparados}) {
    EXPECT_EQ(chamar(comandos, "abrir", args(p)), "null") << p;
    EXPECT_EQ(chamar(comandos, "mostrar", args(p)), "null") << p;
  }
  // Six known paths, each opened and shown: 12 requests. The count is taken again further down to
  // show that no refused path got through.
  EXPECT_EQ(explorador.chamadas.size(), 12u);
  // The same file by another spelling, another file in the same folder, a known file gone.
  pasta.gravar("outro.txt", std::string_view("x"));
  // The first of these does lead to the examined document, but through "..", and it is refused: a
  // path has to be given as the run knows it.
  for (const fs::path& p : {reparados / ".." / "a b.txt", pasta / "outro.txt",
                            fs::path("/etc/passwd"), fs::path("Reparados")}) {
    EXPECT_TRUE(recusado("abrir", p)) << p;
  }
  // This path was accepted a moment ago; once its file is gone it is refused before reaching the
  // file manager.
  fs::remove(diario);
  EXPECT_TRUE(recusado("abrir", diario));
  EXPECT_EQ(explorador.chamadas.size(), 12u);

  // A failure of the file manager itself reaches the caller word for word, without the sentence
  // that opens a refusal.
  explorador.falha = "No such file or directory (os error 2)";
  EXPECT_EQ(chamar(comandos, "abrir", args(saida)),
            Resposta(std::unexpect, "No such file or directory (os error 2)"));
}

// The run's summary goes beside the copies this run wrote, and nowhere else; it names every file
// the page lists, those left as they were included.
TEST_F(ComandosTeste, ResumoDaRodadaSoAoLadoDasCopiasDestaRodada) {
  PastaTemporaria pasta;
  const auto doc = pasta.gravar("a.txt", std::string_view("texto\n"));
  Comandos comandos(explorador, 1, teste::seletor_falso());
  const auto reparo =
      chamar(comandos, "reparar", nlohmann::json{{"id", "x"}, {"caminho", doc.string()}}.dump());
  ASSERT_TRUE(reparo.has_value()) << reparo.error();
  const fs::path saida = nlohmann::json::parse(*reparo)["saida"].get<std::string>();

  // One item with a copy from this run, one with no copy at all, and one that claims a copy in
  // /tmp which this run never wrote.
  const auto itens = nlohmann::json::array({
      {{"caminho", doc.string()}, {"situacao", "completo"}, {"saida", saida.string()}},
      {{"caminho", (pasta / "b.rar").string()}, {"situacao", "sem-motor"}, {"motivo", "RAR"}},
      // A copy this run did not write takes no summary into its folder.
      {{"caminho", "/x/c.txt"}, {"situacao", "completo"}, {"saida", "/tmp/c (reparado).txt"}},
  });
  const auto r = chamar(comandos, "gravar_resumo", nlohmann::json{{"arquivos", itens}}.dump());
  ASSERT_TRUE(r.has_value()) << r.error();
  const auto escritos = nlohmann::json::parse(*r);
  // One path for three items: /tmp gets no summary, although the third item points there.
  ASSERT_EQ(escritos.size(), 1u) << *r;
  const fs::path resumo = escritos[0].get<std::string>();
  EXPECT_EQ(resumo, saida.parent_path() / "resumo do reparo.txt");
  // The third item loses only its say in where the summary goes; its file is still listed in the
  // text.
  const std::string texto = teste::ler(resumo);
  for (const auto* nome : {"a.txt", "b.rar", "/x/c.txt"})
    EXPECT_NE(texto.find(nome), std::string::npos) << nome;
  // A JSON form is written beside the text, though the answer gives only the text's path.
  EXPECT_TRUE(fs::exists(fs::path(resumo).replace_extension("json")));
  // What was written can be opened.
  EXPECT_EQ(chamar(comandos, "abrir", nlohmann::json{{"caminho", resumo.string()}}.dump()), "null");

  // Nothing of this run's own: nothing written, no error.
  EXPECT_EQ(chamar(comandos, "gravar_resumo",
                   nlohmann::json{{"arquivos", nlohmann::json::array({itens[2]})}}.dump()),
            "[]");
  // One fault in each: no list, an unknown "situacao", no "caminho", and a "motivo" that is a
  // number.
  for (const auto* args : {R"({})", R"({"arquivos":[{"caminho":"/a","situacao":"outra"}]})",
                           R"({"arquivos":[{"situacao":"saudavel"}]})",
                           R"({"arquivos":[{"caminho":"/a","situacao":"falhou","motivo":3}]})"}) {
    const auto recusa = chamar(comandos, "gravar_resumo", args);
    ASSERT_FALSE(recusa.has_value()) << args;
    EXPECT_TRUE(recusa.error().starts_with("The command \"gravar_resumo\"")) << recusa.error();
  }
}

// A repaired copy that would run code when opened (a Java archive, a script, a launcher, an
// executable) is only ever shown in its folder.
TEST_F(ComandosTeste, AbrirRecusaOQueRodaProgramasEMostrarNao) {
  PastaTemporaria pasta;
  // "App.APK" is here for its capitals: the extension has to be recognised in either case.
  const std::vector<std::string> nomes = {"app.jar",        "App.APK",   "site.war", "x.sh",
                                          "atalho.desktop", "setup.exe", "y.py",     "z.bat"};
  for (const auto& n : nomes) pasta.gravar(n, std::string_view("x"));
  // This folder stays empty, so walking its parent finds nothing in it; it is therefore also given
  // by itself to be examined.
  const fs::path pasta_jar = pasta / "pasta.jar";
  fs::create_directories(pasta_jar);
  const auto texto = pasta.gravar("nota.txt", std::string_view("x"));
  Comandos comandos(explorador, 1);
  // Everything is examined first, so that a refusal further down cannot be due to an unknown path.
  ASSERT_TRUE(
      chamar(comandos, "examinar",
             nlohmann::json{{"caminhos", {pasta.caminho().string(), pasta_jar.string()}}}.dump())
          .has_value());
  const auto args = [](const fs::path& p) {
    return nlohmann::json{{"caminho", p.string()}}.dump();
  };
  for (const auto& n : nomes) {
    const auto r = chamar(comandos, "abrir", args(pasta / n));
    ASSERT_FALSE(r.has_value()) << n;
    // These words tell this refusal from the one for unknown paths, which would also leave no
    // value.
    EXPECT_NE(r.error().find("run programs"), std::string::npos) << r.error();
    EXPECT_EQ(chamar(comandos, "mostrar", args(pasta / n)), "null") << n;
  }
  // A folder is a folder whatever its name; other files open.
  EXPECT_EQ(chamar(comandos, "abrir", args(pasta_jar)), "null");
  EXPECT_EQ(chamar(comandos, "abrir", args(texto)), "null");
  // The two are the folder and the text file. Had any of the eight programs been passed on, the
  // count would be higher.
  EXPECT_EQ(std::ranges::count_if(explorador.chamadas,
                                  [](const std::string& c) { return c.starts_with("abrir "); }),
            2);
}

TEST_F(ComandosTeste, ExaminarListaVaziaEPasta) {
  Comandos comandos(explorador);
  // No paths is a valid request with an empty answer, not a missing argument.
  EXPECT_EQ(chamar(comandos, "examinar", R"({"caminhos":[]})"), "[]");
  PastaTemporaria pasta;
  pasta.gravar("a.txt", std::string_view("texto"));
  const auto r =
      chamar(comandos, "examinar", nlohmann::json{{"caminhos", {pasta.caminho().string()}}}.dump());
  ASSERT_TRUE(r.has_value());
  const auto j = nlohmann::json::parse(*r);
  // A folder is replaced by the files inside it and gets no entry of its own.
  ASSERT_EQ(j.size(), 1u);
  EXPECT_EQ(j[0]["nome"], "a.txt");
}

TEST_F(ComandosTeste, EventosDaRespostaSaoOsEnviadosAoVivo) {
  PastaTemporaria pasta;
  const auto a = pasta.gravar("a.txt", std::string_view("um texto\n"));
  const auto b = pasta.gravar("b.txt", std::string_view("outro texto\n"));
  Comandos comandos(explorador, 2, teste::seletor_falso());

  // The two repairs may send their events from different threads, so the map they fill is only
  // touched under this lock.
  std::mutex trava;
  std::map<std::string, std::vector<nlohmann::json>> ao_vivo;
  auto ouvinte = [&](std::string_view nome, std::string json) {
    ASSERT_EQ(nome, "diario");
    auto j = nlohmann::json::parse(json);
    std::lock_guard t(trava);
    ao_vivo[j["id"].get<std::string>()].push_back(j["evento"]);
  };
  // Two repairs at once: each event carries its own id.
  std::promise<Resposta> pa, pb;
  // Dispatched directly, because `chamar` would wait for the first answer before the second repair
  // could start.
  comandos.despachar_comando("reparar", nlohmann::json{{"id", "A"}, {"caminho", a.string()}}.dump(),
                             ouvinte, [&](Resposta r) { pa.set_value(std::move(r)); });
  comandos.despachar_comando("reparar", nlohmann::json{{"id", "B"}, {"caminho", b.string()}}.dump(),
                             ouvinte, [&](Resposta r) { pb.set_value(std::move(r)); });
  // Both answers are collected before anything is asserted: a failed ASSERT returns from the test
  // and would destroy the map and the promises while the other repair still uses them.
  const auto ra = pa.get_future().get();
  const auto rb = pb.get_future().get();
  ASSERT_TRUE(ra.has_value()) << ra.error();
  ASSERT_TRUE(rb.has_value()) << rb.error();
  std::lock_guard t(trava);
  for (const auto& [id, resposta] : {std::pair{"A", *ra}, std::pair{"B", *rb}}) {
    const auto eventos = nlohmann::json::parse(resposta)["eventos"];
    // A fixed number, so that the comparison below cannot succeed with two empty lists.
    EXPECT_EQ(eventos.size(), 6u);
    EXPECT_EQ(nlohmann::json(ao_vivo[id]), eventos) << id;
  }
}

// The arguments are valid here and the job itself fails, on a file that does not exist; its
// sentence, which names the path, has to reach the caller.
TEST_F(ComandosTeste, ErroDoTrabalhoEhATextoDoTrabalho) {
  PastaTemporaria pasta;
  Comandos comandos(explorador, 1, teste::seletor_falso());
  const auto r = chamar(comandos, "diagnosticar",
                        nlohmann::json{{"caminho", (pasta / "x.txt").string()}}.dump());
  ASSERT_FALSE(r.has_value());
  EXPECT_NE(r.error().find((pasta / "x.txt").string()), std::string::npos) << r.error();
}

// Runs the headless driver; gives its exit status, stdout and stderr.
struct Saida {
  int status;
  std::string saida, erros;
};

// Each argument goes to the shell in single quotes, which leaves the double quotes of JSON alone,
// so no argument may contain a single quote.
Saida rodar_driver(const std::vector<std::string>& args, const fs::path& pasta) {
  std::string linha = "'" + teste::programa_comando() + "'";
  for (const auto& a : args) linha += " '" + a + "'";
  // `popen` gives only the standard output, so the errors go to a file in `pasta`. That must not
  // be the folder being examined, or stderr.txt could turn up in the list.
  const auto erros = pasta / "stderr.txt";
  linha += " 2>'" + erros.string() + "'";
  FILE* p = ::popen(linha.c_str(), "r");
  std::string saida;
  char bloco[4096];
  while (const std::size_t n = std::fread(bloco, 1, sizeof bloco, p)) saida.append(bloco, n);
  // `pclose` waits for the driver to end, so the error file is complete when it is read below. It
  // returns a wait status, from which WEXITSTATUS takes the exit code: 256 becomes 1.
  const int status = ::pclose(p);
  return {WEXITSTATUS(status), saida, teste::ler(erros)};
}

TEST(TesselComando, ExaminarUmaPastaPelaLinhaDeComando) {
  PastaTemporaria pasta;
  // The files lie one level down, out of the way of the stderr.txt written beside this folder.
  fs::create_directory(pasta / "dentro");
  pasta.gravar("dentro/a.txt", std::string_view("texto"));
  // The length is given because the literal contains a NUL, where a plain `string_view` would end.
  pasta.gravar("dentro/b.rar", std::string_view("Rar!\x1a\x07\x00 resto", 14));
  const auto r =
      rodar_driver({"examinar", nlohmann::json{{"caminhos", {(pasta / "dentro").string()}}}.dump()},
                   pasta.caminho());
  EXPECT_EQ(r.status, 0) << r.erros;
  const auto j = nlohmann::json::parse(r.saida);
  ASSERT_EQ(j.size(), 2u);
  EXPECT_EQ(j[0]["nome"], "a.txt");
  EXPECT_EQ(j[1]["nome"], "b.rar");
  // A file that no engine handles is still listed, marked as unsupported, so the user sees what
  // became of it.
  EXPECT_EQ(j[1]["suportado"], false);

  const auto ruim = rodar_driver({"diagnosticar", "{}"}, pasta.caminho());
  EXPECT_EQ(ruim.status, 1);
  // The driver prints the error sentence on standard output, and the exit status of 1 is what sets
  // it apart from an answer.
  EXPECT_NE(ruim.saida.find("caminho"), std::string::npos);
}

}  // namespace
}  // namespace tessel::app
