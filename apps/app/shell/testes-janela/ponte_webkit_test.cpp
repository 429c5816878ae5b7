// The bridge through the real web view: a test page served from memory drives the native side
// and reports what it saw. Needs a display (run under Xvfb).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "configurar.hpp"
#include "ponte.hpp"

namespace tessel::app {
namespace {

using Json = nlohmann::ordered_json;
constexpr int EVENTOS = 1000;
// Messages the page sends at each load in the "pendentes" mode, how many of them are answered while
// it is shown, and how many times it reloads itself before asking for the window to close.
constexpr int PENDENTES = 100;
constexpr int RESPONDIDAS = 10;
constexpr int RECARGAS = 1;
// Before those, at each load: waves of messages, each answered from a job's thread at once.
constexpr int ONDAS = 500;
constexpr int POR_ONDA = 2;

constexpr std::string_view INDEX = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>teste</title>
<script type="module" src="/teste.js"></script></head><body>teste da ponte</body></html>)";

constexpr std::string_view SCRIPT = R"(
const canal = window.webkit.messageHandlers.tessel;
async function chamar(comando, args) {
  let envelope = await canal.postMessage({ comando, args });
  // A long answer comes as a notice of its pieces: the page asks for each and joins them.
  if (typeof envelope.parte === "function") {
    const partes = Array.from({ length: envelope.partes }, (_, i) => envelope.parte(i));
    envelope = JSON.parse((await Promise.all(partes)).join(""));
  }
  if (!envelope.ok) throw envelope.erro;
  return envelope.valor;
}
const eventos = [];
window.__tesselEvento = (nome, dados) => { if (nome === "diario") eventos.push(dados.evento.n); };

// Files dropped from another program arrive as paths, and the page stays where it is.
async function arraste() {
  const vistos = [];
  window.__tesselEvento = (nome, dados) => {
    if (nome !== "arraste") return;
    vistos.push(dados);
    if (dados.tipo === "soltar") chamar("ainda_aqui", { vistos, href: location.href });
  };
  await chamar("pronta");
}

// Waves of messages answered at once from jobs' threads, then messages whose answers come late:
// the page reloads itself, and then asks for the window to close, while most of them are still
// waiting.
async function pendentes() {
  const { total, respondidas, recargas, ondas, por_onda } = await chamar("medidas");
  const vez = Number(sessionStorage.getItem("vez") ?? "0");
  sessionStorage.setItem("vez", String(vez + 1));
  let ecos_errados = 0;
  for (let onda = 0; onda < ondas; onda++) {
    const ecos = [];
    for (let i = 0; i < por_onda; i++) ecos.push(chamar("eco", { onda, i }));
    for (const [i, e] of (await Promise.all(ecos)).entries()) {
      if (e.onda !== onda || e.i !== i) ecos_errados++;
    }
  }
  const respostas = [];
  for (let i = 0; i < total; i++) respostas.push(chamar("lento", { vez, i }));
  const primeiras = await Promise.all(respostas.slice(0, respondidas));
  if (vez < recargas) {
    location.reload();
    return;
  }
  await chamar("ainda_aqui", { vez, primeiras, ecos_errados });
}

// A folder dropped from another program: the page examines it as the real page does, reading the
// long answer one piece at a time and giving the loop a turn between two pieces.
async function pasta() {
  window.__tesselEvento = async (nome, dados) => {
    if (nome !== "arraste" || dados.tipo !== "soltar") return;
    const canalDaPasta = window.webkit.messageHandlers.tessel;
    const aviso = await canalDaPasta.postMessage({ comando: "examinar", args: { caminhos: dados.caminhos } });
    // After each piece, the main loop's tick count as the native side has it now.
    const pedacos = [];
    const tiques = [];
    if (typeof aviso.parte === "function") {
      for (let i = 0; i < aviso.partes; i++) {
        pedacos.push(await aviso.parte(i));
        tiques.push(await chamar("tiques"));
        await new Promise((ok) => setTimeout(ok, 0));
      }
    }
    const envelope = pedacos.length > 0 ? JSON.parse(pedacos.join("")) : aviso;
    const lista = envelope.ok ? envelope.valor : [];
    chamar("ainda_aqui", {
      soltos: dados.caminhos,
      partes: pedacos.length,
      tiques,
      arquivos: lista.length,
      ultimo: lista.length > 0 ? lista[lista.length - 1].nome : null,
    });
  };
  await chamar("pronta");
}

async function principal() {
  const modo = await chamar("modo");
  if (modo === "arraste") return arraste();
  if (modo === "pasta") return pasta();
  if (modo === "pendentes") return pendentes();
  const r = { nativo: window.__tesselNativo };
  r.valor = await chamar("reparar", { id: "x", caminho: "/x" });
  r.eventos_antes = eventos.slice();
  try { await chamar("falhar"); } catch (e) { r.erro = e; r.erro_tipo = typeof e; }
  const ausente = await fetch("/../nada.js");
  r.ausente = ausente.status;
  r.csp_ausente = ausente.headers.get("content-security-policy");
  const dados = await fetch("/dados.json");
  r.tipo = dados.headers.get("content-type");
  r.csp = dados.headers.get("content-security-policy");
  r.dados = await dados.json();
  window.__embutido = false;
  const s = document.createElement("script");
  s.textContent = "window.__embutido = true";
  document.head.append(s);
  r.script_embutido = window.__embutido;
  try { eval("1"); r.eval = true; } catch { r.eval = false; }
  try { await fetch("https://example.com/"); r.remoto = true; } catch { r.remoto = false; }
  r.nova_janela = window.open("https://example.com/") !== null;
  // Messages nested far deeper than any command takes are answered with an error.
  const fundo = (n) => { let v = []; for (let i = 1; i < n; i++) v = [v]; return v; };
  for (const n of [20000, 40000]) {
    r["fundo_" + n] = await Promise.race([
      chamar("examinar", { caminhos: fundo(n) }).then(() => "aceito", (e) => "recusado: " + e),
      new Promise((fim) => setTimeout(() => fim("sem resposta"), 10000)),
    ]);
  }
  // A large answer (100,000 examined files) to a large message arrives whole; both cross the
  // window's process as one text each.
  const muitos = Array.from({ length: 100000 }, (_, i) => "/pasta/arquivo " + i + ".docx");
  const lista = await chamar("grande", { caminhos: muitos });
  r.grande = [lista.length, lista[99999].caminho, lista[99999].observacoes];
  const cru = await Object.getPrototypeOf(canal).postMessage.call(canal, JSON.stringify({ comando: "falhar" }))
    .then((v) => "resolvida: " + v, (e) => e.message);
  r.cru = cru.startsWith("\u0002") ? JSON.parse(cru.slice(1)) : cru;
  r.guardado = localStorage.getItem("tema");
  localStorage.setItem("tema", "escuro");
  await chamar("resultado", r);
  // Leaving our origin must not happen, for a blank page neither (only a WebDriver session may
  // show one): the page is still here to report afterwards.
  location.href = "https://example.com/";
  setTimeout(() => {
    location.href = "about:blank";
    setTimeout(() => chamar("ainda_aqui", { href: location.href }), 1000);
  }, 300);
}
principal().catch((e) => chamar("ainda_aqui", { falha: String(e) }));
)";

