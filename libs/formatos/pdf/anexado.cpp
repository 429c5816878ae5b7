// Another whole PDF written after the document's end: a header of its own where the document's
// "%%EOF" leaves off. An incremental update follows an "%%EOF" too, but never with a header: it is
// more of the same document. A second header is another file, which the copy leaves out.
#include <algorithm>

#include "formatos/pdf/fases.hpp"
#include "formatos/pdf/lexico.hpp"

namespace tessel::formatos::pdf {
namespace {

constexpr std::uint64_t JANELA_CABECALHO = 1024 * 1024;

// Where a "%PDF-" header stands right after the "%%EOF" at `eof`, with only white space (never a
// comment: the header itself reads as one) between them.
std::optional<std::uint64_t> cabecalho_depois(Bytes d, std::uint64_t eof) {
  std::uint64_t p = eof + 5;
  while (p < d.size() && e_espaco(d[p])) ++p;
  if (!comeca_com(d, p, bytes_de_texto("%PDF-"))) return std::nullopt;
  return p;
}

}  // namespace

std::optional<std::uint64_t> fim_do_documento(Bytes dados) {
  const auto cabecalho =
      buscar(dados.first(std::min<std::uint64_t>(dados.size(), JANELA_CABECALHO)),
             bytes_de_texto("%PDF-"));
  if (!cabecalho) return std::nullopt;
  std::vector<std::uint64_t> candidatos;
  for (auto eof = buscar(dados, bytes_de_texto("%%EOF"), *cabecalho + 5); eof;
       eof = buscar(dados, bytes_de_texto("%%EOF"), *eof + 5)) {
    if (const auto p = cabecalho_depois(dados, *eof)) candidatos.push_back(*p);
  }
  if (candidatos.empty()) return std::nullopt;
  // A stream read whole around the place (an attached file holding PDFs one after the other) is
  // the document's own data, not its end.
  // The scan's objects are in file order and never overlap: only the last one starting before a
  // place can hold it.
  const auto objetos = varrer_objetos(dados);
  for (const std::uint64_t c : candidatos) {
    const auto depois = std::partition_point(objetos.begin(), objetos.end(),
                                             [&](const ObjetoPdf& o) { return o.inicio < c; });
    if (depois == objetos.begin()) return c;
    const ObjetoPdf& o = *(depois - 1);
    const auto* f = std::get_if<CorpoFluxo>(&o.corpo);
    if (!(f && !f->cortado && c < o.inicio + o.comprimento)) return c;
  }
  return std::nullopt;
}

}  // namespace tessel::formatos::pdf
