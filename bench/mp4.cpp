// The MP4/MOV engine.
//
//   build/release/bench/bench_mp4 --benchmark_filter='varrer|candidatos'
//   bench/gerar_mp4_grande 4 && build/release/bench/bench_mp4 --benchmark_filter=reparar
//   (TESSEL_MP4_GIB=1 for the 1 GiB video of `bench/gerar_mp4_grande 1`)
//
// The top-level walk over files of N media-data boxes and no index: the search for an index
// inside media data must read the file once, so the time per box stays flat as N grows (the
// complexity line says O(N)).
// The engine and the check of its copy over 1 to 8 MB of overlapping index candidates inside
// media data: O(N), under a second per megabyte.
// The repair of a cut 4 GiB faststart video through the whole job (two SHA-256 of the original,
// the engine, the check, the write), side by side with the floor (two `sha256sum` and a `cat` of
// the same file into a new one) and with `ffmpeg -err_detect ignore_err -i in -map 0 -c copy
// out`: `relacao_piso` is our time over the floor's (the goal: at most 1.5), `relacao_ffmpeg`
// ours over ffmpeg's (the goal: below 1), `pico_heap_MiB` the peak heap growth (the goal: under
// 128 MiB).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "formatos/diario.hpp"
#include "formatos/midia/mp4_motor.hpp"
#include "formatos/midia/mp4_passo.hpp"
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

// Media data of 16-byte units, each a leaf box and then an index candidate ("moov") claiming to
// run to the end of the file, so that every candidate's payload parses box by box to that end;
// a small real index after the media data. The engine's walk and the check of its copy each
// test every candidate: unbounded, that is a header read per later unit for every unit, the
// square of the file's length (320 KB took 8 s); within the walk's budget it is linear.
std::vector<std::uint8_t> candidatos_sobrepostos(std::size_t tamanho) {
  std::vector<std::uint8_t> d;
  const auto tipo = [&](const char* t) { d.insert(d.end(), t, t + 4); };
  be32(d, 16);
  tipo("ftyp");
  tipo("isom");
  be32(d, 0);
  const std::size_t unidades = (tamanho - 16 - 8 - 116) / 16;
  be32(d, static_cast<std::uint32_t>(8 + 16 * unidades));
  tipo("mdat");
  const std::size_t l = d.size() + 16 * unidades + 116;
  for (std::size_t k = 0; k < unidades; ++k) {
    be32(d, 16);
    tipo("abcd");
    be32(d, static_cast<std::uint32_t>(l - (d.size())));
    tipo("moov");
  }
  be32(d, 116);
  tipo("moov");
  be32(d, 108);
  tipo("mvhd");
  d.insert(d.end(), 100, 0);
  return d;
}

void BM_mp4_candidatos_sobrepostos(benchmark::State& estado) {
  const auto mb = static_cast<std::size_t>(estado.range(0));
  const std::vector<std::uint8_t> dados = candidatos_sobrepostos(mb * 1024 * 1024);
  for (auto _ : estado) {
    tessel::formatos::Diario diario;
    const auto r = tessel::formatos::midia::motor_mp4(dados, diario);
    const auto v = tessel::formatos::midia::validar_mp4(r.saida);
    benchmark::DoNotOptimize(v.arquivos_total);
  }
  estado.SetComplexityN(static_cast<std::int64_t>(mb));
  estado.SetBytesProcessed(static_cast<std::int64_t>(dados.size()) * estado.iterations());
}
BENCHMARK(BM_mp4_candidatos_sobrepostos)
    ->RangeMultiplier(2)
    ->Range(1, 8)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

using tessel::bench::mib;
using tessel::bench::pasta_entradas;
using tessel::bench::segundos_de;

// The size of the video, in GiB: TESSEL_MP4_GIB (default 4), as bench/gerar_mp4_grande made it.
std::string gib_do_video() {
  const char* gib = std::getenv("TESSEL_MP4_GIB");
  return gib != nullptr && *gib != '\0' ? gib : "4";
}

void BM_reparar_mp4_cortado(benchmark::State& estado) {
  const std::string gib = gib_do_video();
  const fs::path cortado = pasta_entradas() / ("mp4-" + gib + "gib-cortado.mp4");
  if (!fs::exists(cortado)) {
    estado.SkipWithError(("run bench/gerar_mp4_grande " + gib + " first").c_str());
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