// Jobs' threads that answer "eco" messages with their arguments. Each answer comes after a short
// pause, and the job keeps its callback a moment longer, as a job that answers and then tidies up
// does; the pauses vary, so the callback's last copy ends on the job's thread as often as on the
// main thread.
class Ecos {
 public:
  Ecos() {
    for (int t = 0; t < 4; ++t) {
      threads_.emplace_back([this, t] { trabalhar(t); });
    }
  }
  ~Ecos() {
    {
      std::lock_guard trava(mutex_);
      fim_ = true;
    }
    chegou_.notify_all();
    for (auto& t : threads_) t.join();
  }
  Ecos(const Ecos&) = delete;
  Ecos& operator=(const Ecos&) = delete;

  void postar(std::string texto, Responder responder) {
    {
      std::lock_guard trava(mutex_);
      fila_.emplace_back(std::move(texto), std::move(responder));
    }
    chegou_.notify_one();
  }

 private:
  void trabalhar(int t) {
    for (unsigned n = static_cast<unsigned>(t);; n += 7) {
      std::pair<std::string, Responder> pedido;
      {
        std::unique_lock trava(mutex_);
        chegou_.wait(trava, [&] { return fim_ || !fila_.empty(); });
        if (fila_.empty()) return;
        pedido = std::move(fila_.front());
        fila_.pop_front();
      }
      std::this_thread::sleep_for(std::chrono::microseconds(100 * (n % 5)));
      pedido.second(std::move(pedido.first));
      std::this_thread::sleep_for(std::chrono::microseconds(500 * (n % 7)));
    }
  }

