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
#include <span>
#include <string>

#include "formatos/compressao.hpp"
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

// --- Crafted worst cases, made in memory at 1, 2, 4 and 8 MB ---
//
//   build/release/bench/bench_pdf --benchmark_filter=Criado
//
// Each must grow linearly (the complexity line) and stay under a second per megabyte.

std::string objeto(std::uint64_t num, std::string_view corpo) {
  return std::to_string(num) + " 0 obj\n" + std::string(corpo) + "\nendobj\n";
}

// No catalog, so the tree is rebuilt: a chain of /Pages nodes, half the file, whose top holds the
// inheritable keys, and pages, the other half, all under its deepest node.
std::string arvore_herdada(std::uint64_t tamanho) {
  std::string pdf = "%PDF-1.7\n";
  std::uint64_t num = 1;
  pdf += objeto(num++, "<< /Type /Pages /MediaBox [0 0 300 300] /Resources << >> /Count 0 >>");
  while (pdf.size() < tamanho / 2) {
    pdf += objeto(num, "<< /Type /Pages /Parent " + std::to_string(num - 1) + " 0 R /Count 0 >>");
    ++num;
  }
  const std::uint64_t fundo = num - 1;
  while (pdf.size() < tamanho) {
    pdf += objeto(num++, "<< /Type /Page /Parent " + std::to_string(fundo) + " 0 R >>");
  }
  return pdf;
}

// Trailer candidates that never close, each of which would otherwise be read to the end.
std::string trailers_abertos(std::uint64_t tamanho) {
  std::string pdf = "%PDF-1.7\n" + objeto(1, "<< /Type /Catalog /Pages 2 0 R >>") +
                    objeto(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>") +
                    objeto(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 9 9] >>");
  while (pdf.size() < tamanho) pdf += "trailer << /Root 1 0 R /A [ (";
  return pdf;
}

// Info strings full of text that reads like object headers.
std::string titulos_com_cabecalhos(std::uint64_t tamanho) {
  std::string pdf = "%PDF-1.7\n" + objeto(1, "<< /Type /Catalog /Pages 2 0 R >>") +
                    objeto(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>") +
                    objeto(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 9 9] >>");
  std::uint64_t num = 4;
  while (pdf.size() < tamanho) {
    std::string titulo;
    for (int i = 0; i < 200; ++i) titulo += "How 3 0 obj works ";
    pdf += objeto(num++, "<< /Title (" + titulo + ") >>");
  }
  return pdf;
}

// Pages whose /Contents array cites one stream 50,000 times.
std::string referencias_repetidas(std::uint64_t tamanho) {
  std::string pdf = "%PDF-1.7\n" + objeto(1, "<< /Type /Catalog /Pages 2 0 R >>") +
                    objeto(3, "<< /Length 22 >>\nstream\n0 0 1 rg 1 1 5 5 re f\nendstream");
  std::string muitas;
  for (int i = 0; i < 50'000; ++i) muitas += "3 0 R ";
  std::string kids;
  std::uint64_t num = 4, paginas = 0;
  while (pdf.size() < tamanho) {
    pdf += objeto(num,
                  "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 9 9] /Contents [" + muitas + "] >>");
    kids += std::to_string(num++) + " 0 R ";
    ++paginas;
  }
  pdf +=
      objeto(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(paginas) + " >>");
  return pdf;
}

// Pages whose content is Flate over Flate over Flate, unpacking without end.
std::string conteudo_sem_fim(std::uint64_t tamanho) {
  namespace f = tessel::formatos;
  const auto camada = [](const std::vector<std::uint8_t>& v) { return f::comprimir_zlib(v); };
  const auto bomba = camada(camada(camada(std::vector<std::uint8_t>(64 << 20, ' '))));
  std::string pdf = "%PDF-1.7\n" + objeto(1, "<< /Type /Catalog /Pages 2 0 R >>");
  std::string kids;
  std::uint64_t num = 3, paginas = 0;
  while (pdf.size() < tamanho) {
    pdf += objeto(num, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 9 9] /Contents " +
                           std::to_string(num + 1) + " 0 R >>");
    kids += std::to_string(num) + " 0 R ";
    pdf += objeto(num + 1, "<< /Length " + std::to_string(bomba.size()) +
                               " /Filter [/FlateDecode /FlateDecode /FlateDecode] >>\nstream\n" +
                               std::string(bomba.begin(), bomba.end()) + "\nendstream");
    num += 2;
    ++paginas;
  }
  pdf +=
      objeto(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(paginas) + " >>");
  return pdf;
}

// The engine, and with `conferir` the repair's own check of what it built.
void criado(benchmark::State& estado, std::string (*fazer)(std::uint64_t), bool conferir) {
  const std::uint64_t tamanho = static_cast<std::uint64_t>(estado.range(0)) << 20;
  const std::string pdf = fazer(tamanho);
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(pdf.data()),
                                            pdf.size());
  tessel::formatos::pdf::TrabalhoConferencia trabalho;
  std::uint64_t saida = 0;
  for (auto _ : estado) {
    tessel::formatos::Diario diario;
    auto r = tessel::formatos::pdf::motor_pdf(bytes, diario);
    if (conferir && !r.saida.vazia()) {
      benchmark::DoNotOptimize(tessel::formatos::pdf::conferir_pdf(r.saida, &trabalho).arquivos_ok);
    }
    saida = r.saida.tamanho();
  }
  // The work of the check: content streams followed and bytes decoded while measuring them.
  estado.counters["referencias"] = static_cast<double>(trabalho.referencias);
  estado.counters["decodificados_MiB"] = mib(trabalho.bytes_decodificados);
  estado.counters["saida_MiB"] = mib(saida);
  estado.SetComplexityN(static_cast<std::int64_t>(pdf.size()));
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * pdf.size()));
}

void BM_Criado_arvore_herdada(benchmark::State& e) { criado(e, arvore_herdada, true); }
void BM_Criado_trailers_abertos(benchmark::State& e) { criado(e, trailers_abertos, false); }
void BM_Criado_titulos_com_cabecalhos(benchmark::State& e) {
  criado(e, titulos_com_cabecalhos, true);
}
void BM_Criado_referencias_repetidas(benchmark::State& e) {
  criado(e, referencias_repetidas, true);
}
void BM_Criado_conteudo_sem_fim(benchmark::State& e) { criado(e, conteudo_sem_fim, true); }
#define TAMANHOS_CRIADOS \
  Unit(benchmark::kMillisecond)->RangeMultiplier(2)->Range(1, 8)->Complexity(benchmark::oN)
BENCHMARK(BM_Criado_arvore_herdada)->TAMANHOS_CRIADOS;
BENCHMARK(BM_Criado_trailers_abertos)->TAMANHOS_CRIADOS;
BENCHMARK(BM_Criado_titulos_com_cabecalhos)->TAMANHOS_CRIADOS;
BENCHMARK(BM_Criado_referencias_repetidas)->TAMANHOS_CRIADOS;
BENCHMARK(BM_Criado_conteudo_sem_fim)->TAMANHOS_CRIADOS;

}  // namespace
}  // namespace tessel::bench

BENCHMARK_MAIN();
