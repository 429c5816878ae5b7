// The BMP engine over a 24-bit and an 8-bit palette bitmap from ImageMagick and the damage its
// rules name; results read back by ImageMagick and by the step's FFmpeg check.
#include "formatos/imagem/bmp.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "apoio_imagem.hpp"
#include "formatos/imagem/validacao_imagem.hpp"
#include "formatos/nomes.hpp"
#include "formatos/validacao.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::imagem {
namespace {

using namespace teste;
using nucleo::traduzir;

std::uint32_t le32(const Amostra& a, std::size_t p) {
  return a[p] | a[p + 1] << 8 | a[p + 2] << 16 | std::uint32_t(a[p + 3]) << 24;
}
Amostra com32(Amostra a, std::size_t p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) a[p + i] = std::uint8_t(v >> (8 * i));
  return a;
}

std::string dimensoes_bmp(const Amostra& bmp) {
  PastaTemporaria pasta;
  return dimensoes_identify(pasta.gravar("x.bmp", bmp));
}

// A bitmap longer than its header declares, every size of the header agreeing. A text-mode
// transfer (every 0A byte became 0D 0A) is undone, and so are zeros or another file after the
// declared end: the copy is the sound bitmap. Bytes inserted at a place that cannot be found
// shift the pixels after them: partial, and no share is claimed.
TEST(MotorBmp, ArquivoMaiorQueOCabecalhoDeclara) {
  struct Caso {
    const char* nome;
    const char* amostra;
    Amostra entrada;
    std::string problema;
    Veredito veredito;
  };
  const auto crlf = [](const Amostra& a) {
    Amostra r;
    for (const std::uint8_t b : a) {
      if (b == 0x0A) r.push_back(0x0D);
      r.push_back(b);
    }
    return r;
  };
  const auto mais = [](Amostra a, const Amostra& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Amostra rgb = amostra_imagem("rgb24.bmp"), paleta = amostra_imagem("paleta.bmp");
  const auto inseridos = [](const Amostra& a) {
    return formatar_tamanho(static_cast<std::uint64_t>(std::count(a.begin(), a.end(), 0x0A)));
  };
  ASSERT_GT(std::count(rgb.begin(), rgb.end(), 0x0A), 0);
  ASSERT_GT(std::count(paleta.begin(), paleta.end(), 0x0A), 0);
  Amostra no_meio = rgb;
  no_meio.insert(no_meio.begin() + rgb.size() / 2, 100, 0x77);
  const std::vector<Caso> casos = {
      {"CR LF em 24 bits", "rgb24.bmp", crlf(rgb),
       traduzir("bmp-crlf", {{"tamanho", inseridos(rgb)}}), Veredito::Reparavel},
      {"CR LF com paleta", "paleta.bmp", crlf(paleta),
       traduzir("bmp-crlf", {{"tamanho", inseridos(paleta)}}), Veredito::Reparavel},
      {"zeros ate o cluster", "rgb24.bmp", mais(rgb, Amostra(4096 - rgb.size() % 4096, 0)),
       traduzir("bmp-zeros-fim", {{"tamanho", formatar_tamanho(4096 - rgb.size() % 4096)}}),
       Veredito::Reparavel},
      {"outro arquivo depois", "rgb24.bmp", mais(rgb, amostra_imagem("pil.png")),
       traduzir("bmp-outro-arquivo",
                {{"tamanho", formatar_tamanho(amostra_imagem("pil.png").size())}}),
       Veredito::Reparavel},
      {"bytes inseridos no meio", "rgb24.bmp", no_meio,
       traduzir("bmp-bytes-inseridos", {{"tamanho", "100 B"}}), Veredito::ParcialmenteRecuperavel},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Diario diario;
    const auto r = motor_bmp(c.entrada, diario);
    const Diagnostico& d = r.diagnostico;
    EXPECT_EQ(d.veredito, c.veredito);
    EXPECT_EQ(d.achados, std::vector<std::string>{c.problema});
    EXPECT_EQ(d.tamanho, c.entrada.size());
    const Amostra s = bytes_da_saida(r);
    EXPECT_EQ(validar_imagem(s, FormatoImagem::Bmp).arquivos_ok, 1u);
    if (c.veredito == Veredito::Reparavel) {
      EXPECT_EQ(s, amostra_imagem(c.amostra));
      EXPECT_EQ(percentual_recuperado(d), 100.0);
    } else {
      EXPECT_FALSE(percentual_recuperado(d).has_value());
      EXPECT_EQ(s.size(), rgb.size());
    }
  }
}

// A transfer that puts a carriage return before each line feed not already after one: where
// the bitmap held 0D 0A pairs of its own, which returns were added cannot be told. Every row after
// the first pair may be shifted: the answer is partial, and its share counts only the rows that
// end before that pair.
TEST(MotorBmp, TransferenciaDeTextoAmbiguaContaSoAsLinhasAntes) {
  const auto unix2dos = [](const Amostra& a) {
    Amostra r;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] == 0x0A && (i == 0 || a[i - 1] != 0x0D)) r.push_back(0x0D);
      r.push_back(a[i]);
    }
    return r;
  };
  for (const char* nome : {"rgb24.bmp", "paleta.bmp", "rle.bmp"}) {
    SCOPED_TRACE(nome);
    Amostra a = amostra_imagem(nome);
    const std::uint32_t offset = le32(a, 10);
    const std::uint64_t altura = le32(a, 22);
    const bool rle = le32(a, 30) != 0;
    if (!rle) {
      // A pair of the picture's own in its middle row.
      const std::size_t p = offset + (a.size() - offset) / 2;
      a[p] = 0x0D;
      a[p + 1] = 0x0A;
    }
    Diario sa;
    ASSERT_EQ(motor_bmp(a, sa).diagnostico.veredito, Veredito::Saudavel);
    std::size_t primeiro = 0;
    for (std::size_t i = offset; i + 1 < a.size() && primeiro == 0; ++i)
      if (a[i] == 0x0A) primeiro = a[i - 1] == 0x0D ? i - 1 : i;
    ASSERT_GT(primeiro, 0u);
    const Amostra danificada = unix2dos(a);
    if (danificada.size() - a.size() ==
        static_cast<std::size_t>(std::count(a.begin(), a.end(), 0x0A)))
      continue;  // no pair of its own: the transfer is undone whole (tested above)
    Diario diario;
    const auto r = motor_bmp(danificada, diario);
    const Diagnostico& d = r.diagnostico;
    EXPECT_EQ(d.veredito, Veredito::ParcialmenteRecuperavel);
    ASSERT_TRUE(d.medida.has_value());
    EXPECT_EQ(d.medida->declarado, altura);
    EXPECT_LT(d.medida->lido, altura);
    if (!rle) {
      const std::uint64_t linha = (le32(a, 18) * std::uint64_t(a[28]) + 31) / 32 * 4;
      EXPECT_EQ(d.medida->lido, (primeiro - offset) / linha);
    }
    EXPECT_LT(*percentual_recuperado(d), 100.0);
    EXPECT_TRUE(validar_imagem(bytes_da_saida(r), FormatoImagem::Bmp).abriu);
  }
}