  std::mutex mutex_;
  std::condition_variable chegou_;
  std::deque<std::pair<std::string, Responder>> fila_;
  bool fim_ = false;
  std::vector<std::thread> threads_;
};

struct Arquivo {
  std::string_view caminho;
  std::string_view texto;
};

// What the window hands to the bridge, passed on as it is, noting whether a folder was being
// walked when the drop's handler returned.
class ReceptorAnotado final : public ReceptorJanela {
 public:
  ReceptorAnotado(ReceptorJanela& ponte, const std::atomic<bool>& caminhando)
      : ponte_(ponte), caminhando_(caminhando) {}

  void mensagem(const std::string& json, std::function<void(std::string)> responder) override {
    ponte_.mensagem(json, std::move(responder));
  }
  void arraste(EventoArraste evento) override {
    const bool soltar = evento.tipo == EventoArraste::Tipo::Soltar;
    ponte_.arraste(std::move(evento));
    if (soltar) {
      soltura_voltou = true;
      caminhava_ao_voltar = caminhando_.load();
    }
  }

  bool soltura_voltou = false;
  bool caminhava_ao_voltar = false;

 private:
  ReceptorJanela& ponte_;
  const std::atomic<bool>& caminhando_;
};

class PonteWebKit : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Storage goes to a folder of the test's own, set before GLib reads the variable.
    casa_ = std::filesystem::temp_directory_path() / ("tessel-ponte-" + std::to_string(::getpid()));
    std::filesystem::create_directories(casa_);
    setenv("XDG_DATA_HOME", (casa_ / "dados").c_str(), 1);
    setenv("XDG_CACHE_HOME", (casa_ / "cache").c_str(), 1);
    int argc = 0;
    char** argv = nullptr;
    ASSERT_TRUE(iniciar_plataforma(configuracao_padrao(), argc, argv).has_value());
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(casa_); }

  PonteWebKit() {
    for (const auto& a : arquivos_) {
      comprimidos_.push_back(comprimir_brotli(
          {reinterpret_cast<const std::uint8_t*>(a.texto.data()), a.texto.size()}, a.caminho));
    }
    for (std::size_t i = 0; i < std::size(arquivos_); ++i) {
      tabela_.push_back({arquivos_[i].caminho, comprimidos_[i], arquivos_[i].texto.size()});
    }
    ativos_.emplace(tabela_);
  }
  ~PonteWebKit() override {
    for (auto& t : trabalhos_) t.join();
  }

  // Shows the test page until it has reported twice (or `limite_s` seconds have gone by).
  void rodar_pagina(guint limite_s = 60) {
    resultado_ = Json();
    ainda_aqui_ = Json();
    auto janela = criar_janela(configuracao_padrao(), *ativos_, receptor_);
    ASSERT_TRUE(janela.has_value());
    janela_ = janela->get();
    ponte_.ligar(*janela_);
    janela_->mostrar();
    bool esgotado = false;
    const guint limite = g_timeout_add_seconds(
        limite_s,
        [](gpointer esgotado) -> gboolean {
          *static_cast<bool*>(esgotado) = true;
          gtk_main_quit();
          return G_SOURCE_REMOVE;
        },
        &esgotado);
    maior_pausa_ms_ = 0;
    ultimo_tique_ = g_get_monotonic_time();
    const guint tique = g_timeout_add(
        10,
        [](gpointer eu) -> gboolean {
          auto& self = *static_cast<PonteWebKit*>(eu);
          const gint64 agora = g_get_monotonic_time();
          self.maior_pausa_ms_ =
              std::max(self.maior_pausa_ms_, (agora - self.ultimo_tique_) / 1000);
          self.ultimo_tique_ = agora;
          ++self.tiques_;
          return G_SOURCE_CONTINUE;
        },
        this);
    executar_laco();
    g_source_remove(tique);
    if (!esgotado) g_source_remove(limite);
    // As the program does: the bridge lets the window go, the window goes, and jobs still running
    // answer into the void from their own threads.
    ponte_.desligar();
    janela_ = nullptr;
    janela->reset();
    trabalhos_.emplace_back([retidos = std::move(retidos_)] {
      for (const auto& r : retidos) r(std::string("null"));
    });
    retidos_.clear();
    for (auto& t : trabalhos_) t.join();
    trabalhos_.clear();
  }

  void despachar(std::string_view nome, const nlohmann::json& args, OuvinteEventos ouvinte,
                 Responder responder) {
    if (nome == "modo") {
      responder(Json(modo_).dump());
    } else if (nome == "pronta") {
      responder(std::string("null"));
      arrastar();
    } else if (nome == "reparar") {
      // Events from a job's thread, then its answer from the same thread.
      trabalhos_.emplace_back([ouvinte = std::move(ouvinte), responder = std::move(responder)] {
        for (int i = 0; i < EVENTOS; ++i)
          ouvinte("diario", Json{{"id", "x"}, {"evento", {{"n", i}}}}.dump());
        responder(Json{{"n", EVENTOS}}.dump());
      });
    } else if (nome == "grande") {
      // The answer is written on the job's thread, as the commands do.
      trabalhos_.emplace_back([n = args["caminhos"].size(), responder = std::move(responder)] {
        std::string lista = "[";
        for (std::size_t i = 0; i < n; ++i) {
          if (i > 0) lista += ',';
          lista += R"({"caminho":"/pasta/arquivo )" + std::to_string(i) +
                   R"(.docx","nome":"arquivo.docx","tamanho":12345,"tamanho_legivel":"12,1 KB",)"
                   R"("extensao":"docx","descricao":"Documento do Word","suportado":true,)"
                   R"("observacoes":["uma observação"],"erro":null})";
        }
        responder(lista + "]");
      });
    } else if (nome == "examinar") {
      // The folder is walked on a job's thread, as the examination does, and its list written
      // there in the examination's record shape; the main loop's ticks are noted at both ends.
      tique_inicio_caminhada_ = tiques_.load();
      caminhando_ = true;
      trabalhos_.emplace_back(
          [this, pasta = args["caminhos"][0].get<std::string>(), responder = std::move(responder)] {
            std::vector<std::string> nomes;
            for (const auto& e : std::filesystem::directory_iterator(pasta))
              nomes.push_back(e.path().filename().string());
            std::sort(nomes.begin(), nomes.end());
            std::string lista = "[";
            for (const auto& nome : nomes) {
              if (lista.size() > 1) lista += ',';
              // The test's own names and folder need no escapes.
              lista += R"({"caminho":")" + pasta + "/" + nome + R"(","nome":")" + nome +
                       R"(","tamanho":0,"tamanho_legivel":"0 B","extensao":"txt",)"
                       R"("descricao":"Texto","suportado":true,"observacoes":[],"erro":null})";
            }
            lista += ']';
            tique_fim_caminhada_ = tiques_.load();
            caminhando_ = false;
            responder(std::move(lista));
          });
    } else if (nome == "tiques") {
      responder(std::to_string(tiques_.load()));
    } else if (nome == "medidas") {
      responder(Json{{"total", PENDENTES},
                     {"respondidas", RESPONDIDAS},
                     {"recargas", RECARGAS},
                     {"ondas", ONDAS},
                     {"por_onda", POR_ONDA}}
                    .dump());
    } else if (nome == "eco") {
      ecos_.postar(args.dump(), std::move(responder));
    } else if (nome == "lento") {
      // The first few are answered from a job's thread that keeps its callback a while after
      // answering; the others wait until the window has gone (see rodar_pagina).
      if (args["i"].get<int>() < RESPONDIDAS) {
        trabalhos_.emplace_back([args, responder = std::move(responder)] {
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          responder(args.dump());
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
        });
      } else {
        retidos_.push_back(std::move(responder));
      }
    } else if (nome == "falhar") {
      responder(std::unexpected(std::string("texto \"simples\" do erro")));
    } else if (nome == "resultado") {
      resultado_ = args;
      responder(std::string("null"));
    } else if (nome == "ainda_aqui") {
      ainda_aqui_ = args;
      responder(std::string("null"));
      janela_->fechar();
    } else {
      responder(std::unexpected("desconhecido: " + std::string(nome)));
    }
  }

  // Another program drags `soltos_` onto the middle of the window (centred on a 1920x1080 screen).
  void arrastar() {
    std::vector<std::string> args = {std::string(PASTA_TESTES) + "/arrastar.sh", "960", "540"};
    if (soltos_.size() > 100) {
      // Too many for a command line: the drag source reads them from a file.
      const auto lista = casa_ / "soltos.txt";
      std::ofstream saida(lista);
      for (const auto& c : soltos_) saida << c.string() << '\n';
      args.insert(args.end(), {"--lista", lista.string()});
    } else {
      for (const auto& c : soltos_) args.push_back(c.string());
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    GError* erro = nullptr;
    if (!g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr,
                       &erro)) {
      ADD_FAILURE() << erro->message;
      g_error_free(erro);
    }
  }

  static inline std::filesystem::path casa_;
  std::string modo_ = "ponte";
  std::vector<std::filesystem::path> soltos_;
  const Arquivo arquivos_[3] = {
      {"/index.html", INDEX}, {"/teste.js", SCRIPT}, {"/dados.json", R"({"a":1})"}};
  std::vector<std::vector<std::uint8_t>> comprimidos_;
  std::vector<AtivoEmbutido> tabela_;
  std::optional<Ativos> ativos_;
  std::vector<std::thread> trabalhos_;
  std::vector<Responder> retidos_;  // answers held back until the window has gone
  Ecos ecos_;
  Janela* janela_ = nullptr;
  Json resultado_;
  Json ainda_aqui_;
  gint64 ultimo_tique_ = 0;
  gint64 maior_pausa_ms_ = 0;
  std::atomic<std::uint64_t> tiques_{0};
  std::atomic<bool> caminhando_{false};
  std::atomic<std::uint64_t> tique_inicio_caminhada_{0};
  std::atomic<std::uint64_t> tique_fim_caminhada_{0};
  Ponte ponte_{[this](std::string_view n, nlohmann::json a, OuvinteEventos o, Responder r) {
                 despachar(n, a, std::move(o), std::move(r));
               },
               [](const char*) -> const char* { return nullptr; }};
  ReceptorAnotado receptor_{ponte_, caminhando_};
};

