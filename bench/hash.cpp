// Hashing and mapping a large original.
//
//   bench/gerar_entradas && build/release/bench/bench_hash
//
// Hashing runs side by side with the system's sha256sum on the same 1 GiB file (the counter
// `relacao` is our time over its time; the goal is at most 1.2), and `pico_MiB` is the growth of
// the process's peak memory while hashing (the goal: under 64 MiB, whatever the file size).
// Mapping reports how much resident memory opening the view costs before any byte is read.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "formatos/vista.hpp"
#include "nucleo/hash.hpp"

extern char** environ;

namespace {

std::filesystem::path entrada() {
  const char* pasta = std::getenv("TESSEL_ENTRADAS");
  return std::filesystem::path(pasta != nullptr ? pasta : "/tmp/tessel-bench") / "1gib.bin";
}

double pico_mib() {
  rusage uso{};
  ::getrusage(RUSAGE_SELF, &uso);
  return static_cast<double>(uso.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

double residente_mib() {
  std::ifstream status("/proc/self/statm");
  long paginas = 0, residentes = 0;
  status >> paginas >> residentes;
  return static_cast<double>(residentes) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

// Wall time of one `sha256sum` run over the file, its output discarded.
double segundos_sha256sum(const std::filesystem::path& arquivo) {
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::string programa = "sha256sum", caminho = arquivo.string();
  char* argv[] = {programa.data(), caminho.data(), nullptr};
  const auto inicio = std::chrono::steady_clock::now();
  pid_t filho = 0;
  if (posix_spawnp(&filho, "sha256sum", &acoes, nullptr, argv, environ) != 0) return 0;
  int estado = 0;
  ::waitpid(filho, &estado, 0);
  posix_spawn_file_actions_destroy(&acoes);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

void BM_sha256_arquivo(benchmark::State& estado) {
  const auto arquivo = entrada();
  if (!std::filesystem::exists(arquivo)) {
    estado.SkipWithError("run bench/gerar_entradas first");
    return;
  }
  const double base = pico_mib();
  double nosso = 0, sistema = 0;
  for (auto _ : estado) {
    // Alternate with sha256sum so both read the file from the same (warm) page cache.
    sistema += segundos_sha256sum(arquivo);
    const auto inicio = std::chrono::steady_clock::now();
    auto sha = tessel::nucleo::sha256_arquivo(arquivo);
    nosso += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    if (!sha) {
      estado.SkipWithError(sha.error().texto.c_str());
      return;
    }
    benchmark::DoNotOptimize(sha);
  }
  const auto bytes = static_cast<double>(std::filesystem::file_size(arquivo));
  estado.counters["nosso_GiBps"] =
      bytes * static_cast<double>(estado.iterations()) / nosso / (1 << 30);
  estado.counters["sha256sum_GiBps"] =
      bytes * static_cast<double>(estado.iterations()) / sistema / (1 << 30);
  estado.counters["relacao"] = nosso / sistema;
  estado.counters["pico_MiB"] = pico_mib() - base;
}
BENCHMARK(BM_sha256_arquivo)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_abrir_mapeado(benchmark::State& estado) {
  const auto arquivo = entrada();
  if (!std::filesystem::exists(arquivo)) {
    estado.SkipWithError("run bench/gerar_entradas first");
    return;
  }
  double crescimento = 0;
  for (auto _ : estado) {
    const double antes = residente_mib();
    auto vista = tessel::formatos::abrir_mapeado(arquivo);
    crescimento = std::max(crescimento, residente_mib() - antes);
    if (!vista) {
      estado.SkipWithError(vista.error().texto().c_str());
      return;
    }
    benchmark::DoNotOptimize(vista->bytes().data());
  }
  estado.counters["residente_MiB"] = crescimento;
}
BENCHMARK(BM_abrir_mapeado)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
