// What the benchmarks measure besides time: the heap (every C++ allocation of the program,
// counted by replacing operator new, so this header goes into one source file per benchmark
// program), the anonymous resident memory, and the time of a reference command run beside ours.
#pragma once

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

#include "pico_heap.hpp"

namespace tessel::bench {

inline std::filesystem::path pasta_entradas() {
  const char* pasta = std::getenv("TESSEL_ENTRADAS");
  return std::filesystem::path(pasta != nullptr ? pasta : "/tmp/tessel-bench");
}

inline double mib(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// Anonymous resident memory (heap and stacks of every library), in bytes.
inline std::size_t anonima() {
  std::ifstream status("/proc/self/status");
  std::string linha;
  while (std::getline(status, linha)) {
    if (linha.rfind("RssAnon:", 0) == 0) return std::stoull(linha.substr(8)) * 1024;
  }
  return 0;
}

// Samples the anonymous memory every few milliseconds while alive; keeps the peak.
class Amostrador {
 public:
  Amostrador()
      : fio_([this] {
          while (!parar_) {
            pico_ = std::max(pico_.load(), anonima());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
          }
        }) {}
  ~Amostrador() {
    parar_ = true;
    fio_.join();
  }
  std::size_t pico() const { return pico_; }

 private:
  std::atomic<bool> parar_{false};
  std::atomic<std::size_t> pico_{0};
  std::thread fio_;
};

// The wall time of `comando`, its standard output into `saida` (created or emptied).
inline double segundos_de(const std::vector<std::string>& comando,
                          const char* saida = "/dev/null") {
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, saida, O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> copia = comando;
  std::vector<char*> argv;
  for (auto& a : copia) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto inicio = std::chrono::steady_clock::now();
  pid_t filho = 0;
  if (posix_spawnp(&filho, argv[0], &acoes, nullptr, argv.data(), environ) != 0) return 0;
  int estado = 0;
  ::waitpid(filho, &estado, 0);
  posix_spawn_file_actions_destroy(&acoes);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

}  // namespace tessel::bench
