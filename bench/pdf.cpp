// The PDF engine on a classic PDF of about 200 MB (2,000 pages with text and pictures).
//
//   bench/gerar_pdf_grande && build/release/bench/bench_pdf
//
// Reading: the engine's whole diagnosis (structure checks, scan, rebuild and the writer's output
// as ranges of the original) on the sound file, beside `qpdf --check` of the same file in the same
// run; `pico_heap_MiB` is the heap's peak while the engine runs (the original is read through its
// file-backed mapping, which is not counted).
// Repair: our repair step on the copy cut at 90 % (engine, qpdf's re-reading in memory and the
// file written), beside `qpdf cut.pdf out.pdf`, qpdf's own repair of the same file; `relacao` is
// our time over theirs and `pico_anon_MiB` the growth of the anonymous resident memory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "formatos/diario.hpp"
#include "formatos/pdf/motor.hpp"
#include "formatos/vista.hpp"
#include "medidas.hpp"

namespace tessel::bench {
namespace {

namespace fs = std::filesystem;

void BM_ler_pdf_200mb(benchmark::State& estado) {
  const fs::path arquivo = pasta_entradas() / "pdf-200mb.pdf";
  if (!fs::exists(arquivo)) {
    estado.SkipWithError("run bench/gerar_pdf_grande first");
    return;
  }
  double nosso = 0, qpdf = 0;
  std::size_t pico = 0;
  for (auto _ : estado) {
    qpdf += segundos_de({"qpdf", "--check", arquivo.string()});
    auto vista = tessel::formatos::abrir_mapeado(arquivo);
    if (!vista) {
      estado.SkipWithError(vista.error().texto().c_str());
      return;
    }
    tessel::formatos::Diario diario;
    const std::size_t base = heap_atual.load();
    heap_pico = base;
    const auto inicio = std::chrono::steady_clock::now();
    auto r = tessel::formatos::pdf::motor_pdf(vista->bytes(), diario);
    nosso += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    pico = std::max(pico, heap_pico.load() - base);
    benchmark::DoNotOptimize(r.saida.tamanho());
  }
  const auto n = static_cast<double>(estado.iterations());
  estado.counters["nosso_s"] = nosso / n;
  estado.counters["qpdf_check_s"] = qpdf / n;
  estado.counters["relacao"] = nosso / qpdf;
  estado.counters["pico_heap_MiB"] = mib(pico);
  estado.counters["arquivo_MiB"] = mib(fs::file_size(arquivo));
}
BENCHMARK(BM_ler_pdf_200mb)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_reparar_pdf_200mb(benchmark::State& estado) {
  const fs::path cortado = pasta_entradas() / "pdf-200mb-cortado.pdf";
  if (!fs::exists(cortado)) {
    estado.SkipWithError("run bench/gerar_pdf_grande first");
    return;
  }
  const fs::path pasta = pasta_entradas() / "reparados-bench-pdf";
  double nosso = 0, qpdf = 0;
  std::size_t pico_heap = 0, pico_anon = 0;
  for (auto _ : estado) {
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    qpdf += segundos_de({"qpdf", cortado.string(), (pasta / "qpdf.pdf").string()});
    const std::size_t base_anon = anonima();
    const std::size_t base_heap = heap_atual.load();
    heap_pico = base_heap;
    const auto inicio = std::chrono::steady_clock::now();
    {
      Amostrador amostras;
      auto vista = tessel::formatos::abrir_mapeado(cortado);
      if (!vista) {
        estado.SkipWithError(vista.error().texto().c_str());
        return;
      }
      tessel::formatos::Diario diario;
      auto r = tessel::formatos::pdf::passo_pdf(vista->bytes(), pasta / "nosso.pdf", diario);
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
  fs::remove_all(pasta);
  const auto n = static_cast<double>(estado.iterations());
  estado.counters["nosso_s"] = nosso / n;
  estado.counters["qpdf_s"] = qpdf / n;
  estado.counters["relacao"] = nosso / qpdf;
  estado.counters["pico_heap_MiB"] = mib(pico_heap);
  estado.counters["pico_anon_MiB"] = mib(pico_anon);
}
BENCHMARK(BM_reparar_pdf_200mb)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace tessel::bench

BENCHMARK_MAIN();
