#include "formatos/zip/verificacao.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <atomic>
#include <cerrno>
#include <future>
#include <memory>
#include <vector>

#include "formatos/trabalhadores.hpp"

#include "nucleo/erro_es.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
namespace {

constexpr std::size_t BUFFER_LEITURA = 8192;

struct FecharArquivoZip {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct FecharEntrada {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

std::string texto_erro_zip(int codigo) {
  zip_error_t erro;
  zip_error_init_with_code(&erro, codigo);
  std::string texto = zip_error_strerror(&erro);
  zip_error_fini(&erro);
  return texto;
}

// Reads the entry to its end; the reader reports a wrong CRC or size as a read error.
bool le_ate_o_fim(zip_t* arquivo, zip_uint64_t indice) {
  std::unique_ptr<zip_file_t, FecharEntrada> entrada(zip_fopen_index(arquivo, indice, 0));
  if (!entrada) return false;
  char buffer[BUFFER_LEITURA];
  while (true) {
    const zip_int64_t n = zip_fread(entrada.get(), buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (zip_file_get_error(entrada.get())->sys_err == EINTR) continue;
      return false;
    }
  }
}

using ArquivoZip = std::unique_ptr<zip_t, FecharArquivoZip>;

std::expected<ArquivoZip, std::string> abrir_zip(const std::filesystem::path& caminho) {
  const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::unexpected(nucleo::erro_do_sistema(errno).texto);
  int codigo = 0;
  ArquivoZip arquivo(zip_fdopen(fd, ZIP_RDONLY, &codigo));
  if (!arquivo) {
    ::close(fd);  // zip_fdopen closes the descriptor only when it succeeds
    return std::unexpected(texto_erro_zip(codigo));
  }
  return arquivo;
}

// Reads entries, taking the next index not yet taken from `proximo`, until none is left; gives
// how many read to their end.
std::uint64_t ler_entradas(zip_t* arquivo, std::atomic<std::uint64_t>& proximo,
                           std::uint64_t total) {
  std::uint64_t ok = 0;
  for (std::uint64_t i = proximo++; i < total; i = proximo++) {
    if (le_ate_o_fim(arquivo, i)) ++ok;
  }
  return ok;
}

}  // namespace

std::expected<std::pair<std::uint64_t, std::uint64_t>, std::string> conferir_zip(
    const std::filesystem::path& caminho, unsigned trabalhadores) {
  auto primeiro = abrir_zip(caminho);
  if (!primeiro) return std::unexpected(std::move(primeiro.error()));
  const zip_int64_t lidas = zip_get_num_entries(primeiro->get(), 0);
  const std::uint64_t total = lidas < 0 ? 0 : static_cast<std::uint64_t>(lidas);
  // A handle of libzip is not to be shared between threads (reads interleave and return wrong
  // bytes), but handles of their own on the same file are independent: each worker opens one
  // and takes entries until none is left. The count does not depend on who read what.
  const unsigned quantos =
      static_cast<unsigned>(std::min<std::uint64_t>(trabalhadores_para(trabalhadores), total));
  std::atomic<std::uint64_t> proximo{0};
  std::uint64_t ok = 0;
  if (quantos <= 1) {
    ok = ler_entradas(primeiro->get(), proximo, total);
  } else {
    Trabalhadores pool(quantos - 1);  // quantos >= 2 here: 1 or more threads, never "per core"
    std::vector<std::future<std::uint64_t>> partes;
    for (unsigned t = 1; t < quantos; ++t) {
      partes.push_back(pool.enviar([&] {
        // A handle that does not open leaves its share to the others.
        auto proprio = abrir_zip(caminho);
        return proprio ? ler_entradas(proprio->get(), proximo, total) : std::uint64_t{0};
      }));
    }
    ok = ler_entradas(primeiro->get(), proximo, total);
    for (auto& p : partes) ok += p.get();
  }
  return std::pair<std::uint64_t, std::uint64_t>{ok, total};
}

Validacao validar_zip(const std::filesystem::path& caminho, Diario& diario,
                      unsigned trabalhadores) {
  using nucleo::traduzir;
  Validacao v;
  const auto r = conferir_zip(caminho, trabalhadores);
  if (!r) {
    v.erro = r.error();
    registrar(diario, Nivel::erro, ETAPA_VALIDACAO,
              traduzir("zip-validacao-falhou", {{"erro", r.error()}}));
    return v;
  }
  v.abriu = true;
  v.arquivos_ok = r->first;
  v.arquivos_total = r->second;
  if (v.arquivos_ok == v.arquivos_total) {
    registrar(diario, Nivel::ok, ETAPA_VALIDACAO,
              traduzir("zip-validacao-ok", {{"total", v.arquivos_total}}));
  } else {
    registrar(
        diario, Nivel::aviso, ETAPA_VALIDACAO,
        traduzir("zip-validacao-parcial", {{"ok", v.arquivos_ok}, {"total", v.arquivos_total}}));
  }
  return v;
}

}  // namespace tessel::formatos::zip
