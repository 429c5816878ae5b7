// Identification of real files: remarks, extension, detected type, and refusals.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "formatos/identificacao/deteccao.hpp"
#include "formatos/identificacao/identificacao.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;
namespace fs = std::filesystem;

// Gives every test a folder of its own and pins the language to pt-BR, because several
// expectations are Portuguese strings. TearDown runs even after a fatal assertion, so a test that
// switches language does not leave it switched for the next one.
class IdentificarArquivo : public ::testing::Test {
 protected:
  void SetUp() override {
    idioma_anterior_ = nucleo::idioma_atual();
    nucleo::fixar_idioma("pt-BR");
    const auto* teste = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and test name keep parallel runs apart. The folder is removed before it is
    // made, since a run that died could have left one behind under a reused id.
    pasta_ = fs::temp_directory_path() /
             ("tessel-ident-" + std::to_string(::getpid()) + "-" + teste->name());
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
  }
  void TearDown() override {
    fs::remove_all(pasta_);
    nucleo::fixar_idioma(idioma_anterior_);
  }

  // Binary mode and an explicit length keep NULs and line endings as given. The stream closes on
  // return, so the bytes are in the file before it is identified. A repeated name, as with the two
  // "gravacao" cases, replaces the earlier file.
  fs::path criar(std::string_view nome, std::string_view conteudo) {
    const fs::path caminho = pasta_ / nome;
    std::ofstream saida(caminho, std::ios::binary);
    saida.write(conteudo.data(), static_cast<std::streamsize>(conteudo.size()));
    return caminho;
  }

  fs::path pasta_;
  std::string idioma_anterior_;
};

// Builds the expected remark from the same message key, so the table tests check which type is
// named and not the wording. The wording itself is pinned once, in
// RemarkNamesTheRealTypeInTheCurrentLanguage.
std::string outro_tipo(std::string_view tipo, std::string_view ext) {
  return nucleo::traduzir("ident-outro-tipo", {{"tipo", tipo}, {"ext", ext}});
}

// The signature, zeros up to 1024 bytes, and the stream name as UTF-16LE at offset 512.
// "WordDocument" takes 24 bytes there, and replacing as many bytes as are inserted keeps the size
// at 1024.
std::string ole2_com(std::string_view nome) {
  std::string bytes = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"s;
  bytes.resize(1024, '\0');
  std::string utf16;
  for (char c : nome) utf16 += {c, '\0'};
  bytes.replace(512, utf16.size(), utf16);
  return bytes;
}

// The 4-byte signature and 26 zeros fill the 30 bytes of a fixed local header, so the names start
// where an entry's name would. The name length field stays zero.
std::string zip_com(std::string_view nomes) {
  return "PK\x03\x04"s + std::string(26, '\0') + std::string(nomes);
}

// The sv suffix matters: built from a plain literal, the view would end at the first NUL, leaving
// 4 of these 11 bytes.
constexpr std::string_view JPEG = "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00"sv;
constexpr std::string_view PNG = "\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR"sv;

TEST_F(IdentificarArquivo, EmptyFileIsOnlyNotedEmpty) {
  auto id = identificar_arquivo(criar("vazio.txt", ""));
  ASSERT_TRUE(id.has_value()) << id.error().texto();
  EXPECT_EQ(id->observacoes, std::vector<std::string>{nucleo::traduzir("ident-vazio")});
  EXPECT_EQ(id->extensao, "txt");
  EXPECT_EQ(id->detectado, nullptr);
  // With no content to judge by, the row comes from the extension.
  EXPECT_EQ(linha_do_tipo(*id), buscar_extensao("txt"));
}

TEST_F(IdentificarArquivo, OnlyTheFirstMebibyteIsLookedAt) {
  // Zeros fill exactly the part that is examined and the x's come right after it. Reading even one
  // byte further would lose the all-zero remark.
  std::string conteudo(TAMANHO_CABECA, '\0');
  conteudo += std::string(4 * TAMANHO_CABECA, 'x');
  auto id = identificar_arquivo(criar("grande.bin", conteudo));
  ASSERT_TRUE(id.has_value()) << id.error().texto();
  EXPECT_EQ(id->observacoes, std::vector<std::string>{nucleo::traduzir("ident-zerado")});
  EXPECT_EQ(id->detectado, nullptr);
  EXPECT_EQ(linha_do_tipo(*id), nullptr);
}

