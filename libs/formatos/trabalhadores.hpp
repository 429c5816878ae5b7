// A small pool of worker threads for the independent pieces of one engine's work (the items of a
// package, the entries of a check), so that a large file uses every core.
//
// Tasks start in the order they were handed in; each gives its result through a future, so the
// caller gathers the results in its own order and what it journals or decides stays what one
// thread would give. With one worker there is no thread at all: each task runs on the caller's
// thread as it is handed in.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace tessel::formatos {

// Asked for with 0: one worker per core, at most this many (past it the gain is small and the
// memory of the tasks in flight grows).
inline constexpr unsigned TRABALHADORES_MAXIMO = 8;

// The number of workers to use for a request: `pedidos` when it is not 0, else one per core
// (capped); never less than one.
unsigned trabalhadores_para(unsigned pedidos);

class Trabalhadores {
 public:
  // `quantos` as `trabalhadores_para` takes it: 0 is one per core.
  explicit Trabalhadores(unsigned quantos);
  // Tasks not yet started are dropped (their futures report a broken promise); running ones are
  // waited for. Whatever the tasks read must outlive the pool.
  ~Trabalhadores();
  Trabalhadores(const Trabalhadores&) = delete;
  Trabalhadores& operator=(const Trabalhadores&) = delete;

  unsigned quantos() const { return quantos_; }

  template <typename F>
  std::future<std::invoke_result_t<F>> enviar(F tarefa) {
    using R = std::invoke_result_t<F>;
    auto empacotada = std::make_shared<std::packaged_task<R()>>(std::move(tarefa));
    std::future<R> futuro = empacotada->get_future();
    if (threads_.empty()) {
      (*empacotada)();
    } else {
      colocar([empacotada] { (*empacotada)(); });
    }
    return futuro;
  }

 private:
  void colocar(std::function<void()> tarefa);
  void trabalhar(const std::stop_token& parar);

  unsigned quantos_;
  std::mutex trava_;
  std::condition_variable_any sinal_;
  std::deque<std::function<void()>> fila_;
  std::vector<std::jthread> threads_;  // last: stopped and joined before the queue goes
};

}  // namespace tessel::formatos
