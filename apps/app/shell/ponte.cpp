#include "ponte.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <utility>
#include <vector>

#include "nucleo/json_bytes.hpp"
#include "soltura.hpp"
#include "trabalhos/argumentos.hpp"

namespace tessel::app {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view CMD_MINIMIZAR = "janela_minimizar";
constexpr std::string_view CMD_MAXIMIZAR = "janela_maximizar";
constexpr std::string_view CMD_FECHAR = "janela_fechar";
constexpr std::string_view CMD_ARRASTAR = "janela_arrastar";
constexpr std::string_view CMD_DIALOGO = "dialogo_abrir";
constexpr std::string_view EVENTO_ARRASTE = "arraste";
// The most bytes of events joined into one script for the page (a single longer event goes alone).
constexpr std::size_t LIMITE_SCRIPT = LIMITE_SCRIPT_SOLTURA + (4u << 10);

// Paths are bytes on this platform; a name that is not UTF-8 is sent with replacement characters
// rather than failing the whole answer.
std::string texto_json(const Json& j) {
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string envelope_valor(std::string_view valor_json) {
  std::string s = "{\"ok\":true,\"valor\":";
  s += valor_json;
  s += '}';
  return s;
}

std::string envelope_erro(std::string_view texto) {
  return "{\"ok\":false,\"erro\":" + texto_json(Json(std::string(texto))) + '}';
}

std::string envelope(const std::expected<std::string, std::string>& resposta) {
  return resposta ? envelope_valor(*resposta) : envelope_erro(resposta.error());
}

std::string_view nome_tipo(EventoArraste::Tipo tipo) {
  switch (tipo) {
    case EventoArraste::Tipo::Entrar: return "entrar";
    case EventoArraste::Tipo::Sobre: return "sobre";
    case EventoArraste::Tipo::Sair: return "sair";
    case EventoArraste::Tipo::Soltar: return "soltar";
  }
  return "sobre";
}

// The paths as a JSON array that keeps their bytes: a name that is not UTF-8 goes as lone
// surrogates, which the page hands back to the commands unchanged (see nucleo/json_bytes.hpp).
std::string lista_caminhos(const std::vector<std::filesystem::path>& caminhos) {
  std::string lista = "[";
  for (const auto& c : caminhos) {
    if (lista.size() > 1) lista += ',';
    nucleo::escrever_texto_json(lista, c.native());
  }
  return lista + "]";
}

// The test variable's paths, one per line.
std::vector<std::filesystem::path> caminhos_de_teste(std::string_view valor) {
  std::vector<std::filesystem::path> caminhos;
  while (!valor.empty()) {
    const auto fim = valor.find('\n');
    const auto linha = valor.substr(0, fim);
    if (!linha.empty()) caminhos.emplace_back(std::string(linha));
    valor = fim == std::string_view::npos ? std::string_view{} : valor.substr(fim + 1);
  }
  return caminhos;
}

}  // namespace

// Messages and answers cross between the page and the window as JSON text: the window's process
// then copies one string, where a value would have every object of a large answer rebuilt and
// copied again, on the main loop. A long answer comes as a notice of its pieces (see
// respostas_em_partes.hpp): the page's bridge gets how many there are and how to ask for each,
// and reads them as they arrive. Other answers reach the bridge as values. The window hands each
// text over as the reply's error message, marked by a first character no JSON text starts with
// (\u0002), and this script turns it back into the answer: the window's process then makes no
// script value for an answer, which may come long after its message, when the engine's script
// context that message came in has been replaced by another.
constexpr std::string_view CANAL_DE_TEXTO =
    "(()=>{const c=window.webkit&&window.webkit.messageHandlers&&window.webkit.messageHandlers."
    "tessel;if(!c)return;const b=c.postMessage.bind(c);const p=(t)=>b(t).then((r)=>r,(e)=>{const "
    "x=e&&e.message;if(typeof x===\"string\"&&x.startsWith(\"\\u0002\"))return x.slice(1);throw "
    "e});c.postMessage=async(m)=>{const r=await p(JSON.stringify(m));if(typeof r!==\"string\")"
    "return r;if(r.startsWith(\"\\u0001partes \")){const [id,n]=r.slice(8).split(\" \");return{"
    "partes:Number(n),parte:(i)=>p(\"\\u0001parte \"+id+\" \"+i)}}return JSON.parse(r)};})();";

std::string script_inicial() {
  const std::string separador(1, static_cast<char>(std::filesystem::path::preferred_separator));
  Json nativo = {{"plataforma", "linux"}, {"separador", separador}};
  return "window.__tesselNativo=Object.freeze(" + texto_json(nativo) + ");" +
         std::string(CANAL_DE_TEXTO);
}

// Event scripts and answers, in the order they were handed over, drained on the main thread.
// Consecutive events are joined into one script up to a bound, so no single script the main loop
// hands to the page is huge; an answer first flushes the events before it.
struct Ponte::Fila : std::enable_shared_from_this<Ponte::Fila> {
  struct Item {
    std::string script;               // an event, or
    std::function<void()> responder;  // an answer
  };

