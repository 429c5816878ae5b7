// The OpenDocument package pass: the media type written back, first and stored, and a manifest
// that lists exactly the parts the package holds. OpenDocument readers refuse a package whose
// "mimetype" is wrong or whose manifest leaves out a part it holds.
#include <algorithm>

#include "formatos/zip/fases.hpp"
#include "formatos/zip/ooxml.hpp"
#include "formatos/zip/partes.hpp"
#include "formatos/zip/tipo_pacote.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
namespace {

using nucleo::traduzir;

constexpr std::string_view MIMETYPE = "mimetype";
constexpr std::string_view MANIFESTO = "META-INF/manifest.xml";
constexpr std::string_view TIPO_ODF = "application/vnd.oasis.opendocument.";
constexpr std::string_view ENTRADA = "<manifest:file-entry";
constexpr std::string_view FIM_ENTRADA = "</manifest:file-entry>";
constexpr std::uint64_t LIMITE_MIMETYPE = 256;

std::optional<std::string> tipo_da_extensao(std::string_view extensao) {
  for (const auto& [e, tipo] : TIPOS_ODF_POR_EXTENSAO) {
    if (e == extensao) return std::string(TIPO_ODF) + std::string(tipo);
  }
  return std::nullopt;
}

ItemZip* achar(DiagnosticoZip& diag, std::string_view nome) {
  const auto it = std::find_if(diag.itens.begin(), diag.itens.end(),
                               [&](const ItemZip& i) { return i.nome == nome; });
  return it == diag.itens.end() ? nullptr : &*it;
}

// Whatever the copy writes of an item (the encrypted parts of a protected document included).
bool escrito(const ItemZip& item) { return item.estado != EstadoParte::Perdido; }

// The bytes the copy would write for an item: its ready bytes, else its data decoded.
std::optional<std::vector<std::uint8_t>> conteudo(Bytes dados, const ItemZip& item) {
  if (item.pronto) return *item.pronto;
  if (!escrito(item) || item.estado == EstadoParte::NaoConferido) return std::nullopt;
  return inflar(dados, item);
}

std::string como_texto(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

// A media type as "mimetype" holds it: printable ASCII, no blanks.
bool tipo_aceitavel(std::string_view tipo) {
  return !tipo.empty() && tipo.size() <= LIMITE_MIMETYPE &&
         std::all_of(tipo.begin(), tipo.end(), [](char c) { return c > 0x20 && c < 0x7F; }) &&
         tipo.find('/') != std::string_view::npos;
}

// The media type the manifest's root entry ("/") gives, when it reads.
std::optional<std::string> tipo_do_manifesto(const std::vector<std::uint8_t>& manifesto) {
  std::optional<std::string> tipo;
  // Every entry stays: the walk only looks for the root one.
  (void)sem_elementos(manifesto, ENTRADA, FIM_ENTRADA, [&](std::string_view elemento) {
    if (!tipo && valor_atributo(elemento, "manifest:full-path") == "/")
      tipo = valor_atributo(elemento, "manifest:media-type");
    return true;
  });
  if (tipo && !tipo_aceitavel(*tipo)) tipo.reset();
  return tipo;
}

// Whether a manifest entry names something the package holds: the root and entries that do not
// read stay; a folder stays while some part lies inside it.
bool entrada_fica(std::string_view elemento, const std::vector<std::string>& nomes,
                  const NomesPresentes& presentes) {
  const auto caminho = valor_atributo(elemento, "manifest:full-path");
  if (!caminho || caminho->empty() || *caminho == "/") return true;
  if (caminho->ends_with('/')) {
    return std::any_of(nomes.begin(), nomes.end(),
                       [&](const std::string& n) { return n.starts_with(*caminho); });
  }
  return presentes.tem(*caminho);
}

// Whether an OpenDocument package is at hand: its media type says so, or it holds a manifest, or
// its extension is one of the format's; and it holds a content or styles part.
bool e_odf(const DiagnosticoZip& diag, const std::optional<std::string>& tipo_lido,
           std::string_view extensao) {
  const auto tem = [&](std::string_view nome) {
    return std::any_of(diag.itens.begin(), diag.itens.end(),
                       [&](const ItemZip& i) { return i.nome == nome; });
  };
  if (!tem("content.xml") && !tem("styles.xml")) return false;
  return (tipo_lido && tipo_lido->starts_with(TIPO_ODF)) || tem(MANIFESTO) ||
         tipo_da_extensao(extensao).has_value();
}

}  // namespace

void reparar_pacote_odf(DiagnosticoZip& diag, Bytes dados, std::string_view extensao,
                        Diario& diario) {
  // The media type as the package holds it, when its item is sound: then it is never touched.
  const ItemZip* mimetype = achar(diag, MIMETYPE);
  const bool mimetype_sao = mimetype && mimetype->estado == EstadoParte::Integro;
  std::optional<std::string> tipo_lido;
  if (mimetype_sao && mimetype->salvo <= LIMITE_MIMETYPE) {
    if (const auto b = conteudo(dados, *mimetype)) tipo_lido = como_texto(*b);
  }
  if (!e_odf(diag, tipo_lido, extensao)) return;

  const ItemZip* manifesto = achar(diag, MANIFESTO);
  std::optional<std::vector<std::uint8_t>> texto_manifesto;
  if (manifesto && escrito(*manifesto)) texto_manifesto = conteudo(dados, *manifesto);

  // The package's type: as held, else the manifest's root entry, else the extension's.
  std::optional<std::string> tipo = tipo_lido;
  if (!tipo && texto_manifesto) tipo = tipo_do_manifesto(*texto_manifesto);
  if (!tipo) tipo = tipo_da_extensao(extensao);

  std::vector<PecaRefeita> pecas;
  if (!mimetype_sao && tipo) {
    pecas.push_back({std::string(MIMETYPE), *tipo, traduzir("zip-peca-mimetype")});
  }

  // The parts the copy will hold.
  std::vector<std::string> nomes;
  for (const auto& item : diag.itens) {
    if (escrito(item)) nomes.push_back(item.nome);
  }
  const NomesPresentes presentes(nomes);

  if (manifesto && manifesto->estado == EstadoParte::Integro) {
    // A sound manifest keeps every byte but the entries of lost parts (one too large to read
    // stays as it is).
    auto [novo, removidos] = texto_manifesto
                                 ? sem_elementos(*texto_manifesto, ENTRADA, FIM_ENTRADA,
                                                 [&](std::string_view elemento) {
                                                   return entrada_fica(elemento, nomes, presentes);
                                                 })
                                 : std::pair<std::vector<std::uint8_t>, std::uint64_t>{};
    if (removidos > 0 && cabe_nos_prontos(novo.size(), bytes_prontos(diag))) {
      ItemZip& item = *achar(diag, MANIFESTO);
      registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO,
                traduzir("zip-referencias-perdidas", {{"nome", item.nome}, {"n", removidos}}));
      anotar(item, traduzir("zip-obs-referencias", {{"n", removidos}}));
      item.pronto = std::move(novo);
    }
  } else if (tipo) {
    // Lost, or damaged (so it may leave parts out): one listing what there is.
    pecas.push_back({std::string(MANIFESTO), texto_manifesto_odf(*tipo, nomes),
                     traduzir("zip-peca-manifesto")});
  }

  for (auto& peca : pecas) {
    registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO,
              traduzir("zip-refazer-peca", {{"nome", peca.nome}, {"descricao", peca.descricao}}));
    std::erase_if(diag.itens, [&](const ItemZip& i) { return i.nome == peca.nome; });
    const std::uint16_t metodo = peca.nome == MIMETYPE ? 0 : 8;
    diag.itens.insert(diag.itens.begin(), item_refeito(std::move(peca), metodo));
  }
}

}  // namespace tessel::formatos::zip
