// PDFs from real producers read by the engine and by qpdf: the scan finds every object qpdf's
// cross-reference lists, where it lists it, and every stream decoded here equals qpdf's decoding.
#include <gtest/gtest.h>

#include <sstream>

#include "apoio_pdf.hpp"
#include "formatos/pdf/dicionarios.hpp"
#include "formatos/pdf/fases.hpp"
#include "formatos/pdf/filtros.hpp"
#include "formatos/pdf/lexico.hpp"

namespace tessel::formatos::pdf {
namespace {

using teste::aspas;
using teste::bytes;
using teste::rodar;

// Compares this engine with qpdf on the same source files, once for where the objects are and once
// for what their streams decode to. The first test turns qpdf's cross-reference listing into
// entries and looks for each one in the result of the scan, after unpacking object streams when
// the file is not encrypted. The second decodes the cross-reference and object streams it can and
// matches the bytes against qpdf's output. Both run for each named source and need the qpdf
// command to be available.
struct Entrada {
  // `deslocamento` has two meanings: a byte offset for a plain object, and the number of the
  // containing object stream when `comprimido` is set.
  std::uint64_t num, geracao, deslocamento;
  bool comprimido;
  bool operator==(const Entrada&) const = default;
};

// qpdf's own reading of the cross-reference data.
std::vector<Entrada> xref_do_qpdf(const std::filesystem::path& pdf) {
  const auto [status, saida] = rodar("qpdf --show-xref " + aspas(pdf));
  EXPECT_EQ(status, 0) << saida;
  std::vector<Entrada> r;
  std::istringstream in(saida);
  for (std::string l; std::getline(in, l);) {
    // These are unsigned long long because %llu requires that exact type, and std::uint64_t may be
    // a different one.
    unsigned long long num = 0, ger = 0, valor = 0;
    // All three numbers must convert: "5/0: uncompressed; offset = 1234" becomes {5, 0, 1234,
    // false}. A line that fits neither pattern is skipped.
    if (std::sscanf(l.c_str(), "%llu/%llu: uncompressed; offset = %llu", &num, &ger, &valor) == 3) {
      r.push_back({num, ger, valor, false});
    } else if (std::sscanf(l.c_str(), "%llu/%llu: compressed; stream = %llu", &num, &ger, &valor) ==
               3) {
      r.push_back({num, ger, valor, true});
    }
  }
  return r;
}

class PdfProdutores : public ::testing::TestWithParam<const char*> {};

TEST_P(PdfProdutores, VarreduraAchaOQueOQpdfLista) {
  const auto caminho = teste::pasta_fontes() / (std::string(GetParam()) + ".pdf");
  const std::string dados = teste::ler(caminho);
  const bool cripto = std::string(GetParam()).starts_with("cripto");
  auto lista = varrer_objetos(bytes(dados));
  // Taken before the object streams are opened, so that the first `diretos` elements can later be
  // searched as the objects standing directly in the file.
  const auto diretos = lista.size();
  Diagnostico diag;
  Diario diario;
  if (!cripto) abrir_pacotes(lista, diag, diario);
  EXPECT_TRUE(diag.achados.empty());
  const auto entradas = xref_do_qpdf(caminho);
  // An empty listing would let the loop below pass without checking anything.
  ASSERT_FALSE(entradas.empty());
  for (const auto& e : entradas) {
    SCOPED_TRACE(std::to_string(e.num) + "/" + std::to_string(e.geracao));
    if (e.comprimido && cripto) continue;  // the object streams of an encrypted file stay shut
    // Number and generation alone are not enough, since an updated file may hold the same object
    // twice; the position must match too. An entry 7/0 in stream 3 needs an object 7/0 whose start
    // equals that of object 3.
    const auto achado = std::find_if(lista.begin(), lista.end(), [&](const ObjetoPdf& o) {
      if (o.num != e.num || o.geracao != e.geracao) return false;
      if (!e.comprimido) return o.inicio == e.deslocamento;
      // A compressed object carries the offset of its stream.
      const auto pacote = std::find_if(lista.begin(), lista.begin() + diretos,
                                       [&](const ObjetoPdf& p) { return p.num == e.deslocamento; });
      return pacote != lista.begin() + diretos && o.inicio == pacote->inicio;
    });
    ASSERT_NE(achado, lista.end());
    EXPECT_EQ(achado->estado, EstadoParte::Integro);
  }
}

TEST_P(PdfProdutores, FluxosDecodificadosIguaisAosDoQpdf) {
  const auto caminho = teste::pasta_fontes() / (std::string(GetParam()) + ".pdf");
  const std::string dados = teste::ler(caminho);
  const bool cripto = std::string(GetParam()).starts_with("cripto");
  int conferidos = 0;
  for (const auto& o : varrer_objetos(bytes(dados))) {
    const auto tipo = tipo_do_objeto(o);
    // Cross-reference streams are never encrypted; object streams are, in an encrypted file.
    if (tipo != "XRef" && (tipo != "ObjStm" || cripto)) continue;
    const auto& f = std::get<CorpoFluxo>(o.corpo);
    const auto dic = ler_dicionario_do_texto(f.dicionario.bytes);
    ASSERT_TRUE(dic);
    const auto nosso = decodificar_fluxo(f.dicionario.bytes, *dic, f.dados.bytes);
    ASSERT_TRUE(nosso);
    // Standard error is not joined to the output here, because a warning mixed into it would spoil
    // the byte comparison.
    const auto [status, deles] = rodar("qpdf --show-object=" + std::to_string(o.num) +
                                       " --filtered-stream-data " + aspas(caminho));
    ASSERT_EQ(status, 0);
    EXPECT_EQ(std::string(nosso->begin(), nosso->end()), deles) << "object " << o.num;
    ++conferidos;
  }
  const std::string nome = GetParam();
  // This source must yield at least two comparisons, so its loop cannot pass by finding no stream;
  // the others set no minimum.
  if (nome == "objstm") {
    EXPECT_GE(conferidos, 2);
  }  // one object stream and one xref stream
}

INSTANTIATE_TEST_SUITE_P(Fontes, PdfProdutores,
                         ::testing::Values("gs", "objstm", "qdf", "incremental", "cripto",
                                           "cripto-objstm"),
                         [](const auto& info) {
                           std::string n = info.param;
                           // GoogleTest does not accept a hyphen in a test name, so
                           // "cripto-objstm" is shown as criptoobjstm. Only this copy changes; the
                           // parameter still forms the file name.
                           std::erase(n, '-');
                           return n;
                         });

}  // namespace
}  // namespace tessel::formatos::pdf
