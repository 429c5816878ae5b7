// The legacy Office engine on crafted broken chains.
//
//   build/release/bench/bench_ole2
//
// Files of 1, 2, 4 and 8 MB whose directory's streams all start past the end of the file on a
// FAT that runs every sector on to the next, each claiming 4 GB: following every chain to its
// declared size would cost the square of the file. Diagnosis (the whole engine, its rebuild
// included) must stay linear in the file's size (the complexity line says O(N)), under a second
// per megabyte.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <variant>

#include "../libs/formatos/tests/ole2/correntes_longas.hpp"
#include "formatos/diario.hpp"
#include "formatos/ole2/motor.hpp"

namespace {

void BM_ole2_correntes_longas(benchmark::State& estado) {
  const auto dados =
      tessel::formatos::ole2::teste::correntes_longas(static_cast<std::uint64_t>(estado.range(0)));
  for (auto _ : estado) {
    tessel::formatos::Diario diario;
    auto r = tessel::formatos::ole2::motor_ole2(dados, diario);
    benchmark::DoNotOptimize(r.diagnostico.partes.data());
  }
  estado.SetComplexityN(estado.range(0));
  estado.SetBytesProcessed(static_cast<std::int64_t>(dados.size()) * estado.iterations());
}
BENCHMARK(BM_ole2_correntes_longas)
    ->RangeMultiplier(2)
    ->Range(1 << 20, 8 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
