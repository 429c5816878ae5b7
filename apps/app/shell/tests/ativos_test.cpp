/*
 * Tests how the web page's files are served from memory: the type is taken from the path, bodies
 * are kept as Brotli streams, and a request is matched to a table entry. The table tests share a
 * fixture that compresses three small texts into entries, which are then looked up by path and
 * unpacked again in the response. The last test uses the real embedded table and compares it with
 * the page's folder on disk.
 */
#include "ativos.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace tessel::app {
namespace {

std::vector<std::uint8_t> bytes(std::string_view s) { return {s.begin(), s.end()}; }

// Gives the value of the first header with exactly this name, case included. A missing header
// gives an empty string, so comparing the result with a non-empty policy fails as it should.
std::string cabecalho(const RespostaAtivo& r, std::string_view nome) {
  for (const auto& [n, v] : r.cabecalhos) {
    if (n == nome) return v;
  }
  return {};
}

TEST(Ativos, TipoMimePelaExtensao) {
  // Letter case in the extension is ignored, and only the last path segment counts: the ".js" in
  // "/pasta.js/arquivo" belongs to a folder, so that file gets the fallback type, as do unknown
  // extensions.
  const std::pair<std::string_view, std::string_view> casos[] = {
      {"/index.html", "text/html"},
      {"/assets/index-3f2a.js", "text/javascript"},
      {"/assets/INDEX.CSS", "text/css"},
      {"/assets/inter-latin-400-normal.woff2", "font/woff2"},
      {"/fonte.woff", "font/woff"},
      {"/logo.svg", "image/svg+xml"},
      {"/icone.png", "image/png"},
      {"/dados.json", "application/json"},
      {"/sem-extensao", "application/octet-stream"},
      {"/pasta.js/arquivo", "application/octet-stream"},
      {"/arquivo.exe", "application/octet-stream"},
  };
  for (const auto& [caminho, tipo] : casos) EXPECT_EQ(tipo_mime(caminho), tipo) << caminho;
}

TEST(Ativos, BrotliIdaEVolta) {
  // The fixed seed gives the same bytes on every run. Random data hardly compresses, so this case
  // covers output about as large as its input.
  std::mt19937 gerador(7);
  std::vector<std::uint8_t> aleatorio(100000);
  for (auto& b : aleatorio) b = static_cast<std::uint8_t>(gerador());
  const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> casos = {
      {"/vazio.txt", {}},
      {"/index.html",
       bytes("<!doctype html><html lang=\"pt-BR\"><title>Tessel Repair</title>ação</html>")},
      {"/fonte.woff2", aleatorio},
      {"/repetido.js", std::vector<std::uint8_t>(1 << 20, 'a')},
  };
  for (const auto& [caminho, dados] : casos) {
    const auto comprimido = comprimir_brotli(dados, caminho);
    // Holds for the empty file too: zero bytes of input must still give a stream that can be
    // unpacked.
    ASSERT_FALSE(comprimido.empty()) << caminho;
    const auto volta = descomprimir_brotli(comprimido, dados.size());
    ASSERT_TRUE(volta.has_value()) << caminho;
    EXPECT_EQ(*volta, dados) << caminho;
  }
  // Index 3 is the run of 1,048,576 equal bytes, so reordering the cases would break this check.
  EXPECT_LT(comprimir_brotli(casos[3].second, casos[3].first).size(), 100u);
}

TEST(Ativos, BrotliRecusaFluxoEstragadoOuTamanhoErrado) {
  const auto dados = bytes("conteúdo da página, conteúdo da página, conteúdo da página");
  auto comprimido = comprimir_brotli(dados, "/a.txt");
  // The stream is intact here and only the stated size is off by one; either direction must be
  // refused rather than give shortened or padded data.
  EXPECT_FALSE(descomprimir_brotli(comprimido, dados.size() - 1).has_value());
  EXPECT_FALSE(descomprimir_brotli(comprimido, dados.size() + 1).has_value());
  // Now the size is right but the second half of the stream is gone.
  comprimido.resize(comprimido.size() / 2);
  EXPECT_FALSE(descomprimir_brotli(comprimido, dados.size()).has_value());
  EXPECT_FALSE(descomprimir_brotli(bytes("não é brotli"), 10).has_value());
}

class TabelaDeTeste : public ::testing::Test {
 protected:
  TabelaDeTeste() {
    for (const auto& [caminho, texto] : arquivos_) {
      comprimidos_.push_back(comprimir_brotli(bytes(texto), caminho));
    }
    // Index i pairs a path with its compressed bytes and its unpacked size, 14 for
    // "console.log(1)". Unpacking needs that exact size, so it must come from the original text
    // and not from the stream.
    for (std::size_t i = 0; i < arquivos_.size(); ++i) {
      tabela_.push_back({arquivos_[i].first, comprimidos_[i], arquivos_[i].second.size()});
    }
  }
  const std::vector<std::pair<std::string_view, std::string_view>> arquivos_ = {
      {"/index.html", "<!doctype html><p>olá"},
      {"/assets/principal.js", "console.log(1)"},
      {"/pasta com espaço/a.css", "p{}"},
  };
  std::vector<std::vector<std::uint8_t>> comprimidos_;
  std::vector<AtivoEmbutido> tabela_;
};

TEST_F(TabelaDeTeste, BuscaPorCaminhoExato) {
  const Ativos ativos(tabela_);
  // An empty path and "/" both mean the index page, and percent escapes are decoded before the
  // comparison: "%C3%A7" becomes the two UTF-8 bytes of "ç".
  const std::pair<std::string_view, std::string_view> achados[] = {
      {"/index.html", "/index.html"},
      {"/", "/index.html"},
      {"", "/index.html"},
      {"/assets/principal.js", "/assets/principal.js"},
      {"/pasta%20com%20espa%C3%A7o/a.css", "/pasta com espaço/a.css"},
  };
  for (const auto& [pedido, esperado] : achados) {
    const AtivoEmbutido* a = ativos.buscar(pedido);
    ASSERT_NE(a, nullptr) << pedido;
    EXPECT_EQ(a->caminho, esperado);
  }
  // Paths are not normalised, so "/./index.html" finds nothing although it would resolve to a real
  // entry. Decoding must not open a second way in either: "/assets%2Fprincipal.js" is refused even
  // though its decoded form is in the table.
  const std::string_view ausentes[] = {
      "/../x",
      "/../index.html",
      "/assets/../index.html",
      "/./index.html",
      "//index.html",
      "/index.html/",
      "/INDEX.HTML",
      "index.html",
      "/assets/",
      "/assets",
      "/x",
      "/%2e%2e/index.html",
      "/assets%2Fprincipal.js",
      "/index.html%00",
      "/%zz",
      "/etc/passwd",
      "/index.htm",
  };
  for (const auto pedido : ausentes) EXPECT_EQ(ativos.buscar(pedido), nullptr) << pedido;
}

TEST_F(TabelaDeTeste, RespostasLevamAPoliticaDeConteudo) {
  const Ativos ativos(tabela_);
  const auto ok = ativos.responder("/assets/principal.js");
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(ok.tipo, "text/javascript");
  // The table holds this body compressed, so equal text shows that the response was unpacked.
  EXPECT_EQ(std::string(ok.corpo.begin(), ok.corpo.end()), "console.log(1)");
  const auto inicial = ativos.responder("/");
  EXPECT_EQ(inicial.status, 200);
  EXPECT_EQ(inicial.tipo, "text/html");
  const auto ausente = ativos.responder("/../x");
  EXPECT_EQ(ausente.status, 404);
  // The 404 must carry the same policy as the pages that were found.
  for (const auto* r : {&ok, &inicial, &ausente}) {
    EXPECT_EQ(cabecalho(*r, "Content-Security-Policy"),
              "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; "
              "font-src 'self' data:");
  }
}

TEST(Ativos, PaginaEmbutidaIgualAosArquivos) {
  const std::filesystem::path pasta = TESSEL_PASTA_PAGINA;
  const Ativos ativos(ativos_embutidos());
  // Without this check, an empty table and an empty folder would pass: the loop would not run and
  // both counts would be zero.
  ASSERT_NE(ativos.buscar("/index.html"), nullptr);
  std::size_t arquivos = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(pasta)) {
    if (!e.is_regular_file()) continue;
    ++arquivos;
    std::string caminho(1, '/');
    // The generic form uses forward slashes on every platform, as the table's paths do.
    caminho += std::filesystem::relative(e.path(), pasta).generic_string();
    std::ifstream in(e.path(), std::ios::binary);
    const std::vector<std::uint8_t> original((std::istreambuf_iterator<char>(in)),
                                             std::istreambuf_iterator<char>());
    const auto r = ativos.responder(caminho);
    EXPECT_EQ(r.status, 200) << caminho;
    EXPECT_EQ(r.corpo, original) << caminho;
  }
  // The loop shows that each file on disk is served; equal counts then catch entries left in the
  // table for files no longer on disk.
  EXPECT_EQ(ativos_embutidos().size(), arquivos);
}

}  // namespace
}  // namespace tessel::app
