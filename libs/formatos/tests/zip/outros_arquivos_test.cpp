// Another file's data in a package: a second package (or zeros, or the same file again) after
// the end of the one the file begins with, and a block of another package written over this
// one's data. Neither is taken for the document's own.
#include <gtest/gtest.h>

#include <set>

#include "apoio_zip.hpp"
#include "formatos/zip/fases.hpp"
#include "formatos/zip/reparo.hpp"
#include "formatos/zip/resumo.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
namespace {

using namespace teste;
namespace fs = std::filesystem;

Dados juntar(Dados a, const Dados& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Dados zeros_ate(std::size_t tamanho, std::size_t bloco) {
  return Dados((bloco - tamanho % bloco) % bloco, 0);
}

std::set<std::string> nomes_do_mapa(const Dados& d) {
  std::set<std::string> nomes;
  for (const auto& e : mapear(d).entradas) nomes.insert(e.nome);
  return nomes;
}

// Python's reader finds in `copia` exactly the members of `primeiro`, each with its bytes.
bool mesmos_membros(const fs::path& copia, const fs::path& primeiro) {
  const std::string comando =
      "/usr/bin/python3 -c \"import sys, zipfile\n"
      "a = zipfile.ZipFile(sys.argv[1]); b = zipfile.ZipFile(sys.argv[2])\n"
      "sys.exit(sorted(a.namelist()) != sorted(b.namelist()) or "
      "any(a.read(n) != b.read(n) for n in b.namelist()))\" '" +
      copia.string() + "' '" + primeiro.string() + "' >/dev/null 2>&1";
  return std::system(comando.c_str()) == 0;
}

struct Anexado {
  const char* nome;
  const char* primeiro;
  const char* segundo;  // nullptr: zeros up to a disk block of `bloco` bytes
  std::size_t bloco;
  TipoAnexo tipo;
  const char* extensao;
};

TEST(ZipOutrosArquivos, OQueVemDepoisDoPacoteNaoEDele) {
  const Anexado casos[] = {
      {"docx + xlsx", "docx.ct-primeiro.docx", "xlsx.ct-primeiro.xlsx", 0, TipoAnexo::Pacote,
       "xlsx"},
      {"docx + odt", "docx.ct-primeiro.docx", "texto.odt", 0, TipoAnexo::Pacote, "odt"},
      {"docx + epub", "docx.ct-primeiro.docx", "livro.epub", 0, TipoAnexo::Pacote, "epub"},
      {"o docx duas vezes", "docx.ct-primeiro.docx", "docx.ct-primeiro.docx", 0, TipoAnexo::Pacote,
       "docx"},
      {"odt + docx", "texto.odt", "docx.ct-primeiro.docx", 0, TipoAnexo::Pacote, "docx"},
      {"zip64 + xlsx", "zip64.zip", "xlsx.ct-ultimo.xlsx", 0, TipoAnexo::Pacote, "xlsx"},
      {"zeros até 4 KiB", "simples.zip", nullptr, 4096, TipoAnexo::Zeros, ""},
      {"zeros até 32 KiB", "cli.zip", nullptr, 32768, TipoAnexo::Zeros, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const Dados primeiro = pacote(c.primeiro);
    const Dados resto = c.segundo ? pacote(c.segundo) : zeros_ate(primeiro.size(), c.bloco);
    ASSERT_FALSE(resto.empty());
    const Dados dados = juntar(primeiro, resto);

    Diario diario;
    const DiagnosticoZip d = motor_zip(dados, diario);
    ASSERT_TRUE(d.anexo.has_value());
    EXPECT_EQ(d.anexo->tipo, c.tipo);
    EXPECT_EQ(d.anexo->inicio, primeiro.size());
    EXPECT_EQ(d.anexo->tamanho, resto.size());
    EXPECT_EQ(d.anexo->extensao, c.extensao);
    EXPECT_EQ(d.prefixo, 0u);
    std::set<std::string> nomes;
    for (const auto& item : d.itens) {
      EXPECT_EQ(item.estado, EstadoParte::Integro) << item.nome;
      EXPECT_LT(item.inicio_dados, primeiro.size()) << item.nome;
      nomes.insert(item.nome);
    }
    EXPECT_EQ(nomes, nomes_do_mapa(primeiro));
    EXPECT_EQ(d.bytes_recuperados, d.bytes_esperados);
    // Padding is no damage; another file's data are told and make the package need a copy.
    EXPECT_EQ(d.veredito, c.tipo == TipoAnexo::Zeros ? Veredito::Saudavel : Veredito::Reparavel);
    const bool dito = std::any_of(diario.entradas.begin(), diario.entradas.end(),
                                  [&](auto& e) { return e.mensagem == texto_anexo(*d.anexo); });
    EXPECT_EQ(dito, c.tipo != TipoAnexo::Zeros);
    const Diagnostico resumo = resumo_zip(d);
    EXPECT_EQ(std::count(resumo.achados.begin(), resumo.achados.end(), texto_anexo(*d.anexo)),
              c.tipo == TipoAnexo::Zeros ? 0 : 1);
    EXPECT_EQ(std::count(resumo.achados.begin(), resumo.achados.end(),
                         nucleo::traduzir("zip-final-zerado", {{"n", d.final_zerado}})),
              0);

    // The copy holds the first package's members and nothing of the rest.
    PastaTemporaria pasta;
    const fs::path original =
        pasta.gravar(std::string("original") + fs::path(c.primeiro).extension().string(), dados);
    const fs::path so_primeiro = pasta.gravar("primeiro.zip", primeiro);
    Diario diario_reparo;
    const auto r = reparar_zip(original, pasta / "Reparados", diario_reparo);
    ASSERT_TRUE(r.has_value()) << r.error().texto;
    EXPECT_TRUE(mesmos_membros(r->saida, so_primeiro));
  }
}

// A block of another file's data written over part of a presentation: its local headers are
// found in the damaged stretch, but the package stays a presentation, its slides outside the
// block stay whole, and no part of the other file is taken for one of its own.
TEST(ZipOutrosArquivos, BlocoDeOutroPacoteNaoMudaOTipo) {
  const Dados sao = pacote("apresentacao.pptx");
  const Dados docx = pacote("docx.ct-primeiro.docx");
  const Mapa mapa = mapear(sao);
  for (const std::size_t inicio : {std::size_t{1024}, std::size_t{3000}, std::size_t{5000}}) {
    SCOPED_TRACE(inicio);
    Dados d = sao;
    std::copy_n(docx.begin(), 4096, d.begin() + static_cast<std::ptrdiff_t>(inicio));
    Diario diario;
    const DiagnosticoZip diag = motor_zip(d, diario, "pptx");
    EXPECT_EQ(diag.pasta_office, "ppt/");
    EXPECT_GT(diag.estranhos, 0u);
    EXPECT_EQ(diag.tipo_estranhos, "docx");
    const auto sentenca = texto_estranhos(diag);
    EXPECT_TRUE(std::any_of(diario.entradas.begin(), diario.entradas.end(),
                            [&](auto& e) { return e.mensagem == sentenca; }));
    for (const auto& item : diag.itens) {
      EXPECT_FALSE(item.nome.starts_with("word/")) << item.nome;
      if (item.principal) {
        EXPECT_EQ(item.nome, "ppt/presentation.xml");
      }
    }
    // Every member whose bytes lie wholly outside the block is whole in the answer.
    for (const auto& e : mapa.entradas) {
      if (e.local + 30 + e.nome.size() + e.comprimido + 64 < inicio || e.local >= inicio + 4096) {
        const ItemZip* item = achar_item(diag, e.nome);
        ASSERT_NE(item, nullptr) << e.nome;
        EXPECT_EQ(item->estado, EstadoParte::Integro) << e.nome;
      }
    }
    EXPECT_FALSE(std::any_of(diario.entradas.begin(), diario.entradas.end(), [](auto& e) {
      return e.mensagem ==
             nucleo::traduzir("zip-principal-perdido", {{"nome", "word/document.xml"}});
    }));
  }
}

}  // namespace
}  // namespace tessel::formatos::zip
