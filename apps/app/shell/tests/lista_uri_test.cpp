/*
 * Checks two functions: caminho_de_uri, which turns one file URI into a path or refuses it, and
 * caminhos_da_lista_uri, which picks the paths out of a whole list. The first test runs a table of
 * pairs, where nullopt marks a refusal; the second compares whole lists in order. In a list, a
 * line that yields no path is skipped and the rest is kept.
 */
#include "lista_uri.hpp"

#include <gtest/gtest.h>

namespace tessel::app {
namespace {

TEST(ListaUri, CaminhoDeUri) {
  // Escaped %23 and %3F decode to '#' and '?', yet the same characters written raw get the URI
  // refused, and so do an escaped slash, an escaped NUL and a percent sign without two hex digits.
  const std::pair<std::string_view, std::optional<std::string_view>> casos[] = {
      {"file:///home/ana/a.docx", "/home/ana/a.docx"},
      {"FILE:///home/ana/a.docx", "/home/ana/a.docx"},
      {"file://localhost/home/ana/a.docx", "/home/ana/a.docx"},
      {"file:/home/ana/a.docx", "/home/ana/a.docx"},
      {"file:///home/ana/Relat%C3%B3rio%20final.xlsx", "/home/ana/Relatório final.xlsx"},
      {"file:///tmp/%231%3F.txt", "/tmp/#1?.txt"},
      {"file:///tmp/a%25b", "/tmp/a%b"},
      {"file:///tmp/%E9t%E9", "/tmp/\xE9t\xE9"},  // not UTF-8: the bytes as they are
      {"file:///home/ana/pasta/", "/home/ana/pasta/"},
      {"file://servidor/home/a.docx", std::nullopt},
      {"file://localhostx/a", std::nullopt},
      {"file://", std::nullopt},
      {"file:relativo/a", std::nullopt},
      {"https://exemplo.com/a.docx", std::nullopt},
      {"/home/ana/a.docx", std::nullopt},
      {"file:///tmp/a#b", std::nullopt},
      {"file:///tmp/a?b", std::nullopt},
      {"file:///tmp/a%2Fb", std::nullopt},
      {"file:///tmp/a%00b", std::nullopt},
      {"file:///tmp/a%4", std::nullopt},
      {"file:///tmp/a%G0", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [uri, esperado] : casos) {
    const auto caminho = caminho_de_uri(uri);
    if (esperado) {
      ASSERT_TRUE(caminho.has_value()) << uri;
      EXPECT_EQ(caminho->string(), *esperado) << uri;
    } else {
      EXPECT_FALSE(caminho.has_value()) << uri;
    }
  }
}

TEST(ListaUri, CaminhosDaLista) {
  // The last line has no line end and must still count: six lines give three paths.
  const std::string_view lista =
      "# dropped from the file manager\r\n"
      "file:///home/ana/a%20b.pdf\r\n"
      "\r\n"
      "https://exemplo.com/x\r\n"
      "file:///home/ana/Documentos\r\n"
      "file:///home/ana/%C3%BAltimo.txt";
  const std::vector<std::filesystem::path> esperado = {"/home/ana/a b.pdf", "/home/ana/Documentos",
                                                       "/home/ana/último.txt"};
  EXPECT_EQ(caminhos_da_lista_uri(lista), esperado);
  EXPECT_TRUE(caminhos_da_lista_uri("").empty());
  EXPECT_TRUE(caminhos_da_lista_uri("# só um comentário\n").empty());
  // A bare LF ends a line as well as CRLF does.
  EXPECT_EQ(caminhos_da_lista_uri("file:///a\nfile:///b\n"),
            (std::vector<std::filesystem::path>{"/a", "/b"}));
}

}  // namespace
}  // namespace tessel::app
