// Inflate and CRC-32 of every entry of the sound 1 GiB zip (1,000 deflated entries) on one
// thread, by the three decoders at hand: zlib (what damaged items are read with), ISA-L
// (streaming, what intact items are read with) and libdeflate (whole buffers of a size known in
// advance), beside `unzip -tq` on the same file.
//
//   bench/gerar_zip_grande && build/release/bench/bench_inflar
#include <benchmark/benchmark.h>
#include <libdeflate.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "formatos/vista.hpp"
#include "formatos/zip/estrutura.hpp"
#include "formatos/zip/leitura.hpp"
#include "medidas.hpp"

namespace tessel::bench {
namespace {

namespace fs = std::filesystem;
namespace zip = tessel::formatos::zip;

// The compressed bytes of one entry as a half-open range [inicio, fim) of offsets into the zip,
// with the size and CRC-32 its inflated data must have.
struct Trecho {
  std::uint64_t inicio, fim, descomprimido;
  std::uint32_t crc;
};

// Sizes and CRC come from the index, but the data's start has to be read from each local header,
// whose name and extra field vary in length. An entry whose local header cannot be read is left
// out, so the `entradas` counter shows how many were really measured.
std::vector<Trecho> trechos(std::span<const std::uint8_t> dados) {
  std::vector<Trecho> v;
  for (const auto& e : zip::ler_indice(dados).entradas) {
    const auto c = zip::ler_cabecalho_local(dados, e.deslocamento_local, true);
    // Method 8 is deflate; stored entries have nothing to inflate.
    if (c && e.metodo == 8)
      v.push_back({c->inicio_dados, c->inicio_dados + e.comprimido, e.descomprimido, e.crc});
  }
  return v;
}

struct FecharDescompressor {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

void BM_inflar_zip_1gib(benchmark::State& estado) {
  const fs::path arquivo = pasta_entradas() / "zip-1gib.zip";
  auto vista = tessel::formatos::abrir_mapeado(arquivo);
  if (!vista) {
    estado.SkipWithError("run bench/gerar_zip_grande first");
    return;
  }
  const auto dados = vista->bytes();
  const auto lista = trechos(dados);
  // One decompressor serves every entry and round, so its allocation stays out of the timings.
  std::unique_ptr<libdeflate_decompressor, FecharDescompressor> ld(libdeflate_alloc_decompressor());
  double s_zlib = 0, s_isal = 0, s_libdeflate = 0, s_unzip = 0;
  std::size_t erros = 0;
  auto medir = [](auto&& f) {
    const auto inicio = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  };
  for (auto _ : estado) {
    // Goes first in each round, so a cold page cache costs this run rather than the decoders after
    // it. Its time includes starting the process.
    s_unzip += segundos_de({"unzip", "-tq", arquivo.string()});
    s_zlib += medir([&] {
      for (const auto& t : lista)
        erros += zip::ler_item_descartando(dados, 8, t.inicio, t.fim, true).crc != t.crc;
    });
    s_isal += medir([&] {
      for (const auto& t : lista) {
        const auto r = zip::ler_deflate_rapido(dados, t.inicio, t.fim);
        erros += !r || r->crc != t.crc;
      }
    });
    s_libdeflate += medir([&] {
      // Reused from entry to entry; its growth and the zeroing `resize` does are timed as part of
      // libdeflate's cost.
      std::vector<std::uint8_t> saida;
      for (const auto& t : lista) {
        saida.resize(t.descomprimido);
        std::size_t produzidos = 0;
        const auto r =
            libdeflate_deflate_decompress(ld.get(), dados.data() + t.inicio, t.fim - t.inicio,
                                          saida.data(), saida.size(), &produzidos);
        // With `produzidos` passed, an output shorter than expected still counts as success, so
        // the CRC over the bytes produced is what catches it.
        erros += r != LIBDEFLATE_SUCCESS || libdeflate_crc32(0, saida.data(), produzidos) != t.crc;
      }
    });
  }
  const auto n = static_cast<double>(estado.iterations());
  estado.counters["entradas"] = static_cast<double>(lista.size());
  // A sum over rounds and decoders, not a mean: one entry failing in all three decoders over 3
  // rounds gives 9.
  estado.counters["erros"] = static_cast<double>(erros);
  estado.counters["unzip_s"] = s_unzip / n;
  estado.counters["zlib_s"] = s_zlib / n;
  estado.counters["isal_s"] = s_isal / n;
  estado.counters["libdeflate_s"] = s_libdeflate / n;
  // Ratios of total times, where the round count cancels out: above 1 is slower than `unzip`.
  estado.counters["zlib_x_unzip"] = s_zlib / s_unzip;
  estado.counters["isal_x_unzip"] = s_isal / s_unzip;
  estado.counters["libdeflate_x_unzip"] = s_libdeflate / s_unzip;
}
BENCHMARK(BM_inflar_zip_1gib)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tessel::bench

BENCHMARK_MAIN();
