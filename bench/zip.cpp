// The zip engine on large packages, beside the command-line tools a user would reach for.
//
//   bench/gerar_zip_grande && build/release/bench/bench_zip
//
// Diagnosis of the sound 1 GiB package (1,000 deflated entries) beside `unzip -tq` on it:
// `relacao_unzip` is our time over unzip's (goal: at most 0.2), `um_s` our time on one worker,
// `pico_heap_MiB` the peak of the heap while the engine runs (the original is read through its
// mapping, which is file-backed and not counted).
//
// Repair job (both hashes, diagnosis, copy, check, report) of the ~270 MB package of 1,000 entries
// whose last 5 % is zeroed, beside `zip -FF in --out out` followed by `unzip -tq out`, and beside
// the same job on one thread: `relacao_zipff` (goal: at most 0.6) and `relacao_um` (goal: at most
// 0.5 on 4 cores or more), `pico_anon_MiB` the growth of the anonymous resident memory (heap of
// every library and the workers' stacks, goal: under 128 MiB).
//
// The repair of the 1 GiB package whose tail is zeroed, beside `unzip -tq` on the sound package
// plus two `sha256sum` of it (`relacao`, goal: at most 2).
//
// Every figure is of one run on a machine that may be shared: `carga` is the load average of the
// last minute when the benchmark began, `nucleos` the cores the program sees.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "formatos/diario.hpp"
#include "formatos/vista.hpp"
#include "formatos/zip/estrutura.hpp"
#include "formatos/zip/reparo.hpp"
#include "medidas.hpp"
#include "trabalhos/reparar.hpp"

