/*
 * Checks the scripts that scripts_da_soltura builds for one drop, from paths already known and
 * from a URI list. A drop that fits gives a single event script carrying its paths. A longer one
 * gives scripts that append runs of paths to a page array kept under the drop's number, then a
 * last script that takes that array, deletes it and fires the event.
 */
#include "soltura.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tessel::app {
namespace {

// These texts hold the drop number 9 and the point 1, 2 that both tests pass in, so they must
// change together.
const std::string INICIO_RUN =
    "try{const s=window.__tesselSoltas||(window.__tesselSoltas={});const "
    "a=s[9]||(s[9]=[]);for(const c of ";
const std::string FIM_RUN = ")a.push(c)}catch(e){}\n";
const std::string FINAL =
    "try{const s=window.__tesselSoltas||{};const c=s[9]||[];delete s[9];window.__tesselEvento("
    "\"arraste\",{\"tipo\":\"soltar\",\"caminhos\":c,\"x\":1,\"y\":2})}catch(e){}\n";

std::string evento_unico(std::string_view caminhos_json) {
  return "try{window.__tesselEvento(\"arraste\",{\"tipo\":\"soltar\",\"caminhos\":" +
         std::string(caminhos_json) + ",\"x\":1,\"y\":2})}catch(e){}\n";
}

// A drop that fits is the one event it always was, read as the toolkit's own reader would.
TEST(Soltura, CurtaEhUmEvento) {
  // Known paths come before those of the list, and lines that are not local files are dropped. The
  // explicit length 23 keeps the NUL inside the string; reading stops there, so "/b" is not
  // expected.
  const struct {
    std::vector<std::filesystem::path> caminhos;
    std::string lista;
    std::string esperado;
  } casos[] = {
      {{}, "", "[]"},
      {{},
       "file:///home/ana/a%20b.pdf\r\nfile:///home/ana/c.txt\r\n",
       R"(["/home/ana/a b.pdf","/home/ana/c.txt"])"},
      {{}, "# comentário\nhttp://x/y\nfile://servidor/z\n\n  file:///t/u  \n", R"(["/t/u"])"},
      {{}, std::string("file:///a\r\n\0file:///b\r\n", 23), R"(["/a"])"},
      {{"/ja/dado"}, "file:///depois", R"(["/ja/dado","/depois"])"},
      {{}, "file:///t/%FF%22.txt", R"(["/t/\udcff\".txt"])"},
  };
  for (const auto& c : casos) {
    const auto scripts = scripts_da_soltura({c.caminhos, c.lista, 1, 2}, 9);
    ASSERT_EQ(scripts.size(), 1u) << c.lista;
    EXPECT_EQ(scripts[0], evento_unico(c.esperado)) << c.lista;
  }
}

// A long drop goes in runs of at most the limit, every path once and in order, then the event; a
// path longer than the limit makes a run of its own.
TEST(Soltura, LongaVaiEmRunsLimitados) {
  constexpr std::size_t LIMITE = 200;
  std::string lista;
  std::vector<std::string> esperados;
  for (int i = 0; i < 500; ++i) {
    std::string nome = "/p/arquivo " + std::to_string(i);
    // This one path is over the limit of 200 by itself, which forces a run with a single value.
    if (i == 250) nome += std::string(400, 'x');
    esperados.push_back(nome);
    std::string uri = "file://" + nome;
    // Only spaces need escaping in these names; the search goes on from the replaced spot, which
    // no longer holds a space.
    for (std::size_t p = 0; (p = uri.find(' ', p)) != std::string::npos;) uri.replace(p, 1, "%20");
    lista += uri + "\r\n";
  }
  const auto scripts = scripts_da_soltura({{}, lista, 1, 2}, 9, LIMITE);
  ASSERT_GE(scripts.size(), 3u);
  EXPECT_EQ(scripts.back(), FINAL);
  std::vector<std::string> lidos;
  // The last script is the event, so the loop stops before it.
  for (std::size_t i = 0; i + 1 < scripts.size(); ++i) {
    const std::string& s = scripts[i];
    ASSERT_TRUE(s.starts_with(INICIO_RUN) && s.ends_with(FIM_RUN)) << s;
    const std::string run =
        s.substr(INICIO_RUN.size(), s.size() - INICIO_RUN.size() - FIM_RUN.size());
    const auto valores = nlohmann::json::parse(run);
    ASSERT_FALSE(valores.empty());
    // The limit binds runs of two or more paths, since a single path cannot be split.
    if (valores.size() > 1) {
      EXPECT_LE(run.size(), LIMITE) << run;
    }
    for (const auto& v : valores) lidos.push_back(v.get<std::string>());
  }
  EXPECT_EQ(lidos, esperados);
}

}  // namespace
}  // namespace tessel::app
