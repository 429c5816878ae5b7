// Bytes deleted or inserted mid-file move every item after them: the items behind a damaged one
// are still found where they really are, the central directory still guides with its offsets
// corrected, every item the package names is in the answer, and the copy holds every member
// Python's zip reader gets out of the damaged file, byte for byte.
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "apoio_zip.hpp"
#include "formatos/validacao.hpp"
#include "formatos/zip/reparo.hpp"
#include "formatos/zip/resumo.hpp"

namespace tessel::formatos::zip {
namespace {

using namespace teste;
namespace fs = std::filesystem;

enum class Mudanca { Apagar, Inserir };

struct Caso {
  const char* nome;
  const char* pacote;
  Mudanca mudanca;
  const char* alvo;          // the entry inside whose data the change falls; "" for the directory
  std::size_t deslocamento;  // into the entry's data (or into the directory)
  std::size_t tamanho;
  // Items expected damaged (the others that Python reads from the sound file must be Integro).
  std::vector<std::string> danificados;
};

// A block deleted, or a block of the bytes just before it written again (as a bad copy does).
Dados mudar(const Dados& sao, const Caso& c) {
  const Mapa m = mapear(sao);
  const std::size_t base =
      std::string_view(c.alvo).empty() ? m.inicio_diretorio : m.de(c.alvo).dados;
  const auto inicio = static_cast<std::ptrdiff_t>(base + c.deslocamento);
  const auto n = static_cast<std::ptrdiff_t>(c.tamanho);
  Dados d(sao.begin(), sao.begin() + inicio);
  if (c.mudanca == Mudanca::Apagar) {
    d.insert(d.end(), sao.begin() + inicio + n, sao.end());
  } else {
    d.insert(d.end(), sao.begin() + inicio - n, sao.begin() + inicio);
    d.insert(d.end(), sao.begin() + inicio, sao.end());
  }
  return d;
}

// What Python's zip reader extracts from a file with a good CRC: name -> SHA-256 of the bytes.
std::map<std::string, std::string> membros_bons(const fs::path& arquivo) {
  PastaTemporaria pasta;
  const fs::path saida = pasta.caminho() / "membros.txt";
  const std::string comando =
      "/usr/bin/python3 -c \"import sys, zipfile, hashlib\n"
      "try:\n z = zipfile.ZipFile(sys.argv[1])\nexcept Exception:\n sys.exit(0)\n"
      "for i in z.infolist():\n try:\n  print(hashlib.sha256(z.read(i)).hexdigest(), i.filename)\n"
      " except Exception:\n  pass\" '" +
      arquivo.string() + "' > '" + saida.string() + "'";
  EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
  std::map<std::string, std::string> membros;
  std::ifstream f(saida);
  std::string linha;
  while (std::getline(f, linha)) {
    const auto espaco = linha.find(' ');
    if (espaco != std::string::npos) membros[linha.substr(espaco + 1)] = linha.substr(0, espaco);
  }
  return membros;
}

const Caso CASOS[] = {
    {"apagado num item guardado",
     "simples.zip",
     Mudanca::Apagar,
     "dados/guardado.bin",
     900,
     700,
     {"dados/guardado.bin"}},
    {"apagado na imagem de um docx",
     "docx.ct-primeiro.docx",
     Mudanca::Apagar,
     "word/media/image 1.png",
     400,
     1500,
     {"word/media/image 1.png"}},
    {"apagado num item comprimido",
     "docx.ct-ultimo.docx",
     Mudanca::Apagar,
     "word/document.xml",
     2000,
     785,
     {"word/document.xml"}},
    {"apagado antes do diretório",
     "livro.epub",
     Mudanca::Apagar,
     "OEBPS/cap1.xhtml",
     1500,
     40,
     {"OEBPS/cap1.xhtml"}},
    {"apagado no diretório", "simples.zip", Mudanca::Apagar, "", 60, 40, {}},
    {"inserido num item comprimido",
     "docx.ct-ultimo.docx",
     Mudanca::Inserir,
     "word/document.xml",
     3000,
     1200,
     {"word/document.xml"}},
    {"inserido num item guardado",
     "simples.zip",
     Mudanca::Inserir,
     "dados/guardado.bin",
     3000,
     512,
     {"dados/guardado.bin"}},
    {"inserido no diretório", "xlsx.ct-primeiro.xlsx", Mudanca::Inserir, "", 200, 100, {}},
};

TEST(ZipDeslocado, OsItensDepoisDoDanoSaoAchadosEACopiaTemTudoQueOPythonLe) {
  for (const auto& c : CASOS) {
    SCOPED_TRACE(c.nome);
    PastaTemporaria pasta;
    const Dados sao = pacote(c.pacote);
    const Dados danificado = mudar(sao, c);
    const std::string extensao = fs::path(c.pacote).extension().string();
    const fs::path original = pasta.gravar("original" + extensao, danificado);
    const fs::path inteiro = pasta.gravar("sao" + extensao, sao);

    const zip::DiagnosticoZip diag = diagnosticar(danificado);
    // Every entry of the sound package is an item of the answer: found whole, damaged, or lost.
    for (const auto& [nome, _] : membros_bons(inteiro)) {
      const ItemZip* item = achar_item(diag, nome);
      ASSERT_NE(item, nullptr) << nome << " is not in the answer";
      const bool danificado_esperado =
          std::find(c.danificados.begin(), c.danificados.end(), nome) != c.danificados.end();
      if (!danificado_esperado) {
        EXPECT_EQ(item->estado, EstadoParte::Integro) << nome << ": " << item->observacao;
      } else {
        EXPECT_NE(item->estado, EstadoParte::Integro) << nome;
      }
    }
    EXPECT_EQ(diag.veredito,
              c.danificados.empty() ? Veredito::Reparavel : Veredito::ParcialmenteRecuperavel);

    Diario diario;
    auto r = reparar_zip(original, pasta / "Reparados", diario);
    ASSERT_TRUE(r.has_value()) << r.error().texto;
    const auto na_copia = membros_bons(r->saida);
    for (const auto& [nome, hash] : membros_bons(original)) {
      const auto it = na_copia.find(nome);
      EXPECT_TRUE(it != na_copia.end() && it->second == hash)
          << nome << " reads from the damaged file and not the same from the copy";
    }
    EXPECT_EQ(r->validacao.arquivos_ok, r->validacao.arquivos_total);
  }
}

// Bytes written twice between two items leave every item whole, but the directory's offsets are
// off: readers that trust them fail, so the package is not sound as it stands.
TEST(ZipDeslocado, BytesInseridosEntreItensNaoSaoSaudaveis) {
  const Dados sao = pacote("simples.zip");
  const Mapa mapa = mapear(sao);
  const auto entre = static_cast<std::ptrdiff_t>(mapa.de("dados/numeros.csv").local);
  Dados d(sao.begin(), sao.begin() + entre);
  d.insert(d.end(), sao.begin() + entre - 300, sao.begin() + entre);
  d.insert(d.end(), sao.begin() + entre, sao.end());
  const DiagnosticoZip diag = diagnosticar(d);
  for (const auto& e : mapa.entradas) {
    const ItemZip* item = achar_item(diag, e.nome);
    ASSERT_NE(item, nullptr) << e.nome;
    EXPECT_EQ(item->estado, EstadoParte::Integro) << e.nome;
  }
  EXPECT_EQ(diag.indice, EstadoIndice::Inteiro);
  EXPECT_EQ(diag.veredito, Veredito::Reparavel);
}

// Bytes hit in the directory's copy of a name: the header's readable name is the item's, and the
// copy holds the part under the name the package gives it.
TEST(ZipDeslocado, NomeAtingidoNoDiretorioCedeAoDoCabecalho) {
  ConstrutorZip z;
  ConstrutorZip::Entrada e;
  e.nome = std::string("word/\xC3\x28\x01ocument.xml");
  e.nome_local = "word/document.xml";
  e.conteudo = bytes_de("<w:document/>");
  z.com("a.txt", "texto").com(std::move(e));
  const DiagnosticoZip diag = diagnosticar(z.montar());
  const ItemZip* item = achar_item(diag, "word/document.xml");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->estado, EstadoParte::Integro);
  EXPECT_NE(diag.veredito, Veredito::Saudavel);
}

// A package that lost the part holding its text is far from whole however much else it keeps:
// the part is named in the answer and weighs at least half of the share.
TEST(ZipDeslocado, AParteQueGuardaOTextoPerdidaNuncaPassaDaMetade) {
  struct Perda {
    const char* pacote;
    const char* principal;
  };
  for (const auto& [nome_pacote, principal] :
       {Perda{"texto.odt", "content.xml"}, Perda{"docx.ct-primeiro.docx", "word/document.xml"},
        Perda{"livro.epub", "OEBPS/cap1.xhtml"}}) {
    SCOPED_TRACE(nome_pacote);
    Dados d = pacote(nome_pacote);
    const Mapa mapa = mapear(d);
    const auto& e = mapa.de(principal);
    // The local header and the data zeroed: only the directory still names the part.
    std::fill(d.begin() + static_cast<std::ptrdiff_t>(e.local),
              d.begin() + static_cast<std::ptrdiff_t>(e.dados + e.comprimido), 0);
    Diario diario;
    const Diagnostico resumo =
        resumo_zip(motor_zip(d, diario, fs::path(nome_pacote).extension().string().substr(1)));
    const auto parte = std::find_if(resumo.partes.begin(), resumo.partes.end(),
                                    [&](const Parte& p) { return p.nome == principal; });
    ASSERT_NE(parte, resumo.partes.end());
    EXPECT_EQ(parte->estado, EstadoParte::Perdido);
    EXPECT_EQ(resumo.veredito, Veredito::ParcialmenteRecuperavel);
    const auto pct = percentual_recuperado(resumo);
    ASSERT_TRUE(pct.has_value());
    EXPECT_LE(*pct, 50.0);
    EXPECT_TRUE(
        std::any_of(resumo.achados.begin(), resumo.achados.end(),
                    [&](const std::string& a) { return a.find(principal) != std::string::npos; }));
  }
}

}  // namespace
}  // namespace tessel::formatos::zip
