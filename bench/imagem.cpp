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
//
// Crafted worst cases, each at 1, 2, 4 and 8 MB with its complexity line over the file's size
// (the engine as the diagnosis and the repair step run it, the check aside):
// `Pior_png_preencher`: rows of noise cut off, the header declaring 100 times the rows present
// (the most an image may be filled), so almost all of the copy is filled rows;
// `Pior_png_bomba`: rows of zeros (about a thousand bytes inflated per byte of file) declaring
// 20 times the rows present, as the 60 KB file declaring 20000 x 20000 with 1,000 rows;
// `Pior_bmp_altura`: a bitmap whose height has a high bit flipped (gigabytes declared);
// `Pior_gif_quadro`: one frame of noise with one changed byte in the middle of its data,
// decoded, checked and encoded again.
#include <benchmark/benchmark.h>
#include <gif_lib.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <new>
#include <random>
#include <vector>

#include "formatos/compressao.hpp"
#include "formatos/diario.hpp"
#include "formatos/imagem/bmp.hpp"
#include "formatos/imagem/gif.hpp"
#include "formatos/imagem/pixels_png.hpp"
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

constexpr std::size_t MB = 1u << 20;

Bytes png_cortado(std::uint32_t largura, std::uint32_t altura, const Bytes& idat) {
  Bytes png = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
  Bytes ihdr;
  be32(ihdr, largura);
  be32(ihdr, altura);
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
  f::imagem::escrever_bloco_png(png, {'I', 'H', 'D', 'R'}, ihdr);
  f::imagem::escrever_bloco_png(png, {'I', 'D', 'A', 'T'}, idat);
  return png;  // no end: cut
}

// 2000 x (100 x the rows present) RGB, the present rows noise, about `tamanho` bytes.
Bytes pior_png_preencher(std::size_t tamanho) {
  constexpr std::uint32_t LARGURA_P = 2000;
  std::mt19937 gerador(5);
  Bytes linha(1 + 3 * LARGURA_P);
  f::CompressorZlib compressor;
  const std::uint32_t linhas = static_cast<std::uint32_t>(tamanho / (linha.size() - 1));
  for (std::uint32_t y = 0; y < linhas; ++y) {
    linha[0] = 0;
    for (std::size_t i = 1; i < linha.size(); ++i) linha[i] = static_cast<std::uint8_t>(gerador());
    compressor.adicionar(linha);
  }
  return png_cortado(LARGURA_P, linhas * 100, compressor.terminar());
}

// 20000 x (20 x the rows present) RGB, the present rows zeros, about `tamanho` bytes.
Bytes pior_png_bomba(std::size_t tamanho) {
  constexpr std::uint32_t LARGURA_B = 20000;
  constexpr std::uint64_t LINHA = 1 + 3 * LARGURA_B;
  // Deflate's best is about 1,030 zeros a byte.
  const auto linhas = static_cast<std::uint32_t>(tamanho * 1030 / LINHA);
  f::imagem::CompressorPng compressor(true);
  compressor.adicionar_zeros(linhas * LINHA);
  return png_cortado(LARGURA_B, linhas * 20, compressor.terminar());
}

void le32(Bytes& v, std::size_t p, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v[p + i] = static_cast<std::uint8_t>(x >> (8 * i));
}

// A 24-bit bitmap 1000 pixels wide of `tamanho` bytes whose height has bit 20 flipped.
Bytes pior_bmp_altura(std::size_t tamanho) {
  constexpr std::uint32_t LARGURA_M = 1000, LINHA = 3000;
  const auto linhas = static_cast<std::uint32_t>(tamanho / LINHA);
  Bytes bmp(54 + std::size_t{linhas} * LINHA, 0x40);
  std::fill_n(bmp.begin(), 54, 0);
  bmp[0] = 'B';
  bmp[1] = 'M';
  le32(bmp, 2, static_cast<std::uint32_t>(bmp.size()));
  le32(bmp, 10, 54);
  le32(bmp, 14, 40);
  le32(bmp, 18, LARGURA_M);
  le32(bmp, 22, linhas | (1u << 20));
  bmp[26] = 1;
  bmp[28] = 24;
  le32(bmp, 30, 0);
  le32(bmp, 34, linhas * LINHA);
  return bmp;
}

int escrever_gif(GifFileType* gif, const GifByteType* bytes, int n) {
  auto* destino = static_cast<Bytes*>(gif->UserData);
  destino->insert(destino->end(), bytes, bytes + n);
  return n;
}

