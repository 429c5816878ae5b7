#include "ponte.hpp"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "janela_falsa.hpp"
#include "soltura.hpp"

namespace tessel::app {
namespace {

using Json = nlohmann::ordered_json;
using teste::JanelaFalsa;

// A dispatcher that records the calls and lets each test decide how to answer.
struct Chamada {
  std::string nome;
  std::string args;
  OuvinteEventos ouvinte;
  Responder responder;
};

class PonteTest : public ::testing::Test {
 protected:
  PonteTest() { ponte_.ligar(janela_); }
  ~PonteTest() override {
    for (auto& t : trabalhos_) t.join();
  }

  // Posts a message as the page would and returns where its answer lands, once the message has
  // been read (on the bridge's own thread) and carried out on the main loop: answered, or handed
  // to the dispatcher.
  std::shared_ptr<std::vector<std::string>> mandar(const std::string& texto) {
    auto respostas = std::make_shared<std::vector<std::string>>();
    const std::size_t antes = chamadas_.size();
    ponte_.mensagem(texto, [this, respostas](std::string envelope) {
      respostas->push_back(envelope);
      janela_.registro.push_back("resposta:" + envelope);
    });
    while (chamadas_.size() == antes && respostas->empty()) {
      janela_.rodar_laco();
      std::this_thread::yield();
    }
    return respostas;
  }
  std::shared_ptr<std::vector<std::string>> enviar(const Json& mensagem) {
    return mandar(mensagem.dump());
  }