// An absent extension and an empty one differ: "README" has none, while "nome." has "". An absent
// `detectado` means a null pointer is expected.
struct CasoArquivo {
  std::string nome;
  std::string conteudo;
  std::optional<std::string> extensao;
  std::optional<std::string_view> detectado;
  std::optional<std::string> observacao;  // the one remark expected, if any
};

TEST_F(IdentificarArquivo, ContentAgainstName) {
  // A detected extension that differs from the name's does not by itself earn a remark: .dot found
  // as doc, .svg as xml and .dotm as docx pass silently, while .docx found as docm is remarked on.
  const std::vector<CasoArquivo> casos = {
      {"photo.JPEG", std::string(JPEG), "jpeg", "jpg", std::nullopt},
      {"photo.jpg", std::string(PNG), "jpg", "png", outro_tipo("Imagem PNG", "png")},
      {"README", "Leia-me\n", std::nullopt, "txt", outro_tipo("Texto simples", "txt")},
      {"dados.xyz", "1,2,3\n", "xyz", "txt", outro_tipo("Texto simples", "txt")},
      {"report.dot", ole2_com("WordDocument"), "dot", "doc", std::nullopt},
      {"notes.txt", "<html><body>oi</body></html>", "txt", "html",
       outro_tipo("Página web", "html")},
      {"index.htm", "<html></html>", "htm", "htm", std::nullopt},
      {"drawing.svg", "<?xml version=\"1.0\"?><g/>", "svg", "xml", std::nullopt},
      {"book.docx", zip_com("[Content_Types].xml word/vbaProject.bin"), "docx", "docm",
       outro_tipo("Documento do Word com macros", "docm")},
      {"book.dotm", zip_com("[Content_Types].xml word/document.xml"), "dotm", "docx", std::nullopt},
      {"comics.cbz", zip_com("page1.png"), "cbz", "cbz", std::nullopt},
      {"arquivo.jar", zip_com("x.class"), "jar", "jar", std::nullopt},
      {"arquivo.zip", zip_com("classes.dex"), "zip", "apk",
       outro_tipo("Aplicativo Android", "apk")},
      {"clip.MP4", "\x00\x00\x00\x08moov"s, "mp4", "mp4", std::nullopt},
      {"clip.m4v",
       "\x00\x00\x00\x14"
       "ftypqt  "s,
       "m4v", "mov", outro_tipo("Vídeo QuickTime (iPhone)", "mov")},
      {".profile", "PATH=x\n", std::nullopt, "txt", outro_tipo("Texto simples", "txt")},
      {"nome.", "abc", "", "txt", outro_tipo("Texto simples", "txt")},
      {"zeros.bin", std::string(100, '\0'), "bin", std::nullopt, nucleo::traduzir("ident-zerado")},
  };
  for (const CasoArquivo& caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto id = identificar_arquivo(criar(caso.nome, caso.conteudo));
    ASSERT_TRUE(id.has_value()) << id.error().texto();
    EXPECT_EQ(id->extensao, caso.extensao);
    if (caso.detectado) {
      ASSERT_NE(id->detectado, nullptr);
      EXPECT_EQ(id->detectado->extensao, *caso.detectado);
      // Same pointer, not just an equal extension: once content has been recognised, its row wins
      // over the one the name would give.
      EXPECT_EQ(linha_do_tipo(*id), id->detectado);
    } else {
      EXPECT_EQ(id->detectado, nullptr);
    }
    // Comparing the whole list also catches a remark nobody expected.
    std::vector<std::string> esperadas;
    if (caso.observacao) esperadas.push_back(*caso.observacao);
    EXPECT_EQ(id->observacoes, esperadas);
  }
}

// Text-like junk as a saved HTTP response header leaves it: 3 KB of header lines.
std::string cabecalho_http() {
  std::string h = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
  // Starts at 57 bytes and adds lines of 27 to 29 bytes until 3000 is passed, at 3021. With the
  // closing blank line the result is 3023 bytes, so whatever a test appends starts at that
  // unaligned offset.
  for (int i = 0; h.size() < 3000; ++i)
    h += "X-Campo-" + std::to_string(i) + ": valor qualquer\r\n";
  return h + "\r\n";
}

std::string pdf_minimo() {
  return "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
         "2 0 obj\n<< /Type /Pages /Kids [] /Count 0 >>\nendobj\ntrailer\n<< /Root 1 0 R >>\n"
         "%%EOF\n"s;
}

// A compound-file header (signature and byte-order mark) with a Word stream's directory entry.
std::string ole2_word() {
  std::string bytes = ole2_com("WordDocument");
  // Offset 28 is the header's byte-order field, which ole2_com leaves at zero.
  bytes.replace(28, 2, "\xFE\xFF"s);
  return bytes;
}

