// A window that records what the program asks of it; its "main loop" runs when the test says.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "janela.hpp"

namespace tessel::app::teste {

class JanelaFalsa : public Janela {
 public:
  // Everything that reached the page or the window, in order: "script:<text>", "minimizar"...
  std::vector<std::string> registro;
  std::optional<Retangulo> area;
  std::optional<Tamanho> tamanho{Tamanho{1280, 800}};
  std::optional<std::pair<int, int>> posicao;
  CaminhosEscolhidos resposta_dialogo;
  bool pediu_pasta = false;

  void avaliar_script(const std::string& script) override {
    registro.push_back("script:" + script);
  }
  void mostrar() override { registro.push_back("mostrar"); }
  void minimizar() override { registro.push_back("minimizar"); }
  void alternar_maximizar() override { registro.push_back("maximizar"); }
  void fechar() override { registro.push_back("fechar"); }
  void iniciar_arraste() override { registro.push_back("arrastar"); }
  void escolher_caminhos(bool pasta, const std::string&,
                         std::function<void(CaminhosEscolhidos)> fim) override {
    registro.push_back("dialogo");
    pediu_pasta = pasta;
    fim(resposta_dialogo);
  }
  std::optional<Retangulo> area_de_trabalho() override { return area; }
  std::optional<Tamanho> tamanho_externo() override { return tamanho; }
  bool definir_tamanho(Tamanho t) override {
    tamanho = t;
    return true;
  }
  void mover(int x, int y) override { posicao = {x, y}; }

  void no_principal(std::function<void()> tarefa) override {
    std::lock_guard trava(mutex_);
    tarefas_.push_back(std::move(tarefa));
    quem_pediu_.push_back(std::this_thread::get_id());
  }

  // The threads that handed work to the main loop, in order.
  std::vector<std::thread::id> quem_pediu() {
    std::lock_guard trava(mutex_);
    return quem_pediu_;
  }

  // Runs what was handed to the main loop until nothing is left.
  void rodar_laco() {
    for (;;) {
      std::function<void()> tarefa;
      {
        std::lock_guard trava(mutex_);
        if (tarefas_.empty()) return;
        tarefa = std::move(tarefas_.front());
        tarefas_.pop_front();
      }
      tarefa();
    }
  }

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> tarefas_;
  std::vector<std::thread::id> quem_pediu_;
};

}  // namespace tessel::app::teste