TEST_F(PonteWebKit, PaginaConversaComOPrograma) {
  rodar_pagina();
  ASSERT_TRUE(resultado_.is_object()) << "a página não respondeu";

  EXPECT_EQ(resultado_["nativo"]["plataforma"], "linux");
  EXPECT_EQ(resultado_["nativo"]["separador"], "/");
  // Every journal event arrived, in order, before the answer of the command that produced them.
  EXPECT_EQ(resultado_["valor"], (Json{{"n", EVENTOS}}));
  Json esperados = Json::array();
  for (int i = 0; i < EVENTOS; ++i) esperados.push_back(i);
  EXPECT_EQ(resultado_["eventos_antes"], esperados);
  // An error reaches the page as the plain string.
  EXPECT_EQ(resultado_["erro"], "texto \"simples\" do erro");
  EXPECT_EQ(resultado_["erro_tipo"], "string");
  // Served by exact path with the policy on every response; the policy holds.
  EXPECT_EQ(resultado_["ausente"], 404);
  const std::string politica(POLITICA_CONTEUDO);
  EXPECT_EQ(resultado_["csp_ausente"], politica);
  EXPECT_EQ(resultado_["csp"], politica);
  EXPECT_EQ(resultado_["tipo"], "application/json");
  EXPECT_EQ(resultado_["dados"], (Json{{"a", 1}}));
  EXPECT_EQ(resultado_["script_embutido"], false);
  EXPECT_EQ(resultado_["eval"], false);
  EXPECT_EQ(resultado_["remoto"], false);
  EXPECT_EQ(resultado_["nova_janela"], false);
  EXPECT_TRUE(resultado_["guardado"].is_null());
  EXPECT_EQ(resultado_["grande"],
            (Json{100000, "/pasta/arquivo 99999.docx", Json::array({"uma observação"})}));
  // The window answers a text message with text: the envelope as JSON, carried marked as the
  // reply's error message, which the start script turns back into the answer.
  EXPECT_EQ(resultado_["cru"]["ok"], false);
  EXPECT_EQ(resultado_["cru"]["erro"], "texto \"simples\" do erro");
  std::cout << "maior pausa do laço principal: " << maior_pausa_ms_ << " ms\n";
  // Deeper than the view's own limit for values crossing processes too: as text, it still gets
  // its answer.
  for (const char* n : {"fundo_20000", "fundo_40000"}) {
    EXPECT_EQ(resultado_[n], "recusado: mensagem inválida da página: aninhada além de 32 níveis");
  }
  EXPECT_EQ(ainda_aqui_, (Json{{"href", "tessel://app/index.html"}}));
}

