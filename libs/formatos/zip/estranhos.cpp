// Items that belong to another package: a block of another file written over this one's data
// carries that file's local headers, and the scan finds them in the damaged stretch. They are
// not the document's: left out of it, and told once.
//
// The package's kind is its own account of itself: the parts its "[Content_Types].xml" names, or
// failing that the folder most of the items its directory lists lie in. An item no directory
// entry describes is another package's when its header lies inside the data the directory gives
// to one of its entries (a sound package never has a header there that the scan reaches), or
// when it lies in another kind's folder (a Word part inside a presentation).
#include <algorithm>
#include <map>
#include <unordered_set>

#include "formatos/zip/fases.hpp"
#include "formatos/zip/partes.hpp"
#include "formatos/zip/tipo_pacote.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
namespace {

constexpr std::string_view PASTAS_OFFICE[] = {"word/", "xl/", "ppt/"};

bool e_office(std::string_view nome) {
  return std::any_of(std::begin(PASTAS_OFFICE), std::end(PASTAS_OFFICE),
                     [&](std::string_view p) { return nome.starts_with(p); });
}

// The package's own media type, when its "mimetype" is listed by the directory and reads.
std::string mimetype_listado(const DiagnosticoZip& diag, Bytes dados) {
  for (const auto& item : diag.itens) {
    if (item.nome != "mimetype" || !item.indice_central || item.estado != EstadoParte::Integro ||
        item.salvo > 256)
      continue;
    if (auto texto = inflar(dados, item)) return {texto->begin(), texto->end()};
    break;
  }
  return {};
}

// The Office folder of the package, or empty when it is no Office package.
std::string_view pasta_do_pacote(const DiagnosticoZip& diag, Bytes dados) {
  for (const auto& item : diag.itens) {
    if (item.nome != "[Content_Types].xml" || !item.indice_central ||
        (item.estado != EstadoParte::Integro && item.estado != EstadoParte::Parcial))
      continue;
    // The first one listed only: a crafted package may list many.
    if (const auto texto = inflar(dados, item)) {
      const auto pasta = pasta_pelos_tipos(
          std::string_view(reinterpret_cast<const char*>(texto->data()), texto->size()));
      if (!pasta.empty()) return pasta;
    }
    break;
  }
  // The bulk of the items the directory lists; without a directory, of all the items.
  const bool listados = std::any_of(diag.itens.begin(), diag.itens.end(),
                                    [](const ItemZip& i) { return i.indice_central.has_value(); });
  std::vector<std::string> nomes;
  for (const auto& item : diag.itens) {
    if (!listados || item.indice_central) nomes.push_back(item.nome);
  }
  const std::string_view tipo = tipo_por_nomes(nomes, {});
  if (tipo == "docx") return "word/";
  if (tipo == "xlsx") return "xl/";
  if (tipo == "pptx") return "ppt/";
  return {};
}

// The data extents the directory gives its entries: start of the local header to the end of the
// data, by start. A directory that is damaged itself, or whose offsets were off, gives only the
// extents of entries whose own local header stands where they say: an offset the damage made
// stale (bytes inserted or deleted unevenly, a transfer that rewrote line ends) marks out no
// extent of anything.
std::map<std::uint64_t, std::uint64_t> extensoes(const Indice& ix, Bytes dados, bool confiavel) {
  const std::uint64_t L = dados.size();
  std::map<std::uint64_t, std::uint64_t> faixas;
  for (const auto& e : ix.entradas) {
    if (e.deslocamento_local >= L) continue;
    if (!confiavel) {
      const auto cabecalho = ler_cabecalho_local(dados, e.deslocamento_local, true);
      if (!cabecalho || cabecalho->nome_bruto != e.nome_bruto) continue;
    }
    const std::uint64_t fim = somar_saturado(
        somar_saturado(e.deslocamento_local, TAMANHO_LOCAL + e.nome_bruto.size() + e.tamanho_extra),
        e.comprimido);
    auto& f = faixas[e.deslocamento_local];
    f = std::max(f, std::min(fim, L));
  }
  return faixas;
}

bool dentro_de_outra(const std::map<std::uint64_t, std::uint64_t>& faixas, std::uint64_t pos) {
  auto it = faixas.lower_bound(pos);  // first extent beginning at or after the header
  if (it == faixas.begin()) return false;
  --it;
  return it->first < pos && pos < it->second;
}

}  // namespace

void separar_estranhos(DiagnosticoZip& diag, const Indice& ix, Bytes dados, Diario& diario) {
  const std::string mimetype = mimetype_listado(diag, dados);
  const std::string_view tipo_proprio = tipo_por_nomes({}, mimetype);
  const bool odf_ou_epub = tipo_proprio != "zip";
  diag.pasta_office = odf_ou_epub ? std::string_view{} : pasta_do_pacote(diag, dados);
  // Where the directory's offsets had to be corrected, an item of a name it lists may have been
  // moved into another entry's extent by the damage itself: only unlisted names are judged so.
  std::unordered_set<std::string> listados;
  for (const auto& e : ix.entradas) listados.emplace(e.nome_bruto.begin(), e.nome_bruto.end());
  const bool no_lugar = ix.desvio == 0 && !diag.deslocado;
  const auto faixas = extensoes(ix, dados, no_lugar && ix.estado == EstadoIndice::Inteiro);

  const auto estranho = [&](const ItemZip& item) {
    if (item.indice_central || item.origem != ORIGEM_VARREDURA) return false;
    if ((no_lugar ||
         !listados.contains(std::string(item.nome_bruto.begin(), item.nome_bruto.end()))) &&
        dentro_de_outra(faixas, item.posicao_cabecalho))
      return true;
    if (odf_ou_epub) return e_office(item.nome) || item.nome == "[Content_Types].xml";
    return !diag.pasta_office.empty() && e_office(item.nome) &&
           !item.nome.starts_with(diag.pasta_office);
  };
  std::vector<std::string> nomes;
  std::erase_if(diag.itens, [&](const ItemZip& item) {
    if (!estranho(item)) return false;
    nomes.push_back(item.nome);
    return true;
  });
  if (nomes.empty()) return;
  diag.estranhos = nomes.size();
  diag.tipo_estranhos = std::string(tipo_por_nomes(nomes, {}));
  registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO, texto_estranhos(diag));
}

std::string texto_estranhos(const DiagnosticoZip& diag) {
  return nucleo::traduzir("zip-estranhos", {{"n", diag.estranhos}, {"tipo", diag.tipo_estranhos}});
}

}  // namespace tessel::formatos::zip
