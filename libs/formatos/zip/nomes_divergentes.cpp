// Items whose local header and central entry give two names: one of them was damaged (a flipped
// bit is enough). The package's own lists of its parts ([Content_Types].xml, the relationship
// parts, an OpenDocument manifest, an EPUB's package document) name the right one; where they
// do not tell, the name the scan chose stays. Either way the part's line gives the other name,
// so that the answer still accounts for every name the damaged file holds.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "formatos/zip/fases.hpp"
#include "formatos/zip/nome_entrada.hpp"
#include "formatos/zip/partes.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
namespace {

// The parts that list the others by name.
bool lista_as_outras(std::string_view nome) {
  return nome == "[Content_Types].xml" || nome == "META-INF/manifest.xml" ||
         nome == "META-INF/container.xml" || nome.ends_with(".rels") || nome.ends_with(".opf");
}

// Whether `trecho` occurs in `texto` where a name or a path step begins (after a quote, a slash,
// or at the start) and ends (before a quote, or at the end): "slide2.xml" is not found in
// "slide12.xml".
bool citado(std::string_view texto, std::string_view trecho) {
  if (trecho.empty()) return false;
  const auto inicio_de_nome = [](char c) { return c == '"' || c == '\'' || c == '/'; };
  const auto fim_de_nome = [](char c) { return c == '"' || c == '\''; };
  for (std::size_t p = texto.find(trecho); p != std::string_view::npos;
       p = texto.find(trecho, p + 1)) {
    const std::size_t fim = p + trecho.size();
    if ((p == 0 || inicio_de_nome(texto[p - 1])) &&
        (fim == texto.size() || fim_de_nome(texto[fim])))
      return true;
  }
  return false;
}

// How well the package's lists bear a name out: 2 when some list gives it whole (a relationship's
// target may give it relative, from its own folder: its last steps), 1 when only its file name
// is found, 0 when none names it.
int apoio(const std::vector<std::string>& listas, std::string_view nome) {
  std::string_view sem_barra = nome;
  while (sem_barra.ends_with('/')) sem_barra.remove_suffix(1);
  const std::size_t barra = sem_barra.rfind('/');
  const std::string_view arquivo =
      barra == std::string_view::npos ? sem_barra : sem_barra.substr(barra + 1);
  int melhor = 0;
  for (const auto& texto : listas) {
    if (citado(texto, nome) || citado(texto, sem_barra)) return 2;
    if (citado(texto, arquivo)) melhor = 1;
  }
  return melhor;
}

}  // namespace

void escolher_nomes(DiagnosticoZip& diag, Bytes dados) {
  if (std::none_of(diag.itens.begin(), diag.itens.end(),
                   [](const ItemZip& i) { return !i.outro_nome_bruto.empty(); }))
    return;
  std::vector<std::string> listas;
  for (const auto& item : diag.itens) {
    if (!lista_as_outras(item.nome) || item.estado == EstadoParte::Perdido) continue;
    if (auto texto = inflar(dados, item)) listas.emplace_back(texto->begin(), texto->end());
  }
  // Names held by items whose data read: another reading is never renamed onto one of them, and
  // a reading that shares its name with one of them takes its other name when that one is free.
  std::unordered_map<std::string, int> sao;
  for (const auto& item : diag.itens) {
    if (e_sao(item.estado)) ++sao[item.nome];
  }
  const auto de_outro = [&](const ItemZip& item, const std::string& nome) {
    const auto it = sao.find(nome);
    const int meu = e_sao(item.estado) && item.nome == nome ? 1 : 0;
    return it != sao.end() && it->second > meu;
  };
  // A name written the way names are beats one that is not; then the one the lists bear out.
  const auto merito = [&](std::span<const std::uint8_t> bruto, std::string_view nome) {
    return (nome_legivel(bruto) ? 4 : 0) + apoio(listas, nome);
  };

  for (auto& item : diag.itens) {
    if (item.outro_nome_bruto.empty()) continue;
    const std::string outro = decodificar_nome(item.outro_nome_bruto, item.outro_flags);
    if (!de_outro(item, outro) &&
        (de_outro(item, item.nome) ||
         merito(item.outro_nome_bruto, outro) > merito(item.nome_bruto, item.nome))) {
      std::vector<std::uint8_t> bruto = item.nome_bruto;
      const std::uint16_t flags = item.flags;
      if (e_sao(item.estado)) --sao[item.nome];
      dar_nome(item, item.outro_nome_bruto, item.outro_flags);
      item.outro_nome_bruto = std::move(bruto);
      item.outro_flags = flags;
      if (e_sao(item.estado)) ++sao[item.nome];
    }
  }
}

void anotar_outros_nomes(DiagnosticoZip& diag) {
  for (auto& item : diag.itens) {
    if (item.outro_nome_bruto.empty()) continue;
    const std::string dito = decodificar_nome(item.outro_nome_bruto, item.outro_flags);
    anotar(item, nucleo::traduzir("zip-obs-outro-nome", {{"nome", dito}}));
  }
}

}  // namespace tessel::formatos::zip
