// The zip repair step over the damaged packages: the copy is made, the original untouched, and
// the result read back by libzip and by three other independent readers.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include <gtest/gtest.h>

#include "apoio_zip.hpp"
#include "formatos/nomes.hpp"
#include "formatos/zip/reparo.hpp"
#include "nucleo/hash.hpp"
#include "nucleo/idioma.hpp"
#include "receitas.hpp"

namespace tessel::formatos::zip {
namespace {

using namespace teste;
namespace fs = std::filesystem;
using nucleo::traduzir;

bool rodar(const std::string& comando) {
  return std::system((comando + " >/dev/null 2>&1").c_str()) == 0;
}

std::string aspas(const fs::path& p) { return "'" + p.string() + "'"; }

// unzip, Python's zipfile and 7-Zip each read every entry of the file to its end.
void conferir_com_leitores(const fs::path& arquivo, const std::string& senha = "") {
  const std::string p = senha.empty() ? "" : " -P " + senha;
  EXPECT_TRUE(rodar("unzip -tq" + p + " " + aspas(arquivo))) << "unzip: " << arquivo;
  EXPECT_TRUE(
      rodar("/usr/bin/python3 -c \"import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\n"
            "z.setpassword(sys.argv[2].encode())\nsys.exit(z.testzip() is not None)\" " +
            aspas(arquivo) + " '" + senha + "'"))
      << "python zipfile: " << arquivo;
  EXPECT_TRUE(rodar("7z t -p'" + senha + "' " + aspas(arquivo))) << "7z: " << arquivo;
}

std::string sha(const fs::path& p) { return nucleo::sha256_arquivo(p).value_or("?"); }

TEST(RepararZip, CadaReceitaDaUmaCopiaQueOsLeitoresAbrem) {
  for (const auto& r : receitas()) {
    SCOPED_TRACE(r.nome);
    PastaTemporaria pasta;
    const std::string nome = std::string("original") + fs::path(r.pacote).extension().string();
    const fs::path original = pasta.gravar(nome, aplicar(pacote(r.pacote), r.dano, r.alvo));
    const std::string antes = sha(original);
    Diario diario;
    auto resultado = reparar_zip(original, pasta / "Reparados", diario);
    ASSERT_TRUE(resultado.has_value()) << resultado.error().texto;
    EXPECT_EQ(
        resultado->saida,
        pasta / "Reparados" / ("original (reparado)" + fs::path(r.pacote).extension().string()));
    EXPECT_TRUE(fs::is_regular_file(resultado->saida));
    EXPECT_EQ(sha(original), antes);
    EXPECT_EQ(resultado->diagnostico.veredito, r.veredito);

    std::uint64_t cifrados = 0;
    for (const auto& item : resultado->diagnostico.itens)
      cifrados += (item.flags & 1) != 0 && item.estado != EstadoParte::Perdido;
    const Validacao& v = resultado->validacao;
    EXPECT_TRUE(v.abriu);
    EXPECT_EQ(v.arquivos_ok + cifrados, v.arquivos_total);
    conferir_com_leitores(resultado->saida, cifrados > 0 ? "segredo" : "");

    // Only the copy and nothing else was left in the output folder.
    std::size_t arquivos = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(pasta / "Reparados")) ++arquivos;
    EXPECT_EQ(arquivos, 1u);

    // "mimetype" comes first, stored, with no extra field.
    const Dados saida = ler_arquivo(resultado->saida);
    if (achar_item(resultado->diagnostico, "mimetype") != nullptr) {
      EXPECT_EQ(std::string(saida.begin() + 30, saida.begin() + 38), "mimetype");
      EXPECT_EQ(ler_le16(saida, 8).value(), 0);
      EXPECT_EQ(ler_le16(saida, 28).value(), 0);
    }
  }
}

TEST(RepararZip, NadaAproveitavelNaoCriaPastaNemArquivo) {
  for (const Dados& d : {Dados{}, ConstrutorZip().montar(), Dados(5000, 0)}) {
    PastaTemporaria pasta;
    const fs::path original = pasta.gravar("x.zip", d);
    Diario diario;
    auto r = reparar_zip(original, pasta / "Reparados", diario);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().texto, traduzir("nada-aproveitavel"));
    EXPECT_FALSE(fs::exists(pasta / "Reparados"));
  }
}

TEST(RepararZip, NomesDaCopia) {
  PastaTemporaria pasta;
  const Dados z = ConstrutorZip().com("a.txt", "conteudo").montar();
  for (const auto& [nome, esperado] : std::vector<std::pair<std::string, std::string>>{
           {"Relatório.DOCX", "Relatório (reparado).DOCX"},
           {"dados", "dados (reparado).zip"},
           {"dados", "dados (reparado) (2).zip"},
           {".config", ".config (reparado).zip"}}) {
    const fs::path original = pasta.gravar(nome, z);
    Diario diario;
    auto r = reparar_zip(original, pasta / "R", diario);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->saida.filename().string(), esperado);
  }
}