std::string zip_local() {
  // Unlike zip_com, this header is filled in: version 20, method 8 (deflate), and at offset 26 a
  // name length of 9 that must match "dados.txt". The 40 bytes after the name merely stand for
  // compressed data.
  std::string z = "PK\x03\x04\x14\x00\x00\x00\x08\x00"s + std::string(16, '\0');
  return z + "\x09\x00\x00\x00"s + "dados.txt" + std::string(40, '\x5A');
}

// MPEG-1 layer III frames at 128 kbit/s and 44.1 kHz (417 bytes each); `b1` is the second
// header byte, FB for a normal frame, F9 with the layer bits set to the reserved 00.
std::string quadros_mp3(int n, char b1 = '\xFB') {
  // 144 * 128000 / 44100 gives 417 whole bytes without padding, so each header sits exactly where
  // the previous one says. The 0x55 filler contains no FF that could pass for a sync byte.
  std::string quadro = "\xFF"s + b1 + "\x90\x64"s;
  quadro.resize(417, '\x55');
  std::string s;
  for (int i = 0; i < n; ++i) s += quadro;
  return s;
}

// An absent `motor` covers both no row for the file and a row without an engine.
struct CasoMotor {
  std::string nome;
  std::string conteudo;
  std::optional<Motor> motor;
};

TEST_F(IdentificarArquivo, WeakTextNeverTakesABinaryFile) {
  // An ID3v1 tag is 128 bytes: "TAG" and 125 more. Here they are all printable, so the file looks
  // like text.
  const std::string id3v1 = "TAG" + std::string(125, ' ');
  // Weak and strong text part ways here: plain lines in planilha.xlsx leave the name's engine in
  // place, but an <html> or {\rtf1 opening overrides .pdf and .doc. In gerar.py the signatures are
  // only quoted in a source line, so they must not count as structure.
  const std::vector<CasoMotor> casos = {
      // Behind text-like junk, the structure further in decides, whatever the name says.
      {"relatorio.pdf", cabecalho_http() + pdf_minimo(), Motor::Pdf},
      {"relatorio.txt", cabecalho_http() + pdf_minimo(), Motor::Pdf},
      {"carta.doc", cabecalho_http() + ole2_word(), Motor::Ole2},
      {"baixado", cabecalho_http() + zip_local(), Motor::Zip},
      {"gravacao", cabecalho_http() + quadros_mp3(6), Motor::Mp3},
      // A name whose engine is not the text one keeps its engine for a text-like head.
      {"musica.mp3", std::string(2 * TAMANHO_CABECA, '\xFF') + quadros_mp3(4), Motor::Mp3},
      {"um.bmp", "B", Motor::Bmp},
      {"um.gif", "G", Motor::Gif},
      {"um.pdf", "%", Motor::Pdf},
      {"um.xls", "x", Motor::Ole2},
      {"foto.jpg", "\xFF\xD8", Motor::Jpeg},
      {"som.wav", "RIFF", Motor::Wav},
      // RF64 and BW64 are WAV whatever the name.
      {"gravacao", std::string("RF64\xFF\xFF\xFF\xFFWAVEds64", 16), Motor::Wav},
      {"gravacao.bin", std::string("BW64\xFF\xFF\xFF\xFFWAVEds64", 16), Motor::Wav},
      {"tag.mp3", id3v1, Motor::Mp3},
      {"planilha.xlsx", "nome;idade\nAna;30\n", Motor::Zip},
      // An MP3 frame whose layer bits are the reserved 00 reads as ADTS: the name breaks the tie.
      {"reservado.mp3", quadros_mp3(4, '\xF9'), Motor::Mp3},
      {"reservado.aac", quadros_mp3(4, '\xF9'), std::nullopt},
      // Real texts stay texts, whatever their name when it has no engine of its own.
      {"notas.xyz", "1,2,3\n", Motor::Texto},
      {"README", "Leia-me\n", Motor::Texto},
      {"leia.txt", cabecalho_http(), Motor::Texto},
      {"desenho.svg", "solto\n", Motor::Texto},
      {"gerar.py",
       std::string(1100, '#') + "\n# escreve b'%PDF-1.4' no topo e PK\\x03\\x04 num zip\n",
       Motor::Texto},
      {"pagina.pdf", "<html><body>erro 404</body></html>", Motor::Texto},
      {"carta.doc", "{\\rtf1\\ansi oi}", Motor::Texto},
      {"modelo.obj", "v 0 0 0\nv 1 0 0\n", Motor::Texto},
  };
  for (const CasoMotor& caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto id = identificar_arquivo(criar(caso.nome, caso.conteudo));
    ASSERT_TRUE(id.has_value()) << id.error().texto();
    const InfoExtensao* linha = linha_do_tipo(*id);
    const std::optional<Motor> motor = linha ? escolher_motor(linha->extensao) : std::nullopt;
    EXPECT_EQ(motor, caso.motor);
  }
}