// Answers still pending when the page reloads and when the window closes are let go by the window,
// on the main thread, and the answers that come afterwards reach nothing: the program ends cleanly
// (under AddressSanitizer, a reply or script value let go on a job's thread, or after the script
// context it belongs to, is a crash).
TEST_F(PonteWebKit, RecarregarEFecharComRespostasPendentes) {
  modo_ = "pendentes";
  rodar_pagina();
  ASSERT_TRUE(ainda_aqui_.is_object()) << "a página não pediu para fechar";
  EXPECT_EQ(ainda_aqui_["vez"], RECARGAS);
  Json primeiras = Json::array();
  for (int i = 0; i < RESPONDIDAS; ++i) primeiras.push_back(Json{{"i", i}, {"vez", RECARGAS}});
  EXPECT_EQ(ainda_aqui_["primeiras"], primeiras);
  EXPECT_EQ(ainda_aqui_["ecos_errados"], 0);
}

TEST_F(PonteWebKit, ArmazenamentoLocalSobreviveAoFecharAJanela) {
  rodar_pagina();
  ASSERT_TRUE(resultado_.is_object());
  rodar_pagina();
  ASSERT_TRUE(resultado_.is_object());
  EXPECT_EQ(resultado_["guardado"], "escuro");
}

TEST_F(PonteWebKit, ArquivosSoltosChegamComoCaminhos) {
  soltos_ = {casa_ / "relatório final.docx", casa_ / "100% #1.txt", casa_ / "pasta com espaço"};
  modo_ = "arraste";
  rodar_pagina();
  ASSERT_TRUE(ainda_aqui_.is_object()) << "nada foi solto";
  EXPECT_EQ(ainda_aqui_["href"], "tessel://app/index.html");
  const Json& vistos = ainda_aqui_["vistos"];
  ASSERT_GE(vistos.size(), 2u);
  EXPECT_EQ(vistos.front()["tipo"], "entrar");
  const Json& soltura = vistos.back();
  EXPECT_EQ(soltura["tipo"], "soltar");
  Json esperados = Json::array();
  for (const auto& c : soltos_) esperados.push_back(c.string());
  EXPECT_EQ(soltura["caminhos"], esperados);
  for (std::size_t i = 1; i + 1 < vistos.size(); ++i) {
    EXPECT_TRUE(vistos[i]["tipo"] == "sobre" || vistos[i]["tipo"] == "sair") << vistos[i];
  }
}

