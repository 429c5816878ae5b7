// Random bytes in a text: before its start, after a cut, in bursts inside it. Each kind of text,
// each damage, many random draws: what is kept is the text's own, and the verdict says what went.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "apoio_texto.hpp"
#include "formatos/nomes.hpp"
#include "formatos/texto/codificacao.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::texto {
namespace {

using nucleo::traduzir;
using teste::rodar;

std::string aleatorios(std::size_t n, unsigned semente) {
  std::mt19937 g(semente);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(g() & 0xFF);
  return s;
}

bool tem_controle(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F;
  });
}

std::string linhas_de_texto(const char* prefixo, int n) {
  std::string s;
  for (int i = 0; i < n; ++i)
    s += std::string(prefixo) + " " + std::to_string(i) + ": relatório de contas do exercício\n";
  return s;
}

std::string linhas_de(std::string_view t) {
  auto n = static_cast<std::uint64_t>(std::count(t.begin(), t.end(), '\n'));
  if (!t.empty() && t.back() != '\n') ++n;
  return traduzir("texto-linhas", {{"n", n}});
}

struct Amostra {
  const char* extensao;
  std::string sao;
};

std::vector<Amostra> amostras() {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<livro>\n";
  std::string json = "{\"linhas\": [\n";
  std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\n";
  for (int i = 0; i < 40; ++i) {
    xml += "  <linha n=\"" + std::to_string(i) + "\">relatório de contas número " +
           std::to_string(i) + "</linha>\n";
    json += std::string(i ? ",\n" : "") + "  {\"n\": " + std::to_string(i) +
            ", \"texto\": \"relatório de contas\"}";
    rtf +=
        "{\\pard\\plain\\f0 Relat\\'f3rio de contas n\\'famero " + std::to_string(i) + "\\par}\n";
  }
  xml += "</livro>\n";
  json += "\n]}\n";
  rtf += "}\n";
  return {{"txt", linhas_de_texto("linha", 40)},
          {"xml", xml},
          {"json", json},
          {"rtf", rtf},
          {"html", "<!DOCTYPE html>\n<html><body>\n" + linhas_de_texto("<p>linha", 30) +
                       "</body></html>\n"}};
}

TEST(LixoNoTexto, NaFrenteSaiInteiroSemOLixo) {
  for (const auto& [extensao, sao] : amostras()) {
    for (std::size_t tamanho : {37u, 300u, 4096u, 24576u}) {
      for (unsigned semente = 1; semente <= 6; ++semente) {
        SCOPED_TRACE(std::string(extensao) + " " + std::to_string(tamanho) + " " +
                     std::to_string(semente));
        const std::string lixo = aleatorios(tamanho, semente * 131 + tamanho);
        if (!tem_controle(lixo)) continue;  // printable junk is text like any other
        const auto r = rodar(lixo + sao, extensao);
        EXPECT_EQ(r.d.veredito, Veredito::Reparavel) << r.d.resumo;
        ASSERT_FALSE(r.d.achados.empty());
        EXPECT_EQ(
            r.d.achados[0],
            traduzir("texto-lixo-inicio",
                     {{"tamanho", formatar_tamanho(lixo.size() + sao.size() - r.saida.size())}}));
        // Kinds that open with a mark start there; a plain text may keep the last few
        // printable bytes of the junk.
        EXPECT_TRUE(r.saida.ends_with(sao));
        EXPECT_LE(r.saida.size(), sao.size() + (std::string_view(extensao) == "txt" ? 8 : 0));
      }
    }
  }
}

TEST(LixoNoTexto, RajadaSaiSemControleENaoEInteiro) {
  for (const auto& [extensao, sao] : amostras()) {
    for (unsigned semente = 1; semente <= 12; ++semente) {
      SCOPED_TRACE(std::string(extensao) + " " + std::to_string(semente));
      const std::string rajada = aleatorios(25, semente);
      if (!tem_controle(rajada)) continue;
      const std::size_t pos = sao.size() * 2 / 5;
      const std::string danificado = sao.substr(0, pos) + rajada + sao.substr(pos + rajada.size());
      const auto r = rodar(danificado, extensao);
      EXPECT_EQ(r.d.veredito, Veredito::ParcialmenteRecuperavel) << r.d.resumo;
      EXPECT_FALSE(tem_controle(r.saida));
      // What stood around the burst is all there.
      EXPECT_TRUE(r.saida.starts_with(sao.substr(0, pos)));
      // (past the rest of a character the burst cut in two)
      EXPECT_NE(r.saida.find(sao.substr(pos + rajada.size() + 3, 40)), std::string::npos)
          << r.saida;
      EXPECT_NE(r.d.partes[0].estado, EstadoParte::Integro);
    }
  }
}