  std::vector<Chamada> chamadas_;
  std::vector<std::thread> trabalhos_;
  std::map<std::string, std::string> variaveis_;
  JanelaFalsa janela_;
  Ponte ponte_{[this](std::string_view nome, nlohmann::json args, OuvinteEventos o, Responder r) {
                 chamadas_.push_back({std::string(nome), args.dump(), std::move(o), std::move(r)});
               },
               [this](const char* nome) -> const char* {
                 const auto v = variaveis_.find(nome);
                 return v == variaveis_.end() ? nullptr : v->second.c_str();
               }};
};

TEST_F(PonteTest, EventosDoDiarioChegamEmOrdemAntesDaResposta) {
  constexpr int N = 200;
  auto respostas =
      enviar({{"comando", "reparar"}, {"args", {{"id", "/a/b.docx"}, {"caminho", "/a/b.docx"}}}});
  ASSERT_EQ(chamadas_.size(), 1u);
  EXPECT_EQ(chamadas_[0].nome, "reparar");
  EXPECT_EQ(nlohmann::json::parse(chamadas_[0].args),
            (nlohmann::json{{"id", "/a/b.docx"}, {"caminho", "/a/b.docx"}}));

  // The job emits from its own thread and answers from there, while the main loop keeps running.
  trabalhos_.emplace_back([c = chamadas_[0]] {
    for (int i = 0; i < N; ++i) {
      c.ouvinte("diario",
                Json{{"id", "/a/b.docx"}, {"evento", {{"mensagem", "passo " + std::to_string(i)}}}}
                    .dump());
    }
    c.responder(std::string(R"({"saida":"/a/Reparados/b (reparado).docx"})"));
  });
  while (respostas->empty()) {
    janela_.rodar_laco();
    std::this_thread::yield();
  }
  trabalhos_.back().join();
  trabalhos_.pop_back();
  janela_.rodar_laco();

  // Every event line, in order, then the answer, which comes last.
  std::vector<std::string> eventos;
  for (const auto& r : janela_.registro) {
    if (!r.starts_with("script:")) continue;
    std::string_view s = std::string_view(r).substr(7);
    while (!s.empty()) {
      const auto fim = s.find('\n');
      eventos.emplace_back(s.substr(0, fim));
      s = fim == std::string_view::npos ? "" : s.substr(fim + 1);
    }
  }
  ASSERT_EQ(eventos.size(), static_cast<std::size_t>(N));
  for (int i = 0; i < N; ++i) {
    EXPECT_EQ(eventos[i],
              "try{window.__tesselEvento(\"diario\",{\"id\":\"/a/b.docx\",\"evento\":{\"mensagem\":"
              "\"passo " +
                  std::to_string(i) + "\"}})}catch(e){}");
  }
  ASSERT_TRUE(janela_.registro.back().starts_with("resposta:"));
  EXPECT_EQ(*respostas, std::vector<std::string>{
                            R"({"ok":true,"valor":{"saida":"/a/Reparados/b (reparado).docx"}})"});
}

TEST_F(PonteTest, EnvelopesDeValorEDeErro) {
  auto sobre = enviar({{"comando", "sobre"}});
  auto falha = enviar({{"comando", "diagnosticar"}, {"args", {{"caminho", "/x"}}}});
  ASSERT_EQ(chamadas_.size(), 2u);
  EXPECT_EQ(chamadas_[0].args, "null");  // no arguments: the commands take that as {}
  chamadas_[0].responder(std::string(R"({"versao":"0.2.0","prontas":75,"total":136})"));
  chamadas_[1].responder(std::unexpected(std::string("arquivo \"x\" não encontrado\nlinha 2")));
  EXPECT_TRUE(sobre->empty());  // answers wait for the main loop
  janela_.rodar_laco();
  EXPECT_EQ(*sobre, std::vector<std::string>{
                        R"({"ok":true,"valor":{"versao":"0.2.0","prontas":75,"total":136}})"});
  ASSERT_EQ(falha->size(), 1u);
  // Answers are handed over in ASCII: the view takes such a string without converting it.
  EXPECT_NE(falha->front().find(R"(n\u00e3o)"), std::string::npos) << falha->front();
  const Json erro = Json::parse(falha->front());
  EXPECT_EQ(erro, (Json{{"ok", false}, {"erro", "arquivo \"x\" não encontrado\nlinha 2"}}));
}

TEST_F(PonteTest, MensagemInvalidaEhRecusada) {
  for (const std::string texto : {"null", "[]", "\"sobre\"", "{}", R"({"comando":3})", "{"}) {
    const auto respostas = *mandar(texto);
    ASSERT_EQ(respostas.size(), 1u) << texto;
    const Json e = Json::parse(respostas[0]);
    EXPECT_EQ(e["ok"], false) << texto;
    EXPECT_TRUE(e["erro"].is_string()) << texto;
  }
  EXPECT_TRUE(chamadas_.empty());
}

// A page that misbehaves: a message nested far deeper than anything the page sends is answered
// with an error, before anything parses or writes it; the dispatcher never sees it.
TEST_F(PonteTest, MensagemFundaDemaisEhRecusadaComErro) {
  for (const std::size_t n : {std::size_t{33}, std::size_t{20000}, std::size_t{40000}}) {
    const std::string fundo = R"({"comando":"examinar","args":{"caminhos":)" + std::string(n, '[') +
                              std::string(n, ']') + "}}";
    const auto respostas = *mandar(fundo);
    ASSERT_EQ(respostas.size(), 1u) << n;
    const Json e = Json::parse(respostas[0]);
    EXPECT_EQ(e["ok"], false);
    EXPECT_NE(e["erro"].get<std::string>().find("32"), std::string::npos) << e;
  }
  const auto respostas =
      *mandar(R"({"comando":"x","args":")" + std::string(9u << 20, 'a') + R"("})");
  ASSERT_EQ(respostas.size(), 1u);
  EXPECT_LT(respostas[0].size(), 200u);
  EXPECT_TRUE(chamadas_.empty());
  // Within the limit, the parsed arguments reach the dispatcher as they came.
  const Json raso = {{"caminhos", Json::array({Json::array({Json::array()})})}};
  enviar({{"comando", "examinar"}, {"args", raso}});
  ASSERT_EQ(chamadas_.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(chamadas_[0].args), nlohmann::json(raso));
}

TEST_F(PonteTest, ComandosDaJanela) {
  const std::pair<std::string, std::string> casos[] = {
      {"janela_minimizar", "minimizar"},
      {"janela_maximizar", "maximizar"},
      {"janela_arrastar", "arrastar"},
      {"janela_fechar", "fechar"},
  };
  for (const auto& [comando, acao] : casos) {
    janela_.registro.clear();
    auto respostas = enviar({{"comando", comando}});
    EXPECT_EQ(*respostas, std::vector<std::string>{R"({"ok":true,"valor":null})"}) << comando;
    EXPECT_NE(std::ranges::find(janela_.registro, acao), janela_.registro.end()) << comando;
  }
  auto desconhecido = enviar({{"comando", "janela_voar"}});
  EXPECT_EQ(Json::parse(desconhecido->at(0))["ok"], false);
  EXPECT_TRUE(chamadas_.empty());
}

TEST_F(PonteTest, DialogoDeAbrir) {
  janela_.resposta_dialogo =
      std::vector<std::filesystem::path>{"/home/ana/a b.pdf", "/home/ana/c.docx"};
  auto arquivos = enviar({{"comando", "dialogo_abrir"}, {"args", {{"pasta", false}}}});
  EXPECT_EQ(Json::parse(arquivos->at(0)),
            Json::parse(R"({"ok":true,"valor":["/home/ana/a b.pdf","/home/ana/c.docx"]})"));
  EXPECT_FALSE(janela_.pediu_pasta);

  janela_.resposta_dialogo.reset();
  auto cancelado = enviar({{"comando", "dialogo_abrir"}, {"args", {{"pasta", true}}}});
  EXPECT_EQ(cancelado->at(0), R"({"ok":true,"valor":null})");
  EXPECT_TRUE(janela_.pediu_pasta);

  for (const Json& args : {Json::object(), Json{{"pasta", "sim"}}, Json::array()}) {
    auto ruim = enviar({{"comando", "dialogo_abrir"}, {"args", args}});
    EXPECT_EQ(Json::parse(ruim->at(0))["ok"], false) << args;
  }
}

TEST_F(PonteTest, DialogoDeTestePelaVariavel) {
  variaveis_[VARIAVEL_TESTE_DIALOGO] = "/tmp/um.docx\n/tmp/dois arquivos.zip\n";
  auto escolhidos = enviar({{"comando", "dialogo_abrir"}, {"args", {{"pasta", false}}}});
  EXPECT_EQ(Json::parse(escolhidos->at(0))["valor"],
            (Json{"/tmp/um.docx", "/tmp/dois arquivos.zip"}));
  variaveis_[VARIAVEL_TESTE_DIALOGO] = "";
  auto cancelado = enviar({{"comando", "dialogo_abrir"}, {"args", {{"pasta", true}}}});
  EXPECT_EQ(cancelado->at(0), R"({"ok":true,"valor":null})");
  EXPECT_EQ(std::ranges::count(janela_.registro, "dialogo"), 0);
}

TEST_F(PonteTest, ArrasteViraEvento) {
  ponte_.arraste({EventoArraste::Tipo::Entrar, {}, 10, 20});
  ponte_.arraste({EventoArraste::Tipo::Sair, {}, 0, 0});
  // A name that is not UTF-8 keeps its byte, as a lone surrogate the page hands back unchanged.
  ponte_.arraste(
      {EventoArraste::Tipo::Soltar, {"/home/ana/a \"b\".pdf", "/home/ana/\xff.txt"}, 5, 6});
  // The drop is read on the bridge's thread: the loop runs until it has reached the page.
  std::string scripts;
  while (scripts.find("soltar") == std::string::npos) {
    janela_.rodar_laco();
    scripts.clear();
    for (const auto& r : janela_.registro) scripts += r.substr(std::string_view("script:").size());
    std::this_thread::yield();
  }
  EXPECT_EQ(scripts,
            "try{window.__tesselEvento(\"arraste\",{\"tipo\":\"entrar\",\"caminhos\":[],"
            "\"x\":10,\"y\":20})}"
            "catch(e){}\n"
            "try{window.__tesselEvento(\"arraste\",{\"tipo\":\"sair\",\"caminhos\":[],\"x\":0,"
            "\"y\":0})}catch(e){}\n"
            "try{window.__tesselEvento(\"arraste\",{\"tipo\":\"soltar\",\"caminhos\":[\"/home/ana/"
            "a \\\"b\\\".pdf\","
            "\"/home/ana/\\udcff.txt\"],\"x\":5,\"y\":6})}catch(e){}\n");
}

TEST_F(PonteTest, EventosSeguidosVaoNumSoScript) {
  ponte_.emitir("diario", "{\"n\":1}");
  ponte_.emitir("diario", "{\"n\":2}");
  janela_.rodar_laco();
  ASSERT_EQ(janela_.registro.size(), 1u);
  EXPECT_EQ(janela_.registro[0],
            "script:try{window.__tesselEvento(\"diario\",{\"n\":1})}catch(e){}\n"
            "try{window.__tesselEvento(\"diario\",{\"n\":2})}catch(e){}\n");
}

// A drop of 100,000 files: the main loop only hands over its bytes; the list is read on another
// thread and reaches the page in scripts of bounded size, in order, and the drag that follows
// comes after it.
TEST_F(PonteTest, SolturaLongaEhLidaForaDoLacoEChegaEmScriptsLimitados) {
  constexpr int N = 100000;
  std::string lista;
  for (int i = 0; i < N; ++i)
    lista += "file:///home/ana/muitos/arquivo%20" + std::to_string(i) + ".txt\r\n";
  const auto aqui = std::this_thread::get_id();
  EventoArraste soltar{EventoArraste::Tipo::Soltar, {}, 3, 4};
  soltar.lista_uri = std::move(lista);
  ponte_.arraste(std::move(soltar));
  ponte_.arraste({EventoArraste::Tipo::Entrar, {}, 7, 8});
  while (janela_.registro.empty() ||
         janela_.registro.back().find("\"entrar\"") == std::string::npos) {
    janela_.rodar_laco();
    std::this_thread::yield();
  }
  const auto quem = janela_.quem_pediu();
  ASSERT_FALSE(quem.empty());
  EXPECT_NE(quem.front(), aqui);

  // Each script is bounded; the runs hold every path in order; the drop's event comes last but
  // for the drag after it.
  std::vector<std::string> scripts;
  for (const auto& r : janela_.registro) {
    ASSERT_TRUE(r.starts_with("script:"));
    EXPECT_LE(r.size(), LIMITE_SCRIPT_SOLTURA + (8u << 10));
    std::string_view s = std::string_view(r).substr(7);
    while (!s.empty()) {
      const auto fim = s.find('\n');
      scripts.emplace_back(s.substr(0, fim));
      s = fim == std::string_view::npos ? "" : s.substr(fim + 1);
    }
  }
  ASSERT_GE(scripts.size(), 4u);
  int proximo = 0;
  const std::string inicio =
      "try{const s=window.__tesselSoltas||(window.__tesselSoltas={});const "
      "a=s[1]||(s[1]=[]);for(const c of ";
  const std::string fim = ")a.push(c)}catch(e){}";
  for (std::size_t i = 0; i + 2 < scripts.size(); ++i) {
    const std::string& s = scripts[i];
    ASSERT_TRUE(s.starts_with(inicio) && s.ends_with(fim)) << s.substr(0, 200);
    const auto run =
        nlohmann::json::parse(s.substr(inicio.size(), s.size() - inicio.size() - fim.size()));
    for (const auto& c : run) {
      ASSERT_EQ(c, "/home/ana/muitos/arquivo " + std::to_string(proximo++) + ".txt");
    }
  }
  EXPECT_EQ(proximo, N);
  EXPECT_EQ(scripts[scripts.size() - 2],
            "try{const s=window.__tesselSoltas||{};const c=s[1]||[];delete s[1];"
            "window.__tesselEvento(\"arraste\",{\"tipo\":\"soltar\",\"caminhos\":c,\"x\":3,"
            "\"y\":4})}catch(e){}");
  EXPECT_EQ(scripts.back(),
            "try{window.__tesselEvento(\"arraste\",{\"tipo\":\"entrar\",\"caminhos\":[],"
            "\"x\":7,\"y\":8})}catch(e){}");
}

TEST_F(PonteTest, DepoisDeDesligarNadaChegaAJanela) {
  auto resposta = enviar({{"comando", "examinar"}, {"args", {{"caminhos", Json::array()}}}});
  ponte_.desligar();
  chamadas_[0].ouvinte("diario", "{}");
  chamadas_[0].responder(std::string("[]"));
  janela_.rodar_laco();
  EXPECT_TRUE(resposta->empty());
  EXPECT_TRUE(janela_.registro.empty());
}

TEST(Ponte, ScriptInicial) {
  const std::string script = script_inicial();
  EXPECT_TRUE(script.starts_with(
      R"(window.__tesselNativo=Object.freeze({"plataforma":"linux","separador":"/"});)"));
  // The channel's messages and answers cross as JSON text (checked through the real view).
  EXPECT_NE(script.find("JSON.stringify(m)"), std::string::npos);
}

}  // namespace
}  // namespace tessel::app
