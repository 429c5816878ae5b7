// A small fixed pool of worker threads for the jobs of the asynchronous commands.
//
// Tasks run in the order they were handed in, each on whichever worker is free. The destructor
// runs every task already handed in before it joins the workers, so a command that was accepted
// always gets its answer.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tessel::app {

class PoolTrabalho {
 public:
  // At least one worker, whatever is asked.
  explicit PoolTrabalho(std::size_t trabalhadores);
  ~PoolTrabalho();
  PoolTrabalho(const PoolTrabalho&) = delete;
  PoolTrabalho& operator=(const PoolTrabalho&) = delete;

  // Queues a task. A task must not throw: one that does is stopped at the pool's edge, so that
  // a failing job cannot take the process down (the caller wraps its job to answer the failure).
  void enviar(std::function<void()> tarefa);

 private:
  void trabalhar();

  std::mutex trava_;
  std::condition_variable sinal_;
  std::deque<std::function<void()>> fila_;
  bool encerrando_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace tessel::app
