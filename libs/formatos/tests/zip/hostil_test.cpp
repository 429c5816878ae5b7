// Packages a hostile or unlucky user may hand over: the header and the directory disagreeing,
// fields readers refuse. None of them is "healthy" as it stands, and each copy opens.
#include <cstdlib>

#include <gtest/gtest.h>

#include "apoio_zip.hpp"
#include "formatos/validacao.hpp"
#include "formatos/zip/entrada.hpp"
#include "formatos/zip/reparo.hpp"

namespace tessel::formatos::zip {
namespace {

using namespace teste;
namespace fs = std::filesystem;
using E = EstadoParte;

// Python's zip reader reads every entry of the file to its end.
bool python_le(const fs::path& arquivo) {
  const std::string comando =
      "/usr/bin/python3 -c \"import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\n"
      "sys.exit(z.testzip() is not None)\" '" +
      arquivo.string() + "' >/dev/null 2>&1";
  return std::system(comando.c_str()) == 0;
}

ConstrutorZip::Entrada entrada(std::string nome, std::string_view conteudo) {
  ConstrutorZip::Entrada e;
  e.nome = std::move(nome);
  e.conteudo = bytes_de(conteudo);
  return e;
}

// The zip64 block of a central entry whose three 32-bit fields hold 0xFFFFFFFF.
Dados bloco_zip64(std::uint64_t descomprimido, std::uint64_t comprimido, std::uint64_t local) {
  Dados b;
  ConstrutorZip::put16(b, 1);
  ConstrutorZip::put16(b, 24);
  for (const std::uint64_t v : {descomprimido, comprimido, local}) {
    ConstrutorZip::put32(b, static_cast<std::uint32_t>(v));
    ConstrutorZip::put32(b, static_cast<std::uint32_t>(v >> 32));
  }
  return b;
}

struct Caso {
  const char* nome;
  Dados zip;
  const char* item;     // the item the damage is about, by the name it must have
  E estado;             // its state
  const char* ausente;  // a name that must not be among the items
};

std::vector<Caso> casos() {
  const std::string texto(3000, 'x');
  std::vector<Caso> c;
  {
    auto e = entrada("word/document.xml", "<w:document>" + texto + "</w:document>");
    e.nome_local = "word/xocument.xml";  // one byte wrong in the local header's name
    c.push_back({"nome local diferente do central",
                 ConstrutorZip().com("a.txt", "a").com(e).com("z.txt", "z").montar(),
                 "word/document.xml", E::Integro, "word/xocument.xml"});
  }
  {
    auto e = entrada("dados.txt", texto);
    e.metodo_central = 0x48;  // one byte wrong in the central method field
    c.push_back({"metodo central estragado", ConstrutorZip().com("a.txt", "a").com(e).montar(),
                 "dados.txt", E::Integro, ""});
  }
  {
    auto e = entrada("caf\xE9.txt", texto);
    e.flags = 1u << 11;  // flagged UTF-8, but the name is Latin-1
    c.push_back({"nome marcado utf-8 que nao e", ConstrutorZip().com(e).montar(), "caf\xCE\x98.txt",
                 E::Integro, ""});
  }
  {
    auto e = entrada("grande.txt", texto);
    e.comprimido = 0xFFFFFFFF;
    e.descomprimido = 0xFFFFFFFF;
    // Only the central entry reads the zip64 block: the local header's sizes say "see there".
    e.extra_central = bloco_zip64(UINT64_MAX, UINT64_MAX, 0);
    e.deslocamento_central = 0xFFFFFFFF;
    c.push_back({"tamanhos zip64 de 2^64-1", ConstrutorZip().com(e).montar(), "grande.txt",
                 E::Integro, ""});
  }
  {
    auto e = entrada("estranho.bin", texto);
    e.metodo = 50;  // no method this engine or the usual readers know
    e.dados_brutos = bytes_de(texto);
    c.push_back({"metodo sem suporte", ConstrutorZip().com("a.txt", "a").com(e).montar(),
                 "estranho.bin", E::NaoConferido, ""});
  }
  {
    Dados z = ConstrutorZip().com("a.txt", "a").com(entrada("b.txt", texto)).montar();
    const Mapa m = mapear(z);
    std::fill_n(z.begin() + static_cast<std::ptrdiff_t>(m.de("b.txt").local), 4, 0);
    c.push_back({"cabecalho local sem assinatura", z, "b.txt", E::Integro, ""});
  }
  return c;
}

TEST(ZipHostil, NadaDissoESaudavelEAPecaFicaComONomeCerto) {
  for (const auto& caso : casos()) {
    SCOPED_TRACE(caso.nome);
    const DiagnosticoZip d = diagnosticar(caso.zip);
    EXPECT_EQ(d.veredito, Veredito::Reparavel);
    const ItemZip* item = achar_item(d, caso.item);
    if (item == nullptr) {
      ADD_FAILURE() << "no item " << caso.item;
      continue;
    }
    EXPECT_EQ(item->estado, caso.estado);
    if (*caso.ausente != '\0') {
      EXPECT_EQ(achar_item(d, caso.ausente), nullptr);
    }
  }
}

TEST(ZipHostil, CadaCopiaAbreNosLeitores) {
  for (const auto& caso : casos()) {
    SCOPED_TRACE(caso.nome);
    PastaTemporaria pasta;
    const fs::path original = pasta.gravar("original.zip", caso.zip);
    Diario diario;
    auto r = reparar_zip(original, pasta / "Reparados", diario);
    ASSERT_TRUE(r.has_value()) << r.error().texto;
    EXPECT_TRUE(r->validacao.abriu);
    if (caso.estado != E::NaoConferido) {
      EXPECT_EQ(r->validacao.arquivos_ok, r->validacao.arquivos_total);
      EXPECT_TRUE(python_le(r->saida));
    }
    // The copy holds the item under the name the rest of the package knows.
    const DiagnosticoZip copia = diagnosticar(ler_arquivo(r->saida));
    EXPECT_NE(achar_item(copia, caso.item), nullptr);
  }
}

// An item that was not checked never makes the share saved a whole.
TEST(ZipHostil, ItemNaoConferidoDeixaOPercentualDesconhecido) {
  auto e = entrada("estranho.bin", "dados");
  e.metodo = 50;
  e.dados_brutos = bytes_de("dados");
  Diario diario;
  const Diagnostico d = diagnosticar_zip(ConstrutorZip().com("a.txt", "a").com(e).montar(), diario);
  EXPECT_NE(d.veredito, Veredito::Saudavel);
  EXPECT_FALSE(percentual_recuperado(d).has_value());
}

}  // namespace
}  // namespace tessel::formatos::zip
