/*
 * Keeps a mutex-guarded set of absolute paths without normalising them, so "/a/b" and "/a/./b" are
 * two different entries.
 */
#include "trabalhos/conhecidos.hpp"

namespace tessel::app {

void CaminhosConhecidos::anotar(const std::filesystem::path& caminho) {
  if (!caminho.is_absolute()) return;
  std::lock_guard trava(trava_);
  caminhos_.insert(caminho.native());
}

bool CaminhosConhecidos::conhece(const std::filesystem::path& caminho) const {
  std::lock_guard trava(trava_);
  return caminhos_.contains(caminho.native());
}

}  // namespace tessel::app
