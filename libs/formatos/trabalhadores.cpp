/*
 * Runs queued tasks on a fixed set of threads: colocar appends under the mutex and wakes one
 * thread, and each thread loops in trabalhar, taking the front task until a stop is requested.
 */
#include "formatos/trabalhadores.hpp"

#include <algorithm>

namespace tessel::formatos {

unsigned trabalhadores_para(unsigned pedidos) {
  if (pedidos != 0) return pedidos;
  const unsigned nucleos = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1.
  return std::clamp(nucleos, 1u, TRABALHADORES_MAXIMO);
}

Trabalhadores::Trabalhadores(unsigned quantos) : quantos_(trabalhadores_para(quantos)) {
  if (quantos_ == 1) return;
  threads_.reserve(quantos_);
  for (unsigned i = 0; i < quantos_; ++i)
    threads_.emplace_back([this](const std::stop_token& parar) { trabalhar(parar); });
}

Trabalhadores::~Trabalhadores() {
  for (auto& t : threads_) t.request_stop();
  threads_.clear();  // joins
}

void Trabalhadores::colocar(std::function<void()> tarefa) {
  {
    const std::lock_guard trava(trava_);
    fila_.push_back(std::move(tarefa));
  }
  sinal_.notify_one();
}

void Trabalhadores::trabalhar(const std::stop_token& parar) {
  while (true) {
    std::function<void()> tarefa;
    {
      std::unique_lock trava(trava_);
      sinal_.wait(trava, parar, [this] { return !fila_.empty(); });
      // A stop wins over queued tasks, so the destructor waits only for tasks already taken.
      if (parar.stop_requested() || fila_.empty()) return;
      tarefa = std::move(fila_.front());
      fila_.pop_front();
    }
    tarefa();
  }
}

}  // namespace tessel::formatos
