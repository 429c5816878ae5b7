// What disks and transfers do to texts of many producers: the share counts characters (zeroed
// stretches are lost text; a cut text's share is unknown), a text in a legacy encoding or in
// UTF-16 without its mark is still told apart when foreign bytes stand among its own, and a 7-bit
// transfer is damage. The fixtures are made here from sound texts encoded by Python's codecs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "apoio_texto.hpp"
#include "formatos/tests/apoio_arquivos.hpp"
#include "formatos/tests/apoio_leitura.hpp"
#include "formatos/validacao.hpp"

namespace tessel::formatos::texto {
namespace {

using teste::codificar;
using teste::rodar;

// Whether Python's codec `codec` reads `bytes` whole, strictly.
bool le_estrito(const std::string& bytes, const std::string& codec) {
  formatos::teste::PastaTemporaria pasta;
  const auto arquivo = pasta / "copia.txt";
  std::FILE* f = std::fopen(arquivo.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return teste::status_de(
             "/usr/bin/python3 -c 'import sys; open(sys.argv[1], \"rb\").read()"
             ".decode(sys.argv[2])' '" +
             arquivo.string() + "' " + codec) == 0;
}

std::string aleatorios(std::size_t n, unsigned semente) {
  std::mt19937 g(semente);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(g() & 0xFF);
  return s;
}

std::vector<std::string> linhas_de(const std::string& s) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t j = std::min(s.find('\n', i), s.size());
    std::string l = s.substr(i, j - i);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (!l.empty()) r.push_back(l);
    i = j + 1;
  }
  return r;
}

// A UTF-8 text of numbered lines with accents: its characters are fewer than its bytes.
std::string relatorio(std::size_t linhas) {
  std::string s;
  for (std::size_t i = 0; i < linhas; ++i)
    s += std::to_string(i) + ". Relatório de contas do exercício, versão final — ação nº " +
         std::to_string(i * 7) + ".\n";
  return s;
}

std::size_t caracteres(const std::string& utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string zerar(std::string s, std::size_t de, std::size_t n) {
  std::fill(s.begin() + static_cast<std::ptrdiff_t>(de),
            s.begin() + static_cast<std::ptrdiff_t>(std::min(s.size(), de + n)), '\0');
  return s;
}

// Zeros that stood where text was are lost text: the share is what the copy keeps of the text's
// characters, the verdict partial; a text cut short gives no share at all.
struct CasoMedida {
  const char* nome;
  std::string original;
  std::size_t guardados;  // characters of the sound text the copy keeps; 0: no share
};

class MedidaDoTexto : public testing::TestWithParam<CasoMedida> {};

TEST_P(MedidaDoTexto, ParteEmCaracteres) {
  const CasoMedida& c = GetParam();
  const auto r = rodar(c.original, "txt");
  EXPECT_EQ(r.d.veredito, Veredito::ParcialmenteRecuperavel) << r.d.resumo;
  ASSERT_TRUE(r.d.medida.has_value());
  const auto pct = percentual_recuperado(r.d);
  if (c.guardados == 0) {
    EXPECT_FALSE(pct.has_value());
    return;
  }
  const std::size_t total = caracteres(relatorio(900));
  ASSERT_TRUE(pct.has_value());
  EXPECT_NEAR(*pct, 100.0 * static_cast<double>(c.guardados) / static_cast<double>(total), 1.0);
}

const std::string SAO = relatorio(900);
const std::size_t FIM = SAO.size() - 41600;

INSTANTIATE_TEST_SUITE_P(
    Casos, MedidaDoTexto,
    testing::Values(
        CasoMedida{"fim_zerado", zerar(SAO, FIM, 41600), caracteres(SAO.substr(0, FIM))},
        CasoMedida{"bloco_zerado", zerar(SAO, 8192, 4096),
                   caracteres(SAO) - caracteres(SAO.substr(8192, 4096))},
        CasoMedida{"buracos", zerar(zerar(SAO, 4096, 1024), 30720, 1024),
                   caracteres(SAO) - caracteres(SAO.substr(4096, 1024)) -
                       caracteres(SAO.substr(30720, 1024))},
        CasoMedida{"cortado_num_caractere", SAO.substr(0, SAO.find("ó", 20000) + 1), 0}),
    [](const testing::TestParamInfo<CasoMedida>& i) { return std::string(i.param.nome); });

// Texts in legacy encodings and in UTF-16 without a mark, with foreign bytes among their own: the
// encoding is still found, the copy keeps every line the damaged file still has in it, and the
// foreign bytes are reported.
struct CasoCodificacao {
  const char* nome;
  const char* codec;
  std::string (*estragar)(const std::string&);
};

std::string lixo_na_frente(const std::string& s) { return aleatorios(3000, 11) + s; }
std::string lixo_curto(const std::string& s) { return aleatorios(37, 37) + s; }
std::string rajadas(const std::string& s) {
  std::string r = s;
  for (const std::size_t p : {r.size() / 4, r.size() / 2, 3 * r.size() / 4})
    r.replace(p, 25, aleatorios(25, static_cast<unsigned>(p)));
  return r;
}
std::string corte_com_lixo(const std::string& s) {
  return s.substr(0, s.size() * 7 / 10) + aleatorios(2048, 17);
}
std::string primeiros_4k_zerados(const std::string& s) { return zerar(s, 0, 4096); }
std::string lf_para_crlf(const std::string& s) {
  std::string r;
  for (const char c : s) {
    if (c == '\n') r.push_back('\r');
    r.push_back(c);
  }
  return r;
}

std::string frases(const char* codec) {
  const std::string c = codec;
  const char* f = c == "cp1251" ? "Отчёт о работе склада за прошлый месяц"
                  : c == "shift_jis" ? "先月の倉庫業務についての報告です"
                  : c == "euc_jp" ? "経理部がすべての請求書と伝票を確認しました"
                  : c == "gbk"    ? "财务部门检查了所有的发票和单据"
                  : c == "big5"   ? "這是上個月倉庫工作的報告"
                  : c == "euc_kr" ? "지난달 창고 업무에 대한 보고서입니다"
                  : c == "cp1250" ? "Księgowość sprawdziła wszystkie faktury i żądania"
                                  : "Relatório de contas do exercício, versão final";
  std::string s;
  for (int i = 1; i <= 120; ++i)
    s += std::to_string(i) + ". " + f + " (" + std::to_string(i * 3) + ").\n";
  return s;
}

// The encoded lines of `sao`, each as its encoding writes it, without its line end.
std::vector<std::string> linhas_codificadas(const std::string& sao, const char* codec) {
  const std::string c = codec;
  const std::size_t passo = c.starts_with("utf-16") ? 2 : 1;
  const std::string fim = c == "utf-16-le"   ? std::string("\n\0", 2)
                          : c == "utf-16-be" ? std::string("\0\n", 2)
                                             : std::string("\n");
  const std::string cr = c == "utf-16-le"   ? std::string("\r\0", 2)
                         : c == "utf-16-be" ? std::string("\0\r", 2)
                                            : std::string("\r");
  std::vector<std::string> r;
  std::size_t inicio = 0;
  for (std::size_t i = 0; i + fim.size() <= sao.size(); i += passo) {
    if (sao.compare(i, fim.size(), fim) != 0) continue;
    std::string l = sao.substr(inicio, i - inicio);
    if (l.ends_with(cr)) l.resize(l.size() - cr.size());
    r.push_back(l);
    inicio = i + fim.size();
  }
  return r;
}

std::string sem_dano(const std::string& s) { return s; }

class CodificacaoComEstranhos : public testing::TestWithParam<CasoCodificacao> {};

TEST_P(CodificacaoComEstranhos, CopiaGuardaAsLinhas) {
  const CasoCodificacao& c = GetParam();
  const std::string utf8 = frases(c.codec);
  const std::string sao = codificar(utf8, c.codec);
  const std::string danificado = c.estragar(sao);
  const auto r = rodar(danificado, "txt");
  if (danificado == sao) {
    EXPECT_EQ(r.d.veredito, Veredito::Saudavel) << r.d.resumo;
    EXPECT_EQ(r.saida, sao);
    return;
  }
  EXPECT_FALSE(r.d.achados.empty()) << r.d.resumo;
  EXPECT_NE(r.d.veredito, Veredito::Saudavel);
  // Every line the damaged file still holds whole is in the copy: from UTF-16 and Windows-1252 in
  // UTF-8, from another legacy encoding in its own bytes.
  const bool em_utf8 =
      std::string(c.codec).starts_with("utf-16") || std::string(c.codec) == "cp1252";
  const auto codificadas = linhas_codificadas(sao, c.codec);
  const auto legiveis = linhas_de(utf8);
  ASSERT_EQ(codificadas.size(), legiveis.size());
  std::vector<std::string> faltam;
  for (std::size_t i = 0; i < codificadas.size(); ++i) {
    if (danificado.find(codificadas[i]) == std::string::npos) continue;
    if (r.saida.find(em_utf8 ? legiveis[i] : codificadas[i]) == std::string::npos)
      faltam.push_back(legiveis[i]);
  }
  // What stays of foreign bytes is never what the encoding cannot read.
  EXPECT_TRUE(le_estrito(r.saida, em_utf8 ? "utf-8-sig" : c.codec));
  EXPECT_TRUE(faltam.empty()) << faltam.size() << " linhas, como " << faltam.front() << "\n"
                              << r.d.resumo;
  if (const auto pct = percentual_recuperado(r.d)) {
    EXPECT_LE(*pct, 100.0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CodificacaoComEstranhos,
    testing::Values(
        CasoCodificacao{"cp1251_sao", "cp1251", sem_dano},
        CasoCodificacao{"shift_jis_sao", "shift_jis", sem_dano},
        CasoCodificacao{"euc_jp_sao", "euc_jp", sem_dano},
        CasoCodificacao{"gbk_sao", "gbk", sem_dano},
        CasoCodificacao{"cp1251_lixo_na_frente", "cp1251", lixo_na_frente},
        CasoCodificacao{"cp1251_rajadas", "cp1251", rajadas},
        CasoCodificacao{"cp1251_corte_com_lixo", "cp1251", corte_com_lixo},
        CasoCodificacao{"shift_jis_lixo_na_frente", "shift_jis", lixo_na_frente},
        CasoCodificacao{"shift_jis_lixo_curto", "shift_jis", lixo_curto},
        CasoCodificacao{"euc_jp_lixo_na_frente", "euc_jp", lixo_na_frente},
        CasoCodificacao{"gbk_corte_com_lixo", "gbk", corte_com_lixo},
        CasoCodificacao{"gbk_rajadas", "gbk", rajadas},
        CasoCodificacao{"big5_lixo_na_frente", "big5", lixo_na_frente},
        CasoCodificacao{"euc_kr_rajadas", "euc_kr", rajadas},
        CasoCodificacao{"cp1250_lixo_curto", "cp1250", lixo_curto},
        CasoCodificacao{"cp1252_lixo_na_frente", "cp1252", lixo_na_frente},
        CasoCodificacao{"utf16le_primeiros_4k_zerados", "utf-16-le", primeiros_4k_zerados},
        CasoCodificacao{"utf16be_primeiros_4k_zerados", "utf-16-be", primeiros_4k_zerados},
        CasoCodificacao{"utf16le_lf_para_crlf", "utf-16-le", lf_para_crlf},
        CasoCodificacao{"utf16be_lf_para_crlf", "utf-16-be", lf_para_crlf}),
    [](const testing::TestParamInfo<CasoCodificacao>& i) { return std::string(i.param.nome); });

// UTF-16 after a 7-bit transfer (its mark FF FE is 7F 7E): the characters past ASCII are wrong and
// which ones cannot be told, so the share is unknown and the verdict partial; no control character
// a cleared high bit made is kept.
TEST(SeteBits, Utf16ComMarca) {
  std::string s;
  for (const char c : codificar(relatorio(200), "utf-16")) s.push_back(static_cast<char>(c & 0x7F));
  const auto r = rodar(s, "txt");
  EXPECT_EQ(r.d.veredito, Veredito::ParcialmenteRecuperavel) << r.d.resumo;
  EXPECT_FALSE(percentual_recuperado(r.d).has_value());
  EXPECT_TRUE(std::none_of(r.saida.begin(), r.saida.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 && b != '\t' && b != '\n' && b != '\r';
  }));
}

// UTF-8 with only Western accents after a 7-bit transfer is plain ASCII, but its accented letters
// left their marks inside words ("associaC'C#o"): partial, share unknown. A sound ASCII text that
// names C# or C++ now and then is not taken for one.
TEST(SeteBits, Utf8ComAcentos) {
  std::string texto;
  for (int i = 0; i < 60; ++i)
    texto += std::to_string(i) + ". A associação aprovou o orçamento da reunião; não há ações.\n";
  std::string sete;
  for (const char c : texto) sete.push_back(static_cast<char>(c & 0x7F));
  const auto r = rodar(sete, "txt");
  EXPECT_EQ(r.d.veredito, Veredito::ParcialmenteRecuperavel) << r.d.resumo;
  EXPECT_FALSE(percentual_recuperado(r.d).has_value());

  std::string codigo;
  for (int i = 0; i < 60; ++i)
    codigo += "Linha " + std::to_string(i) + ": compila em C# e C++ (ABC-12), e C: ok.\n";
  const auto s = rodar(codigo, "txt");
  EXPECT_EQ(s.d.veredito, Veredito::Saudavel) << s.d.resumo;
  EXPECT_EQ(s.saida, codigo);
}

}  // namespace
}  // namespace tessel::formatos::texto