TEST(LixoNoTexto, CorteSeguidoDeLixoFechaSemOLixo) {
  for (const auto& [extensao, sao] : amostras()) {
    for (unsigned semente = 1; semente <= 6; ++semente) {
      SCOPED_TRACE(std::string(extensao) + " " + std::to_string(semente));
      const std::size_t corte = sao.size() * 7 / 10 + semente;
      const auto r = rodar(sao.substr(0, corte) + aleatorios(2048, semente), extensao);
      EXPECT_EQ(r.d.veredito, Veredito::ParcialmenteRecuperavel) << r.d.resumo;
      // Never "saved whole": the conclusion of a text saved up to its cut.
      EXPECT_EQ(r.d.resumo, traduzir("texto-concl-parcial", {{"linhas", linhas_de(r.saida)}}));
      EXPECT_FALSE(tem_controle(r.saida));
      EXPECT_TRUE(utf8_valido(teste::bytes(r.saida))) << r.saida;
      // Nothing of the junk but its first few printable bytes, and only where nothing closes.
      std::size_t comum = 0;
      while (comum < r.saida.size() && comum < corte && r.saida[comum] == sao[comum]) ++comum;
      EXPECT_LE(r.saida.size() - comum, 20u) << r.saida.substr(comum);
      EXPECT_GE(comum + 200, corte);
    }
  }
}

TEST(LixoNoTexto, RtfFechaDepoisDoUltimoGrupoInteiro) {
  const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\n{\\pard um\\par}\n{\\pard do";
  const auto r =
      rodar(rtf + std::string("\x01\x9F\x02\x88\x05\xEE\x07\x90\x03\xFE", 10) + aleatorios(300, 5),
            "rtf");
  EXPECT_EQ(r.saida, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\n{\\pard um\\par}\n}");
  EXPECT_EQ(r.d.veredito, Veredito::ParcialmenteRecuperavel);
}

// A fault far inside an XML text (a quote lost to a flipped bit) is no cut: everything after it
// stays, and the verdict names the fault.
TEST(LixoNoTexto, XmlComErroNoMeioFicaInteiro) {
  std::string xml = "<?xml version=\"1.0\"?>\n<livro>\n";
  for (int i = 0; i < 300; ++i)
    xml += "  <linha n=\"" + std::to_string(i) + "\">relatório de contas</linha>\n";
  xml += "</livro>\n";
  std::string danificado = xml;
  danificado[danificado.find("n=\"7\"") + 2] = ' ';
  const auto r = rodar(danificado, "xml");
  EXPECT_EQ(r.saida, danificado);
  EXPECT_EQ(r.d.veredito, Veredito::ParcialmenteRecuperavel);
  EXPECT_EQ(r.d.partes[0].estado, EstadoParte::ComErros);
}

// Braces that close an RTF's document while its text goes on came from damage: readers would
// stop there.
TEST(LixoNoTexto, RtfQueFechaAntesDoFim) {
  const auto r = rodar("{\\rtf1{\\f0 A;}\n{\\pard um\\par}}\n{\\pard dois\\par}\n}\n", "rtf");
  EXPECT_EQ(r.saida, "{\\rtf1{\\f0 A;}\n{\\pard um\\par}\n{\\pard dois\\par}\n}\n");
  EXPECT_EQ(r.d.veredito, Veredito::ParcialmenteRecuperavel);
}

// A few control bytes are a text's own: a terminal colour sequence, DOS's end-of-file mark.
TEST(LixoNoTexto, ControlesDeUmTextoFicam) {
  const std::string log = "\x1B[31merro\x1B[0m na linha 3\n" + linhas_de_texto("ok", 3) + "\x1A";
  const auto r = rodar(log, "log");
  EXPECT_EQ(r.d.veredito, Veredito::Saudavel);
  EXPECT_EQ(r.saida, log);
}

}  // namespace
}  // namespace tessel::formatos::texto
