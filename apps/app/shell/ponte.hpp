// The page's bridge on the native side.
//
// The page posts {comando, args} to the message handler "tessel" and always gets back an envelope:
// {"ok":true,"valor":<answer>} or {"ok":false,"erro":"<text>"} (its bridge throws the text).
// The window's own commands are answered here; every other command goes to the dispatcher.
// Events reach the page as calls of window.__tesselEvento(name, data).
//
// Events and answers from every thread go through one queue to the main loop, so the events a
// job emits reach the page before the answer of the command that ran it.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "janela.hpp"
#include "trabalhos/comandos.hpp"

namespace tessel::app {

// The command's arguments as the page's message carried them, parsed once (null when absent).
using Despachante = std::function<void(std::string_view nome, nlohmann::json args,
                                       OuvinteEventos ouvinte, Responder responder)>;
using LeitorAmbiente = std::function<const char*(const char*)>;

// Test-only: when set, `dialogo_abrir` does not show the dialog and answers these paths instead
// (one per line; an empty value answers a cancelled dialog).
inline constexpr const char* VARIAVEL_TESTE_DIALOGO = "TESSEL_REPAIR_TESTE_DIALOGO";

// The script that tells the page it runs inside the program, and on which platform.
std::string script_inicial();

class Ponte : public ReceptorJanela {
 public:
  explicit Ponte(Despachante despachar, LeitorAmbiente ler_ambiente);
  ~Ponte() override;
  Ponte(const Ponte&) = delete;
  Ponte& operator=(const Ponte&) = delete;

  // Attaches the window (before the loop runs); `desligar` detaches it before it is destroyed:
  // events and answers that arrive later are dropped.
  void ligar(Janela& janela);
  void desligar();

  // Any thread hands the message over; it is read off the main loop and carried out on it, in
  // order, the answer too. Messages of a window not attached any more are dropped.
  void mensagem(const std::string& json, std::function<void(std::string)> responder) override;
  // Drag events go to the page as they come; a drop is read on the bridge's thread (see
  // soltura.hpp), and the drag events after it wait until it has been handed over.
  void arraste(EventoArraste evento) override;

  // From any thread: the event `nome` with its JSON payload, after everything queued before it.
  void emitir(std::string_view nome, std::string_view json_dados);

 private:
  struct Fila;
  struct Entrada;
  // On the bridge's thread: its work, in arrival order; one message checked and parsed; a drag
  // event that waited there, or a drop read and handed to the page.
  void ler_tarefas();
  void ler(const std::string& json, std::function<void(std::string)> responder);
  void entregar_arraste(EventoArraste evento);
  // On the main loop: what a message asks for.
  void executar(const std::string& nome, nlohmann::json args,
                std::function<void(std::string)> responder);
  void comando_janela(std::string_view nome, const nlohmann::json& args,
                      std::function<void(std::string)> responder);

  Despachante despachar_;
  LeitorAmbiente ler_ambiente_;
  std::shared_ptr<Fila> fila_;
  std::unique_ptr<Entrada> entrada_;
};

}  // namespace tessel::app
