// The zip engine on a 1 GiB package of 1,000 deflated entries.
//
//   bench/gerar_zip_grande && build/release/bench/bench_zip
//
// Diagnosis: `pico_heap_MiB` is the peak of the heap while the engine runs (the goal: under
// 64 MiB); the original is read through its mapping, which is file-backed and not counted.
// Repair of the copy whose tail is zeroed, side by side with `unzip -tq` on the sound package
// plus two `sha256sum` of it: `relacao` is our time over theirs (the goal: at most 2), and
// `pico_anon_MiB` the growth of the anonymous resident memory (heap of every library included)
// above the baseline (the goal: under 128 MiB).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "formatos/diario.hpp"
#include "formatos/vista.hpp"
#include "formatos/zip/estrutura.hpp"
#include "formatos/zip/reparo.hpp"

extern char** environ;

// Heap accounting of every C++ allocation of this program.
namespace {
std::atomic<std::size_t> heap_atual{0};
std::atomic<std::size_t> heap_pico{0};

void* alocar(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p == nullptr) throw std::bad_alloc();
  const std::size_t agora = heap_atual.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
  std::size_t pico = heap_pico.load();
  while (agora > pico && !heap_pico.compare_exchange_weak(pico, agora)) {
  }
  return p;
}
void liberar(void* p) {
  if (p == nullptr) return;
  heap_atual.fetch_sub(malloc_usable_size(p));
  std::free(p);
}
}  // namespace

void* operator new(std::size_t n) { return alocar(n); }
void* operator new[](std::size_t n) { return alocar(n); }
void operator delete(void* p) noexcept { liberar(p); }
void operator delete[](void* p) noexcept { liberar(p); }
void operator delete(void* p, std::size_t) noexcept { liberar(p); }
void operator delete[](void* p, std::size_t) noexcept { liberar(p); }

namespace {

namespace fs = std::filesystem;

fs::path pasta_entradas() {
  const char* pasta = std::getenv("TESSEL_ENTRADAS");
  return fs::path(pasta != nullptr ? pasta : "/tmp/tessel-bench");
}

double mib(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// Anonymous resident memory (heap and stacks of every library), in bytes.
std::size_t anonima() {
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

double segundos_de(const std::vector<std::string>& comando) {
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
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

void BM_diagnosticar_zip_1gib(benchmark::State& estado) {
  const fs::path arquivo = pasta_entradas() / "zip-1gib.zip";
  if (!fs::exists(arquivo)) {
    estado.SkipWithError("run bench/gerar_zip_grande first");
    return;
  }
  std::size_t pico = 0;
  for (auto _ : estado) {
    auto vista = tessel::formatos::abrir_mapeado(arquivo);
    if (!vista) {
      estado.SkipWithError(vista.error().texto().c_str());
      return;
    }
    tessel::formatos::Diario diario;
    const std::size_t base = heap_atual.load();
    heap_pico = base;
    auto diag = tessel::formatos::zip::motor_zip(vista->bytes(), diario);
    pico = std::max(pico, heap_pico.load() - base);
    benchmark::DoNotOptimize(diag.itens.data());
  }
  estado.counters["pico_heap_MiB"] = mib(pico);
  estado.SetBytesProcessed(static_cast<std::int64_t>(fs::file_size(arquivo)) * estado.iterations());
}
BENCHMARK(BM_diagnosticar_zip_1gib)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_reparar_zip_1gib(benchmark::State& estado) {
  const fs::path sao = pasta_entradas() / "zip-1gib.zip";
  const fs::path zerado = pasta_entradas() / "zip-1gib-final-zerado.zip";
  if (!fs::exists(sao) || !fs::exists(zerado)) {
    estado.SkipWithError("run bench/gerar_zip_grande first");
    return;
  }
  const fs::path saida = pasta_entradas() / "reparados-bench";
  double nosso = 0, referencia = 0;
  std::size_t pico_heap = 0, pico_anon = 0;
  for (auto _ : estado) {
    referencia += segundos_de({"unzip", "-tq", sao.string()});
    referencia += segundos_de({"sha256sum", sao.string()});
    referencia += segundos_de({"sha256sum", sao.string()});

    fs::remove_all(saida);
    const std::size_t base_anon = anonima();
    const std::size_t base_heap = heap_atual.load();
    heap_pico = base_heap;
    const auto inicio = std::chrono::steady_clock::now();
    {
      Amostrador amostras;
      tessel::formatos::Diario diario;
      auto r = tessel::formatos::zip::reparar_zip(zerado, saida, diario);
      if (!r) {
        estado.SkipWithError(r.error().texto.c_str());
        return;
      }
      pico_anon =
          std::max(pico_anon, amostras.pico() > base_anon ? amostras.pico() - base_anon : 0);
    }
    nosso += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    pico_heap = std::max(pico_heap, heap_pico.load() - base_heap);
  }
  fs::remove_all(saida);
  estado.counters["nosso_s"] = nosso / static_cast<double>(estado.iterations());
  estado.counters["referencia_s"] = referencia / static_cast<double>(estado.iterations());
  estado.counters["relacao"] = nosso / referencia;
  estado.counters["pico_heap_MiB"] = mib(pico_heap);
  estado.counters["pico_anon_MiB"] = mib(pico_anon);
}
BENCHMARK(BM_reparar_zip_1gib)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
