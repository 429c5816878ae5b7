// Packages a hostile or unlucky user may hand over: the header and the directory disagreeing,
// fields readers refuse. None of them is "healthy" as it stands, and each copy opens.
#include <cstdlib>

#include <gtest/gtest.h>

#include "../apoio_leitura.hpp"
#include "apoio_zip.hpp"
#include "formatos/validacao.hpp"
#include "formatos/zip/entrada.hpp"
#include "formatos/zip/reparo.hpp"
#include "nucleo/idioma.hpp"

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
  // `ausente` is the other name the header or the directory gives the item, which its part's
  // line must give (so that the answer accounts for every name the file holds).
  bool outro_nome = false;
};

std::vector<Caso> casos() {
  const std::string texto(3000, 'x');
  std::vector<Caso> c;
  {
    auto e = entrada("word/document.xml", "<w:document>" + texto + "</w:document>");
    e.nome_local = "word/xocument.xml";  // one byte wrong in the local header's name
    c.push_back({"nome local diferente do central",
                 ConstrutorZip().com("a.txt", "a").com(e).com("z.txt", "z").montar(),
                 "word/document.xml", E::Integro, "word/xocument.xml", true});
  }
  {
    // The directory's copy of the name hit instead: the package's list of its parts names the
    // header's, which the copy keeps.
    auto e = entrada("word/documenT.xml", "<w:document>" + texto + "</w:document>");
    e.nome_local = "word/document.xml";
    const std::string tipos =
        "<?xml version=\"1.0\"?><Types><Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document."
        "main+xml\"/></Types>";
    c.push_back({"nome central diferente do local, a lista de partes decide",
                 ConstrutorZip().com("[Content_Types].xml", tipos).com(e).montar(),
                 "word/document.xml", E::Integro, "word/documenT.xml", true});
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
    if (caso.outro_nome) {
      EXPECT_NE(item->observacao.find(caso.ausente), std::string::npos) << item->observacao;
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
// A header whose name was hit into another item's name, over data that do not check: the item
// takes the directory's name, and neither item hides the other.
TEST(ZipHostil, NomeDanificadoIgualAoDeOutroItemNaoEscondeNenhum) {
  const std::string texto(3000, 'y');
  auto e = entrada("nota2.txt", texto);
  e.nome_local = "nota3.txt";
  e.crc = 0x12345678;
  const DiagnosticoZip d = diagnosticar(
      ConstrutorZip().com(entrada("nota3.txt", std::string(2000, 'z'))).com(e).montar());
  const ItemZip* nota2 = achar_item(d, "nota2.txt");
  const ItemZip* nota3 = achar_item(d, "nota3.txt");
  ASSERT_NE(nota2, nullptr);
  ASSERT_NE(nota3, nullptr);
  EXPECT_EQ(nota3->estado, E::Integro);
  EXPECT_EQ(nota2->estado, E::ComErros);
  EXPECT_NE(nota2->observacao.find("nota3.txt"), std::string::npos) << nota2->observacao;
}

// A size hit by damage that runs the data of a folder entry over the next item's header and
// data: the item its CRC-32 proves keeps its data, the folder entry's reading does not.
TEST(ZipHostil, TamanhoDanificadoNaoTomaOsDadosDoItemSeguinte) {
  ConstrutorZip::Entrada pasta;
  pasta.nome = "pasta/";
  pasta.metodo = 0;
  pasta.comprimido = 200;
  pasta.descomprimido = 200;
  const Dados z = ConstrutorZip().com(pasta).com("b.txt", std::string(3000, 'b'), 0).montar();
  const DiagnosticoZip d = diagnosticar(z);
  const ItemZip* b = achar_item(d, "b.txt");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->estado, E::Integro);
  EXPECT_GT(b->salvo, 0u);
}

TEST(ZipHostil, ItemNaoConferidoDeixaOPercentualDesconhecido) {
  auto e = entrada("estranho.bin", "dados");
  e.metodo = 50;
  e.dados_brutos = bytes_de("dados");
  Diario diario;
  const Diagnostico d =
      diagnosticar_zip(ConstrutorZip().com("a.txt", "a").com(e).montar(), "", diario);
  EXPECT_NE(d.veredito, Veredito::Saudavel);
  EXPECT_FALSE(percentual_recuperado(d).has_value());
}

// Entries that all point at one stream: one is copied, the others are lost with their reason,
// and the copy stays the size of the original.
TEST(ZipHostil, MuitasEntradasNumFluxoSoCopiamUm) {
  const std::string zeros(1u << 20, '\0');
  ConstrutorZip z;
  z.com(entrada("a.bin", zeros));
  for (int i = 0; i < 20; ++i) {
    auto e = entrada("b" + std::to_string(100 + i) + ".bin", zeros);
    e.so_no_diretorio = true;
    e.deslocamento_central = 0;
    z.com(e);
  }
  const Dados d = z.montar();
  const DiagnosticoZip diag = diagnosticar(d);
  EXPECT_EQ(diag.sobrepostos, 20u);
  std::size_t perdidos = 0;
  for (const auto& item : diag.itens) {
    if (item.estado == E::Perdido) {
      ++perdidos;
      EXPECT_EQ(item.observacao, nucleo::traduzir("zip-obs-dados-de-outro"));
    }
  }
  EXPECT_EQ(perdidos, 20u);
  EXPECT_EQ(diag.veredito, Veredito::ParcialmenteRecuperavel);

  PastaTemporaria pasta;
  Diario diario;
  auto r = reparar_zip(pasta.gravar("bomba.zip", d), pasta / "Reparados", diario);
  ASSERT_TRUE(r.has_value()) << r.error().texto;
  EXPECT_EQ(r->validacao.arquivos_total, 1u);
  EXPECT_EQ(r->validacao.arquivos_ok, 1u);
  EXPECT_LT(fs::file_size(r->saida), 2 * d.size());
}

// An entry whose data hold another entry's header and data, both listed: the inner one is not
// copied a second time.
TEST(ZipHostil, DadosSobrepostosNaoSaoCopiadosDuasVezes) {
  const std::string texto(5000, 't');
  std::size_t fim_interno = 0;
  const Dados interno = ConstrutorZip().com(entrada("b.txt", texto)).montar(&fim_interno);
  auto a = entrada("a.bin", "");
  a.metodo = 0;
  a.conteudo.assign(interno.begin(), interno.begin() + static_cast<std::ptrdiff_t>(fim_interno));
  auto b = entrada("b.txt", texto);
  b.so_no_diretorio = true;
  b.deslocamento_central = 30 + 5;  // where a.bin's data, b.txt's header, begin
  const DiagnosticoZip diag = diagnosticar(ConstrutorZip().com(a).com(b).montar());
  const ItemZip* dentro = achar_item(diag, "b.txt");
  ASSERT_NE(dentro, nullptr);
  EXPECT_EQ(dentro->estado, E::Perdido);
  EXPECT_EQ(achar_item(diag, "a.bin")->estado, E::Integro);
  EXPECT_EQ(diag.sobrepostos, 1u);
}

// Local headers whose extra fields hold the next headers, all with their data at one large
// stream: no two entries share an offset or a name, yet each decodes the same stream again. The
// examination stops once the package has decoded far past what its size allows, and the repair
// says why without writing anything.
Dados bomba_de_extras(std::size_t n, const Dados& conteudo) {
  using C = ConstrutorZip;
  const Dados fluxo = deflate_cru(conteudo);
  const std::uint32_t crc = crc_de(conteudo);
  constexpr std::size_t PASSO = 40, NOME = 5;
  const std::size_t dados = n * PASSO;  // where every entry's data begin
  Dados z;
  auto nome = [](std::size_t i) { return "e" + std::to_string(1000 + i); };
  auto campos = [&](Dados& d) {
    C::put16(d, 0);
    C::put16(d, 8);
    C::put16(d, 0);
    C::put16(d, 0x21);
    C::put32(d, crc);
    C::put32(d, static_cast<std::uint32_t>(fluxo.size()));
    C::put32(d, static_cast<std::uint32_t>(conteudo.size()));
  };
  for (std::size_t i = 0; i < n; ++i) {
    z.resize(i * PASSO);
    C::put32(z, 0x04034B50);
    C::put16(z, 20);
    campos(z);
    C::put16(z, NOME);
    C::put16(z, static_cast<std::uint16_t>(dados - i * PASSO - 30 - NOME));
    const std::string s = nome(i);
    z.insert(z.end(), s.begin(), s.end());
  }
  z.resize(dados);
  z.insert(z.end(), fluxo.begin(), fluxo.end());
  const std::size_t diretorio = z.size();
  for (std::size_t i = 0; i < n; ++i) {
    C::put32(z, 0x02014B50);
    C::put16(z, 20);
    C::put16(z, 20);
    campos(z);
    for (const std::uint16_t v : {std::uint16_t{NOME}, std::uint16_t{0}, std::uint16_t{0},
                                  std::uint16_t{0}, std::uint16_t{0}})
      C::put16(z, v);
    C::put32(z, 0);
    C::put32(z, static_cast<std::uint32_t>(i * PASSO));
    const std::string s = nome(i);
    z.insert(z.end(), s.begin(), s.end());
  }
  const std::size_t fim = z.size();
  C::put32(z, 0x06054B50);
  C::put32(z, 0);
  C::put16(z, static_cast<std::uint16_t>(n));
  C::put16(z, static_cast<std::uint16_t>(n));
  C::put32(z, static_cast<std::uint32_t>(fim - diretorio));
  C::put32(z, static_cast<std::uint32_t>(diretorio));
  C::put16(z, 0);
  return z;
}

TEST(ZipHostil, OrcamentoDeInflarParaOExame) {
  const Dados zeros(64u << 20, 0);
  const Dados d = bomba_de_extras(40, zeros);
  const DiagnosticoZip diag = diagnosticar(d);
  EXPECT_TRUE(diag.estourou);
  EXPECT_LE(diag.inflados, orcamento_inflados(d.size()) + zeros.size());
  EXPECT_EQ(diag.veredito, Veredito::Irrecuperavel);
  EXPECT_TRUE(diag.itens.empty());

  PastaTemporaria pasta;
  Diario diario;
  auto r = reparar_zip(pasta.gravar("bomba.zip", d), pasta / "Reparados", diario);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().texto, nucleo::traduzir("zip-bomba"));
  EXPECT_FALSE(fs::exists(pasta / "Reparados"));
}

// A few such entries on a small stream stay inside the budget: one is copied, the others are
// lost as data of another.
TEST(ZipHostil, ExtrasSobrepostosSoCopiamUm) {
  const Dados d = bomba_de_extras(5, Dados(1000, 'x'));
  const DiagnosticoZip diag = diagnosticar(d);
  EXPECT_FALSE(diag.estourou);
  EXPECT_EQ(diag.sobrepostos, 4u);
  EXPECT_EQ(diag.veredito, Veredito::ParcialmenteRecuperavel);
}

// The writer's own budget: items that would repeat the original's data many times stop the copy,
// and nothing of it is left.
TEST(ZipHostil, OrcamentoDeGravacao) {
  std::string aleatorio(1u << 20, '\0');
  std::uint32_t x = 12345;
  for (char& c : aleatorio) {
    x = x * 1103515245 + 12345;
    c = static_cast<char>(x >> 24);
  }
  const Dados d = ConstrutorZip().com("r.bin", aleatorio, 0).montar();
  DiagnosticoZip diag = diagnosticar(d);
  ASSERT_EQ(diag.itens.size(), 1u);
  const ItemZip modelo = diag.itens[0];
  for (int i = 0; i < 40; ++i) {
    diag.itens.push_back(modelo);
    diag.itens.back().nome = "r" + std::to_string(i) + ".bin";
  }
  PastaTemporaria pasta;
  Diario diario;
  auto r = gravar_pacote(d, diag, pasta / "copia.zip", diario);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().texto, nucleo::traduzir("zip-bomba"));
  EXPECT_TRUE(nomes_em(pasta.caminho()).empty());
}

}  // namespace
}  // namespace tessel::formatos::zip
