/*
 * Matches a command name against a chain of comparisons, takes the arguments it needs and answers
 * with JSON text or a plain sentence. The two public entry points first bring their arguments to
 * the same parsed-or-refused value, then meet in one dispatcher. Quick commands answer on the
 * calling thread, desktop requests answer through a callback, and file work is queued on the pool
 * as closures that own their inputs. These closures share one state object, whose set of known
 * paths links the commands: examining and repairing fill it, and opening or showing a path is
 * refused unless the path is in it.
 */
#include "trabalhos/comandos.hpp"

#include <exception>
#include <optional>
#include <system_error>
#include <utility>

#include "formatos/identificacao/extensoes.hpp"
#include "formatos/relatorio/json.hpp"
#include "formatos/relatorio/relatorio.hpp"
#include "nucleo/idioma.hpp"
#include "trabalhos/argumentos.hpp"
#include "trabalhos/conhecidos.hpp"
#include "trabalhos/diagnosticar.hpp"
#include "trabalhos/eventos.hpp"
#include "trabalhos/examinar.hpp"
#include "trabalhos/executaveis.hpp"
#include "trabalhos/pool.hpp"
#include "trabalhos/reparar.hpp"
#include "trabalhos/resumo.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;
using Resposta = std::expected<std::string, std::string>;
using formatos::serializar;

constexpr std::string_view VERSAO = "0.2.0";

Resposta sobre() {
  std::uint64_t prontas = 0;
  // A row counts as ready when escolher_motor names an engine for its extension. The selector is
  // not asked, so an engine it would not supply is counted all the same.
  for (const auto& linha : formatos::TABELA_EXTENSOES) {
    if (formatos::escolher_motor(linha.extensao)) ++prontas;
  }
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["versao"] = VERSAO;
  j["prontas"] = prontas;
  j["total"] = static_cast<std::uint64_t>(formatos::TABELA_EXTENSOES.size());
  return serializar(j);
}

// A job result as the page receives it: the result object, or the job's sentence.
template <typename T>
Resposta responder_com(std::expected<T, std::string> resultado) {
  if (!resultado) return std::unexpected(std::move(resultado.error()));
  // The overload of para_json is picked by T when the template is instantiated, so a new kind of
  // job result needs only its own para_json to be answered through here.
  return serializar(para_json(*resultado));
}

// What a diagnosis or repair that did not end normally answers.
Resposta falha_do_trabalho(std::string_view comando, const std::exception_ptr& excecao) {
  std::string texto = "The task of the command \"" + std::string(comando) + "\" failed";
  // An exception_ptr can only be inspected by rethrowing it. With the text "disk full" a repair
  // answers: The task of the command "reparar" failed: disk full. Something not derived from
  // std::exception adds no detail, and the sentence ends right after "failed".
  try {
    std::rethrow_exception(excecao);
  } catch (const std::exception& e) {
    texto += ": ";
    texto += e.what();
  } catch (...) {
  }
  return std::unexpected(texto + ".");
}

// Runs the job on the pool and answers from there, exactly once; a job that throws answers what
// `se_falhar` makes of it.
void em_segundo_plano(PoolTrabalho& pool, Responder responder, std::function<Resposta()> trabalho,
                      std::function<Resposta(std::exception_ptr)> se_falhar) {
  // The job owns all three functions, because the frame that queued it may be gone by the time a
  // worker runs it.
  pool.enviar([responder = std::move(responder), trabalho = std::move(trabalho),
               se_falhar = std::move(se_falhar)] {
    Resposta resposta;
    try {
      resposta = trabalho();
    } catch (...) {
      resposta = se_falhar(std::current_exception());
    }
    // This stays outside the try: an exception from the responder itself would otherwise be taken
    // for a failed job and answered a second time.
    responder(std::move(resposta));
  });
}

// What a repair wrote: the page may open or show any of it.
void anotar_reparo(const ResultadoReparo& r, CaminhosConhecidos& conhecidos) {
  conhecidos.anotar(r.saida);
  conhecidos.anotar(r.pasta);
  // The journal's path is derived from the report's, so without a report neither is noted.
  if (!r.relatorio.empty()) {
    conhecidos.anotar(r.relatorio);
    conhecidos.anotar(formatos::caminhos_do_relatorio(r.relatorio).diario);
  }
}