  std::mutex mutex;
  std::deque<Item> itens;
  bool acordada = false;
  Janela* janela = nullptr;

  void postar(Item item) {
    std::lock_guard trava(mutex);
    if (janela == nullptr) return;
    itens.push_back(std::move(item));
    if (acordada) return;
    acordada = true;
    // Under the lock, so the window cannot be detached and destroyed in between.
    janela->no_principal([fraca = weak_from_this()] {
      if (auto fila = fraca.lock()) fila->drenar();
    });
  }

  void drenar() {
    std::deque<Item> lote;
    Janela* alvo = nullptr;
    {
      std::lock_guard trava(mutex);
      lote.swap(itens);
      acordada = false;
      alvo = janela;
    }
    if (alvo == nullptr) return;
    std::string scripts;
    const auto descarregar = [&] {
      if (scripts.empty()) return;
      alvo->avaliar_script(scripts);
      scripts.clear();
    };
    for (auto& item : lote) {
      if (item.responder) {
        descarregar();
        item.responder();
      } else {
        if (!scripts.empty() && scripts.size() + item.script.size() > LIMITE_SCRIPT) descarregar();
        scripts += item.script;
      }
    }
    descarregar();
  }
};

// The work handed to the bridge's own thread, done one at a time in arrival order: the messages
// not read yet, and drops to read. While a drop is waiting there, the drag events after it wait
// behind it, so the page hears them in their order.
struct Ponte::Entrada {
  std::mutex mutex;
  std::condition_variable chegou;
  std::deque<std::function<void()>> tarefas;
  int soltas_pendentes = 0;
  bool fim = false;
  std::uint64_t soltas = 0;  // the drops read so far (on the thread only)
  std::thread leitor;
};

Ponte::Ponte(Despachante despachar, LeitorAmbiente ler_ambiente)
    : despachar_(std::move(despachar)),
      ler_ambiente_(std::move(ler_ambiente)),
      fila_(std::make_shared<Fila>()),
      entrada_(std::make_unique<Entrada>()) {
  entrada_->leitor = std::thread([this] { ler_tarefas(); });
}

Ponte::~Ponte() {
  {
    std::lock_guard trava(entrada_->mutex);
    entrada_->fim = true;
  }
  entrada_->chegou.notify_one();
  entrada_->leitor.join();
  desligar();
}

void Ponte::ligar(Janela& janela) {
  std::lock_guard trava(fila_->mutex);
  fila_->janela = &janela;
}

void Ponte::desligar() {
  std::lock_guard trava(fila_->mutex);
  fila_->janela = nullptr;
  fila_->itens.clear();
}

void Ponte::emitir(std::string_view nome, std::string_view json_dados) {
  fila_->postar({script_evento(nome, json_dados), {}});
}

void Ponte::arraste(EventoArraste evento) {
  const bool soltar = evento.tipo == EventoArraste::Tipo::Soltar;
  {
    std::unique_lock trava(entrada_->mutex);
    if (soltar || entrada_->soltas_pendentes > 0) {
      // A drop is read on the bridge's thread: the main loop only copied its bytes.
      if (soltar) ++entrada_->soltas_pendentes;
      entrada_->tarefas.emplace_back(
          [this, evento = std::move(evento)]() mutable { entregar_arraste(std::move(evento)); });
      trava.unlock();
      entrada_->chegou.notify_one();
      return;
    }
  }
  emitir(EVENTO_ARRASTE, dados_arraste(nome_tipo(evento.tipo), lista_caminhos(evento.caminhos),
                                       evento.x, evento.y));
}

void Ponte::entregar_arraste(EventoArraste evento) {
  if (evento.tipo != EventoArraste::Tipo::Soltar) {
    emitir(EVENTO_ARRASTE, dados_arraste(nome_tipo(evento.tipo), lista_caminhos(evento.caminhos),
                                         evento.x, evento.y));
    return;
  }
  const Soltura soltura{std::move(evento.caminhos), std::move(evento.lista_uri), evento.x,
                        evento.y};
  for (auto& script : scripts_da_soltura(soltura, ++entrada_->soltas)) {
    fila_->postar({std::move(script), {}});
  }
  std::lock_guard trava(entrada_->mutex);
  --entrada_->soltas_pendentes;
}

void Ponte::mensagem(const std::string& json, std::function<void(std::string)> responder) {
  // Reading a large message (100,000 paths) takes long enough to freeze the window: it is read
  // on a thread of its own, and what it asks for is done back on the main loop, in order.
  {
    std::lock_guard trava(entrada_->mutex);
    entrada_->tarefas.emplace_back([this, json, responder = std::move(responder)]() mutable {
      ler(json, std::move(responder));
    });
  }
  entrada_->chegou.notify_one();
}

void Ponte::ler_tarefas() {
  for (;;) {
    std::function<void()> proxima;
    {
      std::unique_lock trava(entrada_->mutex);
      entrada_->chegou.wait(trava, [&] { return entrada_->fim || !entrada_->tarefas.empty(); });
      if (entrada_->fim) return;
      proxima = std::move(entrada_->tarefas.front());
      entrada_->tarefas.pop_front();
    }
    proxima();
  }
}

void Ponte::ler(const std::string& json, std::function<void(std::string)> responder) {
  const auto recusar = [&](const std::string& texto) {
    fila_->postar({{}, [responder, envelope = envelope_erro(texto)] { responder(envelope); }});
  };
  // Refused before anything parses it: a message too big or nested too deep for what the page
  // ever sends (a deep one would strain every recursive walk of it after the parse).
  if (json.size() > LIMITE_ARGUMENTOS) {
    return recusar("mensagem inválida da página: maior que o limite de " +
                   std::to_string(LIMITE_ARGUMENTOS >> 20) + " MiB");
  }
  if (nucleo::profundidade_json(json) > LIMITE_PROFUNDIDADE) {
    return recusar("mensagem inválida da página: aninhada além de " +
                   std::to_string(LIMITE_PROFUNDIDADE) + " níveis");
  }
  // Names that are not UTF-8 come back as lone surrogates, which the parser would refuse.
  nlohmann::json mensagem = nlohmann::json::parse(nucleo::json_com_bytes(json), nullptr, false);
  if (mensagem.is_discarded() || !mensagem.is_object() || !mensagem.contains("comando") ||
      !mensagem["comando"].is_string()) {
    return recusar("mensagem inválida da página: falta o nome do comando");
  }
  std::string nome = mensagem["comando"].get<std::string>();
  const auto achado = mensagem.find("args");
  nlohmann::json args = achado == mensagem.end() ? nlohmann::json() : std::move(*achado);
  fila_->postar({{},
                 [this, nome = std::move(nome), args = std::move(args),
                  responder = std::move(responder)]() mutable {
                   executar(nome, std::move(args), std::move(responder));
                 }});
}

void Ponte::executar(const std::string& nome, nlohmann::json args,
                     std::function<void(std::string)> responder) {
  if (nome.starts_with("janela_") || nome == CMD_DIALOGO) {
    comando_janela(nome, args, std::move(responder));
    return;
  }

  // Every answer and event goes through the queue, the synchronous ones too, so their order holds.
  std::weak_ptr<Fila> fraca = fila_;
  auto ouvinte = [fraca](std::string_view evento, std::string dados) {
    if (auto fila = fraca.lock()) fila->postar({script_evento(evento, dados), {}});
  };
  // The envelope is written on the answering thread, in ASCII: the main loop then only hands one
  // string over, which the view copies without converting it.
  auto resposta = [fraca,
                   responder = std::move(responder)](std::expected<std::string, std::string> r) {
    if (auto fila = fraca.lock()) {
      fila->postar(
          {{}, [responder, texto = nucleo::json_ascii(envelope(r))] { responder(texto); }});
    }
  };
  despachar_(nome, std::move(args), std::move(ouvinte), std::move(resposta));
}

void Ponte::comando_janela(std::string_view nome, const nlohmann::json& args,
                           std::function<void(std::string)> responder) {
  Janela* janela = nullptr;
  {
    std::lock_guard trava(fila_->mutex);
    janela = fila_->janela;
  }
  if (janela == nullptr) return;
  const std::string nulo = envelope_valor("null");
  if (nome == CMD_MINIMIZAR) {
    janela->minimizar();
  } else if (nome == CMD_MAXIMIZAR) {
    janela->alternar_maximizar();
  } else if (nome == CMD_FECHAR) {
    // Answer first: the page goes away with the window.
    responder(nulo);
    janela->fechar();
    return;
  } else if (nome == CMD_ARRASTAR) {
    janela->iniciar_arraste();
  } else if (nome == CMD_DIALOGO) {
    const auto pasta = args.is_object() ? args.find("pasta") : args.end();
    if (!args.is_object() || pasta == args.end() || !pasta->is_boolean()) {
      responder(envelope_erro(
          "argumento inválido no comando dialogo_abrir: falta \"pasta\" (verdadeiro ou falso)"));
      return;
    }
    const auto titulo = args.find("titulo");
    const std::string texto_titulo =
        titulo != args.end() && titulo->is_string() ? titulo->get<std::string>() : "";
    auto fim = [responder = std::move(responder)](CaminhosEscolhidos escolhidos) {
      responder(envelope_valor(escolhidos ? lista_caminhos(*escolhidos) : "null"));
    };
    if (const char* teste = ler_ambiente_(VARIAVEL_TESTE_DIALOGO)) {
      const std::string_view valor = teste;
      fim(valor.empty() ? CaminhosEscolhidos{} : CaminhosEscolhidos{caminhos_de_teste(valor)});
    } else {
      janela->escolher_caminhos(pasta->get<bool>(), texto_titulo, std::move(fim));
    }
    return;
  } else {
    responder(envelope_erro("comando desconhecido: " + std::string(nome)));
    return;
  }
  responder(nulo);
}

}  // namespace tessel::app
