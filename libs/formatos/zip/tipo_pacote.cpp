/*
 * Settles a package's kind by falling order of evidence: a known media type in the "mimetype"
 * text, then the Office folder with the most names under it, then plain "zip". When only raw bytes
 * are at hand, the names and that text are gathered from the local headers first and judged by the
 * same rules. The views returned point at constants, so they outlive the input.
 */
#include "formatos/zip/tipo_pacote.hpp"

#include <algorithm>
#include <array>

#include "formatos/zip/registros.hpp"

namespace tessel::formatos::zip {
namespace {

constexpr std::string_view TIPO_ODF = "application/vnd.oasis.opendocument.";
constexpr std::string_view TIPO_EPUB = "application/epub+zip";

struct Office {
  std::string_view pasta;
  std::string_view extensao;
};
constexpr std::array<Office, 3> OFFICE = {{{"word/", "docx"}, {"xl/", "xlsx"}, {"ppt/", "pptx"}}};

// Of the Office folders, the one `conta` gives most (the first at a tie), or none.
template <typename Conta>
std::string_view mais_frequente(Conta conta) {
  std::string_view melhor;
  std::size_t maximo = 0;
  for (const auto& o : OFFICE) {
    const std::size_t n = conta(o.pasta);
    // Counts start against zero, so a folder without hits cannot win and the result stays empty
    // when none has any.
    if (n > maximo) {
      maximo = n;
      melhor = o.pasta;
    }
  }
  return melhor;
}

}  // namespace

std::string_view tipo_por_nomes(const std::vector<std::string>& nomes, std::string_view mimetype) {
  // A trailing line break would defeat the exact comparisons below.
  while (!mimetype.empty() && (mimetype.back() == '\n' || mimetype.back() == '\r'))
    mimetype.remove_suffix(1);
  if (mimetype.starts_with(TIPO_ODF)) {
    const std::string_view resto = mimetype.substr(TIPO_ODF.size());
    for (const auto& [extensao, tipo] : TIPOS_ODF_POR_EXTENSAO) {
      // The whole remainder must match: "text-template" gives "ott", not "odt". An unlisted one
      // falls through to the folder count.
      if (tipo == resto) return extensao;
    }
  }
  if (mimetype == TIPO_EPUB) return "epub";
  const std::string_view pasta = mais_frequente([&](std::string_view p) {
    return static_cast<std::size_t>(std::count_if(
        nomes.begin(), nomes.end(), [&](const std::string& n) { return n.starts_with(p); }));
  });
  for (const auto& o : OFFICE) {
    if (o.pasta == pasta) return o.extensao;
  }
  return "zip";
}

std::string_view pasta_pelos_tipos(std::string_view content_types) {
  return mais_frequente([&](std::string_view pasta) {
    std::size_t n = 0;
    // The quote and slash anchor the match at the start of the part name: "/word/document.xml"
    // counts for "word/", "/custom/word/a.xml" does not.
    const std::string agulha = std::string("PartName=\"/") + std::string(pasta);
    for (std::size_t p = content_types.find(agulha); p != std::string_view::npos;
         p = content_types.find(agulha, p + 1))
      ++n;
    return n;
  });
}

std::string_view tipo_pelos_cabecalhos(Bytes dados) {
  static constexpr auto ASSINATURA = bytes_assinatura(ASSINATURA_LOCAL);
  std::vector<std::string> nomes;
  std::string mimetype;
  // The search goes on after each header's name and extra field, so that no byte is copied twice
  // however the headers were laid out.
  std::uint64_t desde = 0;
  while (const auto p = buscar(dados, ASSINATURA.span(), desde)) {
    const auto cabecalho = ler_cabecalho_local(dados, *p, true);
    // Resuming where the data begin, not where they should end, keeps a wrong recorded size from
    // hiding later headers; at least 4 bytes are passed each time, so the loop ends.
    desde = cabecalho ? std::max(*p + 4, cabecalho->inicio_dados) : *p + 4;
    if (!cabecalho || cabecalho->nome_bruto.empty()) continue;
    std::string nome(cabecalho->nome_bruto.begin(), cabecalho->nome_bruto.end());
    // Only stored data (method 0) can be read as text directly; the first non-empty text stands.
    if (nome == "mimetype" && cabecalho->metodo == 0 && mimetype.empty() &&
        cabecalho->comprimido <= 256) {
      if (const auto texto = trecho_em(dados, cabecalho->inicio_dados, cabecalho->comprimido))
        mimetype.assign(texto->begin(), texto->end());
    }
    nomes.push_back(std::move(nome));
  }
  return tipo_por_nomes(nomes, mimetype);
}

}  // namespace tessel::formatos::zip
