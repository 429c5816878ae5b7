#include "trabalhos/pasta_saida.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "formatos/motores.hpp"
#include "nucleo/idioma.hpp"
#include "nucleo/utf8.hpp"

namespace tessel::app {
namespace fs = std::filesystem;

fs::path pasta_de_saida(const fs::path& original) {
  return original.parent_path() / nucleo::traduzir("pasta-reparados");
}

std::expected<void, nucleo::ErroES> pasta_gravavel(const fs::path& pasta) {
  // The first folder of the way down that is there; a relative path starts at the current one.
  fs::path existente = pasta;
  struct stat st {};
  while (::stat((existente.empty() ? fs::path(".") : existente).c_str(), &st) != 0) {
    if (errno != ENOENT) return std::unexpected(nucleo::erro_do_sistema(errno));
    // A link that leads nowhere holds the name: nothing can be created under it.
    if (struct stat link{}; ::lstat(existente.c_str(), &link) == 0) {
      return std::unexpected(nucleo::erro_do_sistema(EEXIST));
    }
    if (existente.empty() || existente == existente.root_path()) {
      return std::unexpected(nucleo::erro_do_sistema(ENOENT));
    }
    existente = existente.parent_path();
  }
  if (!S_ISDIR(st.st_mode)) return std::unexpected(nucleo::erro_do_sistema(ENOTDIR));
  // access() answers for the real user, who is the one running this program; a read-only mount
  // says EROFS even to the superuser.
  const fs::path alvo = existente.empty() ? fs::path(".") : existente;
  if (::access(alvo.c_str(), W_OK | X_OK) != 0) {
    return std::unexpected(nucleo::erro_do_sistema(errno));
  }
  return {};
}

std::optional<std::string> aviso_pasta_de_saida(const fs::path& original) {
  const fs::path pasta = pasta_de_saida(original);
  auto gravavel = pasta_gravavel(pasta);
  if (gravavel) return std::nullopt;
  return nucleo::traduzir("pasta-nao-gravavel",
                          {{"caminho", nucleo::texto_caminho(pasta)},
                           {"motivo", formatos::motivo_do_sistema(gravavel.error())}});
}

}  // namespace tessel::app
