#include "nucleo/json_bytes.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace tessel::nucleo {
namespace {

// What a page or a command line sends back, parsed as the commands parse it.
std::string ida_e_volta(std::string_view json) {
  const auto j = nlohmann::json::parse(json_com_bytes(json));
  return bytes_de_texto(j.get<std::string>());
}

TEST(JsonBytes, NomesQueNaoSaoUtf8VaoEVoltamIguais) {
  for (const std::string nome : {"/tmp/caf\xE9.docx", "/tmp/\xFF\xFE", "/tmp/\xE2\x9C", "/a/é/b",
                                 "/a/\xF0\x9F\x93\x84.pdf", "/a/\xED\xA0\x80"}) {
    std::string json;
    escrever_texto_json(json, nome);
    // The text is valid JSON in ASCII and UTF-8, never raw bytes.
    EXPECT_EQ(json.find('\xE9'), std::string::npos);
    EXPECT_EQ(ida_e_volta(json), nome) << json;
  }
  std::string json;
  escrever_texto_json(json, "caf\xE9\n\"x\"");
  EXPECT_EQ(json, "\"caf\\udce9\\n\\\"x\\\"\"");
}

TEST(JsonBytes, OutrasFormasDeMandarOsMesmosBytes) {
  // A pair of surrogates is a real character and stays one.
  EXPECT_EQ(ida_e_volta(R"("\ud83d\udcc4")"), "\xF0\x9F\x93\x84");
  // Upper-case escapes, raw bytes from a command line, a raw lone surrogate from a browser.
  EXPECT_EQ(ida_e_volta(R"("caf\uDCE9")"), "caf\xE9");
  EXPECT_EQ(ida_e_volta("\"caf\xE9\""), "caf\xE9");
  EXPECT_EQ(ida_e_volta("\"caf\xED\xB3\xA9\""), "caf\xE9");
  // An escaped backslash before "udce9" is just text.
  EXPECT_EQ(ida_e_volta(R"("\\udce9")"), "\\udce9");
  // A NUL that marks nothing stays, for the commands to refuse.
  EXPECT_EQ(ida_e_volta(R"("a\u0000b")"), std::string("a\0b", 3));
}

TEST(JsonBytes, ProfundidadeContaSoOsColchetesForaDosTextos) {
  const struct {
    std::string texto;
    std::size_t profundidade;
  } casos[] = {
      {"", 0},
      {"3", 0},
      {"{}", 1},
      {R"({"a":[1,{"b":[]}]})", 4},
      {R"({"a":"[[[{{{"})", 1},
      {R"({"a":"\"[[","b":[]})", 2},
      {R"(["\\",[]])", 2},
      {"]]]][", 1},
      {std::string(40000, '[') + std::string(40000, ']'), 40000},
  };
  for (const auto& c : casos) EXPECT_EQ(profundidade_json(c.texto), c.profundidade) << c.texto;
}

}  // namespace
}  // namespace tessel::nucleo