// Why the file manager is not asked to open or show `caminho`, if it is not: only what this run
// handed to the page, and only while it is there.
std::optional<std::string> recusa_do_explorador(std::string_view comando, const fs::path& caminho,
                                                const CaminhosConhecidos& conhecidos) {
  const std::string inicio = "The command \"" + std::string(comando) + "\" ";
  // This test comes before the disk is touched, so an unknown path gets the same answer whether or
  // not it exists.
  if (!conhecidos.conhece(caminho)) {
    return inicio + "only takes the files and folders that this run examined or wrote.";
  }
  // The error_code overload keeps a failing lookup from throwing on the caller's thread. Links are
  // followed, so a link whose target is gone counts as nothing there.
  std::error_code erro;
  if (!fs::exists(caminho, erro)) {
    return inicio + "found nothing at the path it was given any more.";
  }
  // The desktop would hand such a file to the program that runs it.
  if (comando == "abrir" && executa_ao_abrir(caminho)) {
    return inicio +
           "does not open files that run programs (archives of programs, scripts, launchers, "
           "executables); \"mostrar\" shows them in their folder.";
  }
  return std::nullopt;
}

}  // namespace

// What queued jobs use beyond their own captures lives here, and they hold plain references to
// seletor and conhecidos. Members are destroyed in reverse order, so both must stay declared
// before pool. The file manager is only borrowed and must outlive this object.
struct Comandos::Estado {
  Estado(ExploradorArquivos& e, std::size_t trabalhadores, formatos::SeletorMotor s)
      : explorador(e), seletor(std::move(s)), pool(trabalhadores) {}
  ExploradorArquivos& explorador;
  const formatos::SeletorMotor seletor;
  CaminhosConhecidos conhecidos;
  PoolTrabalho pool;  // last: its destructor finishes the queued jobs before anything else goes
};

Comandos::Comandos(ExploradorArquivos& explorador, std::size_t trabalhadores)
    : Comandos(explorador, trabalhadores, formatos::funcoes_motor) {}

Comandos::Comandos(ExploradorArquivos& explorador, std::size_t trabalhadores,
                   formatos::SeletorMotor seletor)
    : estado_(std::make_unique<Estado>(explorador, trabalhadores, std::move(seletor))) {}

// Defined here, where Estado is complete, because unique_ptr cannot delete an incomplete type.
Comandos::~Comandos() = default;

void Comandos::despachar_comando(std::string_view nome, std::string_view args_json,
                                 OuvinteEventos ouvinte, Responder responder) {
  // The arguments are read before the name is looked at, and a refusal travels on as a value.
  // "sobre" therefore still answers when its arguments text is malformed.
  despachar(nome, ler_argumentos(nome, args_json), std::move(ouvinte), std::move(responder));
}

void Comandos::despachar_comando_json(std::string_view nome, nlohmann::json args,
                                      OuvinteEventos ouvinte, Responder responder) {
  despachar(nome, conferir_argumentos(nome, std::move(args)), std::move(ouvinte),
            std::move(responder));
}