TEST_F(IdentificarArquivo, RemarkNamesTheRealTypeInTheCurrentLanguage) {
  const fs::path caminho = criar("photo.jpg", PNG);
  auto id = identificar_arquivo(caminho);
  ASSERT_TRUE(id.has_value());
  ASSERT_EQ(id->observacoes.size(), 1u);
  EXPECT_EQ(id->observacoes[0],
            "Pelo conteúdo, este arquivo é Imagem PNG (.png), não o que a extensão diz.");

  // The remark is put into words at identification time, so `id` keeps its Portuguese text and the
  // file has to be identified again.
  nucleo::fixar_idioma("en");
  auto em_ingles = identificar_arquivo(caminho);
  ASSERT_TRUE(em_ingles.has_value());
  ASSERT_EQ(em_ingles->observacoes.size(), 1u);
  EXPECT_EQ(em_ingles->observacoes[0], outro_tipo(descricao_tipo(*buscar_extensao("png")), "png"));
  // Without this, the comparison above would also pass if both sides had stayed in Portuguese.
  EXPECT_NE(em_ingles->observacoes[0], id->observacoes[0]);
}

TEST_F(IdentificarArquivo, MissingPathAndFolderAreErrors) {
  auto ausente = identificar_arquivo(pasta_ / "nao-existe.pdf");
  ASSERT_FALSE(ausente.has_value());
  EXPECT_EQ(ausente.error().tipo, ErroOriginal::Tipo::NaoEncontrado);

  // The folder carries a known extension, so the refusal must come from what the path is, not from
  // its name.
  fs::create_directory(pasta_ / "pasta.zip");
  auto pasta = identificar_arquivo(pasta_ / "pasta.zip");
  ASSERT_FALSE(pasta.has_value());
  EXPECT_EQ(pasta.error().tipo, ErroOriginal::Tipo::NaoEArquivo);
  EXPECT_FALSE(pasta.error().texto().empty());
}

TEST_F(IdentificarArquivo, FifoIsRefusedWithoutWaitingForAWriter) {
  const fs::path fifo = pasta_ / "cano.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO for reading normally blocks until a writer appears, so the call runs on its own
  // thread. The explicit async policy matters: a deferred call would never become ready in
  // wait_for.
  auto futuro = std::async(std::launch::async, [&fifo] { return identificar_arquivo(fifo); });
  if (futuro.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
    // Let the stuck open go so the test can end, then fail.
    const int escrita = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    // Opening and closing the write end releases a blocked reader and then gives it end of file.
    // O_NONBLOCK makes the open fail instead of hanging when nobody is reading.
    if (escrita >= 0) ::close(escrita);
    futuro.wait();
    FAIL() << "identification waited on a FIFO";
  }
  auto id = futuro.get();
  ASSERT_FALSE(id.has_value());
  EXPECT_EQ(id.error().tipo, ErroOriginal::Tipo::NaoEArquivo);
}

TEST(ExtensaoDoNome, LastDotOfTheLastComponent) {
  struct Caso {
    std::string caminho;
    std::optional<std::string> extensao;
  };
  // A dot that begins the name does not start an extension, yet "..x" gives "x". A trailing slash
  // is ignored after "b.TXT". Only ASCII letters are lowered, so the bytes of É stay as they are,
  // and an invalid byte becomes U+FFFD.
  const Caso casos[] = {
      {"a/photo.JPEG", "jpeg"},
      {"arquivo.tar.gz", "gz"},
      {"README", std::nullopt},
      {".profile", std::nullopt},
      {"..x", "x"},
      {"nome.", ""},
      {"pasta.d/arquivo", std::nullopt},
      {"a/..", std::nullopt},
      {"a/", std::nullopt},
      {"a/b.TXT/", "txt"},
      {"", std::nullopt},
      {"foto.JP\xC3\x89G", "jp\xC3\x89g"},
      {"foto.j\xFFg", "j\xEF\xBF\xBDg"},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(extensao_do_nome(caso.caminho), caso.extensao) << caso.caminho;
  }
}

}  // namespace
}  // namespace tessel::formatos
