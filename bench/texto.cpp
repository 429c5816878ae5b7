// The text engine on 1 GiB texts: a sound JSON list, the same list cut at two thirds, and a UTF-8
// CSV.
//
//   bench/gerar_texto_grande && build/release/bench/bench_texto
//
// Each run stands beside the floor of reading the same bytes with a common tool: `jq -c .` on the
// sound JSON, `iconv -f utf-8 -t utf-8` on the CSV (for a repair, the tool also writes what it
// read into a file flushed to disk, as the repair step does). `relacao` is our time over the tool's
// (the goal: at most 2, diagnosis and repair alike); `pico_heap_MiB` is the heap's growth while
// ours runs (the goal: under twice the file). The original is read through its mapping, which is
// file-backed and not counted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "formatos/diario.hpp"
#include "formatos/texto/texto.hpp"
#include "formatos/vista.hpp"
#include "medidas.hpp"

namespace tessel::bench {
namespace {

namespace fs = std::filesystem;

enum class Etapa { Diagnostico, Reparo };

void medir(benchmark::State& estado, const char* nome, const char* extensao, Etapa etapa,
           const std::vector<std::string>& referencia) {
  const fs::path arquivo = pasta_entradas() / nome;
  if (!fs::exists(arquivo)) {
    estado.SkipWithError("run bench/gerar_texto_grande first");
    return;
  }
  const fs::path saida = pasta_entradas() / "reparado-bench";
  double nosso = 0, deles = 0;
  std::size_t pico = 0;
  for (auto _ : estado) {
    deles += segundos_de(referencia);
    fs::remove(saida);
    auto vista = formatos::abrir_mapeado(arquivo);
    if (!vista) {
      estado.SkipWithError(vista.error().texto().c_str());
      return;
    }
    formatos::Diario diario;
    const std::size_t base = heap_atual.load();
    heap_pico = base;
    const auto inicio = std::chrono::steady_clock::now();
    if (etapa == Etapa::Diagnostico) {
      auto r = formatos::texto::motor_texto(vista->bytes(), extensao, diario);
      benchmark::DoNotOptimize(r.saida.tamanho());
    } else {
      auto r = formatos::texto::passo_texto(vista->bytes(), extensao, saida, diario);
      if (!r) {
        estado.SkipWithError(r.error().texto.c_str());
        return;
      }
    }
    nosso += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    pico = std::max(pico, heap_pico.load() - base);
  }
  fs::remove(saida);
  const auto n = static_cast<double>(estado.iterations());
  estado.counters["nosso_s"] = nosso / n;
  estado.counters["referencia_s"] = deles / n;
  estado.counters["relacao"] = nosso / deles;
  estado.counters["pico_heap_MiB"] = mib(pico);
  estado.counters["arquivo_MiB"] = mib(fs::file_size(arquivo));
}

// The tool reading the input; for a repair, writing what it read into a file and flushing it
// to disk, as the repair step does with its result.
std::vector<std::string> referencia(const std::string& ferramenta, const char* entrada,
                                    Etapa etapa) {
  const std::string de = "'" + (pasta_entradas() / entrada).string() + "'";
  const std::string para = "'" + (pasta_entradas() / "referencia-bench").string() + "'";
  if (etapa == Etapa::Diagnostico) return {"sh", "-c", ferramenta + " " + de + " >/dev/null"};
  return {"sh", "-c", ferramenta + " " + de + " >" + para + " && sync " + para + "; rm -f " + para};
}
std::vector<std::string> jq(Etapa e) { return referencia("jq -c .", "texto-1gib.json", e); }
std::vector<std::string> iconv(Etapa e) {
  return referencia("iconv -f utf-8 -t utf-8", "texto-1gib.csv", e);
}

void BM_diagnosticar_json_1gib(benchmark::State& e) {
  medir(e, "texto-1gib.json", "json", Etapa::Diagnostico, jq(Etapa::Diagnostico));
}
void BM_reparar_json_1gib(benchmark::State& e) {
  medir(e, "texto-1gib.json", "json", Etapa::Reparo, jq(Etapa::Reparo));
}
void BM_reparar_json_cortado_1gib(benchmark::State& e) {
  medir(e, "texto-1gib-cortado.json", "json", Etapa::Reparo, jq(Etapa::Reparo));
}
void BM_diagnosticar_csv_1gib(benchmark::State& e) {
  medir(e, "texto-1gib.csv", "csv", Etapa::Diagnostico, iconv(Etapa::Diagnostico));
}
void BM_reparar_csv_1gib(benchmark::State& e) {
  medir(e, "texto-1gib.csv", "csv", Etapa::Reparo, iconv(Etapa::Reparo));
}
BENCHMARK(BM_diagnosticar_json_1gib)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_reparar_json_1gib)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_reparar_json_cortado_1gib)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_diagnosticar_csv_1gib)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_reparar_csv_1gib)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace tessel::bench

BENCHMARK_MAIN();
