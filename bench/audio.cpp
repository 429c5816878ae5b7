// The WAV repair on a 2 GiB file whose header is zeroed, and the decode check on a one-hour MP3.
//
//   bench/gerar_audio_grande && build/release/bench/bench_audio
//
// Repair (the whole job: two SHA-256 of the original, the engine, the FFmpeg check, the write),
// side by side with its floor on the same file: two `sha256sum` and a `cp` (read and write).
// `relacao` is our time over the floor's (the goal: at most 1.5); `pico_heap_MiB` the peak of
// our heap and `pico_anon_MiB` the growth of the anonymous resident memory (every library's heap
// included) while the job runs (the goal: under 128 MiB): the sample data is never copied.
// Check: `validar_audio` on the MP3 beside `ffmpeg -i x.mp3 -f null -` (one pass of the decoder).
// Junk: the MP3 engine behind megabytes of 0xFF bytes (build/release/bench/bench_audio
// --benchmark_filter=lixo needs no input files).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "formatos/midia/decodificacao.hpp"
#include "formatos/midia/mp3.hpp"
#include "formatos/vista.hpp"
#include "medidas.hpp"
#include "trabalhos/reparar.hpp"

namespace tessel::bench {
namespace {

namespace fs = std::filesystem;

void BM_reparar_wav_2gib(benchmark::State& estado) {
  const fs::path original = pasta_entradas() / "wav-2gib-cabecalho-zerado.wav";
  if (!fs::exists(original)) {
    estado.SkipWithError("run bench/gerar_audio_grande first");
    return;
  }
  const fs::path pasta = original.parent_path() / "Reparados";
  const fs::path copia = original.parent_path() / "copia-piso.wav";
  double nosso = 0, piso = 0;
  std::size_t pico_heap = 0, pico_anon = 0;
  for (auto _ : estado) {
    piso += segundos_de({"sha256sum", original.string()});
    piso += segundos_de({"sha256sum", original.string()});
    fs::remove(copia);
    piso += segundos_de({"cp", original.string(), copia.string()});
    fs::remove(copia);

    fs::remove_all(pasta);
    const std::size_t base_anon = anonima();
    const std::size_t base_heap = heap_atual.load();
    heap_pico = base_heap;
    const auto inicio = std::chrono::steady_clock::now();
    {
      Amostrador amostras;
      auto r = tessel::app::tarefa_reparar(original, nullptr);
      if (!r) {
        estado.SkipWithError(r.error().c_str());
        return;
      }
      pico_anon =
          std::max(pico_anon, amostras.pico() > base_anon ? amostras.pico() - base_anon : 0);
    }
    nosso += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    pico_heap = std::max(pico_heap, heap_pico.load() - base_heap);
  }
  fs::remove_all(pasta);
  estado.counters["nosso_s"] = nosso / static_cast<double>(estado.iterations());
  estado.counters["piso_s"] = piso / static_cast<double>(estado.iterations());
  estado.counters["relacao"] = nosso / piso;
  estado.counters["pico_heap_MiB"] = mib(pico_heap);
  estado.counters["pico_anon_MiB"] = mib(pico_anon);
}
BENCHMARK(BM_reparar_wav_2gib)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_conferir_mp3_1h(benchmark::State& estado) {
  const fs::path arquivo = pasta_entradas() / "mp3-1h.mp3";
  auto vista = tessel::formatos::abrir_mapeado(arquivo);
  if (!vista) {
    estado.SkipWithError("run bench/gerar_audio_grande first");
    return;
  }
  double nosso = 0, ffmpeg = 0;
  for (auto _ : estado) {
    ffmpeg += segundos_de({"ffmpeg", "-nostdin", "-v", "error", "-threads", "1", "-i",
                           arquivo.string(), "-f", "null", "-"});
    tessel::formatos::Saida saida;
    saida.anexar_trecho(vista->bytes());
    const auto inicio = std::chrono::steady_clock::now();
    const auto v = tessel::formatos::midia::validar_audio(saida, "mp3");
    nosso += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    if (!v.abriu || v.arquivos_ok != v.arquivos_total) estado.SkipWithError("check failed");
  }
  estado.counters["nosso_s"] = nosso / static_cast<double>(estado.iterations());
  estado.counters["ffmpeg_s"] = ffmpeg / static_cast<double>(estado.iterations());
  estado.counters["relacao"] = nosso / ffmpeg;
}
BENCHMARK(BM_conferir_mp3_1h)->Unit(benchmark::kMillisecond)->Iterations(2);

// The MP3 engine over 1 to 8 MB of 0xFF bytes (each a frame sync whose bit rate is invalid)
// before 200 frames of silence: the search for the first frame passes each junk byte once,
// O(N).
void BM_mp3_lixo_ff(benchmark::State& estado) {
  const auto mb = static_cast<std::size_t>(estado.range(0));
  std::vector<std::uint8_t> dados(mb * 1024 * 1024, 0xFF);
  for (int i = 0; i < 200; ++i) {
    const std::uint8_t cabecalho[] = {0xFF, 0xFB, 0x90, 0x64};  // MPEG-1 layer 3, 417 bytes
    dados.insert(dados.end(), std::begin(cabecalho), std::end(cabecalho));
    dados.insert(dados.end(), 417 - 4, 0);
  }
  for (auto _ : estado) {
    tessel::formatos::Diario diario;
    const auto r = tessel::formatos::midia::motor_mp3(dados, diario);
    if (r.saida.tamanho() != 200 * 417) estado.SkipWithError("the frames were not found");
  }
  estado.SetComplexityN(static_cast<std::int64_t>(mb));
  estado.SetBytesProcessed(static_cast<std::int64_t>(dados.size()) * estado.iterations());
}
BENCHMARK(BM_mp3_lixo_ff)
    ->RangeMultiplier(2)
    ->Range(1, 8)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace tessel::bench

BENCHMARK_MAIN();
