/*
 * Publishes two texts as new files so that a caller ends up with both or with neither.
 * `publicar_par` writes the first, then the second, and removes the first if the second fails. A
 * taken name is told apart from other failures by `EEXIST`, and comes back as false instead of an
 * error. `livre` is only a look beforehand; the exclusive creation decides.
 */
#include "formatos/relatorio/publicar.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <span>

#include "formatos/arquivo_novo.hpp"
#include "formatos/motores.hpp"

namespace tessel::formatos {
namespace fs = std::filesystem;
namespace {

std::expected<void, nucleo::ErroES> publicar(const fs::path& caminho, std::string_view texto) {
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(texto.data()),
                                            texto.size());
  auto r = gravar_arquivo_novo(caminho, bytes, NomeOcupado::Falha, Cancelamento::Ignora);
  // `publicar_par` compares this error's `codigo` with `EEXIST`, so the wrapping has to keep the
  // system's code.
  if (!r) return std::unexpected(erro_no_caminho("erro-no-arquivo", caminho, r.error()));
  return {};
}

}  // namespace

bool livre(const fs::path& caminho) {
  struct stat st {};
  return ::lstat(caminho.c_str(), &st) != 0;
}

std::expected<bool, nucleo::ErroES> publicar_par(const fs::path& a, std::string_view texto_a,
                                                 const fs::path& b, std::string_view texto_b) {
  if (auto r = publicar(a, texto_a); !r) {
    // The file found at `a` belongs to someone else, so nothing is removed here.
    if (r.error().codigo == EEXIST) return false;
    return std::unexpected(r.error());
  }
  auto r = publicar(b, texto_b);
  if (r) return true;
  // Published by this call a moment ago: ours to take back.
  ::unlink(a.c_str());
  // The code is read from `r`, not from `errno`, which the `unlink` above may have changed.
  if (r.error().codigo != EEXIST) return std::unexpected(r.error());
  return false;
}

}  // namespace tessel::formatos