// Each matching branch returns, so a command gets one answer. The name and the arguments belong to
// the caller and may not outlast this call: whatever a job needs is moved or copied into its
// closure, and the failure handlers spell the command's name out instead of capturing `nome`.
void Comandos::despachar(std::string_view nome, const Argumentos& args, OuvinteEventos ouvinte,
                         Responder responder) {
  // The values come back in the order of the keys: {"id", "caminho"} puts the id at index 0 and
  // the path at index 1.
  const auto textos = [&](std::initializer_list<std::string_view> chaves) {
    return textos_do_comando(nome, args, chaves);
  };
  // This refers to the selector inside Estado, not to a local copy, so jobs that capture it by
  // reference can run after this function has returned.
  const formatos::SeletorMotor& seletor = estado_->seletor;

  if (nome == "sobre") return responder(sobre());

  if (nome == "definir_idioma") {
    auto a = textos({"codigo"});
    if (!a) return responder(std::unexpected(std::move(a.error())));
    return responder(serializar(std::string(nucleo::fixar_idioma((*a)[0]))));
  }

  if (nome == "abrir" || nome == "mostrar") {
    auto a = textos({"caminho"});
    if (!a) return responder(std::unexpected(std::move(a.error())));
    const fs::path caminho = std::move((*a)[0]);
    // The check runs at once, not behind the queued jobs, so a path that a running job has yet to
    // note is still refused.
    if (auto recusa = recusa_do_explorador(nome, caminho, estado_->conhecidos)) {
      return responder(std::unexpected(std::move(*recusa)));
    }
    // The responder moves into the callback because the desktop may finish after this call has
    // returned. From here on only the callback can answer.
    auto fim = [responder = std::move(responder)](std::expected<void, std::string> r) {
      if (!r) return responder(std::unexpected(std::move(r.error())));
      responder(std::string("null"));
    };
    auto& explorador = estado_->explorador;
    if (nome == "abrir") return explorador.abrir(caminho, std::move(fim));
    return explorador.mostrar(caminho, std::move(fim));
  }

  if (nome == "examinar") {
    if (!args) return responder(std::unexpected(args.error()));
    auto caminhos = argumento_lista_textos(*args, nome, "caminhos");
    if (!caminhos) return responder(std::unexpected(std::move(caminhos.error())));
    return em_segundo_plano(
        estado_->pool, std::move(responder),
        [caminhos = std::move(*caminhos), &conhecidos = estado_->conhecidos]() -> Resposta {
          auto lista = nlohmann::ordered_json::array();
          // The given paths are noted first because a folder is replaced by its files in the list,
          // yet the page may still ask to open the folder itself.
          for (const auto& c : caminhos) conhecidos.anotar(c);
          for (const auto& a : tarefa_examinar(caminhos)) {
            conhecidos.anotar(a.caminho);
            lista.push_back(para_json(a));
          }
          return serializar(lista);
        },
        // The page waits for a list: a job that broke down still answers one, empty.
        [](std::exception_ptr) -> Resposta { return std::string("[]"); });
  }

  // Diagnosing notes no path, so it does not by itself make a file one that can be opened or
  // shown.
  if (nome == "diagnosticar") {
    auto a = textos({"caminho"});
    if (!a) return responder(std::unexpected(std::move(a.error())));
    return em_segundo_plano(
        estado_->pool, std::move(responder),
        [caminho = std::move((*a)[0]), &seletor] {
          return responder_com(tarefa_diagnosticar(caminho, seletor));
        },
        [](std::exception_ptr e) { return falha_do_trabalho("diagnosticar", e); });
  }

  if (nome == "reparar") {
    auto a = textos({"id", "caminho"});
    if (!a) return responder(std::unexpected(std::move(a.error())));
    return em_segundo_plano(
        estado_->pool, std::move(responder),
        [id = std::move((*a)[0]), caminho = std::move((*a)[1]), ouvinte = std::move(ouvinte),
         &seletor, &conhecidos = estado_->conhecidos] {
          // Each entry goes to the page before it is stored; a failed emission is no failure
          // of the repair.
          auto emitir_diario = [&id, &ouvinte](const formatos::EntradaDiario& entrada) {
            // A caller may pass no listener, and calling an empty std::function throws.
            if (!ouvinte) return;
            try {
              ouvinte("diario", evento_diario(id, entrada));
            } catch (...) {
            }
          };
          auto r = tarefa_reparar(caminho, emitir_diario, seletor);
          // Noting comes before the answer, so a page that asks to open the copy as soon as it
          // hears of it is not refused. It also has to read the result before the next line moves
          // it away.
          if (r) anotar_reparo(*r, conhecidos);
          return responder_com(std::move(r));
        },
        [](std::exception_ptr e) { return falha_do_trabalho("reparar", e); });
  }

  if (nome == "gravar_resumo") {
    if (!args) return responder(std::unexpected(args.error()));
    // The items are taken out on the calling thread, so malformed ones are refused without
    // occupying a worker.
    auto itens = itens_do_resumo(*args, nome);
    if (!itens) return responder(std::unexpected(std::move(itens.error())));
    return em_segundo_plano(
        estado_->pool, std::move(responder),
        [itens = std::move(*itens), &conhecidos = estado_->conhecidos]() -> Resposta {
          auto escritos = tarefa_gravar_resumo(itens, conhecidos);
          if (!escritos) return std::unexpected(std::move(escritos.error()));
          auto lista = nlohmann::ordered_json::array();
          for (const auto& c : *escritos) lista.push_back(formatos::caminho_json(c));
          return serializar(lista);
        },
        [](std::exception_ptr e) { return falha_do_trabalho("gravar_resumo", e); });
  }

  // Reached only when no name above matched. The arguments are not consulted, so even refused ones
  // end in this sentence.
  responder(std::unexpected("There is no command \"" + std::string(nome) + "\"."));
}

}  // namespace tessel::app
