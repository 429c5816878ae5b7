// The one interface between the program and the platform's window with its web view.
//
// Everything that touches the toolkit (window, web view, dialogs, drags, the main loop) lives in
// one backend per platform (linux/ holds the GTK + WebKitGTK one); the bridge, the setup hook
// and the commands only see these classes.
#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ajuste_janela.hpp"
#include "ativos.hpp"

namespace tessel::app {

// A drag of files from outside over the web view.
struct EventoArraste {
  enum class Tipo { Entrar, Sobre, Sair, Soltar };
  Tipo tipo = Tipo::Sobre;
  std::vector<std::filesystem::path> caminhos;  // on Soltar
  int x = 0;
  int y = 0;
  // On Soltar: the dropped text/uri-list as the toolkit gave it, read (after `caminhos`) by the
  // receiver, off the main loop.
  std::string lista_uri{};
};

// The paths picked in the open dialog, or nothing when it was cancelled.
using CaminhosEscolhidos = std::optional<std::vector<std::filesystem::path>>;

// The window, as the program drives it. Every call but `no_principal` is made on the main thread.
class Janela {
 public:
  virtual ~Janela() = default;

  // Runs a script in the page (events); never blocked by the page's content security policy.
  virtual void avaliar_script(const std::string& script) = 0;

  // Shows the window (created hidden, so the setup hook can fit it before it is first drawn).
  virtual void mostrar() = 0;
  virtual void minimizar() = 0;
  virtual void alternar_maximizar() = 0;
  virtual void fechar() = 0;
  // Starts moving the window with the pointer, when its first button is still down.
  virtual void iniciar_arraste() = 0;

  // The native open dialog: several files, or one folder. `fim` is called once, on the main thread.
  virtual void escolher_caminhos(bool pasta, const std::string& titulo,
                                 std::function<void(CaminhosEscolhidos)> fim) = 0;

  // For the setup hook: the work area of the window's monitor, its outer size, resizing, moving.
  virtual std::optional<Retangulo> area_de_trabalho() = 0;
  virtual std::optional<Tamanho> tamanho_externo() = 0;
  virtual bool definir_tamanho(Tamanho tamanho) = 0;
  virtual void mover(int x, int y) = 0;

  // From any thread: runs `tarefa` on the main thread, later.
  virtual void no_principal(std::function<void()> tarefa) = 0;
};

// What the window reports to the program, on the main thread.
class ReceptorJanela {
 public:
  virtual ~ReceptorJanela() = default;
  // A message the page posted; `responder` takes the answer's JSON text and is called exactly
  // once, on the main thread.
  virtual void mensagem(const std::string& json, std::function<void(std::string)> responder) = 0;
  virtual void arraste(EventoArraste evento) = 0;
};

struct ConfiguracaoJanela {
  std::string titulo;
  Tamanho tamanho;
  Tamanho minimo;
  std::string identificador;   // reverse-domain name: program class and data folder
  std::string script_inicial;  // run at the start of every document, before the page's scripts
  bool automacao = false;      // let a WebDriver session drive the view (end-to-end tests only)
};

// Connects to the display. Fails with a description when there is none.
std::expected<void, std::string> iniciar_plataforma(const ConfiguracaoJanela& configuracao,
                                                    int& argc, char**& argv);

// Creates the window, still hidden and set to open centred, loading the page "index.html" of
// `ativos`, served under the program's own origin. `ativos` and `receptor` must outlive the window.
std::expected<std::unique_ptr<Janela>, std::string> criar_janela(
    const ConfiguracaoJanela& configuracao, const Ativos& ativos, ReceptorJanela& receptor);

// Runs the main loop until the window has been closed.
void executar_laco();

}  // namespace tessel::app
