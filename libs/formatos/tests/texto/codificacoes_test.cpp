// Texts in the encodings that came before Unicode, and UTF-16 without its byte-order mark: sound
// ones are kept as they are; damaged ones keep their encoding. The fixtures are real sentences
// encoded by Python's own codecs.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "apoio_texto.hpp"
#include "formatos/nomes.hpp"
#include "formatos/tests/apoio_arquivos.hpp"
#include "formatos/tests/apoio_leitura.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::texto {
namespace {

using nucleo::traduzir;
using teste::codificar;
using teste::rodar;

struct Lingua {
  const char* codec;
  const char* nome;  // as the text's reader names the encoding
  const char* frase;
};

const std::vector<Lingua>& linguas() {
  static const std::vector<Lingua> l = {
      {"koi8_r", "KOI8-R",
       "Москва - столица России, крупнейший по численности населения город страны. Ещё в "
       "древности здесь жили люди, и город рос вместе с государством.\n"},
      {"cp1251", "windows-1251",
       "Сегодня в нём работают музеи, театры и университеты, а по вечерам улицы полны людей. "
       "Летом в парках играет музыка.\n"},
      {"iso8859_5", "ISO-8859-5",
       "Петербург стоит на Неве; его мосты разводят белыми ночами, и город не спит.\n"},
      {"shift_jis", "Shift_JIS",
       "日本語の文章を書いています。東京は日本の首都であり、多くの人々が住んでいます。今日は天"
       "気が良いので、公園へ散歩に行きました。\n"},
      {"euc_jp", "EUC-JP",
       "京都には古いお寺がたくさんあります。秋になると紅葉を見に多くの人が訪れます。\n"},
      {"gbk", "GB18030",
       "中华人民共和国是位于东亚的国家。首都是北京，人口众多，历史悠久。今天天气很好。\n"},
      {"big5", "Big5",
       "中華民國位於東亞，首都是臺北。今天天氣很好，我們去公園散步了，看到許多人在運動。\n"},
      {"euc_kr", "EUC-KR",
       "대한민국은 동아시아에 있는 나라입니다. 수도는 서울이며 많은 사람들이 살고 있습니다.\n"},
      {"cp1250", "windows-1250",
       "Warszawa jest stolicą Polski i największym miastem kraju. Dziś pogoda była piękna, więc "
       "poszliśmy na spacer.\n"},
      {"iso8859_7", "ISO-8859-7",
       "Η Αθήνα είναι η πρωτεύουσα της Ελλάδας και μία από τις αρχαιότερες πόλεις του κόσμου.\n"},
      {"cp1254", "ISO-8859-9",
       "Türkiye'nin başkenti Ankara'dır. İstanbul ise en kalabalık şehridir. Bugün hava çok "
       "güzeldi.\n"},
      {"cp1255", "ISO-8859-8-I",
       "ירושלים היא בירת ישראל והעיר הגדולה ביותר במדינה. היום מזג האוויר היה נעים.\n"},
      {"cp1256", "windows-1256",
       "القاهرة هي عاصمة مصر وأكبر مدنها. اليوم كان الطقس جميلا وذهبنا في نزهة إلى الحديقة.\n"},
  };
  return l;
}

// A text wholly in one legacy encoding is sound and stays byte for byte; its share is measured
// by its reading in that encoding.
TEST(CodificacaoLegada, TextoInteiroFicaComoEsta) {
  for (const Lingua& l : linguas()) {
    SCOPED_TRACE(l.codec);
    const std::string utf8 = std::string(l.frase) + l.frase + l.frase;
    const std::string original = codificar(utf8, l.codec);
    ASSERT_NE(original, utf8);
    const auto r = rodar(original, "txt");
    EXPECT_EQ(r.d.veredito, Veredito::Saudavel) << r.d.resumo;
    EXPECT_TRUE(r.d.achados.empty()) << r.d.achados.front();
    EXPECT_EQ(r.saida, original);
    EXPECT_EQ(r.d.bytes_recuperados, utf8.size());
    EXPECT_TRUE(r.no_diario(traduzir("texto-codificacao", {{"codificacao", l.nome}})));
  }
}

// Damage to such a text is taken out in its own terms: zero bytes and control bytes go, and what
// is kept is still in its encoding, never read as Windows-1252.
TEST(CodificacaoLegada, TextoDanificadoGuardaACodificacao) {
  for (const Lingua& l : linguas()) {
    SCOPED_TRACE(l.codec);
    const std::string sao = codificar(std::string(l.frase) + l.frase + l.frase, l.codec);
    const std::size_t meio = sao.find('\n') + 1;
    const std::string danificado =
        sao.substr(0, meio) + std::string(40, '\0') + "\x01\x02" + sao.substr(meio);
    const auto r = rodar(danificado, "txt");
    EXPECT_EQ(r.d.veredito, Veredito::ParcialmenteRecuperavel) << r.d.resumo;
    EXPECT_EQ(r.saida, sao);
  }
}

// Kinds whose readers take UTF-8 are read into it; a declared encoding is kept.
TEST(CodificacaoLegada, TiposQueLeemUtf8) {
  const std::string frase = linguas()[0].frase;
  const std::string json = "{\"texto\": \"" + frase.substr(0, frase.size() - 1) + "\"}\n";
  const auto j = rodar(codificar(json, "koi8_r"), "json");
  EXPECT_EQ(j.d.veredito, Veredito::Reparavel) << j.d.resumo;
  EXPECT_EQ(j.saida, json);
  EXPECT_EQ(j.d.achados,
            std::vector{traduzir("texto-codificacao-convertida", {{"codificacao", "KOI8-R"}})});

  const std::string xml = "<?xml version=\"1.0\" encoding=\"KOI8-R\"?>\n<texto><p>" + frase +
                          "</p><p>" + frase + "</p></texto>\n";
  const std::string xml_koi8 = codificar(xml, "koi8_r");
  const auto x = rodar(xml_koi8, "xml");
  EXPECT_EQ(x.d.veredito, Veredito::Saudavel) << x.d.resumo;
  EXPECT_EQ(x.saida, xml_koi8);
  // Cut, it is closed and written in UTF-8 that says so.
  const auto c = rodar(xml_koi8.substr(0, xml_koi8.size() - 20), "xml");
  EXPECT_EQ(c.d.veredito, Veredito::ParcialmenteRecuperavel) << c.d.resumo;
  EXPECT_TRUE(c.saida.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<texto><p>" + frase +
                                  "</p>"))
      << c.saida;
}