// One frame of noise 1000 pixels wide, about `tamanho` bytes, one byte of its data changed
// half-way through.
Bytes pior_gif_quadro(std::size_t tamanho) {
  constexpr int LARGURA_G = 1000;
  const int altura = static_cast<int>(tamanho / LARGURA_G);
  Bytes gif;
  int erro = 0;
  GifFileType* escritor = EGifOpen(&gif, escrever_gif, &erro);
  ColorMapObject* cores = GifMakeMapObject(256, nullptr);
  EGifSetGifVersion(escritor, true);
  EGifPutScreenDesc(escritor, LARGURA_G, altura, 8, 0, cores);
  EGifPutImageDesc(escritor, 0, 0, LARGURA_G, altura, false, nullptr);
  std::mt19937 gerador(3);
  std::vector<GifPixelType> linha(LARGURA_G);
  for (int y = 0; y < altura; ++y) {
    for (auto& p : linha) p = static_cast<GifPixelType>(gerador());
    EGifPutLine(escritor, linha.data(), LARGURA_G);
  }
  EGifCloseFile(escritor, &erro);
  GifFreeMapObject(cores);
  std::size_t meio = gif.size() / 2;
  if (meio % 256 == 0) ++meio;  // not a sub-block's size byte (they sit every 256 bytes)
  gif[meio] ^= 0x55;
  return gif;
}

// Frames of one colour, 4096 x 4096 each (LZW's best: about 1,400 pixels a byte), repeated to
// about `tamanho` bytes: every frame decodes whole, each one checked row by row.
Bytes pior_gif_plano(std::size_t tamanho) {
  constexpr int LADO = 4096;
  Bytes gif;
  int erro = 0;
  GifFileType* escritor = EGifOpen(&gif, escrever_gif, &erro);
  ColorMapObject* cores = GifMakeMapObject(256, nullptr);
  EGifSetGifVersion(escritor, true);
  EGifPutScreenDesc(escritor, LADO, LADO, 8, 0, cores);
  const std::size_t cabecalho = gif.size();
  EGifPutImageDesc(escritor, 0, 0, LADO, LADO, false, nullptr);
  std::vector<GifPixelType> linha(LADO, 7);
  for (int y = 0; y < LADO; ++y) EGifPutLine(escritor, linha.data(), LADO);
  EGifCloseFile(escritor, &erro);
  GifFreeMapObject(cores);
  const Bytes quadro(gif.begin() + static_cast<std::ptrdiff_t>(cabecalho), gif.end() - 1);
  gif.resize(cabecalho);
  while (gif.size() + quadro.size() < tamanho) gif.insert(gif.end(), quadro.begin(), quadro.end());
  gif.push_back(0x3B);
  return gif;
}

template <Bytes (*fazer)(std::size_t), f::ResultadoMotor (*motor_f)(f::Bytes, f::Diario&)>
void pior_caso(benchmark::State& estado) {
  static std::map<std::int64_t, Bytes> entradas;
  Bytes& dados = entradas[estado.range(0)];
  if (dados.empty()) dados = fazer(static_cast<std::size_t>(estado.range(0)) * MB);
  for (auto _ : estado) {
    f::Diario diario;
    const auto r = motor_f(dados, diario);
    estado.counters["saida_MiB"] = static_cast<double>(r.saida.tamanho()) / MB;
    benchmark::DoNotOptimize(r.saida.tamanho());
  }
  estado.SetComplexityN(static_cast<std::int64_t>(dados.size()));
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * dados.size()));
}

void Pior_png_preencher(benchmark::State& e) {
  pior_caso<pior_png_preencher, f::imagem::motor_png>(e);
}
void Pior_png_bomba(benchmark::State& e) { pior_caso<pior_png_bomba, f::imagem::motor_png>(e); }
void Pior_bmp_altura(benchmark::State& e) { pior_caso<pior_bmp_altura, f::imagem::motor_bmp>(e); }
void Pior_gif_plano(benchmark::State& e) { pior_caso<pior_gif_plano, f::imagem::motor_gif>(e); }
void Pior_gif_quadro(benchmark::State& e) { pior_caso<pior_gif_quadro, f::imagem::motor_gif>(e); }

}  // namespace

BENCHMARK(Png_saudavel)->Unit(benchmark::kMillisecond);
BENCHMARK(Png_cortado)->Unit(benchmark::kMillisecond);
BENCHMARK(Png_piso)->Unit(benchmark::kMillisecond);
BENCHMARK(Png_piso_recomprimir)->Unit(benchmark::kMillisecond);
BENCHMARK(Pior_png_preencher)
    ->RangeMultiplier(2)
    ->Range(1, 8)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(Pior_png_bomba)
    ->RangeMultiplier(2)
    ->Range(1, 8)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(Pior_bmp_altura)
    ->RangeMultiplier(2)
    ->Range(1, 8)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(Pior_gif_quadro)
    ->RangeMultiplier(2)
    ->Range(1, 8)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(Pior_gif_plano)
    ->RangeMultiplier(2)
    ->Range(1, 8)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_MAIN();
