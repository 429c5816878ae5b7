#include "trabalhos/pool.hpp"

#include <algorithm>
#include <utility>

namespace tessel::app {

PoolTrabalho::PoolTrabalho(std::size_t trabalhadores) {
  const std::size_t n = std::max<std::size_t>(trabalhadores, 1);
  threads_.reserve(n);
  for (std::size_t i = 0; i < n; ++i) threads_.emplace_back([this] { trabalhar(); });
}

PoolTrabalho::~PoolTrabalho() {
  {
    std::lock_guard trava(trava_);
    encerrando_ = true;
  }
  sinal_.notify_all();
  for (auto& t : threads_) t.join();
}

void PoolTrabalho::enviar(std::function<void()> tarefa) {
  {
    std::lock_guard trava(trava_);
    fila_.push_back(std::move(tarefa));
  }
  sinal_.notify_one();
}

void PoolTrabalho::trabalhar() {
  for (;;) {
    std::function<void()> tarefa;
    {
      std::unique_lock trava(trava_);
      sinal_.wait(trava, [this] { return encerrando_ || !fila_.empty(); });
      // Queued tasks still run after the pool starts closing: each one owes an answer.
      if (fila_.empty()) return;
      tarefa = std::move(fila_.front());
      fila_.pop_front();
    }
    try {
      tarefa();
    } catch (...) {
      // Nothing sensible is left to do with it here; the task's own wrapper answers failures.
    }
  }
}

}  // namespace tessel::app
