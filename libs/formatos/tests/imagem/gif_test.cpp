// The GIF engine over a 3-frame animation from ImageMagick and the damage its rules name; results
// read back by gifsicle and ImageMagick, and by the step's giflib check.
#include "formatos/imagem/gif.hpp"

#include <gtest/gtest.h>

#include "apoio_imagem.hpp"
#include "formatos/imagem/lzw_gif.hpp"
#include "formatos/imagem/validacao_imagem.hpp"
#include "formatos/nomes.hpp"
#include "formatos/validacao.hpp"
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

// The same animation with the global colour table copied into every frame that used it, and no
// global table: every frame carries its own.
Amostra com_tabelas_locais(const Amostra& a) {
  const std::size_t global = a[10] & 0x80 ? 3u << ((a[10] & 7) + 1) : 0;
  const Amostra tabela(a.begin() + 13, a.begin() + 13 + global);
  Amostra r(a.begin(), a.begin() + 13);
  r[10] &= 0x7F;
  std::size_t p = 13 + global;
  for (const Quadro& q : quadros(a)) {
    r.insert(r.end(), a.begin() + p, a.begin() + q.inicio);  // the extensions before it
    const std::size_t descritor = r.size();
    r.insert(r.end(), a.begin() + q.inicio, a.begin() + q.inicio + 10);
    if ((a[q.inicio + 9] & 0x80) == 0) {
      r[descritor + 9] = static_cast<std::uint8_t>(a[q.inicio + 9] | 0x80 | (a[10] & 7));
      r.insert(r.end(), tabela.begin(), tabela.end());
    }
    r.insert(r.end(), a.begin() + q.inicio + 10, a.begin() + q.fim);
    p = q.fim;
  }
  r.insert(r.end(), a.begin() + p, a.end());
  return r;
}