namespace tessel::bench {
namespace {

namespace fs = std::filesystem;

double carga() {
  double um_minuto = 0;
  return getloadavg(&um_minuto, 1) == 1 ? um_minuto : -1;
}

void anotar_maquina(benchmark::State& estado, double carga_inicial) {
  estado.counters["carga"] = carga_inicial;
  estado.counters["nucleos"] = static_cast<double>(std::thread::hardware_concurrency());
}

double segundos_desde(std::chrono::steady_clock::time_point inicio) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// Seconds of one diagnosis on `trabalhadores` workers; the peak heap above the start in `pico`.
double diagnosticar(const fs::path& arquivo, unsigned trabalhadores, std::size_t& pico) {
  auto vista = tessel::formatos::abrir_mapeado(arquivo);
  if (!vista) return -1;
  tessel::formatos::Diario diario;
  const std::size_t base = heap_atual.load();
  heap_pico = base;
  const auto inicio = std::chrono::steady_clock::now();
  auto diag = tessel::formatos::zip::motor_zip(vista->bytes(), diario, {}, trabalhadores);
  const double s = segundos_desde(inicio);
  benchmark::DoNotOptimize(diag.itens.data());
  pico = std::max(pico, heap_pico.load() - base);
  return s;
}

void BM_diagnosticar_zip_1gib(benchmark::State& estado) {
  const fs::path arquivo = pasta_entradas() / "zip-1gib.zip";
  if (!fs::exists(arquivo)) {
    estado.SkipWithError("run bench/gerar_zip_grande first");
    return;
  }
  const double carga_inicial = carga();
  std::size_t pico = 0;
  double nosso = 0, um = 0, unzip = 0;
  for (auto _ : estado) {
    unzip += segundos_de({"unzip", "-tq", arquivo.string()});
    um += diagnosticar(arquivo, 1, pico);
    nosso += diagnosticar(arquivo, 0, pico);
  }
  const auto n = static_cast<double>(estado.iterations());
  estado.counters["nosso_s"] = nosso / n;
  estado.counters["um_s"] = um / n;
  estado.counters["unzip_s"] = unzip / n;
  estado.counters["relacao_unzip"] = nosso / unzip;
  estado.counters["pico_heap_MiB"] = mib(pico);
  anotar_maquina(estado, carga_inicial);
}
BENCHMARK(BM_diagnosticar_zip_1gib)->Unit(benchmark::kMillisecond)->Iterations(3);

// Seconds of the repair job on `trabalhadores` workers; its output folder removed after.
double reparar_pelo_trabalho(const fs::path& original, unsigned trabalhadores,
                             std::size_t& pico_anon, std::size_t& pico_heap, std::string& erro) {
  const fs::path pasta = original.parent_path() / "Reparados";
  fs::remove_all(pasta);
  const std::size_t base_anon = anonima();
  const std::size_t base_heap = heap_atual.load();
  heap_pico = base_heap;
  const auto inicio = std::chrono::steady_clock::now();
  double s = 0;
  {
    Amostrador amostras;
    auto r = tessel::app::tarefa_reparar(original, nullptr, tessel::formatos::funcoes_motor,
                                         trabalhadores);
    s = segundos_desde(inicio);
    if (!r) erro = r.error();
    pico_anon = std::max(pico_anon, amostras.pico() > base_anon ? amostras.pico() - base_anon : 0);
  }
  pico_heap = std::max(pico_heap, heap_pico.load() - base_heap);
  fs::remove_all(pasta);
  return s;
}

void BM_reparar_zip_5pct_zerado(benchmark::State& estado) {
  const fs::path original = pasta_entradas() / "zip-512mib-5pct-zerado.zip";
  if (!fs::exists(original)) {
    estado.SkipWithError("run bench/gerar_zip_grande first");
    return;
  }
  const fs::path refeito = pasta_entradas() / "zip-ff-bench.zip";
  const double carga_inicial = carga();
  double nosso = 0, um = 0, zip_ff = 0, unzip = 0;
  std::size_t pico_anon = 0, pico_heap = 0, pico_anon_um = 0, pico_heap_um = 0;
  std::string erro;
  for (auto _ : estado) {
    fs::remove(refeito);
    // zip asks whether a package without its end record spans several disks: it does not.
    zip_ff += segundos_de({"sh", "-c",
                           "printf 'y\\n' | zip -FF '" + original.string() + "' --out '" +
                               refeito.string() + "' >/dev/null 2>&1"});
    unzip += segundos_de({"unzip", "-tq", refeito.string()});
    fs::remove(refeito);
    um += reparar_pelo_trabalho(original, 1, pico_anon_um, pico_heap_um, erro);
    nosso += reparar_pelo_trabalho(original, 0, pico_anon, pico_heap, erro);
    if (!erro.empty()) {
      estado.SkipWithError(erro.c_str());
      return;
    }
  }
  const auto n = static_cast<double>(estado.iterations());
  estado.counters["nosso_s"] = nosso / n;
  estado.counters["um_s"] = um / n;
  estado.counters["zipff_s"] = zip_ff / n;
  estado.counters["unzip_s"] = unzip / n;
  estado.counters["relacao_zipff"] = nosso / (zip_ff + unzip);
  estado.counters["relacao_um"] = nosso / um;
  estado.counters["pico_anon_MiB"] = mib(pico_anon);
  estado.counters["pico_heap_MiB"] = mib(pico_heap);
  estado.counters["pico_anon_um_MiB"] = mib(pico_anon_um);
  anotar_maquina(estado, carga_inicial);
}
BENCHMARK(BM_reparar_zip_5pct_zerado)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_reparar_zip_1gib(benchmark::State& estado) {
  const fs::path sao = pasta_entradas() / "zip-1gib.zip";
  const fs::path zerado = pasta_entradas() / "zip-1gib-final-zerado.zip";
  if (!fs::exists(sao) || !fs::exists(zerado)) {
    estado.SkipWithError("run bench/gerar_zip_grande first");
    return;
  }
  const double carga_inicial = carga();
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
    nosso += segundos_desde(inicio);
    pico_heap = std::max(pico_heap, heap_pico.load() - base_heap);
  }
  fs::remove_all(saida);
  estado.counters["nosso_s"] = nosso / static_cast<double>(estado.iterations());
  estado.counters["referencia_s"] = referencia / static_cast<double>(estado.iterations());
  estado.counters["relacao"] = nosso / referencia;
  estado.counters["pico_heap_MiB"] = mib(pico_heap);
  estado.counters["pico_anon_MiB"] = mib(pico_anon);
  anotar_maquina(estado, carga_inicial);
}
BENCHMARK(BM_reparar_zip_1gib)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace tessel::bench

BENCHMARK_MAIN();
