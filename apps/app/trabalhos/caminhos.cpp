#include "trabalhos/caminhos.hpp"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "nucleo/idioma.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;

// A file or folder's identity on this machine.
using Identidade = std::pair<dev_t, ino_t>;

struct FecharPasta {
  void operator()(DIR* d) const { closedir(d); }
};
using Pasta = std::unique_ptr<DIR, FecharPasta>;

// The names the system gives its output folders, in the nine languages.
std::array<std::string, 9> nomes_reparados() {
  std::array<std::string, 9> nomes;
  for (std::size_t i = 0; i < nomes.size(); ++i) {
    nomes[i] = nucleo::traduzir_em(nucleo::CODIGOS_IDIOMAS[i], "pasta-reparados");
  }
  return nomes;
}

class Caminhada {
 public:
  std::vector<fs::path> resultado;

  // One path of the walk. `dentro_de_pasta` is false for the paths the user gave.
  void visitar(const fs::path& caminho, bool dentro_de_pasta) {
    struct stat st {};
    if (::stat(caminho.c_str(), &st) != 0) {
      // Unreadable metadata: passed on as a file, whose examination will tell the error.
      resultado.push_back(caminho);
      return;
    }
    if (S_ISDIR(st.st_mode)) {
      if (!pastas_vistas_.insert({st.st_dev, st.st_ino}).second) return;
      percorrer(caminho);
      return;
    }
    if (dentro_de_pasta && !S_ISREG(st.st_mode)) return;
    if (!arquivos_vistos_.insert({st.st_dev, st.st_ino}).second) return;
    resultado.push_back(caminho);
  }

 private:
  void percorrer(const fs::path& pasta) {
    Pasta d(::opendir(pasta.c_str()));
    if (!d) return;  // a folder that cannot be listed contributes nothing
    std::vector<std::string> nomes;
    while (const dirent* e = ::readdir(d.get())) {
      const std::string_view nome = e->d_name;
      if (nome == "." || nome == "..") continue;
      nomes.emplace_back(nome);
    }
    d.reset();
    // std::string compares as unsigned bytes: capitals before small letters, blank before dot.
    std::sort(nomes.begin(), nomes.end());
    const auto reparados = nomes_reparados();
    for (const auto& nome : nomes) {
      fs::path filho = pasta / nome;
      if (std::find(reparados.begin(), reparados.end(), nome) != reparados.end()) {
        struct stat st {};
        if (::stat(filho.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
      }
      visitar(filho, true);
    }
  }

  std::set<Identidade> pastas_vistas_;
  std::set<Identidade> arquivos_vistos_;
};

}  // namespace

std::vector<fs::path> expandir_caminhos(const std::vector<fs::path>& caminhos) {
  Caminhada caminhada;
  for (const auto& caminho : caminhos) caminhada.visitar(caminho, false);
  return std::move(caminhada.resultado);
}

}  // namespace tessel::app
