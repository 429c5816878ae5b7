// The PNG engine on a 4000 x 3000 RGB image (36 MB of pixel data), made here with rows of
// pseudo-random gradients so it compresses like a photo, not like a blank page.
//
//   build/release/bench/bench_imagem
//
// `Png/saudavel` walks a sound file (its pixel data inflated once, counted, never held);
// `Png/cortado` the same cut in half (inflated twice and compressed again with the missing half
// as zeros). The floors from the same run: `Png_piso` one plain inflate of the same pixel data
// into a buffer, `Png_piso_recomprimir` that plus one zlib compression of the result at the
// engine's level. `pico_heap_MiB` is the heap's peak while the engine runs.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "formatos/compressao.hpp"
#include "formatos/diario.hpp"
#include "formatos/imagem/png.hpp"
#include "pico_heap.hpp"

namespace {

namespace f = tessel::formatos;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t LARGURA = 4000, ALTURA = 3000;

struct Entrada {
  Bytes png;
  Bytes idat;
};

void be32(Bytes& v, std::uint32_t x) {
  for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<std::uint8_t>(x >> s));
}

const Entrada& entrada() {
  static const Entrada e = [] {
    std::mt19937 gerador(11);
    f::CompressorZlib compressor;
    Bytes linha(1 + 3 * LARGURA);
    for (std::uint32_t y = 0; y < ALTURA; ++y) {
      linha[0] = 1;  // Sub filter: small differences, as in a photo
      for (std::size_t i = 1; i < linha.size(); ++i)
        linha[i] = static_cast<std::uint8_t>(gerador() % 5);
      compressor.adicionar(linha);
    }
    Entrada r;
    r.idat = compressor.terminar();
    r.png = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes ihdr;
    be32(ihdr, LARGURA);
    be32(ihdr, ALTURA);
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    f::imagem::escrever_bloco_png(r.png, {'I', 'H', 'D', 'R'}, ihdr);
    f::imagem::escrever_bloco_png(r.png, {'I', 'D', 'A', 'T'}, r.idat);
    f::imagem::escrever_bloco_png(r.png, {'I', 'E', 'N', 'D'}, {});
    return r;
  }();
  return e;
}

void motor(benchmark::State& estado, bool cortar) {
  const Bytes& png = entrada().png;
  const std::span<const std::uint8_t> bytes(png.data(), cortar ? png.size() / 2 : png.size());
  for (auto _ : estado) {
    heap_pico = heap_atual.load();
    const std::size_t base = heap_atual.load();
    f::Diario diario;
    const auto r = f::imagem::motor_png(bytes, diario);
    benchmark::DoNotOptimize(r.saida.tamanho());
    estado.counters["pico_heap_MiB"] =
        static_cast<double>(heap_pico.load() - base) / (1024.0 * 1024.0);
  }
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * bytes.size()));
}

void Png_saudavel(benchmark::State& estado) { motor(estado, false); }
void Png_cortado(benchmark::State& estado) { motor(estado, true); }

void Png_piso(benchmark::State& estado) {
  const Bytes& idat = entrada().idat;
  for (auto _ : estado) {
    const auto r = f::inflar_resgate(idat, true);
    benchmark::DoNotOptimize(r.dados.size());
  }
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * idat.size()));
}

void Png_piso_recomprimir(benchmark::State& estado) {
  const Bytes& idat = entrada().idat;
  for (auto _ : estado) {
    const auto r = f::inflar_resgate(idat, true);
    benchmark::DoNotOptimize(f::comprimir_zlib(r.dados).size());
  }
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * idat.size()));
}

}  // namespace

BENCHMARK(Png_saudavel)->Unit(benchmark::kMillisecond);
BENCHMARK(Png_cortado)->Unit(benchmark::kMillisecond);
BENCHMARK(Png_piso)->Unit(benchmark::kMillisecond);
BENCHMARK(Png_piso_recomprimir)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