TEST(RepararZip, OrdemDeGravacaoEItensRefeitosOuCopiados) {
  PastaTemporaria pasta;
  ConstrutorZip::Entrada cifrado;
  cifrado.nome = "segredo.bin";
  cifrado.flags = 1;
  cifrado.descritor = true;
  cifrado.conteudo = bytes_de(std::string(40, 's'));
  cifrado.dados_brutos = bytes_de(std::string(52, '\x33'));
  ConstrutorZip::Entrada estragado;
  estragado.nome = "estragado.txt";
  estragado.conteudo = bytes_de("conteudo com CRC errado");
  estragado.crc = 12345;
  const Dados z = ConstrutorZip()
                      .com("a.txt", "primeiro")
                      .com("b.txt", "segundo")
                      .com("[Content_Types].xml", "<Types/>")
                      .com(cifrado)
                      .com(estragado)
                      .com("mimetype", "application/epub+zip", 8)
                      .montar();
  const fs::path original = pasta.gravar("o.zip", z);
  Diario diario;
  auto r = reparar_zip(original, pasta / "R", diario);
  ASSERT_TRUE(r.has_value());
  const Dados s = ler_arquivo(r->saida);
  const Mapa m = mapear(s);
  std::vector<std::string> nomes;
  for (const auto& e : m.entradas) nomes.push_back(e.nome);
  EXPECT_EQ(nomes, (std::vector<std::string>{"mimetype", "[Content_Types].xml", "a.txt", "b.txt",
                                             "segredo.bin", "estragado.txt"}));
  // The deflated mimetype is written stored, with its CRC and its decoded length.
  EXPECT_EQ(m.entradas[0].metodo, 0);
  EXPECT_EQ(ler_le32(s, 14).value(), crc_de(bytes_de("application/epub+zip")));
  EXPECT_EQ(ler_le32(s, 18).value(), 20u);
  EXPECT_EQ(ler_le32(s, 22).value(), 20u);
  // The encrypted item: copied byte for byte with its flags, and its data descriptor after it.
  const auto& seg = m.de("segredo.bin");
  EXPECT_EQ(ler_le16(s, seg.local + 6).value(), 1 | 8);
  const std::size_t depois = seg.dados + 52;
  EXPECT_EQ(ler_le32(s, depois).value(), 0x08074B50u);
  EXPECT_EQ(ler_le32(s, depois + 4).value(), crc_de(cifrado.conteudo));
  EXPECT_EQ(ler_le32(s, depois + 8).value(), 52u);
  EXPECT_EQ(ler_le32(s, depois + 12).value(), 40u);
  // The entry with a wrong CRC is written with the CRC of its bytes: every other entry reads.
  EXPECT_EQ(r->validacao.arquivos_total, 6u);
  EXPECT_EQ(r->validacao.arquivos_ok, 5u);
  EXPECT_TRUE(rodar("unzip -tq " + aspas(r->saida) + " -x segredo.bin"));
  // Journal: the encrypted item is told at level aviso with its remark; the damaged one as saved.
  bool senha = false, salvo = false;
  for (const auto& e : diario.entradas) {
    senha |= e.nivel == Nivel::aviso &&
             e.mensagem == traduzir("zip-item-nota",
                                    {{"nome", "segredo.bin"}, {"obs", traduzir("zip-obs-senha")}});
    salvo |= e.nivel == Nivel::aviso && e.mensagem.starts_with("estragado.txt: ");
  }
  EXPECT_TRUE(senha);
  EXPECT_TRUE(salvo);
}

// A damaged "mimetype" goes back stored at the start, and the journal tells it was saved, as
// for any other damaged item.
TEST(RepararZip, MimetypeEstragadoGuardadoConstaNoDiario) {
  ConstrutorZip::Entrada mimetype;
  mimetype.nome = "mimetype";
  mimetype.conteudo = bytes_de("application/epub+zip");
  mimetype.metodo = 8;
  mimetype.crc = 12345;
  PastaTemporaria pasta;
  const fs::path original =
      pasta.gravar("o.zip", ConstrutorZip().com(mimetype).com("a.txt", "primeiro").montar());
  Diario diario;
  auto r = reparar_zip(original, pasta / "R", diario);
  ASSERT_TRUE(r.has_value());
  const ItemZip* item = achar_item(r->diagnostico, "mimetype");
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->estado, EstadoParte::ComErros);
  const Dados s = ler_arquivo(r->saida);
  EXPECT_EQ(mapear(s).entradas.at(0).nome, "mimetype");
  EXPECT_EQ(mapear(s).entradas.at(0).metodo, 0);
  const std::string salvo = traduzir("zip-item-salvo", {{"nome", "mimetype"},
                                                        {"tamanho", formatar_tamanho(item->salvo)},
                                                        {"obs", item->observacao}});
  EXPECT_TRUE(std::any_of(diario.entradas.begin(), diario.entradas.end(), [&](const auto& e) {
    return e.nivel == Nivel::aviso && e.mensagem == salvo;
  }));
}

