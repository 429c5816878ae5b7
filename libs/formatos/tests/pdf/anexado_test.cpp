// Another whole PDF after the document's end is another file: the copy is the document, whole, and
// the rest is reported; an incremental update after the end stays part of the document.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "apoio_pdf.hpp"
#include "formatos/nomes.hpp"
#include "formatos/validacao.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::pdf {
namespace {

using nucleo::traduzir;
using teste::aspas;
using teste::rodar;

struct Anexo {
  std::string nome;
  std::function<std::string()> documento;  // the file's own document
  std::function<std::string()> depois;     // what follows its end
  Veredito veredito;
};

std::string pdftotext(const std::string& pdf) {
  teste::PastaTemporaria pasta;
  return rodar("pdftotext -q " + aspas(pasta.gravar("p.pdf", pdf)) + " - 2>/dev/null").second;
}

std::size_t paginas(const std::string& pdf) {
  teste::PastaTemporaria pasta;
  const auto [st, info] = rodar("pdfinfo " + aspas(pasta.gravar("p.pdf", pdf)) + " 2>&1");
  const auto p = info.find("Pages:");
  return p == std::string::npos ? 0 : std::stoull(info.substr(p + 6));
}

const std::vector<Anexo>& anexos() {
  static const std::vector<Anexo> a{
      {"outro_pdf_depois", [] { return teste::fonte("gs"); }, [] { return teste::pdf_simples(2); },
       Veredito::Reparavel},
      {"pdf_maior_depois", [] { return teste::pdf_simples(3); },
       [] { return teste::fonte("gs40"); }, Veredito::Reparavel},
      {"o_mesmo_duas_vezes", [] { return teste::fonte("objstm"); },
       [] { return teste::fonte("objstm"); }, Veredito::Reparavel},
      {"separado_por_espacos", [] { return teste::fonte("linearizado"); },
       [] { return std::string("\r\n\n\0\0", 5) + teste::pdf_simples(2); }, Veredito::Reparavel},
      // An update appended without a header of its own is the document's own.
      {"atualizacao_incremental", [] { return teste::fonte("incremental"); },
       [] { return std::string(); }, Veredito::Saudavel},
  };
  return a;
}

class PdfAnexado : public ::testing::TestWithParam<Anexo> {
 protected:
  void SetUp() override { nucleo::fixar_idioma("pt-BR"); }
};

TEST_P(PdfAnexado, ACopiaEhODocumentoDoArquivo) {
  const Anexo& caso = GetParam();
  const std::string documento = caso.documento();
  const std::string depois = caso.depois();
  const std::string dados = documento + depois;
  const auto e = teste::executar(dados);
  const auto& d = e.resultado.diagnostico;
  EXPECT_EQ(d.veredito, caso.veredito) << d.resumo;
  const std::size_t n = paginas(documento);
  ASSERT_GT(n, 0u);
  EXPECT_EQ(d.partes.size(), n) << d.resumo;
  EXPECT_EQ(d.contagem.integros, n) << d.resumo;
  EXPECT_EQ(paginas(e.saida()), n);
  EXPECT_EQ(pdftotext(e.saida()), pdftotext(documento));
  const Validacao v = conferir_pdf(e.resultado.saida);
  EXPECT_EQ(v.arquivos_ok, n) << v.erro.value_or("");
  // The other file is counted from its header: white space before it may be either's.
  const std::size_t outro = depois.empty() ? 0 : depois.size() - depois.find("%PDF-");
  const std::string aviso = traduzir("pdf-outro-documento", {{"tamanho", formatar_tamanho(outro)}});
  const bool avisou = std::find(d.achados.begin(), d.achados.end(), aviso) != d.achados.end();
  EXPECT_EQ(avisou, !depois.empty()) << aviso;
  if (caso.nome == "atualizacao_incremental") {
    EXPECT_NE(e.saida().find("/Title (Atualizado)"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Anexos, PdfAnexado, ::testing::ValuesIn(anexos()),
                         [](const auto& info) { return info.param.nome; });

}  // namespace
}  // namespace tessel::formatos::pdf