// The logical screen descriptor and the global colour table zeroed: the frames are whole and
// say where they lie, so the screen is made again from them (a global table of greys for the
// frames that used the lost one); every frame is kept, and the answer is partial.
TEST(MotorGif, TelaZeradaRefeitaDosQuadros) {
  struct Caso {
    const char* nome;
    Amostra sadia;
    const char* problema;
  };
  const std::vector<Caso> casos = {
      {"gifsicle com uma tabela local", amostra_imagem("locais.gif"), "gif-tela-refeita-cinza"},
      {"todas as tabelas locais", com_tabelas_locais(amostra_imagem("animada.gif")),
       "gif-tela-refeita"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    ASSERT_EQ(imagens_gifsicle(c.sadia), 3);
    Amostra zerada = c.sadia;
    const std::size_t global = zerada[10] & 0x80 ? 3u << ((zerada[10] & 7) + 1) : 0;
    std::fill(zerada.begin() + 6, zerada.begin() + 13 + global, 0);
    Diario diario;
    const auto r = motor_gif(zerada, diario);
    const Diagnostico& d = r.diagnostico;
    EXPECT_EQ(d.veredito, Veredito::ParcialmenteRecuperavel);
    EXPECT_TRUE(tem_problema(d, traduzir(c.problema, {{"dims", "160 x 120 pixels"}})));
    EXPECT_EQ(d.resumo,
              traduzir("gif-concl-tela-refeita", {{"n", 3}, {"dims", "160 x 120 pixels"}}));
    const Amostra s = bytes_da_saida(r);
    EXPECT_EQ(imagens_gifsicle(s), 3);
    EXPECT_EQ(validar_imagem(s, FormatoImagem::Gif).arquivos_ok, 1u);
    PastaTemporaria pasta;
    const DecodificacaoPil na_copia = decodificar_pil(pasta.gravar("c.gif", s));
    EXPECT_EQ(na_copia.erro, "");
    EXPECT_EQ(na_copia.pixels, 3u * 160 * 120);
    EXPECT_GE(na_copia.pixels, decodificar_pil(pasta.gravar("d.gif", zerada)).pixels);
  }
}

// Animations cut at every 4 KiB bound, and just inside each frame's first sub-block (no row of
// it left): the answer is partial, its share unknown (no count of frames survives the cut) and
// never more than the frames whole before the cut; nothing more is said than gifsicle and PIL
// read in the copy.
TEST(MotorGif, CorteTiraOQuadroPerdidoDaParcela) {
  int perdidos = 0;
  for (const char* nome : {"animada.gif", "gifsicle.gif", "locais.gif"}) {
    const Amostra a = amostra_imagem(nome);
    const auto q = quadros(a);
    std::vector<std::size_t> cortes;
    for (std::size_t corte = 4096; corte < a.size(); corte += 4096) cortes.push_back(corte);
    for (std::size_t k = 1; k < q.size(); ++k) cortes.push_back(q[k].dados + 2);
    for (const std::size_t corte : cortes) {
      SCOPED_TRACE(std::string(nome) + " " + std::to_string(corte));
      const std::uint64_t inteiros =
          std::count_if(q.begin(), q.end(), [&](const Quadro& x) { return x.fim <= corte; });
      const Amostra cortada(a.begin(), a.begin() + corte);
      Diario diario;
      const auto r = motor_gif(cortada, diario);
      const Diagnostico& d = r.diagnostico;
      const auto parcela = percentual_recuperado(d);
      if (inteiros == 0) continue;
      EXPECT_EQ(d.veredito, Veredito::ParcialmenteRecuperavel);
      // A cut file says nothing of the frames that stood after the cut: the share is unknown.
      EXPECT_FALSE(parcela.has_value());
      ASSERT_TRUE(d.medida.has_value());
      EXPECT_LE(d.medida->lido, inteiros * (std::uint64_t(a[8]) | std::uint64_t(a[9]) << 8));
      bool perdido = false;
      for (const Parte& p : d.partes) perdido = perdido || p.estado == EstadoParte::Perdido;
      perdidos += perdido;
      const Amostra s = bytes_da_saida(r);
      EXPECT_EQ(validar_imagem(s, FormatoImagem::Gif).arquivos_ok, 1u);
      PastaTemporaria pasta;
      EXPECT_EQ(decodificar_pil(pasta.gravar("c.gif", s)).erro, "");
    }
  }
  EXPECT_GT(perdidos, 0);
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

// Decoding readers: gifsicle decodes every frame when it unoptimizes (it says "read error" for a
// frame short of pixels); ImageMagick refuses such a file as a corrupt image.
void decodificam(const Amostra& gif, int quadros) {
  PastaTemporaria pasta;
  const std::string x = aspas(pasta.gravar("x.gif", gif));
  std::string saida;
  EXPECT_EQ(rodar("gifsicle --unoptimize -o /dev/null " + x, &saida), 0) << saida;
  EXPECT_EQ(saida.find("read error"), std::string::npos) << saida;
  EXPECT_EQ(rodar("convert " + x + " -format '%n\\n' info: | head -1", &saida), 0) << saida;
  EXPECT_EQ(saida, std::to_string(quadros) + "\n");
}

// The first frame's pixels as ImageMagick decodes them.
std::string rgba_primeiro(const Amostra& gif) {
  PastaTemporaria pasta;
  std::string saida;
  EXPECT_EQ(
      rodar("convert " + aspas(pasta.gravar("x.gif", gif).string() + "[0]") + " rgba:-", &saida),
      0);
  return saida;
}

// The first `corte` bytes of `a`: a copy that stopped there.
Amostra ate(const Amostra& a, std::size_t corte) { return Amostra(a.begin(), a.begin() + corte); }

TEST(MotorGif, CortadaNosDadosDoSegundoQuadro) {
  const Amostra a = amostra_imagem("animada.gif");
  const auto q = quadros(a);
  const std::string primeiro = rgba_primeiro(a);
  ASSERT_FALSE(primeiro.empty());
  const std::size_t dados = q[1].fim - q[1].dados;
  for (const std::size_t corte :
       {q[1].dados + 300, q[1].dados + dados / 2, q[1].dados + dados * 9 / 10, q[1].fim - 1}) {
    SCOPED_TRACE(corte);
    Diario diario;
    const Amostra cortada = ate(a, corte);  // the output holds ranges of it
    const auto r = motor_gif(cortada, diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
    EXPECT_EQ(r.diagnostico.resumo, traduzir("gif-concl-parcial", {{"n", 1}}));
    EXPECT_TRUE(tem_problema(r.diagnostico, traduzir("gif-sem-fim")));
    ASSERT_EQ(r.diagnostico.partes.size(), 2u);
    EXPECT_EQ(r.diagnostico.partes[0].estado, EstadoParte::Integro);
    EXPECT_EQ(r.diagnostico.partes[1].estado, EstadoParte::Parcial);
    const Amostra s = bytes_da_saida(r);
    ASSERT_GT(s.size(), q[1].dados);
    // Everything before the cut frame's data as it was, its descriptor and table included.
    EXPECT_TRUE(std::equal(a.begin(), a.begin() + q[1].dados, s.begin()));
    EXPECT_EQ(s.back(), 0x3B);
    decodificam(s, 2);
    EXPECT_EQ(rgba_primeiro(s), primeiro);
    const Validacao v = validar_imagem(s, FormatoImagem::Gif);
    EXPECT_TRUE(v.abriu) << v.erro.value_or("");
  }
}

TEST(MotorGif, EntrelacadaCortadaAoMeio) {
  const Amostra a = amostra_imagem("entrelacada.gif");
  const auto q = quadros(a);
  ASSERT_EQ(q.size(), 1u);
  ASSERT_NE(a[q[0].inicio + 9] & 0x40, 0);  // interlaced
  Diario diario;
  const Amostra cortada = ate(a, (q[0].dados + q[0].fim) / 2);
  const auto r = motor_gif(cortada, diario);
  EXPECT_EQ(r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  const Amostra s = bytes_da_saida(r);
  ASSERT_GT(s.size(), q[0].dados);
  EXPECT_TRUE(std::equal(a.begin(), a.begin() + q[0].dados, s.begin()));
  decodificam(s, 1);
  // The first pass (every eighth row from the top) is whole: its rows are where they belong.
  const std::string antes = rgba_primeiro(a), depois = rgba_primeiro(s);
  ASSERT_EQ(antes.size(), depois.size());
  const std::size_t linha = 160 * 4;
  for (std::size_t y = 0; y < 120; y += 8)
    EXPECT_EQ(antes.substr(y * linha, linha), depois.substr(y * linha, linha)) << "row " << y;
  EXPECT_NE(antes, depois);
  const Validacao v = validar_imagem(s, FormatoImagem::Gif);
  EXPECT_TRUE(v.abriu) << v.erro.value_or("");
}

struct CasoGif {
  const char* nome;
  Amostra entrada;
  Veredito veredito;
  std::string problema;
  std::size_t tamanho_saida;
  bool quadro_descartado = false;  // a cut frame of which no row decodes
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
  Amostra enorme = ate(a, (q[1].dados + q[1].fim) / 2);
  std::fill_n(enorme.begin() + q[1].inicio + 5, 4, 0xFF);  // 65535 x 65535 pixels declared
  const Amostra e = amostra_imagem("entrelacada.gif");
  const auto qe = quadros(e);
  // A saved HTTP reply before the image, holding "GIF8" that starts no signature.
  // Made at its full size and the image copied in: an insert after the junk would make GCC 12 at
  // -O3 see its growth path write past the junk (a false -Warray-bounds).
  Amostra lixo_antes(3000 + a.size(), 0x47);
  std::copy_n("GIF8x", 5, lixo_antes.begin() + 100);
  std::copy(a.begin(), a.end(), lixo_antes.begin() + 3000);
  Amostra tela_sem_altura = a;  // readers show a screen of width x 0 as no picture at all
  tela_sem_altura[8] = tela_sem_altura[9] = 0;
  const std::vector<CasoGif> casos = {
      {"tela sem altura", tela_sem_altura, Veredito::ParcialmenteRecuperavel,
       traduzir("gif-tela-vazia"), a.size()},
      {"lixo antes da assinatura", lixo_antes, Veredito::Reparavel,
       traduzir("gif-lixo-antes", {{"tamanho", formatar_tamanho(3000)}}), a.size()},
      // Without its end marker no one can tell whether frames followed: never called whole.
      {"cortada depois do quadro 2", Amostra(a.begin(), a.begin() + q[1].fim),
       Veredito::ParcialmenteRecuperavel, traduzir("gif-sem-fim"), q[1].fim + 1},
      {"byte estranho depois de 2 quadros", lixo_no_meio, Veredito::ParcialmenteRecuperavel,
       traduzir("gif-lixo"), q[1].fim + 1},
      {"so o cabecalho", so_cabecalho, Veredito::Irrecuperavel, traduzir("gif-sem-fim"), 14},
      // A frame begun and cut before one of its rows is a frame lost: the answer is partial.
      {"quadro que acaba no tamanho do codigo", ate_o_codigo, Veredito::ParcialmenteRecuperavel,
       traduzir("gif-sem-fim"), q[1].inicio + 1, true},
      {"quadro enorme cortado", enorme, Veredito::ParcialmenteRecuperavel, traduzir("gif-sem-fim"),
       q[1].inicio + 1, true},
      {"unico quadro sem um sub-bloco inteiro", ate(e, qe[0].dados + 40), Veredito::Irrecuperavel,
       traduzir("gif-sem-fim"), qe[0].inicio + 1, true},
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
    bool descartado = false;
    for (const auto& entrada : diario.entradas)
      descartado = descartado || entrada.mensagem == traduzir("gif-quadro-descartado");
    EXPECT_EQ(descartado, c.quadro_descartado);
    if (c.veredito == Veredito::Irrecuperavel && c.tamanho_saida > 0) {
      EXPECT_EQ(r.diagnostico.resumo, traduzir("gif-concl-nada"));
    }
  }
}

// The share counts rows of the screen, so many per frame: a file without its end marker (cut at
// any 4 KiB bound, or after a frame) declares no count of frames, so its share is unknown and
// its verdict partial; a damaged frame takes itself and every frame drawn over it off the share.
TEST(MotorGif, AParteContaOsQuadrosInteirosDoArquivoTodo) {
  const Amostra a = amostra_imagem("animada.gif");
  const auto q = quadros(a);
  const std::uint64_t altura = std::uint64_t(a[8]) | std::uint64_t(a[9]) << 8;
  {
    Diario diario;
    const auto r = motor_gif(a, diario);
    ASSERT_TRUE(r.diagnostico.medida.has_value());
    EXPECT_EQ(r.diagnostico.medida->declarado, q.size() * altura);
    EXPECT_EQ(r.diagnostico.medida->lido, q.size() * altura);
  }
  std::vector<std::size_t> cortes = {q[1].fim, q.back().fim};
  for (std::size_t corte = 4096; corte < a.size(); corte += 4096) cortes.push_back(corte);
  for (const std::size_t corte : cortes) {
    SCOPED_TRACE(corte);
    Diario diario;
    const auto r = motor_gif(ate(a, corte), diario);
    EXPECT_NE(r.diagnostico.veredito, Veredito::Reparavel);
    EXPECT_NE(r.diagnostico.veredito, Veredito::Saudavel);
    if (r.diagnostico.veredito != Veredito::Irrecuperavel) {
      EXPECT_FALSE(percentual_recuperado(r.diagnostico).has_value());
    }
  }
  int danificados = 0;
  for (std::size_t k = 0; k < q.size(); ++k) {
    SCOPED_TRACE(k);
    Amostra e = a;
    e[q[k].dados + 500] ^= 0x55;
    Diario diario;
    const auto r = motor_gif(e, diario);
    ASSERT_TRUE(r.diagnostico.medida.has_value());
    EXPECT_EQ(r.diagnostico.medida->declarado, q.size() * altura);
    // A changed byte may still decode to the last pixel: then nothing tells it.
    const bool estragado = r.diagnostico.veredito != Veredito::Saudavel;
    danificados += estragado;
    EXPECT_EQ(r.diagnostico.medida->lido, (estragado ? k : q.size()) * altura);
  }
  EXPECT_GT(danificados, 0);
}

// One changed byte inside a frame's data: decoders stop short of its last row. The frame is
// decoded as far as it goes and written again whole, the other frames as they were.
TEST(MotorGif, ByteTrocadoNosDadosDeUmQuadro) {
  const Amostra a = amostra_imagem("animada.gif");
  const auto q = quadros(a);
  for (const std::size_t distancia : {500u, 2000u}) {  // no sub-block size byte among them
    SCOPED_TRACE(distancia);
    Amostra e = a;
    e[q[0].dados + distancia] ^= 0x55;
    EXPECT_FALSE(validar_imagem(e, FormatoImagem::Gif).abriu);
    Diario diario;
    const auto r = motor_gif(e, diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
    EXPECT_TRUE(tem_problema(r.diagnostico, traduzir("gif-quadros-estragados", {{"n", 1}})));
    const Amostra s = bytes_da_saida(r);
    const Validacao v = validar_imagem(s, FormatoImagem::Gif);
    EXPECT_TRUE(v.abriu) << v.erro.value_or("");
    EXPECT_EQ(imagens_gifsicle(s), 3);
    PastaTemporaria pasta;
    const auto arquivo = pasta.gravar("x.gif", s);
    std::string saida;
    EXPECT_EQ(rodar("gifsicle -U " + aspas(arquivo) + " -o /dev/null", &saida), 0) << saida;
    EXPECT_EQ(rodar("identify -regard-warnings " + aspas(arquivo), &saida), 0) << saida;
    EXPECT_EQ(rodar("ffmpeg -nostdin -v error -i " + aspas(arquivo) + " -f null -", &saida), 0);
    EXPECT_EQ(saida, "");  // FFmpeg logs a failed frame and goes on
    // The frames after it are copied unchanged.
    EXPECT_TRUE(std::equal(a.begin() + q[1].inicio, a.end() - 1,
                           s.end() - static_cast<std::ptrdiff_t>(a.size() - q[1].inicio)));
  }
}

// Frames packed at LZW's best hold thousands of pixels a byte: the examination decodes them
// only within a budget in proportion to the file, and says which it did not decode.
TEST(MotorGif, QuadrosPlanosAlemDoOrcamentoNaoSaoDecodificados) {
  const Amostra a = amostra_imagem("plana.gif");
  ASSERT_LT(a.size(), 64u << 10);
  Diario diario;
  const auto r = motor_gif(a, diario);
  EXPECT_EQ(r.diagnostico.veredito, Veredito::Saudavel);
  EXPECT_TRUE(no_diario(diario, traduzir("gif-quadros-nao-conferidos", {{"n", 1}})));
  EXPECT_EQ(bytes_da_saida(r), a);
}

std::uint64_t pixels_do_quadro(const Amostra& a, const Quadro& q) {
  return std::uint64_t(a[q.inicio + 5] | a[q.inicio + 6] << 8) *
         std::uint64_t(a[q.inicio + 7] | a[q.inicio + 8] << 8);
}

TEST(LzwGif, QuadrosSaosNaoTemCodigoAlemDaTabela) {
  for (const char* nome : {"animada.gif", "entrelacada.gif", "gifsicle.gif", "plana.gif"}) {
    SCOPED_TRACE(nome);
    const Amostra a = amostra_imagem(nome);
    for (const Quadro& q : quadros(a)) {
      const ExameLzw e = examinar_lzw(Bytes(a).subspan(q.dados, q.fim - q.dados), a[q.dados - 1]);
      EXPECT_FALSE(e.codigo_invalido);
      EXPECT_EQ(e.pixels, pixels_do_quadro(a, q));
    }
  }
}

// Bit-rot in an animation's second frame: one flipped bit makes an LZW code past the table,
// which giflib decodes through without a word while PIL ("broken data stream") and gifsicle
// ("code out of range") stop there. The frame takes the road of cut data: the rows before the
// code are kept, the rest filled, and the copy is never called sound.
TEST(MotorGif, CodigoAlemDaTabelaEDanoNoQuadro) {
  for (const char* nome : {"animada.gif", "gifsicle.gif"}) {
    SCOPED_TRACE(nome);
    const Amostra a = amostra_imagem(nome);
    const auto q = quadros(a);
    ASSERT_EQ(q.size(), 3u);
    // The sub-blocks' size bytes stay as they are: the bit is flipped in the codes.
    std::vector<bool> tamanho(a.size(), false);
    for (std::size_t i = q[1].dados; a[i] != 0; i += 1 + a[i]) tamanho[i] = true;
    const std::uint64_t largura = a[q[1].inicio + 5] | a[q[1].inicio + 6] << 8;
    Amostra danificado;
    for (std::size_t pos = q[1].dados + (q[1].fim - q[1].dados) / 3;
         pos + 1 < q[1].fim && danificado.empty(); ++pos) {
      if (tamanho[pos]) continue;
      for (int bit = 0; bit < 8 && danificado.empty(); ++bit) {
        Amostra d = a;
        d[pos] ^= static_cast<std::uint8_t>(1 << bit);
        const ExameLzw e =
            examinar_lzw(Bytes(d).subspan(q[1].dados, q[1].fim - q[1].dados), d[q[1].dados - 1]);
        if (e.codigo_invalido && e.pixels >= largura && e.pixels < pixels_do_quadro(a, q[1]))
          danificado = d;
      }
    }
    ASSERT_FALSE(danificado.empty());
    PastaTemporaria pasta;
    // The reference reader refuses the damaged file.
    EXPECT_FALSE(decodificar_pil(pasta.gravar("d.gif", danificado)).erro.empty());
    EXPECT_FALSE(validar_imagem(danificado, FormatoImagem::Gif).abriu);

    Diario diario;
    const auto r = motor_gif(danificado, diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
    EXPECT_TRUE(tem_problema(r.diagnostico, traduzir("gif-quadros-estragados", {{"n", 1}})));
    const Amostra s = bytes_da_saida(r);
    const Validacao v = validar_imagem(s, FormatoImagem::Gif);
    EXPECT_EQ(v.arquivos_ok, 1u) << v.erro.value_or("");
    decodificam(s, 3);
    const DecodificacaoPil pil = decodificar_pil(pasta.gravar("s.gif", s));
    EXPECT_EQ(pil.erro, "");
    EXPECT_EQ(pil.pixels, 3u * (a[6] | a[7] << 8) * (a[8] | a[9] << 8));
  }
}

// Codes that make more pixels than their frame holds before the end code: no encoder writes
// them, giflib decodes the rows without a word, gifsicle warns of "superfluous pixels" and the
// pixels after the damage may be wrong. The frame is never called sound: every row is kept and
// encoded anew, so strict readers take the copy without a warning.
TEST(MotorGif, CodigosComPixelsAMaisSaoDano) {
  struct Caso {
    const char* nome;
    Amostra danificado;
  };
  std::vector<Caso> casos;
  {  // The second frame's descriptor says one row fewer than its codes make.
    Amostra d = amostra_imagem("animada.gif");
    const auto q = quadros(d);
    ASSERT_EQ(q.size(), 3u);
    ASSERT_GT(d[q[1].inicio + 7] | d[q[1].inicio + 8] << 8, 1);
    const std::uint16_t altura =
        static_cast<std::uint16_t>(d[q[1].inicio + 7] | d[q[1].inicio + 8] << 8) - 1;
    d[q[1].inicio + 7] = static_cast<std::uint8_t>(altura & 0xFF);
    d[q[1].inicio + 8] = static_cast<std::uint8_t>(altura >> 8);
    casos.push_back({"altura menor que os codigos", std::move(d)});
  }
  {  // Inverted bytes in the first frame's codes, sub-block sizes left alone.
    const Amostra a = amostra_imagem("gifsicle.gif");
    const auto q = quadros(a);
    ASSERT_EQ(q.size(), 3u);
    std::vector<bool> tamanho(a.size(), false);
    for (std::size_t i = q[0].dados; a[i] != 0; i += 1 + a[i]) tamanho[i] = true;
    Amostra achado;
    for (std::size_t pos = q[0].dados + 1; pos + 1 < q[0].fim && achado.empty(); ++pos) {
      if (tamanho[pos]) continue;
      Amostra d = a;
      d[pos] ^= 0xFF;
      const ExameLzw e =
          examinar_lzw(Bytes(d).subspan(q[0].dados, q[0].fim - q[0].dados), d[q[0].dados - 1]);
      if (!e.codigo_invalido && e.pixels > pixels_do_quadro(a, q[0])) achado = d;
    }
    ASSERT_FALSE(achado.empty());
    casos.push_back({"byte invertido", std::move(achado)});
  }
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    PastaTemporaria pasta;
    std::string saida;
    // The reference reader sees the damage; the step's check refuses it too.
    EXPECT_EQ(rodar("gifsicle -o /dev/null " + aspas(pasta.gravar("d.gif", c.danificado)), &saida),
              0);
    EXPECT_NE(saida.find("superfluous pixels"), std::string::npos) << saida;
    EXPECT_FALSE(validar_imagem(c.danificado, FormatoImagem::Gif).abriu);

    Diario diario;
    const auto r = motor_gif(c.danificado, diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
    EXPECT_TRUE(tem_problema(r.diagnostico, traduzir("gif-quadros-estragados", {{"n", 1}})));
    const Amostra s = bytes_da_saida(r);
    EXPECT_EQ(rodar("gifsicle -o /dev/null " + aspas(pasta.gravar("s.gif", s)), &saida), 0);
    EXPECT_EQ(saida, "");
    const Validacao v = validar_imagem(s, FormatoImagem::Gif);
    EXPECT_EQ(v.arquivos_ok, 1u) << v.erro.value_or("");
    decodificam(s, 3);
    // Never less: every frame and every row the damaged file gives.
    EXPECT_EQ(imagens_gifsicle(s), 3);
    const DecodificacaoPil antes = decodificar_pil(pasta.gravar("d.gif", c.danificado));
    const DecodificacaoPil depois = decodificar_pil(pasta.gravar("s.gif", s));
    EXPECT_EQ(depois.erro, "");
    EXPECT_GE(depois.pixels, antes.pixels);
  }
}

TEST(ValidarGif, LixoNaoAbre) {
  EXPECT_FALSE(validar_imagem(Amostra{}, FormatoImagem::Gif).abriu);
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
  // A frame whose data stops halfway, closed by a block terminator and the trailer: listed by
  // some readers, refused by those that decode it.
  const auto q = quadros(a);
  Amostra fechado(a.begin(), a.begin() + q[1].dados);
  for (std::size_t i = q[1].dados; i < (q[1].dados + q[1].fim) / 2; i += 1 + a[i])
    fechado.insert(fechado.end(), a.begin() + i, a.begin() + i + 1 + a[i]);
  fechado.insert(fechado.end(), {0x00, 0x3B});
  EXPECT_FALSE(validar_imagem(fechado, FormatoImagem::Gif).abriu);
}

}  // namespace
}  // namespace tessel::formatos::imagem