TEST(RepararZip, ItemDecodificadoVazioViraEntradaGuardadaVazia) {
  // A deflated entry declaring 0 bytes whose data is damaged garbage.
  ConstrutorZip::Entrada e;
  e.nome = "vazio.txt";
  e.dados_brutos = {0xFF, 0xFF, 0xFF, 0xFF};
  PastaTemporaria pasta;
  const fs::path original =
      pasta.gravar("o.zip", ConstrutorZip().com(e).com("b.txt", "bbb").montar());
  Diario diario;
  auto r = reparar_zip(original, pasta / "R", diario);
  ASSERT_TRUE(r.has_value());
  const Dados s = ler_arquivo(r->saida);
  const Mapa m = mapear(s);
  const auto& v = m.de("vazio.txt");
  EXPECT_EQ(v.metodo, 0);
  EXPECT_EQ(v.comprimido, 0u);
  conferir_com_leitores(r->saida);
}

// A file-size limit below the package's size: the step fails and leaves no file at all.
TEST(RepararZip, LimiteDeTamanhoNaoDeixaArquivo) {
  PastaTemporaria pasta;
  const fs::path original =
      pasta.gravar("grande.zip", aplicar(pacote("docx.ct-primeiro.docx"), Dano::ZerarFinal, ""));
  const fs::path saida = pasta / "R";
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite{8192, 8192};
    ::setrlimit(RLIMIT_FSIZE, &limite);
    Diario diario;
    auto r = reparar_zip(original, saida, diario);
    ::_exit(r.has_value() ? 0 : 3);
  }
  int status = 0;
  ::waitpid(filho, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  ASSERT_TRUE(fs::is_directory(saida));
  EXPECT_TRUE(fs::is_empty(saida));
}

// Made by LibreOffice, cut short, repaired: LibreOffice still converts it to text, with the last
// complete paragraph of what was kept.
TEST(RepararZip, DocxDoLibreOfficeCortado) {
  if (!rodar("command -v soffice")) GTEST_SKIP() << "LibreOffice is not installed";
  PastaTemporaria pasta;
  std::string texto;
  for (int i = 0; i < 3000; ++i)
    texto += "Paragrafo " + std::to_string(i) + " do documento de teste.\n";
  pasta.gravar("texto.txt", texto);
  ASSERT_TRUE(
      rodar("cd " + aspas(pasta.caminho()) + " && soffice --headless --convert-to docx texto.txt"));
  Dados docx = ler_arquivo(pasta / "texto.docx");
  const Mapa mapa = mapear(docx);
  const auto& doc = mapa.de("word/document.xml");
  docx.resize(doc.dados + doc.comprimido / 2);
  const fs::path original = pasta.gravar("cortado.docx", docx);
  Diario diario;
  auto r = reparar_zip(original, pasta / "R", diario);
  ASSERT_TRUE(r.has_value());
  ASSERT_TRUE(rodar("cd " + aspas(pasta / "R") + " && soffice --headless --convert-to txt:Text " +
                    aspas(r->saida)));
  const Dados convertido =
      ler_arquivo((pasta / "R" / r->saida.filename()).replace_extension("txt"));
  std::string t(convertido.begin(), convertido.end());
  while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
  const std::string ultima = t.substr(t.rfind('\n') + 1);
  // The last complete paragraph of what the cut left: its text ends before the last "</w:p>".
  const Dados inflado = inflar_cru(docx.data() + doc.dados, docx.size() - doc.dados);
  const std::string xml(inflado.begin(), inflado.end());
  const std::string antes_do_fim = xml.substr(0, xml.rfind("</w:p>"));
  const std::size_t p = antes_do_fim.rfind("Paragrafo ");
  ASSERT_NE(p, std::string::npos);
  const int ultimo_completo = std::stoi(antes_do_fim.substr(p + 10));
  EXPECT_GT(ultimo_completo, 10);
  // The text's last line is a whole paragraph: that one, or the next when its text was complete.
  constexpr std::string_view INICIO = "Paragrafo ", FIM = " do documento de teste.";
  ASSERT_TRUE(ultima.starts_with(INICIO) && ultima.ends_with(FIM)) << ultima;
  const std::string numero =
      ultima.substr(INICIO.size(), ultima.size() - INICIO.size() - FIM.size());
  ASSERT_TRUE(!numero.empty() && numero.find_first_not_of("0123456789") == std::string::npos)
      << ultima;
  EXPECT_GE(std::stoi(numero), ultimo_completo);
  EXPECT_LE(std::stoi(numero), ultimo_completo + 1);
}

}  // namespace
}  // namespace tessel::formatos::zip
