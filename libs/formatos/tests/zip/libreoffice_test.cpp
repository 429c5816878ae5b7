// LibreOffice opens the repaired copies of damaged Word, Excel and OpenDocument files it made
// itself, with the format's import filter forced, and reads text out of them whenever the main
// part kept its beginning. Slow (LibreOffice starts for each batch): skipped unless
// TESSEL_LENTOS=1, which the ctest entry labelled "slow" sets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "apoio_zip.hpp"
#include "formatos/zip/reparo.hpp"

namespace tessel::formatos::zip {
namespace {

using namespace teste;
namespace fs = std::filesystem;

bool lentos_pedidos() {
  const char* v = std::getenv("TESSEL_LENTOS");
  return v != nullptr && std::string_view(v) == "1";
}

std::string aspas(const fs::path& p) { return "'" + p.string() + "'"; }

// One LibreOffice profile for the whole run: its first start is the slow one.
const fs::path& perfil() {
  static PastaTemporaria pasta;
  return pasta.caminho();
}

// Runs LibreOffice once over `arquivos`, writing their conversions into `destino`.
void soffice(const std::string& opcoes, const std::vector<fs::path>& arquivos,
             const fs::path& destino) {
  std::string comando = "timeout 900 soffice -env:UserInstallation=file://" + perfil().string() +
                        " --headless " + opcoes + " --outdir " + aspas(destino);
  for (const auto& a : arquivos) comando += " " + aspas(a);
  comando += " >/dev/null 2>&1";
  EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
}

struct Formato {
  const char* extensao;
  const char* fonte;      // the source LibreOffice makes the sound file from
  const char* criar;      // its conversion to the format
  const char* principal;  // the main part
  const char* filtro;     // the import filter forced on the repaired copies
  const char* ler;        // the conversion that gives text back
};

constexpr Formato FORMATOS[] = {
    {"docx", "texto.txt", "docx:MS Word 2007 XML", "word/document.xml", "MS Word 2007 XML",
     "txt:Text"},
    {"odt", "texto.txt", "odt:writer8", "content.xml", "writer8", "txt:Text"},
    {"xlsx", "tabela.csv", "xlsx:Calc MS Excel 2007 XML", "xl/workbook.xml",
     "Calc MS Excel 2007 XML", "csv"},
    {"ods", "tabela.csv", "ods:calc8", "content.xml", "calc8", "csv"},
};

// The sound files, made by LibreOffice once per run from a text and a table, varied enough
// that the head of each main part (its namespace declarations) is a small share of its data.
const fs::path& sadios() {
  static PastaTemporaria pasta;
  static const bool feito = [] {
    constexpr const char* PALAVRAS[] = {
        "reparo", "arquivo",  "dados", "parte",   "texto",  "tabela", "planilha", "documento",
        "imagem", "capítulo", "cópia", "leitura", "índice", "fluxo",  "original", "seguro"};
    std::uint32_t semente = 1234;
    const auto palavra = [&] {
      semente = semente * 1103515245u + 12345u;
      return std::string(PALAVRAS[(semente >> 16) % std::size(PALAVRAS)]);
    };
    std::string texto, tabela = "nome,valor,nota\n";
    for (int i = 1; i <= 200; ++i) {
      texto += "Linha " + std::to_string(i);
      for (int k = 0; k < 12; ++k) texto += " " + palavra();
      texto += ".\n";
      tabela += palavra() + " " + std::to_string(i) + "," + std::to_string(semente % 100003) + "," +
                palavra() + " " + palavra() + "\n";
    }
    pasta.gravar("texto.txt", texto);
    pasta.gravar("tabela.csv", tabela);
    for (const auto& f : FORMATOS) {
      soffice("--convert-to '" + std::string(f.criar) + "'", {pasta / f.fonte}, pasta.caminho());
    }
    return true;
  }();
  EXPECT_TRUE(feito);
  return pasta.caminho();
}

// Where a recipe strikes: the main part, and the largest other part.
struct Alvos {
  Mapa::Entrada principal, maior;
};

struct Dano {
  const char* nome;
  std::function<void(Dados&, const Alvos&)> aplicar;
};

void virar(Dados& d, std::size_t inicio, std::size_t n) {
  for (std::size_t k = inicio; k < std::min(inicio + n, d.size()); ++k) d[k] ^= 0x5A;
}

const Dano DANOS[] = {
    {"sound", [](Dados&, const Alvos&) {}},
    {"bytes flipped at the middle of the main part",
     [](Dados& d, const Alvos& a) {
       virar(d, a.principal.dados + a.principal.comprimido / 2, 16);
     }},
    {"bytes flipped at three quarters of the main part",
     [](Dados& d, const Alvos& a) {
       virar(d, a.principal.dados + a.principal.comprimido * 3 / 4, 16);
     }},
    {"zeroed stretch inside the main part",
     [](Dados& d, const Alvos& a) {
       const auto& e = a.principal;
       std::fill_n(d.begin() + static_cast<std::ptrdiff_t>(e.dados + e.comprimido * 2 / 3), 48, 0);
     }},
    {"bytes flipped at the middle of the largest other part",
     [](Dados& d, const Alvos& a) { virar(d, a.maior.dados + a.maior.comprimido / 2, 16); }},
    {"cut after the main part",
     [](Dados& d, const Alvos& a) { d.resize(a.principal.dados + a.principal.comprimido); }},
    {"zeroed head up to the main part",
     [](Dados& d, const Alvos& a) {
       std::fill_n(d.begin(), static_cast<std::ptrdiff_t>(a.principal.local), 0);
     }},
};

bool presente(const DiagnosticoZip& diag, const std::function<bool(const std::string&)>& nome) {
  return std::any_of(diag.itens.begin(), diag.itens.end(), [&](const ItemZip& i) {
    return nome(i.nome) && i.estado != EstadoParte::Perdido;
  });
}

// Whether the repaired main part still has what the format needs to show anything: it is there
// and, for a workbook, it still lists a sheet and a sheet is there.
bool principal_utilizavel(const Formato& f, const DiagnosticoZip& diag) {
  if (!presente(diag, [&](const std::string& n) { return n == f.principal; })) return false;
  if (std::string_view(f.extensao) != "xlsx") return true;
  for (const auto& i : diag.itens) {
    if (i.nome != f.principal || !i.pronto) continue;
    const std::string_view t(reinterpret_cast<const char*>(i.pronto->data()), i.pronto->size());
    if (t.find("<sheet ") == std::string_view::npos) return false;
  }
  return presente(diag, [](const std::string& n) { return n.starts_with("xl/worksheets/"); });
}

// Every part of the sound file comes out with the same bytes.
bool mesmas_partes(const fs::path& a, const fs::path& b) {
  const std::string comando =
      "/usr/bin/python3 -c \"import sys, zipfile\n"
      "def partes(p):\n"
      "    z = zipfile.ZipFile(p)\n"
      "    return {i.filename: z.read(i) for i in z.infolist()}\n"
      "sys.exit(partes(sys.argv[1]) != partes(sys.argv[2]))\" " +
      aspas(a) + " " + aspas(b);
  return std::system(comando.c_str()) == 0;
}

TEST(ZipLibreOffice, CopiasReparadasAbremEDaoTexto) {
  if (!lentos_pedidos()) GTEST_SKIP() << "set TESSEL_LENTOS=1 (ctest -L slow)";
  PastaTemporaria pasta;
  for (const auto& f : FORMATOS) {
    SCOPED_TRACE(f.extensao);
    const fs::path sao = sadios() / (fs::path(f.fonte).stem().string() + "." + f.extensao);
    const Dados original = ler_arquivo(sao);
    ASSERT_FALSE(original.empty()) << sao;
    const Mapa mapa = mapear(original);
    Alvos alvos{mapa.de(f.principal), {}};
    for (const auto& e : mapa.entradas) {
      if (e.nome != f.principal && e.comprimido > alvos.maior.comprimido) alvos.maior = e;
    }

    const fs::path copias = pasta / f.extensao;
    fs::create_directories(copias / "danificados");
    std::vector<fs::path> abrir;
    std::vector<std::string> nomes_dos_danos;
    int n = 0;
    for (const auto& dano : DANOS) {
      SCOPED_TRACE(dano.nome);
      Dados d = original;
      dano.aplicar(d, alvos);
      const std::string nome = "caso" + std::to_string(n++);
      const fs::path danificado = copias / "danificados" / (nome + "." + f.extensao);
      std::ofstream(danificado, std::ios::binary)
          .write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
      Diario diario;
      auto r = reparar_zip(danificado, copias / nome, diario);
      ASSERT_TRUE(r.has_value()) << r.error().texto;
      EXPECT_EQ(r->validacao.arquivos_ok, r->validacao.arquivos_total);
      if (std::string_view(dano.nome) == "sound") {
        EXPECT_TRUE(mesmas_partes(sao, r->saida));
        EXPECT_EQ(r->diagnostico.veredito, Veredito::Saudavel);
      }
      // The damage took what the format cannot show anything without: nothing to ask of it.
      if (!principal_utilizavel(f, r->diagnostico)) continue;
      const fs::path copia = copias / (nome + "." + f.extensao);
      fs::copy_file(r->saida, copia);
      abrir.push_back(copia);
      nomes_dos_danos.emplace_back(dano.nome);
    }
    // Most recipes leave the main part enough to show (a workbook is small: fewer of them).
    EXPECT_GE(abrir.size(), 4u);
    // One LibreOffice run reads every copy of the format.
    const fs::path textos = copias / "textos";
    fs::create_directories(textos);
    soffice("--infilter='" + std::string(f.filtro) + "' --convert-to '" + f.ler + "'", abrir,
            textos);
    for (std::size_t i = 0; i < abrir.size(); ++i) {
      const fs::path& copia = abrir[i];
      const std::string ext = std::string_view(f.ler).starts_with("csv") ? ".csv" : ".txt";
      const Dados lido = ler_arquivo(textos / (copia.stem().string() + ext));
      const bool com_texto = std::any_of(
          lido.begin(), lido.end(), [](std::uint8_t c) { return c > ' ' && c != ',' && c != '"'; });
      EXPECT_TRUE(com_texto) << nomes_dos_danos[i] << ": LibreOffice read no text";
    }
  }
}

}  // namespace
}  // namespace tessel::formatos::zip
