#include "linux/explorador_gio.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gio/gio.h>

#include "lista_uri.hpp"

namespace tessel::app::nativo {
namespace {

namespace fs = std::filesystem;

// Names that would do harm if a path ever reached a shell or a command line.
const std::vector<std::string> NOMES_HOSTIS = {
    "com espaço.txt", "aspas \"duplas\" e 'simples'.txt",
    "a;b.txt",        "$(touch x).txt",
    "`touch x`.txt",  "linha\nnova.txt",
    "-rf.txt",        "--help",
    "a&b|c>d.txt",    "%20%2F.txt",
};

class LancadorGravador : public Lancador {
 public:
  std::vector<std::pair<std::string, std::string>> chamadas;  // (service, uri)
  bool mostrar_falha = false;
  bool abrir_falha = false;

  void abrir_uri(const std::string& uri, FimLancamento fim) override {
    chamadas.emplace_back("abrir", uri);
    if (abrir_falha) return fim(std::unexpected(std::string("não encontrado")));
    fim({});
  }
  void mostrar_uri(const std::string& uri, FimLancamento fim) override {
    chamadas.emplace_back("mostrar", uri);
    if (mostrar_falha) return fim(std::unexpected(std::string("sem gerenciador de arquivos")));
    fim({});
  }
};

using Resultado = std::expected<void, std::string>;
using Pedir = void (ExploradorGio::*)(const fs::path&, FimExplorador);

// Asks, then turns this thread's main loop until the request has ended.
Resultado esperar(ExploradorGio& explorador, Pedir pedir, const fs::path& caminho) {
  std::optional<Resultado> fim;
  (explorador.*pedir)(caminho, [&fim](Resultado r) { fim = std::move(r); });
  while (!fim) g_main_context_iteration(nullptr, TRUE);
  return *fim;
}
Resultado abrir(ExploradorGio& e, const fs::path& c) {
  return esperar(e, &ExploradorGio::abrir, c);
}
Resultado mostrar(ExploradorGio& e, const fs::path& c) {
  return esperar(e, &ExploradorGio::mostrar, c);
}

class ExploradorTest : public ::testing::Test {
 protected:
  ExploradorTest() {
    pasta_ = fs::temp_directory_path() / ("tessel-explorador-" + std::to_string(::getpid()));
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
  }
  ~ExploradorTest() override { fs::remove_all(pasta_); }

  fs::path criar(const std::string& nome) {
    const fs::path p = pasta_ / nome;
    std::ofstream(p) << "conteúdo\n";
    return p;
  }