TEST(MotorBmp, BitmapsSaudaveisSaemIguais) {
  for (const char* nome : {"rgb24.bmp", "paleta.bmp"}) {
    SCOPED_TRACE(nome);
    const Amostra a = amostra_imagem(nome);
    Diario diario;
    const auto r = motor_bmp(a, diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::Saudavel);
    EXPECT_TRUE(r.diagnostico.achados.empty());
    EXPECT_EQ(bytes_da_saida(r), a);
    const Validacao v = validar_imagem(a, FormatoImagem::Bmp);
    EXPECT_TRUE(v.abriu) << v.erro.value_or("");
  }
}

TEST(MotorBmp, CortadoAUmTercoVoltaAoTamanhoInteiro) {
  for (const char* nome : {"rgb24.bmp", "paleta.bmp"}) {
    SCOPED_TRACE(nome);
    const Amostra a = amostra_imagem(nome);
    const Amostra cortado(a.begin(), a.begin() + a.size() / 3);
    Diario diario;
    const auto r = motor_bmp(cortado, diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
    EXPECT_FALSE(tem_problema(r.diagnostico, traduzir("bmp-tamanho")));
    const Amostra s = bytes_da_saida(r);
    EXPECT_EQ(s.size(), a.size());
    EXPECT_EQ(le32(s, 2), a.size());
    EXPECT_TRUE(std::equal(cortado.begin() + 38, cortado.end(), s.begin() + 38));
    const Validacao v = validar_imagem(s, FormatoImagem::Bmp);
    EXPECT_TRUE(v.abriu) << v.erro.value_or("");
    EXPECT_EQ(dimensoes_bmp(s), "160x120");
  }
}

struct CasoBmp {
  const char* nome;
  Amostra entrada;
  Veredito veredito;
  std::string problema;
};

TEST(MotorBmp, CasosDasRegras) {
  const Amostra rgb = amostra_imagem("rgb24.bmp");
  const Amostra paleta = amostra_imagem("paleta.bmp");
  Amostra xx = rgb;
  xx[0] = xx[1] = 'X';
  Amostra de_cabeca_para_baixo = com32(rgb, 22, static_cast<std::uint32_t>(-120));
  Amostra rle = com32(paleta, 30, 1);
  rle.resize(rle.size() / 2);
  Amostra cabecalho_64 = com32(rgb, 14, 64);
  Amostra jpeg_dentro = com32(rgb, 30, 4);  // compression JPEG, 0 bits per pixel
  jpeg_dentro[28] = jpeg_dentro[29] = 0;
  Amostra planos = rgb;
  planos[26] = 3;
  const std::vector<CasoBmp> casos = {
      {"assinatura", xx, Veredito::Reparavel, traduzir("bmp-assinatura")},
      {"tamanho da imagem errado", com32(rgb, 34, 7), Veredito::Saudavel, ""},
      {"tamanho do arquivo errado", com32(rgb, 2, 7), Veredito::Reparavel, traduzir("bmp-tamanho")},
      {"de cabeca para baixo", de_cabeca_para_baixo, Veredito::Saudavel, ""},
      {"rle cortado", rle, Veredito::ParcialmenteRecuperavel, ""},
      {"cabecalho de 64", cabecalho_64, Veredito::Irrecuperavel, ""},
      {"cores demais", com32(paleta, 46, 0xFFFFFFFF), Veredito::Reparavel,
       traduzir("bmp-cores-demais", {{"cores", 0xFFFFFFFFu}, {"bits", 8}})},
      {"planos errados", planos, Veredito::Reparavel, traduzir("bmp-planos")},
      {"jpeg dentro", jpeg_dentro, Veredito::ParcialmenteRecuperavel, traduzir("bmp-embutida")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Diario diario;
    const auto r = motor_bmp(c.entrada, diario);
    EXPECT_EQ(r.diagnostico.veredito, c.veredito);
    if (!c.problema.empty()) {
      EXPECT_TRUE(tem_problema(r.diagnostico, c.problema));
    }
    if (c.veredito == Veredito::Irrecuperavel) {
      EXPECT_EQ(r.diagnostico.resumo, traduzir("bmp-cabecalho"));
      EXPECT_TRUE(r.saida.vazia());
      continue;
    }
    const Amostra s = bytes_da_saida(r);
    EXPECT_EQ(s[0], 'B');
    EXPECT_EQ(le32(s, 2), s.size());
    if (c.entrada.size() > 38 && le32(c.entrada, 30) == 0) {
      EXPECT_EQ(le32(s, 34), le32(c.entrada[28] == 24 ? rgb : paleta, 34));
    }
    // What is called sound or repaired, FFmpeg reads whole.
    if (c.veredito != Veredito::ParcialmenteRecuperavel) {
      const Validacao v = validar_imagem(s, FormatoImagem::Bmp);
      EXPECT_EQ(v.arquivos_ok, 1u) << v.erro.value_or("");
    }
  }
}

// A 16 x 2 bitmap of 16 colours coded in 4-bit runs, with the run-length data given.
Amostra rle4(const Amostra& dados) {
  Amostra a(14 + 40 + 16 * 4, 0);
  a[0] = 'B';
  a[1] = 'M';
  a.insert(a.end(), dados.begin(), dados.end());
  a = com32(com32(com32(a, 2, static_cast<std::uint32_t>(a.size())), 10, 118), 14, 40);
  a = com32(com32(com32(a, 18, 16), 22, 2), 30, 2);
  a[26] = 1;  // one plane
  a[28] = 4;  // bits per pixel
  return com32(a, 34, static_cast<std::uint32_t>(dados.size()));
}

// A run longer than its row: FFmpeg refuses the picture, and the engine says the data is
// damaged instead of calling it sound; the copy keeps the rows before the damage and fills the
// rest.
TEST(MotorBmp, SequenciaQuePassaDaLinhaEstragaORle4) {
  const Amostra certo = rle4({0x10, 0x11, 0x00, 0x00, 0x10, 0x22, 0x00, 0x01});
  Diario diario;
  const auto r = motor_bmp(certo, diario);
  EXPECT_EQ(r.diagnostico.veredito, Veredito::Saudavel);
  EXPECT_EQ(validar_imagem(bytes_da_saida(r), FormatoImagem::Bmp).arquivos_ok, 1u);
  const std::vector<Amostra> errados = {
      rle4({0x10, 0x11, 0x00, 0x00, 0x77, 0x22, 0x00, 0x01}),  // a run of 119 in a row of 16
      rle4({0x00, 0xEE, 0x10, 0x22, 0x00, 0x01}),              // a copy of 238 with 4 bytes left
      rle4({0x00, 0x02, 0x20, 0x00, 0x10, 0x22, 0x00, 0x01}),  // a move past the row's end
      rle4({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x22}),  // rows past the last one
      rle4({0x10, 0x11, 0x00, 0x00, 0x10}),                    // data that ends inside the picture
      // 8 bits per pixel, 16 colours: a copy of 16 pixels with 2 bytes left.
      com32(com32(com32(rle4({0x00, 0x10, 0x01, 0x02}), 28, 8), 30, 1), 46, 16),
  };
  for (const Amostra& errado : errados) {
    const auto e = motor_bmp(errado, diario);
    EXPECT_EQ(e.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
    // The rows before the damage are kept and the rest filled: the copy decodes whole.
    bool nomeado = false;
    for (int linhas = 0; linhas <= 2; ++linhas)
      nomeado = nomeado ||
                tem_problema(e.diagnostico,
                             traduzir("bmp-rle-incompleto", {{"linhas", linhas}, {"total", 2}}));
    EXPECT_TRUE(nomeado);
    const Validacao v = validar_imagem(bytes_da_saida(e), FormatoImagem::Bmp);
    EXPECT_EQ(v.arquivos_ok, 1u) << v.erro.value_or("");
  }
  // No run-length data at all: nothing to show, where blank rows would stand for cut ones.
  const auto vazio = motor_bmp(rle4({}), diario);
  EXPECT_EQ(vazio.diagnostico.veredito, Veredito::Irrecuperavel);
  // Sides past what FFmpeg draws (2^28 pixels, each side grown by 128): the header is damaged.
  const Amostra enorme = com32(com32(certo, 18, 0x4000), 22, 0x4000);
  EXPECT_EQ(motor_bmp(enorme, diario).diagnostico.veredito, Veredito::Irrecuperavel);
}

TEST(MotorBmp, PosicaoDosPixelsCorrigida) {
  // Offset 0 in a 40-byte header with 256 colours: 14 + 40 + 4 x 256.
  const Amostra sem_posicao = com32(amostra_imagem("paleta.bmp"), 10, 0);
  Diario diario;
  const auto r = motor_bmp(sem_posicao, diario);
  EXPECT_TRUE(tem_problema(r.diagnostico, traduzir("bmp-posicao")));
  EXPECT_EQ(r.diagnostico.veredito, Veredito::Reparavel);
  EXPECT_EQ(le32(bytes_da_saida(r), 10), 1078u);
}

TEST(MotorBmp, CabecalhosAbsurdos) {
  const Amostra rgb = amostra_imagem("rgb24.bmp");
  // More colours than 8 bits index: the palette stays at 256 entries.
  Amostra cores = com32(com32(amostra_imagem("paleta.bmp"), 46, 0xFFFFFFFF), 10, 0);
  Diario diario;
  EXPECT_EQ(le32(bytes_da_saida(motor_bmp(cores, diario)), 10), 1078u);
  // A size no 32-bit field can hold: a damaged header, not a huge allocation.
  for (const std::uint32_t lado : {0x7FFFFFFFu, 0x10000u}) {
    Amostra enorme(rgb.begin(), rgb.begin() + 60);
    enorme = com32(com32(enorme, 18, lado), 22, lado);
    const auto r = motor_bmp(enorme, diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::Irrecuperavel);
    EXPECT_TRUE(r.saida.vazia());
  }
}

// Header fields no bitmap can have: the decoder refuses the file, and the engine says why
// instead of calling it healthy.
TEST(MotorBmp, CamposImpossiveisDizemPorque) {
  const Amostra rgb = amostra_imagem("rgb24.bmp");
  Amostra bits_7 = rgb;
  bits_7[28] = 7;
  struct Caso {
    const char* nome;
    Amostra entrada;
    std::string resumo;
    bool decodificador_recusa = true;
  };
  const std::vector<Caso> casos = {
      {"compressao 99", com32(rgb, 30, 99), traduzir("bmp-compressao-invalida", {{"codigo", 99}})},
      {"largura negativa", com32(rgb, 18, static_cast<std::uint32_t>(-160)),
       traduzir("bmp-dimensoes-invalidas",
                {{"largura", std::int64_t{-160}}, {"altura", std::int64_t{120}}})},
      {"altura zero", com32(rgb, 22, 0),
       traduzir("bmp-dimensoes-invalidas",
                {{"largura", std::int64_t{160}}, {"altura", std::int64_t{0}}})},
      {"7 bits por pixel", bits_7, traduzir("bmp-bits-invalidos", {{"bits", 7}})},
      {"sequencias de 1 bit", com32(com32(rgb, 28, 1), 30, 2),
       traduzir("bmp-rle-bits", {{"bits", 1}})},
      {"sequencias de 16 bits", com32(com32(rgb, 28, 16), 30, 1),
       traduzir("bmp-rle-bits", {{"bits", 16}})},
      {"2 bits por pixel", com32(com32(rgb, 28, 2), 30, 0),
       traduzir("bmp-bits-sem-leitor", {{"bits", 2}})},
      {"25 bytes", Amostra(rgb.begin(), rgb.begin() + 25),
       traduzir("imagem-curta", {{"tamanho", formatar_tamanho(25)}})},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.decodificador_recusa) {
      EXPECT_FALSE(validar_imagem(c.entrada, FormatoImagem::Bmp).abriu);
    }
    Diario diario;
    const auto r = motor_bmp(c.entrada, diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::Irrecuperavel);
    EXPECT_EQ(r.diagnostico.resumo, c.resumo);
    EXPECT_TRUE(r.saida.vazia());
  }
}

// A height far beyond what the file could have lost is the header's damage: the rows are not
// grown back to gigabytes. The bytes written are what the file holds.
TEST(MotorBmp, AlturaAbsurdaNaoCresceSemLimite) {
  const Amostra rgb = amostra_imagem("rgb24.bmp");
  // One flipped bit: 120 rows read as 4,194,424 (2 GB of rows).
  const Amostra bit_trocado = com32(rgb, 22, 120 | (1u << 22));
  Diario diario;
  const auto r = motor_bmp(bit_trocado, diario);
  EXPECT_TRUE(tem_problema(
      r.diagnostico, traduzir("bmp-altura-corrigida",
                              {{"linhas", 120}, {"total", std::uint64_t{120 | (1u << 22)}}})));
  // The file-size field still gives the file's length: nothing was cut off.
  EXPECT_EQ(r.diagnostico.veredito, Veredito::Reparavel);
  const Amostra s = bytes_da_saida(r);
  EXPECT_EQ(s.size(), rgb.size());
  EXPECT_EQ(le32(s, 22), 120u);
  EXPECT_TRUE(validar_imagem(s, FormatoImagem::Bmp).abriu);
  EXPECT_EQ(dimensoes_bmp(s), "160x120");

  // 154 bytes declaring 20000 x 20000: not one row is there, nothing is written.
  Amostra minusculo(rgb.begin(), rgb.begin() + 154);
  minusculo = com32(com32(minusculo, 18, 20000), 22, 20000);
  Diario d2;
  const auto r2 = motor_bmp(minusculo, d2);
  EXPECT_EQ(r2.diagnostico.veredito, Veredito::Irrecuperavel);
  EXPECT_EQ(r2.diagnostico.resumo, traduzir("bmp-altura-impossivel", {{"total", 20000}}));
  EXPECT_EQ(r2.saida.tamanho(), 0u);

  // Within the bound a cut bitmap is still grown back whole.
  Amostra cortado(rgb.begin(), rgb.begin() + rgb.size() / 2);
  Diario d3;
  EXPECT_EQ(motor_bmp(cortado, d3).saida.tamanho(), rgb.size());
}

TEST(ValidarBmp, ErroSoNoRegistroDoDecodificadorFalha) {
  // FFmpeg decodes a cut run-length bitmap with a success code; only its log says the data is
  // short of what the header declares.
  const Amostra a = amostra_imagem("rle.bmp");
  ASSERT_EQ(le32(a, 30), 1u);
  EXPECT_TRUE(validar_imagem(a, FormatoImagem::Bmp).abriu);
  const Amostra cortado(a.begin(), a.begin() + a.size() / 2);
  const Validacao v = validar_imagem(cortado, FormatoImagem::Bmp);
  EXPECT_FALSE(v.abriu);
  ASSERT_TRUE(v.erro.has_value());
  EXPECT_NE(v.erro->find("[bmp] not enough data"), std::string::npos) << *v.erro;
  // Repaired, the rows the cut took are filled with runs, so the copy decodes whole; the verdict
  // says only a part was saved.
  Diario diario;
  const auto r = motor_bmp(cortado, diario);
  EXPECT_EQ(r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  EXPECT_EQ(validar_imagem(bytes_da_saida(r), FormatoImagem::Bmp).arquivos_ok, 1u);
}

// Run-length data hit by a burst, a sector of the same file or a cut: PIL says "not enough image
// data" (or draws the rows after the damage out of place). The rows before the damage are kept and
// the rest filled with runs of the first colour: every reader decodes the copy whole, no fewer
// pixels than it got from the damaged file, and the verdict is partial.
TEST(MotorBmp, RleEstragadoSegueOCaminhoDoCorte) {
  for (const char* nome : {"rle.bmp", "rle8.bmp"}) {
    SCOPED_TRACE(nome);
    const Amostra a = amostra_imagem(nome);
    ASSERT_EQ(le32(a, 30), 1u);
    const std::size_t offset = le32(a, 10), dados = a.size() - offset;
    Amostra rajada = a;
    std::mt19937 g(5);
    for (std::size_t i = offset + dados / 2; i < offset + dados / 2 + 25; ++i)
      rajada[i] = static_cast<std::uint8_t>(g());
    Amostra setor = a;
    std::copy_n(a.begin() + static_cast<std::ptrdiff_t>(offset + dados * 3 / 4), 512,
                setor.begin() + static_cast<std::ptrdiff_t>(offset + dados * 2 / 5));
    const std::vector<std::pair<const char*, Amostra>> danos = {
        {"cortado", Amostra(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(a.size() * 3 / 5))},
        {"rajada", rajada},
        {"setor trocado", setor},
    };
    PastaTemporaria pasta;
    const std::uint64_t pixels = std::uint64_t(le32(a, 18)) * le32(a, 22);
    for (const auto& [dano, d] : danos) {
      SCOPED_TRACE(dano);
      const DecodificacaoPil antes = decodificar_pil(pasta.gravar("d.bmp", d));
      Diario diario;
      const auto r = motor_bmp(d, diario);
      const Amostra s = bytes_da_saida(r);
      EXPECT_EQ(validar_imagem(s, FormatoImagem::Bmp).arquivos_ok, 1u);
      const DecodificacaoPil depois = decodificar_pil(pasta.gravar("s.bmp", s));
      EXPECT_EQ(depois.erro, "");
      EXPECT_EQ(depois.pixels, pixels);
      EXPECT_GE(depois.pixels, antes.pixels);
      if (!antes.erro.empty() || std::string(dano) != "rajada") {
        EXPECT_EQ(r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel) << antes.erro;
        ASSERT_FALSE(r.diagnostico.partes.empty());
        EXPECT_EQ(r.diagnostico.partes[0].estado, EstadoParte::Parcial);
      }
    }
    Diario diario;
    EXPECT_EQ(motor_bmp(a, diario).diagnostico.veredito, Veredito::Saudavel);
  }
}

TEST(ValidarBmp, LixoNaoAbre) {
  const Amostra lixo(3000, 0x33);
  const Validacao v = validar_imagem(lixo, FormatoImagem::Bmp);
  EXPECT_FALSE(v.abriu);
  ASSERT_TRUE(v.erro.has_value());
  EXPECT_FALSE(v.erro->empty());
  EXPECT_EQ(v.erro->find(" @ 0x"), std::string::npos) << *v.erro;
}

}  // namespace
}  // namespace tessel::formatos::imagem
