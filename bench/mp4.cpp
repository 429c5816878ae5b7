// The MP4/MOV engine.
//
//   build/release/bench/bench_mp4 --benchmark_filter=varrer
//   bench/gerar_mp4_grande 4 && build/release/bench/bench_mp4 --benchmark_filter=reparar
//
// The top-level walk over files of N media-data boxes and no index: the search for an index
// inside media data must read the file once, so the time per box stays flat as N grows (the
// complexity line says O(N)).
// The repair of a cut 4 GiB faststart video through the whole job (two SHA-256 of the original,
// the engine, the check, the write), side by side with the floor (two `sha256sum` and a `cat` of
// the same file into a new one) and with `ffmpeg -err_detect ignore_err -i in -map 0 -c copy
// out`: `relacao_piso` is our time over the floor's (the goal: at most 1.5), `relacao_ffmpeg`
// ours over ffmpeg's (the goal: below 1), `pico_heap_MiB` the peak heap growth (the goal: under
// 128 MiB).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "formatos/diario.hpp"
#include "formatos/midia/mp4_topo.hpp"
#include "trabalhos/reparar.hpp"

#include "medidas.hpp"

namespace {

namespace fs = std::filesystem;

void be32(std::vector<std::uint8_t>& d, std::uint32_t v) {
  for (int i = 3; i >= 0; --i) d.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void BM_varrer_muitos_mdat(benchmark::State& estado) {
  const auto n = static_cast<std::size_t>(estado.range(0));
  std::vector<std::uint8_t> dados;
  be32(dados, 16);
  for (char c : std::string("ftypisom")) dados.push_back(static_cast<std::uint8_t>(c));
  be32(dados, 0);
  for (std::size_t i = 0; i < n; ++i) {
    be32(dados, 8 + 1024);
    for (char c : std::string("mdat")) dados.push_back(static_cast<std::uint8_t>(c));
    dados.insert(dados.end(), 1024, static_cast<std::uint8_t>(i));
  }
  for (auto _ : estado) {
    tessel::formatos::Diagnostico diag;
    tessel::formatos::Diario diario;
    auto caixas = tessel::formatos::midia::varrer_caixas(dados, diag, diario);
    benchmark::DoNotOptimize(caixas.data());
  }
  estado.SetComplexityN(static_cast<std::int64_t>(n));
  estado.SetBytesProcessed(static_cast<std::int64_t>(dados.size()) * estado.iterations());
}
BENCHMARK(BM_varrer_muitos_mdat)
    ->RangeMultiplier(10)
    ->Range(100, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

using tessel::bench::mib;
using tessel::bench::pasta_entradas;
using tessel::bench::segundos_de;

void BM_reparar_mp4_cortado(benchmark::State& estado) {
  const fs::path cortado = pasta_entradas() / "mp4-4gib-cortado.mp4";
  if (!fs::exists(cortado)) {
    estado.SkipWithError("run bench/gerar_mp4_grande 4 first");
    return;
  }
  const fs::path copia = pasta_entradas() / "mp4-copia.mp4";
  const fs::path ffmpeg = pasta_entradas() / "mp4-ffmpeg.mp4";
  double nosso = 0, piso = 0, referencia = 0;
  std::size_t pico = 0;
  for (auto _ : estado) {
    piso += segundos_de({"sha256sum", cortado.string()});
    piso += segundos_de({"sha256sum", cortado.string()});
    piso += segundos_de({"cat", cortado.string()}, copia.c_str());
    fs::remove(copia);
    fs::remove(ffmpeg);
    referencia += segundos_de({"ffmpeg", "-nostdin", "-v", "error", "-err_detect", "ignore_err",
                               "-i", cortado.string(), "-map", "0", "-c", "copy", ffmpeg.string()});
    fs::remove(ffmpeg);

    fs::remove_all(pasta_entradas() / "Reparados");
    const std::size_t base = heap_atual.load();
    heap_pico = base;
    const auto inicio = std::chrono::steady_clock::now();
    auto r = tessel::app::tarefa_reparar(cortado, {});
    nosso += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    pico = std::max(pico, heap_pico.load() - base);
    if (!r) {
      estado.SkipWithError(r.error().c_str());
      return;
    }
  }
  fs::remove_all(pasta_entradas() / "Reparados");
  const auto n = static_cast<double>(estado.iterations());
  estado.counters["nosso_s"] = nosso / n;
  estado.counters["piso_s"] = piso / n;
  estado.counters["ffmpeg_s"] = referencia / n;
  estado.counters["relacao_piso"] = nosso / piso;
  estado.counters["relacao_ffmpeg"] = nosso / referencia;
  estado.counters["pico_heap_MiB"] = mib(pico);
}
BENCHMARK(BM_reparar_mp4_cortado)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