  fs::path pasta_;
};

TEST_F(ExploradorTest, NomesHostisViramUmaUnicaUri) {
  for (const auto& nome : NOMES_HOSTIS) {
    const fs::path caminho = criar(nome);
    auto gravador = std::make_unique<LancadorGravador>();
    LancadorGravador& g = *gravador;
    ExploradorGio explorador(std::move(gravador));
    ASSERT_TRUE(abrir(explorador, caminho).has_value()) << nome;
    ASSERT_TRUE(mostrar(explorador, caminho).has_value()) << nome;
    ASSERT_EQ(g.chamadas.size(), 2u) << nome;
    for (const auto& [servico, uri] : g.chamadas) {
      EXPECT_TRUE(uri.starts_with("file:///")) << uri;
      EXPECT_EQ(uri.find_first_of(" \t\n\""), std::string::npos) << uri;
      EXPECT_EQ(caminho_de_uri(uri), caminho) << uri;
    }
  }
  EXPECT_FALSE(fs::exists(pasta_ / "x"));
  EXPECT_FALSE(fs::exists("x"));
}

TEST_F(ExploradorTest, MostrarSemGerenciadorAbreAPasta) {
  const fs::path caminho = criar("relatório.txt");
  auto gravador = std::make_unique<LancadorGravador>();
  LancadorGravador& g = *gravador;
  g.mostrar_falha = true;
  ExploradorGio explorador(std::move(gravador));
  ASSERT_TRUE(mostrar(explorador, caminho).has_value());
  ASSERT_EQ(g.chamadas.size(), 2u);
  EXPECT_EQ(g.chamadas[1].first, "abrir");
  EXPECT_EQ(caminho_de_uri(g.chamadas[1].second), pasta_);
}

TEST_F(ExploradorTest, AbrirCaminhoAusenteAbreAPastaQueExiste) {
  auto gravador = std::make_unique<LancadorGravador>();
  LancadorGravador& g = *gravador;
  g.abrir_falha = true;
  ExploradorGio explorador(std::move(gravador));
  EXPECT_FALSE(
      abrir(explorador, pasta_ / "sumiu" / "de vez.docx").has_value());  // the folder fails too
  ASSERT_EQ(g.chamadas.size(), 2u);
  EXPECT_EQ(caminho_de_uri(g.chamadas[1].second), pasta_);
  // An existing file whose program fails to start reports that failure and opens nothing else.
  g.chamadas.clear();
  EXPECT_EQ(abrir(explorador, criar("a.txt")).error(), "não encontrado");
  EXPECT_EQ(g.chamadas.size(), 1u);
}

// The test-only launcher writes each request down, one line each, and starts nothing.
TEST_F(ExploradorTest, LancadorRegistroAnotaCadaPedido) {
  const fs::path caminho = criar("com espaço e ç.docx");
  const fs::path registro = pasta_ / "pedidos.txt";
  ExploradorGio explorador(lancador_registro(registro));
  ASSERT_TRUE(mostrar(explorador, caminho).has_value());
  ASSERT_TRUE(abrir(explorador, pasta_).has_value());
  std::ifstream in(registro);
  const std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(texto,
            "mostrar " + *uri_de_caminho(caminho) + "\nabrir " + *uri_de_caminho(pasta_) + "\n");

  ExploradorGio sem_lugar(lancador_registro(pasta_ / "não existe" / "pedidos.txt"));
  EXPECT_FALSE(abrir(sem_lugar, caminho).has_value());
}

// The real GIO launcher, with a desktop of our own whose default program for text files and
// folders only writes down the arguments it was given.
TEST_F(ExploradorTest, LancadorGioPassaUmArgumentoENadaExecuta) {
  const fs::path dados = pasta_ / "dados";
  const fs::path config = pasta_ / "config";
  const fs::path trabalho = pasta_ / "trabalho";
  fs::create_directories(dados / "applications");
  fs::create_directories(config);
  fs::create_directories(trabalho);
  // Each run writes its arguments to a file of its own, which appears whole.
  const fs::path registros = pasta_ / "registros";
  fs::create_directories(registros);
  const fs::path programa = pasta_ / "registrador.sh";
  std::ofstream(programa)
      << "#!/bin/sh\nout='" << registros.string()
      << "'/$$\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$out.tmp\""
      << " && mv \"$out.tmp\" \"$out.txt\"\n";
  fs::permissions(programa, fs::perms::owner_all);
  std::ofstream(dados / "applications" / "registrador.desktop")
      << "[Desktop Entry]\nType=Application\nName=Registrador\nExec=" << programa.string()
      << " %u\nMimeType=text/plain;inode/directory;\n";
  std::ofstream(config / "mimeapps.list")
      << "[Default "
         "Applications]\ntext/plain=registrador.desktop\ninode/directory=registrador.desktop\n";
  setenv("XDG_DATA_HOME", dados.c_str(), 1);
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  setenv("XDG_DATA_DIRS", "/usr/share", 1);
  setenv("XDG_CONFIG_DIRS", config.c_str(), 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (pasta_ / "sem-barramento").string()).c_str(),
         1);
  fs::current_path(trabalho);

  const fs::path hostil = trabalho / "$(touch x); `touch x` \"a\" -b\nc.txt";
  std::ofstream(hostil) << "texto simples\n";
  ExploradorGio explorador(lancador_gio());
  // Both requests return at once and end later, from this thread's main loop: the window never
  // waits for a program to start or for the bus to answer.
  std::optional<Resultado> aberto;
  std::optional<Resultado> mostrado;
  explorador.abrir(hostil, [&](Resultado r) { aberto = std::move(r); });
  // No file manager on the bus: showing falls back to opening the folder.
  explorador.mostrar(hostil, [&](Resultado r) { mostrado = std::move(r); });
  EXPECT_FALSE(aberto.has_value());
  EXPECT_FALSE(mostrado.has_value());
  while (!aberto || !mostrado) g_main_context_iteration(nullptr, TRUE);
  ASSERT_TRUE(aberto->has_value()) << aberto->error();
  ASSERT_TRUE(mostrado->has_value()) << mostrado->error();

  std::vector<std::string> chamadas;
  for (int i = 0; i < 600 && chamadas.size() < 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    chamadas.clear();
    for (const auto& e : fs::directory_iterator(registros)) {
      if (e.path().extension() != ".txt") continue;
      std::ifstream in(e.path());
      chamadas.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  std::ranges::sort(chamadas);
  // GIO hands a local file to the program as its path: one argument, exactly the name.
  std::vector<std::string> esperado = {"1\n" + hostil.string() + "\n",
                                       "1\n" + trabalho.string() + "\n"};
  std::ranges::sort(esperado);
  EXPECT_EQ(chamadas, esperado);
  EXPECT_FALSE(fs::exists(trabalho / "x"));
  EXPECT_FALSE(fs::exists(pasta_ / "x"));
}

}  // namespace
}  // namespace tessel::app::nativo
