// The GIF engine over a 3-frame animation from ImageMagick and the damage its rules name; results
// read back by gifsicle and ImageMagick, and by the step's giflib check.
#include "formatos/imagem/gif.hpp"

#include <gtest/gtest.h>

#include "apoio_imagem.hpp"
#include "formatos/imagem/validacao_imagem.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::imagem {
namespace {

using namespace teste;
using nucleo::traduzir;

// Where each frame starts and where it ends (after its block terminator), read independently.
struct Quadro {
  std::size_t inicio, fim, dados;  // `dados`: its first sub-block
};
std::vector<Quadro> quadros(const Amostra& a) {
  const auto tabela = [](std::uint8_t f) -> std::size_t {
    return f & 0x80 ? 3u << ((f & 7) + 1) : 0;
  };
  std::size_t p = 13 + tabela(a[10]);
  std::vector<Quadro> q;
  const auto sub_blocos = [&](std::size_t i) {
    while (a[i] != 0) i += 1 + a[i];
    return i + 1;
  };
  while (p < a.size() && a[p] != 0x3B) {
    if (a[p] == 0x21) {
      p = sub_blocos(p + 2);
    } else {
      const std::size_t dados = p + 10 + tabela(a[p + 9]) + 1;
      const std::size_t fim = sub_blocos(dados);
      q.push_back({p, fim, dados});
      p = fim;
    }
  }
  return q;
}

int imagens_gifsicle(const Amostra& gif) {
  PastaTemporaria pasta;
  std::string saida;
  EXPECT_EQ(rodar("gifsicle --info " + aspas(pasta.gravar("x.gif", gif)), &saida), 0) << saida;
  const auto p = saida.find(" images");
  const auto q = saida.rfind(' ', p - 1);
  return p == std::string::npos ? -1 : std::stoi(saida.substr(q + 1, p - q - 1));
}

int quadros_identify(const Amostra& gif) {
  PastaTemporaria pasta;
  std::string saida;
  EXPECT_EQ(rodar("identify " + aspas(pasta.gravar("x.gif", gif)) + " | wc -l", &saida), 0);
  return std::stoi(saida);
}

TEST(MotorGif, LixoDepoisDoTrailerSaiSemProblema) {
  const Amostra a = amostra_imagem("animada.gif");
  ASSERT_EQ(quadros(a).size(), 3u);
  Amostra com_lixo = a;
  com_lixo.insert(com_lixo.end(), 100, 0x77);
  Diario diario;
  const auto r = motor_gif(com_lixo, diario);
  EXPECT_EQ(r.diagnostico.veredito, Veredito::Saudavel);
  EXPECT_TRUE(r.diagnostico.achados.empty());
  EXPECT_EQ(r.diagnostico.resumo,
            traduzir("gif-concl-saudavel", {{"n", 3}, {"dims", "160 x 120 pixels"}}));
  EXPECT_EQ(bytes_da_saida(r), a);
  const Validacao v = validar_imagem(a, FormatoImagem::Gif);
  EXPECT_TRUE(v.abriu) << v.erro.value_or("");
  EXPECT_EQ(imagens_gifsicle(bytes_da_saida(r)), 3);
}

TEST(MotorGif, CortadaNoSegundoQuadro) {
  const Amostra a = amostra_imagem("animada.gif");
  const auto q = quadros(a);
  Amostra cortada(a.begin(), a.begin() + (q[1].dados + q[1].fim) / 2);
  Diario diario;
  const auto r = motor_gif(cortada, diario);
  EXPECT_EQ(r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  EXPECT_TRUE(tem_problema(r.diagnostico, traduzir("gif-sem-fim")));
  ASSERT_EQ(r.diagnostico.partes.size(), 2u);
  EXPECT_EQ(r.diagnostico.partes[0].estado, EstadoParte::Integro);
  EXPECT_EQ(r.diagnostico.partes[1].estado, EstadoParte::Parcial);
  const Amostra s = bytes_da_saida(r);
  ASSERT_GE(s.size(), q[1].inicio + 2);
  EXPECT_EQ(s[s.size() - 2], 0x00);
  EXPECT_EQ(s.back(), 0x3B);
  EXPECT_TRUE(std::equal(a.begin(), a.begin() + q[1].inicio, s.begin()));  // frame 1 whole
  EXPECT_EQ(imagens_gifsicle(s), 2);
  EXPECT_EQ(quadros_identify(s), 2);
  const Validacao v = validar_imagem(s, FormatoImagem::Gif);
  EXPECT_TRUE(v.abriu) << v.erro.value_or("");
}

struct CasoGif {
  const char* nome;
  Amostra entrada;
  Veredito veredito;
  std::string problema;
  std::size_t tamanho_saida;
};

TEST(MotorGif, CasosDasRegras) {
  const Amostra a = amostra_imagem("animada.gif");
  const auto q = quadros(a);
  Amostra lixo_no_meio(a.begin(), a.begin() + q[1].fim);
  lixo_no_meio.push_back(0x00);
  lixo_no_meio.insert(lixo_no_meio.end(), a.begin() + q[2].inicio, a.end());
  Amostra so_cabecalho(a.begin(), a.begin() + 13);
  so_cabecalho[10] = 0;  // no global colour table
  Amostra ate_o_codigo(a.begin(), a.begin() + q[1].dados);
  const std::vector<CasoGif> casos = {
      {"cortada depois do quadro 2", Amostra(a.begin(), a.begin() + q[1].fim), Veredito::Reparavel,
       traduzir("gif-sem-fim"), q[1].fim + 1},
      {"byte estranho depois de 2 quadros", lixo_no_meio, Veredito::Reparavel, traduzir("gif-lixo"),
       q[1].fim + 1},
      {"so o cabecalho", so_cabecalho, Veredito::Irrecuperavel, traduzir("gif-sem-fim"), 14},
      {"12 bytes", Amostra(a.begin(), a.begin() + 12), Veredito::Irrecuperavel, "", 0},
      {"quadro que acaba no tamanho do codigo", ate_o_codigo, Veredito::ParcialmenteRecuperavel,
       traduzir("gif-sem-fim"), q[1].dados + 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Diario diario;
    const auto r = motor_gif(c.entrada, diario);
    EXPECT_EQ(r.diagnostico.veredito, c.veredito);
    if (!c.problema.empty()) {
      EXPECT_TRUE(tem_problema(r.diagnostico, c.problema));
    }
    EXPECT_EQ(r.saida.tamanho(), c.tamanho_saida);
  }
}

TEST(ValidarGif, LixoNaoAbre) {
  Amostra lixo(4000);
  for (std::size_t i = 0; i < lixo.size(); ++i) lixo[i] = static_cast<std::uint8_t>(i * 131 + 7);
  EXPECT_FALSE(validar_imagem(lixo, FormatoImagem::Gif).abriu);
  // A valid header and colour table, then garbage.
  const Amostra a = amostra_imagem("animada.gif");
  Amostra cabecalho_e_lixo(a.begin(), a.begin() + quadros(a)[0].inicio);
  cabecalho_e_lixo.insert(cabecalho_e_lixo.end(), lixo.begin(), lixo.end());
  const Validacao v = validar_imagem(cabecalho_e_lixo, FormatoImagem::Gif);
  EXPECT_FALSE(v.abriu);
  EXPECT_TRUE(v.erro.has_value());
  // A frame whose data is random LZW codes.
  Amostra lzw_aleatorio(a.begin(), a.begin() + quadros(a)[0].dados);
  for (int i = 0; i < 8; ++i) {
    lzw_aleatorio.push_back(200);
    lzw_aleatorio.insert(lzw_aleatorio.end(), lixo.begin() + 200 * i, lixo.begin() + 200 * (i + 1));
  }
  lzw_aleatorio.insert(lzw_aleatorio.end(), {0x00, 0x3B});
  EXPECT_FALSE(validar_imagem(lzw_aleatorio, FormatoImagem::Gif).abriu);
}

}  // namespace
}  // namespace tessel::formatos::imagem
