// The PNG engine over sound images from ImageMagick and the damage its rules name; results read
// back by pngcheck and ImageMagick.
#include "formatos/imagem/png.hpp"

#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "apoio_imagem.hpp"
#include "formatos/compressao.hpp"
#include "formatos/imagem/comum.hpp"
#include "formatos/imagem/pixels_png.hpp"
#include "formatos/imagem/validacao_imagem.hpp"
#include "formatos/nomes.hpp"
#include "formatos/validacao.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::imagem {
namespace {

using namespace teste;
using nucleo::traduzir;

constexpr std::size_t FIM_IHDR = 8 + 12 + 13;  // signature and the header chunk

bool pngcheck_aceita(const Amostra& png) {
  PastaTemporaria pasta;
  std::string saida;
  const int status = rodar("pngcheck -q " + aspas(pasta.gravar("x.png", png)), &saida);
  EXPECT_EQ(status, 0) << saida;
  return status == 0;
}

// The pixels as 8-bit RGB(A) rows, decoded by ImageMagick.
std::string pixels(const Amostra& png) {
  PastaTemporaria pasta;
  std::string saida;
  rodar("{ convert " + aspas(pasta.gravar("x.png", png)) + " -depth 8 rgb:- 2>/dev/null; }",
        &saida);
  return saida;
}

Amostra bloco(const char* tipo, const Amostra& dados) {
  Amostra b;
  escrever_bloco_png(
      b,
      {std::uint8_t(tipo[0]), std::uint8_t(tipo[1]), std::uint8_t(tipo[2]), std::uint8_t(tipo[3])},
      dados);
  return b;
}

Amostra inserir(Amostra a, std::size_t pos, const Amostra& b) {
  a.insert(a.begin() + pos, b.begin(), b.end());
  return a;
}

Amostra assinatura() { return {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A}; }

Amostra ihdr(std::uint32_t largura, std::uint32_t altura, std::uint8_t tipo_cor) {
  Amostra d;
  for (const std::uint32_t v : {largura, altura})
    for (int s = 24; s >= 0; s -= 8) d.push_back(std::uint8_t(v >> s));
  d.insert(d.end(), {8, tipo_cor, 0, 0, 0});
  return bloco("IHDR", d);
}

TEST(MotorPng, ImagensSaudaveisSaemIguais) {
  for (const char* nome : {"rgb.png", "rgba.png", "entrelacada.png"}) {
    SCOPED_TRACE(nome);
    const Amostra a = amostra_imagem(nome);
    Diario diario;
    const auto r = motor_png(a, diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::Saudavel);
    EXPECT_TRUE(r.diagnostico.achados.empty());
    EXPECT_EQ(bytes_da_saida(r), a);
    ASSERT_EQ(r.diagnostico.partes.size(), 1u);
    EXPECT_EQ(r.diagnostico.partes[0].nome,
              traduzir("parte-imagem", {{"dims", "320 x 240 pixels"}}));
    const Validacao v = validar_imagem(a, FormatoImagem::Png);
    EXPECT_TRUE(v.abriu) << v.erro.value_or("");
    EXPECT_EQ(v.arquivos_total, 1u);
  }
}

TEST(MotorPng, CortadaAoMeioGuardaAsLinhasDeCima) {
  for (const char* nome : {"rgb.png", "rgba.png"}) {
    SCOPED_TRACE(nome);
    const Amostra a = amostra_imagem(nome);
    Amostra cortada = a;
    cortada.resize(a.size() / 2);
    Diario diario;
    const auto r = motor_png(cortada, diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
    EXPECT_TRUE(tem_problema(r.diagnostico, traduzir("png-sem-fim")));
    ASSERT_EQ(r.diagnostico.partes.size(), 1u);
    EXPECT_EQ(r.diagnostico.partes[0].estado, EstadoParte::Parcial);
    const Amostra s = bytes_da_saida(r);
    EXPECT_TRUE(pngcheck_aceita(s));
    EXPECT_TRUE(validar_imagem(s, FormatoImagem::Png).abriu);
    // The rows the cut file still holds come out as in the original.
    const std::string antes = pixels(a), depois = pixels(s);
    ASSERT_EQ(antes.size(), 320u * 240 * 3) << depois.substr(0, 200);
    ASSERT_EQ(antes.size(), depois.size()) << depois.substr(0, 200);
    const std::size_t linha = antes.size() / 240;
    const std::size_t inteiras = 240 / 4;  // a cut at half the file keeps well over a quarter
    EXPECT_TRUE(antes.substr(0, inteiras * linha) == depois.substr(0, inteiras * linha));
    EXPECT_FALSE(antes == depois);
  }
}

// The sample with bytes of its header's data changed (position in the 13 bytes, new value) and
// the header's CRC made right again.
Amostra com_ihdr(const Amostra& a,
                 std::initializer_list<std::pair<std::size_t, std::uint8_t>> mudar) {
  Amostra dados(a.begin() + 16, a.begin() + 29);
  for (const auto& [pos, valor] : mudar) dados[pos] = valor;
  Amostra r = assinatura();
  const Amostra b = bloco("IHDR", dados);
  r.insert(r.end(), b.begin(), b.end());
  r.insert(r.end(), a.begin() + FIM_IHDR, a.end());
  return r;
}

struct CasoPng {
  const char* nome;
  Amostra entrada;
  Veredito veredito;
  std::string problema;  // a problem line expected, when not empty
};

TEST(MotorPng, CasosDasRegras) {
  const Amostra rgb = amostra_imagem("rgb.png");
  Amostra texto = rgb;  // CR LF became LF
  texto.erase(texto.begin() + 4);
  Amostra ihdr_curto = assinatura();
  const Amostra curto = bloco("IHDR", Amostra(12, 1));
  ihdr_curto.insert(ihdr_curto.end(), curto.begin(), curto.end());
  Amostra crc_errado = inserir(rgb, FIM_IHDR, bloco("tEXt", {'a', 0, 'b'}));
  crc_errado[FIM_IHDR + 12 + 3 - 1] ^= 0xFF;
  const Amostra paleta = bloco("PLTE", {0, 0, 0, 255, 255, 255});
  Amostra sem_pixels = assinatura();
  for (const Amostra& b : {ihdr(4, 4, 0), bloco("IEND", {})})
    sem_pixels.insert(sem_pixels.end(), b.begin(), b.end());
  Amostra fim_de_um_gigabyte = rgb;  // decoders read on past the file for the end chunk's data
  fim_de_um_gigabyte[rgb.size() - 12] = 0x40;
  const std::vector<CasoPng> casos = {
      {"fim que declara um gigabyte", fim_de_um_gigabyte, Veredito::Reparavel, ""},
      {"modo texto", texto, Veredito::Reparavel, traduzir("png-modo-texto")},
      {"lixo entre blocos", inserir(rgb, FIM_IHDR, Amostra(10, 0x01)), Veredito::Reparavel,
       traduzir("png-lixo", {{"tamanho", "10 B"}})},
      {"crc de bloco opcional", crc_errado, Veredito::Reparavel, traduzir("png-crc", {{"n", 1}})},
      {"cabecalho curto", ihdr_curto, Veredito::Irrecuperavel, traduzir("png-sem-ihdr")},
      {"sem pixels", sem_pixels, Veredito::Irrecuperavel, ""},
      // Headers whose CRC is right but whose values no decoder takes.
      {"altura zero", com_ihdr(rgb, {{4, 0}, {5, 0}, {6, 0}, {7, 0}}), Veredito::Irrecuperavel,
       traduzir("png-ihdr-invalido")},
      {"3 bits por canal", com_ihdr(rgb, {{8, 3}}), Veredito::Irrecuperavel,
       traduzir("png-ihdr-invalido")},
      {"filtro desconhecido", com_ihdr(rgb, {{11, 1}}), Veredito::Irrecuperavel,
       traduzir("png-ihdr-invalido")},
      {"paleta que falta", com_ihdr(rgb, {{9, 3}}), Veredito::Irrecuperavel,
       traduzir("png-sem-paleta")},
      {"bloco critico desconhecido", inserir(rgb, FIM_IHDR, bloco("LTED", {1, 2, 3})),
       Veredito::Reparavel, traduzir("png-bloco-critico", {{"bloco", "LTED"}})},
      {"paleta repetida", inserir(inserir(rgb, FIM_IHDR, paleta), FIM_IHDR, paleta),
       Veredito::Reparavel, traduzir("png-paleta-a-mais")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Diario diario;
    const auto r = motor_png(c.entrada, diario);
    EXPECT_EQ(r.diagnostico.veredito, c.veredito);
    if (!c.problema.empty()) {
      EXPECT_TRUE(tem_problema(r.diagnostico, c.problema));
    }
    if (c.veredito == Veredito::Irrecuperavel) {
      EXPECT_TRUE(r.saida.vazia());
      continue;
    }
    const Amostra s = bytes_da_saida(r);
    EXPECT_TRUE(pngcheck_aceita(s));
    EXPECT_TRUE(pixels(s) == pixels(rgb));
  }
}

// Data after the end chunk belong to no image (pngcheck refuses the file for them): told as
// padding, as another file or as stray data, and left out; the copy is the image to its end
// chunk, whole, and nothing of the picture is lost.
TEST(MotorPng, DadosDepoisDoFimFicamDeFora) {
  struct Caso {
    const char* nome;
    const char* amostra;
    Amostra sobra;
    std::string problema;
  };
  const Amostra rgb = amostra_imagem("rgb.png");
  const Amostra pil = amostra_imagem("pil.png");
  const std::size_t ate_o_cluster = 4096 - rgb.size() % 4096;
  const std::vector<Caso> casos = {
      {"zeros ate o fim do cluster", "rgb.png", Amostra(ate_o_cluster, 0),
       traduzir("png-zeros-fim", {{"tamanho", formatar_tamanho(ate_o_cluster)}})},
      {"outro png anexado", "rgb.png", pil,
       traduzir("png-outro-arquivo", {{"tamanho", formatar_tamanho(pil.size())}, {"tipo", "PNG"}})},
      {"a mesma imagem duas vezes", "pil.png", pil,
       traduzir("png-outro-arquivo", {{"tamanho", formatar_tamanho(pil.size())}, {"tipo", "PNG"}})},
      {"dados estranhos",
       "rgb.png",
       {1, 2, 3},
       traduzir("png-dados-depois", {{"tamanho", formatar_tamanho(3)}})},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const Amostra sadia = amostra_imagem(c.amostra);
    Amostra entrada = sadia;
    entrada.insert(entrada.end(), c.sobra.begin(), c.sobra.end());
    Diario diario;
    const auto r = motor_png(entrada, diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::Reparavel);
    EXPECT_TRUE(tem_problema(r.diagnostico, c.problema));
    EXPECT_EQ(percentual_recuperado(r.diagnostico), 100.0);
    const Amostra s = bytes_da_saida(r);
    EXPECT_EQ(s, sadia);
    EXPECT_TRUE(pngcheck_aceita(s));
  }
}

// An animated PNG cut at each 4 KiB bound past its default image: the copy keeps the frames
// whole before the cut, its control chunk counts them (PIL reads every frame it announces), and
// the answer counts the frames lost.
TEST(MotorPng, AnimacaoCortadaContaOsQuadrosQueGuarda) {
  const Amostra a = amostra_imagem("animada.png");
  {
    Diario diario;
    const auto r = motor_png(a, diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::Saudavel);
    EXPECT_EQ(bytes_da_saida(r), a);
  }
  // Where each frame's chunks end, and where the last pixel chunk of the default image ends.
  std::vector<std::size_t> fins;
  std::size_t fim_imagem = 0;
  for (std::size_t p = 8; p + 8 <= a.size();) {
    const std::size_t L = std::size_t(a[p]) << 24 | a[p + 1] << 16 | a[p + 2] << 8 | a[p + 3];
    const std::string tipo(a.begin() + p + 4, a.begin() + p + 8);
    if (tipo == "fcTL") fins.push_back(0);
    if (tipo == "IDAT" || tipo == "fdAT") fins.back() = p + 12 + L;
    if (tipo == "IDAT") fim_imagem = p + 12 + L;
    p += 12 + L;
  }
  ASSERT_EQ(fins.size(), 5u);
  int cortes = 0;
  for (std::size_t corte = 4096; corte < a.size(); corte += 4096) {
    if (corte < fim_imagem) continue;
    SCOPED_TRACE(corte);
    ++cortes;
    const std::uint64_t inteiros =
        std::count_if(fins.begin(), fins.end(), [&](std::size_t f) { return f <= corte; });
    Diario diario;
    const Amostra cortada(a.begin(), a.begin() + corte);
    const auto r = motor_png(cortada, diario);
    const Diagnostico& d = r.diagnostico;
    EXPECT_EQ(d.veredito, Veredito::ParcialmenteRecuperavel);
    EXPECT_TRUE(tem_problema(d, traduzir("png-quadros-perdidos", {{"n", inteiros}, {"total", 5}})));
    EXPECT_EQ(d.resumo, traduzir("png-concl-quadros",
                                 {{"n", inteiros}, {"total", 5}, {"dims", "96 x 72 pixels"}}));
    ASSERT_EQ(d.partes.size(), 1u);
    EXPECT_EQ(d.partes[0].tamanho_esperado, 5u);
    EXPECT_EQ(d.partes[0].recuperado, inteiros);
    EXPECT_EQ(percentual_recuperado(d), std::min(99.0, 100.0 * double(inteiros) / 5));
    const Amostra s = bytes_da_saida(r);
    EXPECT_TRUE(pngcheck_aceita(s));
    PastaTemporaria pasta;
    const DecodificacaoPil pil = decodificar_pil(pasta.gravar("c.png", s));
    EXPECT_EQ(pil.erro, "");
    EXPECT_EQ(pil.pixels, inteiros * 96 * 72);
  }
  EXPECT_GT(cortes, 10);
}

TEST(MotorPng, PixelsSemCabecalhoZlibSaoReescritos) {
  // 4 x 4 grey: 4 rows of a filter byte and 4 pixels, stored as raw deflate.
  const Amostra linhas(20, 0);
  Amostra cru = comprimir_zlib(linhas);
  cru.erase(cru.begin(), cru.begin() + 2);
  cru.resize(cru.size() - 4);
  Amostra png = assinatura();
  for (const Amostra& b : {ihdr(4, 4, 0), bloco("IDAT", cru), bloco("IEND", {})})
    png.insert(png.end(), b.begin(), b.end());
  EXPECT_FALSE(validar_imagem(png, FormatoImagem::Png).abriu);
  Diario diario;
  const auto r = motor_png(png, diario);
  EXPECT_EQ(r.diagnostico.veredito, Veredito::Reparavel);
  const Amostra s = bytes_da_saida(r);
  EXPECT_TRUE(pngcheck_aceita(s));
  EXPECT_TRUE(validar_imagem(s, FormatoImagem::Png).abriu);
}

TEST(MotorPng, TamanhoEsperado) {
  EXPECT_EQ(tamanho_esperado_png(10, 10, 8, 2, 0), 310u);
  EXPECT_EQ(tamanho_esperado_png(10, 10, 8, 2, 1), 320u);
  EXPECT_EQ(tamanho_esperado_png(1, 1, 8, 0, 1), 2u);
  EXPECT_EQ(tamanho_esperado_png(0, 10, 8, 2, 0), 0u);
  // Sizes a 64-bit product cannot hold saturate instead of wrapping to a small promise.
  constexpr auto MAXIMO = std::numeric_limits<std::uint64_t>::max();
  EXPECT_EQ(tamanho_esperado_png(0xFFFFFFFF, 0xFFFFFFFF, 255, 6, 0), MAXIMO);
  EXPECT_EQ(tamanho_esperado_png(0xFFFFFFFF, 0xFFFFFFFF, 255, 6, 1), MAXIMO);
}

TEST(MotorPng, BombaDeZerosNaoEncheAMemoria) {
  // 32768 x 32768 grey: a gigabyte of zero rows in about a megabyte of zlib data, cut in half
  // (no end), so the engine inflates it all, fills the missing half and compresses it again.
  const std::uint64_t W = tamanho_esperado_png(32768, 32768, 8, 0, 0);
  CompressorPng compressor(true);
  compressor.adicionar_zeros(W);
  Amostra dados = compressor.terminar();
  dados.resize(dados.size() / 2);
  Amostra png = assinatura();
  for (const Amostra& b : {ihdr(32768, 32768, 0), bloco("IDAT", dados)})
    png.insert(png.end(), b.begin(), b.end());
  ASSERT_LT(png.size(), 2u << 20);

  const long kib = pico_de_memoria([&] {
    Diario diario;
    const auto r = motor_png(png, diario);
    if (r.diagnostico.veredito != Veredito::ParcialmenteRecuperavel) ::_exit(1);
    if (r.saida.tamanho() > 8u << 20) ::_exit(2);
  });
  EXPECT_LT(kib, 300L * 1024) << kib << " KiB";
}

Amostra png_cinza(std::uint32_t largura, std::uint32_t altura, const Amostra& idat,
                  bool com_fim = true) {
  Amostra png = assinatura();
  for (const Amostra& b : {ihdr(largura, altura, 0), bloco("IDAT", idat)})
    png.insert(png.end(), b.begin(), b.end());
  if (com_fim) {
    const Amostra fim = bloco("IEND", {});
    png.insert(png.end(), fim.begin(), fim.end());
  }
  return png;
}

// The data of every IDAT chunk of a PNG, in order.
Amostra dados_idat(const Amostra& png) {
  Amostra dados;
  for (std::size_t p = 8; p + 12 <= png.size();) {
    const std::size_t n = png[p] << 24 | png[p + 1] << 16 | png[p + 2] << 8 | png[p + 3];
    if (std::equal(png.begin() + p + 4, png.begin() + p + 8, "IDAT"))
      dados.insert(dados.end(), png.begin() + p + 8, png.begin() + p + 8 + n);
    p += 12 + n;
  }
  return dados;
}

// Pixel data damaged inside while every CRC is right: decoders stop at the damage, so the image
// is decoded as far as it goes and the rest filled, as for a cut image.
TEST(MotorPng, DadosEstragadosNoMeioSeguemOCaminhoDosCortados) {
  // 64 x 64 grey, a row of 64 pixels after each filter byte.
  Amostra linhas(64 * 65, 0x20);
  for (std::size_t r = 0; r < 64; ++r) linhas[r * 65] = 0;
  Amostra filtro_trocado = linhas;
  filtro_trocado[40 * 65] = 0x37;  // no such filter
  Amostra verificacao_errada = comprimir_zlib(linhas);
  verificacao_errada.back() ^= 0x01;  // the zlib check value
  struct Caso {
    const char* nome;
    Amostra png;
    Veredito veredito;
    std::string problema;
  };
  const std::vector<Caso> casos = {
      {"filtro trocado na linha 40", png_cinza(64, 64, comprimir_zlib(filtro_trocado)),
       Veredito::ParcialmenteRecuperavel, traduzir("png-cortada", {{"linhas", 40}, {"total", 64}})},
      {"verificacao do fluxo errada", png_cinza(64, 64, verificacao_errada), Veredito::Reparavel,
       ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Diario diario;
    const auto r = motor_png(c.png, diario);
    EXPECT_EQ(r.diagnostico.veredito, c.veredito);
    if (!c.problema.empty()) {
      EXPECT_TRUE(tem_problema(r.diagnostico, c.problema));
    }
    const Amostra s = bytes_da_saida(r);
    EXPECT_NE(s, c.png);
    const Validacao v = validar_imagem(s, FormatoImagem::Png);
    EXPECT_TRUE(v.abriu) << v.erro.value_or("");
    EXPECT_TRUE(pngcheck_aceita(s));
  }
  EXPECT_FALSE(validar_imagem(casos[0].png, FormatoImagem::Png).abriu);
}

// 20000 x 20000 grey declared, 1,000 rows present: 380 MB of rows are filled by copies of one
// compressed block of zeros, and the stream written inflates to exactly the promised size.
TEST(MotorPng, LinhasQueFaltamSaoPreenchidasPorBlocosRepetidos) {
  const std::uint64_t W = tamanho_esperado_png(20000, 20000, 8, 0, 0);
  const Amostra presentes(1000 * 20001, 0);
  const Amostra png = png_cinza(20000, 20000, comprimir_zlib(presentes), false);
  Diario diario;
  const auto r = motor_png(png, diario);
  EXPECT_EQ(r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  EXPECT_TRUE(
      tem_problema(r.diagnostico, traduzir("png-cortada", {{"linhas", 1000}, {"total", 20000}})));
  const Amostra s = bytes_da_saida(r);
  EXPECT_LT(s.size(), W / 500);  // deflate's best: about 1 byte for 1,000 zeros
  const Amostra idat = dados_idat(s);
  const std::span<const std::uint8_t> partes[] = {idat};
  const FluxoInflado fluxo = inflar_em_fluxo(partes, true, [](auto) { return true; });
  EXPECT_EQ(fluxo.produzido, W);
  EXPECT_TRUE(fluxo.chegou_ao_fim);
}

TEST(CompressorPng, ZerosLongosSaoCopiasDeUmBloco) {
  CompressorPng compressor(false);
  const Amostra antes = {1, 2, 3};
  const Amostra depois = {4, 5};
  const std::uint64_t zeros = (9ull << 20) + 12345;
  compressor.adicionar(antes);
  compressor.adicionar_zeros(zeros);
  compressor.adicionar(depois);
  const Amostra fluxo_zlib = compressor.terminar();
  EXPECT_EQ(compressor.zeros_repetidos(), 9ull << 20);
  const ResultadoInflar r = inflar_resgate(fluxo_zlib, true);
  EXPECT_TRUE(r.chegou_ao_fim);  // the check value agrees
  ASSERT_EQ(r.dados.size(), 3 + zeros + 2);
  EXPECT_TRUE(std::equal(antes.begin(), antes.end(), r.dados.begin()));
  EXPECT_TRUE(std::all_of(r.dados.begin() + 3, r.dados.end() - 2, [](auto b) { return b == 0; }));
  EXPECT_TRUE(std::equal(depois.begin(), depois.end(), r.dados.end() - 2));
}

TEST(ValidarPng, LixoNaoAbreEDizPorque) {
  const Amostra lixo(5000, 0x5A);
  const Validacao v = validar_imagem(lixo, FormatoImagem::Png);
  EXPECT_FALSE(v.abriu);
  ASSERT_TRUE(v.erro.has_value());
  EXPECT_FALSE(v.erro->empty());
  EXPECT_FALSE(validar_imagem({}, FormatoImagem::Png).abriu);
}

// The chunks of a PNG, as (start, length, type), read independently.
struct BlocoLido {
  std::size_t inicio, tamanho;
  std::string tipo;
};
std::vector<BlocoLido> blocos(const Amostra& a) {
  std::vector<BlocoLido> v;
  for (std::size_t p = 8; p + 12 <= a.size();) {
    const std::size_t n = std::size_t(a[p]) << 24 | a[p + 1] << 16 | a[p + 2] << 8 | a[p + 3];
    v.push_back({p, n,
                 std::string(a.begin() + static_cast<std::ptrdiff_t>(p + 4),
                             a.begin() + static_cast<std::ptrdiff_t>(p + 8))});
    p += 12 + n;
  }
  return v;
}

// A sector of the pixel data replaced by another of the same file: the chunk's check fails, and
// the pixel data is damaged from that chunk on unless its stream proves whole. Stored (not
// compressed) data inflates through the damage to the last row, so only the check value at the
// stream's end tells; compressed data breaks off. Either way the copy is partial, and the rows
// it trusts stop before the damaged chunk.
TEST(MotorPng, SetorTrocadoNosPixelsEDano) {
  for (const char* nome : {"armazenada.png", "pil.png", "rgb.png"}) {
    SCOPED_TRACE(nome);
    const Amostra a = amostra_imagem(nome);
    std::vector<BlocoLido> idat;
    for (const BlocoLido& b : blocos(a))
      if (b.tipo == "IDAT") idat.push_back(b);
    ASSERT_FALSE(idat.empty());
    // 512 bytes in the middle of the last pixel chunk, taken from the middle of the first.
    const BlocoLido& alvo = idat.back();
    ASSERT_GT(alvo.tamanho, 1024u);
    const std::size_t destino = alvo.inicio + 8 + alvo.tamanho / 2;
    const std::size_t fonte = idat.front().inicio + 8 + idat.front().tamanho / 3;
    Amostra d = a;
    std::copy_n(a.begin() + static_cast<std::ptrdiff_t>(fonte), 512,
                d.begin() + static_cast<std::ptrdiff_t>(destino));
    ASSERT_NE(d, a);
    Diario diario;
    const auto r = motor_png(d, diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
    ASSERT_FALSE(r.diagnostico.partes.empty());
    EXPECT_EQ(r.diagnostico.partes[0].estado, EstadoParte::Parcial);
    const Amostra s = bytes_da_saida(r);
    EXPECT_TRUE(pngcheck_aceita(s));
    PastaTemporaria pasta;
    const DecodificacaoPil pil = decodificar_pil(pasta.gravar("s.png", s));
    EXPECT_EQ(pil.erro, "");
    EXPECT_GE(pil.pixels, decodificar_pil(pasta.gravar("d.png", d)).pixels);
    // The rows it trusts are named, fewer than the picture's.
    const std::uint32_t altura = std::uint32_t(a[20]) << 24 | a[21] << 16 | a[22] << 8 | a[23];
    bool nomeadas = false;
    for (std::uint32_t k = 0; k < altura && !nomeadas; ++k)
      nomeadas = tem_problema(r.diagnostico,
                              traduzir("png-dados-estragados", {{"linhas", k}, {"total", altura}}));
    EXPECT_TRUE(nomeadas);
  }
}

Amostra com_lados(const Amostra& a, std::uint32_t largura, std::uint32_t altura) {
  Amostra d(a.begin() + FIM_IHDR, a.end());
  Amostra h(a.begin() + 16, a.begin() + 16 + 13);
  for (int i = 0; i < 4; ++i) {
    h[i] = static_cast<std::uint8_t>(largura >> (24 - 8 * i));
    h[4 + i] = static_cast<std::uint8_t>(altura >> (24 - 8 * i));
  }
  Amostra r = assinatura();
  const Amostra b = bloco("IHDR", h);
  r.insert(r.end(), b.begin(), b.end());
  r.insert(r.end(), d.begin(), d.end());
  return r;
}

// A header whose width was changed by one, its check value made anew: the picture would come
// out skewed. The pixel data is whole and fits one width only at the header's height: the
// header gets the width of the data back.
TEST(MotorPng, LadosDoCabecalhoQueNaoBatemComOsDados) {
  const Amostra a = amostra_imagem("rgb.png");
  const std::uint32_t largura = 320, altura = 240;
  ASSERT_EQ(dimensoes_identify(PastaTemporaria().gravar("a.png", a)), "320x240");
  const std::string certo = pixels(a);
  for (const std::uint32_t l : {largura - 1, largura + 1}) {
    SCOPED_TRACE(l);
    Diario diario;
    const Amostra d = com_lados(a, l, altura);  // the output holds ranges of it
    const auto r = motor_png(d, diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::Reparavel);
    EXPECT_TRUE(tem_problema(
        r.diagnostico,
        traduzir("png-dimensoes-corrigidas", {{"dims", texto_dimensoes(largura, altura)}})));
    const Amostra s = bytes_da_saida(r);
    PastaTemporaria pasta;
    EXPECT_EQ(dimensoes_identify(pasta.gravar("s.png", s)), "320x240");
    EXPECT_EQ(pixels(s), certo);
    EXPECT_EQ(validar_imagem(s, FormatoImagem::Png).arquivos_ok, 1u);
  }
}

}  // namespace
}  // namespace tessel::formatos::imagem
