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

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "formatos/diario.hpp"
#include "formatos/vista.hpp"
#include "formatos/zip/estrutura.hpp"
#include "formatos/zip/reparo.hpp"
#include "medidas.hpp"

namespace tessel::bench {
namespace {

namespace fs = std::filesystem;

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
}  // namespace tessel::bench

BENCHMARK_MAIN();
