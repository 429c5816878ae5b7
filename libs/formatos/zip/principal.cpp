// The parts that hold a document's content: the text of an OpenDocument file, the main part of a
// Word, Excel or PowerPoint package, the text sections of an EPUB. Without them the copy opens
// empty or not at all, however much of the rest it keeps, so a lost one is said by name, and one
// a damaged package calls for and does not hold is listed lost.
#include <algorithm>
#include <array>

#include "formatos/zip/fases.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
namespace {

constexpr std::string_view CONTEUDO_ODF = "content.xml";

constexpr std::array<std::string_view, 14> EXTENSOES_ODF = {"odt", "ott", "odm", "oth", "ods",
                                                            "ots", "odp", "otp", "odg", "otg",
                                                            "odf", "odc", "odb", "odi"};

// The Office main part by the folder its package uses, and the extensions of each kind.
struct Office {
  std::string_view pasta;
  std::string_view principal;
  std::array<std::string_view, 4> extensoes;
};
constexpr Office OFFICE[] = {
    {"word/", "word/document.xml", {"docx", "docm", "dotx", "dotm"}},
    {"xl/", "xl/workbook.xml", {"xlsx", "xlsm", "xltx", "xltm"}},
    {"ppt/", "ppt/presentation.xml", {"pptx", "pptm", "potx", "ppsx"}},
};

bool tem(const DiagnosticoZip& diag, std::string_view nome) {
  return std::any_of(diag.itens.begin(), diag.itens.end(),
                     [&](const ItemZip& i) { return i.nome == nome; });
}

bool algum_comeca(const DiagnosticoZip& diag, std::string_view prefixo) {
  return std::any_of(diag.itens.begin(), diag.itens.end(),
                     [&](const ItemZip& i) { return i.nome.starts_with(prefixo); });
}

bool e_secao_epub(std::string_view nome) {
  return nome.ends_with(".xhtml") || nome.ends_with(".html") || nome.ends_with(".htm");
}

bool e_epub(const DiagnosticoZip& diag, std::string_view extensao) {
  return extensao == "epub" || tem(diag, "META-INF/container.xml") ||
         std::any_of(diag.itens.begin(), diag.itens.end(),
                     [](const ItemZip& i) { return i.nome.ends_with(".opf"); });
}

// The one main part the package's kind calls for, when it calls for one.
std::optional<std::string_view> principal_unico(const DiagnosticoZip& diag,
                                                std::string_view extensao) {
  if (std::find(EXTENSOES_ODF.begin(), EXTENSOES_ODF.end(), extensao) != EXTENSOES_ODF.end() ||
      (tem(diag, "mimetype") && tem(diag, "META-INF/manifest.xml")))
    return CONTEUDO_ODF;
  // The package's own account of its kind, then what its parts and its extension say.
  for (const auto& o : OFFICE) {
    if (o.pasta == diag.pasta_office) return o.principal;
  }
  for (const auto& o : OFFICE) {
    if ((tem(diag, "[Content_Types].xml") && algum_comeca(diag, o.pasta)) ||
        std::find(o.extensoes.begin(), o.extensoes.end(), extensao) != o.extensoes.end())
      return o.principal;
  }
  return std::nullopt;
}

// Whether anything in the package is damaged: a sound package is never given a lost part it does
// not name itself.
bool danificado(const DiagnosticoZip& diag) {
  return diag.indice != EstadoIndice::Inteiro ||
         std::any_of(diag.itens.begin(), diag.itens.end(), [](const ItemZip& i) {
           return i.estado != EstadoParte::Integro && i.estado != EstadoParte::NaoConferido &&
                  i.estado != EstadoParte::Gerado;
         });
}

}  // namespace

void marcar_principais(DiagnosticoZip& diag, std::string_view extensao) {
  if (diag.estourou) return;
  if (e_epub(diag, extensao)) {
    for (auto& item : diag.itens) item.principal = e_secao_epub(item.nome);
    return;
  }
  const auto principal = principal_unico(diag, extensao);
  if (!principal) return;
  if (!tem(diag, *principal) && danificado(diag)) {
    // Named by the kind of package, found nowhere in what is left of it.
    ItemZip item;
    item.nome = std::string(*principal);
    item.nome_bruto.assign(principal->begin(), principal->end());
    item.nome_metodo = nome_do_metodo(8);
    item.metodo = 8;
    item.origem = ORIGEM_INDICE;
    item.inicio_dados = diag.tamanho;
    item.observacao = nucleo::traduzir("zip-obs-trecho-sumiu");
    diag.itens.push_back(std::move(item));
  }
  for (auto& item : diag.itens) item.principal = item.nome == *principal;
}

}  // namespace tessel::formatos::zip