// A drop too long for one script reaches the page as one drop event, every path in its order (the
// list is read off the main loop and handed over in several scripts of bounded size). Names full
// of control characters make the page's JSON twice as long as the dropped list, which stays short
// enough to cross between the programs in one piece (a list sent in increments leaves a byte of
// the toolkit's behind).
TEST_F(PonteWebKit, SolturaLongaChegaNumEventoEmOrdem) {
  constexpr int N = 800;
  for (int i = 0; i < N; ++i) {
    soltos_.push_back(casa_ / (std::string(80, '\x01') + " " + std::to_string(i)));
  }
  modo_ = "arraste";
  rodar_pagina();
  ASSERT_TRUE(ainda_aqui_.is_object()) << "nada foi solto";
  const Json& soltura = ainda_aqui_["vistos"].back();
  EXPECT_EQ(soltura["tipo"], "soltar");
  ASSERT_EQ(soltura["caminhos"].size(), static_cast<std::size_t>(N));
  for (int i = 0; i < N; ++i) {
    ASSERT_EQ(soltura["caminhos"][i], soltos_[i].string()) << i;
  }
  std::cout << "maior pausa do laço principal: " << maior_pausa_ms_ << " ms\n";
}

// A folder of 100,000 files dropped on the window: the drop is handed over before the folder's
// walk has ended, the walk runs off the main loop, and its list reaches the page in several pieces
// while the main loop keeps ticking between them. Only the order of things is checked, never how
// long they took (the measure is apps/app/ponta-a-ponta/cem_mil.mjs).
TEST_F(PonteWebKit, PastaDeCemMilArquivosSoltaSemPararOLaco) {
  constexpr int N = 100000;
  // Empty files, in memory where the system has a tmpfs.
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                         ? "/dev/shm"
                                         : std::filesystem::temp_directory_path();
  const auto pasta = base / ("tessel-cem-mil-" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  struct Apagar {
    std::filesystem::path p;
    ~Apagar() {
      std::error_code e;
      std::filesystem::remove_all(p, e);
    }
  } apagar{pasta};
  for (int i = 0; i < N; ++i) {
    char nome[32];
    std::snprintf(nome, sizeof nome, "nota %06d.txt", i);
    const int fd = ::open((pasta / nome).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << nome;
    ::close(fd);
  }
  soltos_ = {pasta};
  modo_ = "pasta";
  // Room for a loaded machine under the sanitizers; a normal run takes a small part of it.
  rodar_pagina(240);
  ASSERT_TRUE(ainda_aqui_.is_object()) << "a página não recebeu a pasta";
  EXPECT_EQ(ainda_aqui_["soltos"], Json::array({pasta.string()}));
  EXPECT_EQ(ainda_aqui_["arquivos"], N);
  EXPECT_EQ(ainda_aqui_["ultimo"], "nota 099999.txt");

  // The drop's handler returned before the walk had even started (the page asks for it once the
  // drop has reached it) and so long before it ended.
  EXPECT_TRUE(receptor_.soltura_voltou);
  EXPECT_FALSE(receptor_.caminhava_ao_voltar);
  // The loop ticked while the folder was walked.
  EXPECT_GT(tique_fim_caminhada_.load(), tique_inicio_caminhada_.load());
  // The list came in several pieces, each asked for by the page, and the loop kept ticking while
  // they were handed over.
  const Json& tiques = ainda_aqui_["tiques"];
  ASSERT_GE(ainda_aqui_["partes"].get<int>(), 2);
  ASSERT_EQ(tiques.size(), ainda_aqui_["partes"].get<std::size_t>());
  EXPECT_GT(tiques.back().get<std::uint64_t>(), tiques.front().get<std::uint64_t>());
  std::cout << "maior pausa do laço principal: " << maior_pausa_ms_ << " ms; " << tiques.size()
            << " partes\n";
}

}  // namespace
}  // namespace tessel::app