// The mend of a UTF-8 text with a few Windows-1252 bytes stays, whatever its script; short
// texts and texts with UTF-8 beside them are never guessed to be in a legacy encoding.
TEST(CodificacaoLegada, Utf8ComBytesDeWindows1252) {
  const std::string russo = std::string(linguas()[0].frase) + linguas()[1].frase;
  const auto r = rodar(russo + "caf\xE9 cr\xE8me br\xFBl\xE9\n" + russo, "txt");
  EXPECT_EQ(r.d.veredito, Veredito::Reparavel) << r.d.resumo;
  EXPECT_EQ(r.d.achados, std::vector{traduzir("texto-latin1-misturado", {{"n", 4}})});
  EXPECT_EQ(r.saida, russo + "café crème brûlé\n" + russo);
  // A few Cyrillic letters in KOI8-R: too short to tell, kept as the sound text it is.
  const std::string curto = codificar("Привет\n", "koi8_r");
  const auto c = rodar(curto, "txt");
  EXPECT_EQ(c.d.veredito, Veredito::Saudavel);
  EXPECT_EQ(c.saida, curto);
}

// UTF-16 without its mark, every unit whole: the zero bytes of its ASCII tell its byte order,
// and it is sound as it is.
TEST(Utf16SemMarca, InteiroFicaComoEsta) {
  const std::string frase = "Relatório de contas do exercício, versão final.\n";
  for (const char* codec : {"utf-16-le", "utf-16-be"}) {
    SCOPED_TRACE(codec);
    const std::string original = codificar(frase + frase + frase, codec);
    for (const char* extensao : {"txt", "csv"}) {
      const auto r = rodar(original, extensao);
      EXPECT_EQ(r.d.veredito, Veredito::Saudavel) << r.d.resumo;
      EXPECT_EQ(r.saida, original);
      EXPECT_TRUE(r.no_diario(traduzir("texto-utf16-sem-marca")));
    }
    // Damaged (an odd byte at the end, a broken surrogate), it is still mended.
    const auto r = rodar(original + "x", "txt");
    EXPECT_NE(r.d.veredito, Veredito::Saudavel);
    EXPECT_EQ(r.saida, "\xEF\xBB\xBF" + frase + frase + frase);
  }
  // A JSON in UTF-16 without mark: the check reads its characters.
  const std::string json = codificar("{\"nome\": \"João\", \"n\": [1, 2]}\n", "utf-16-le");
  Diario diario;
  const ResultadoMotor m = motor_texto(teste::bytes(json), "json", diario);
  EXPECT_EQ(m.diagnostico.veredito, Veredito::Saudavel);
  EXPECT_TRUE(conferir_texto(m.saida, TipoTexto::Json).abriu);
}

}  // namespace
}  // namespace tessel::formatos::texto
