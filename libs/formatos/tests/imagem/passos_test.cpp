// The image repair steps: the engine's bytes checked in memory, journaled and written new.
#include "formatos/imagem/passos.hpp"

#include <gtest/gtest.h>

#include "apoio_imagem.hpp"
#include "formatos/imagem/bmp.hpp"
#include "formatos/imagem/gif.hpp"
#include "formatos/imagem/jpeg.hpp"
#include "formatos/imagem/png.hpp"
#include "formatos/nomes.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::imagem {
namespace {

using namespace teste;
using nucleo::traduzir;

// One row of the cut-image table. formato picks the step functions and motor is run directly to
// get the expected bytes, so both must name the same format or the comparison of the written file
// fails.
struct CasoPasso {
  const char* amostra;
  FormatoImagem formato;
  MotorBytes motor;
  const char* leitor;  // an independent reader that must accept the file written
  // Highest exit status of leitor that still counts as acceptance; rows that leave it out demand a
  // plain 0.
  int status_maximo = 0;
};

TEST(PassosImagem, ImagemCortadaEConferidaEGravada) {
  const std::vector<CasoPasso> casos = {
      {"foto.jpg", FormatoImagem::Jpeg, motor_jpeg, "djpeg -outfile /dev/null", 2},
      {"rgba.png", FormatoImagem::Png, motor_png, "pngcheck -q"},
      {"animada.gif", FormatoImagem::Gif, motor_gif, "gifsicle --unoptimize -o /dev/null"},
      {"rgb24.bmp", FormatoImagem::Bmp, motor_bmp, "identify"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.amostra);
    Amostra a = amostra_imagem(c.amostra);
    // Half the bytes keep the header and the first part of the picture but lose the end, hence the
    // partial verdict expected below.
    a.resize(a.size() / 2);
    PastaTemporaria pasta;
    // The test never creates the "saida" folder, so the step has to make it before writing.
    const auto destino = pasta / "saida" / c.amostra;
    Diario diario;
    const auto r = funcoes_motor_imagem(c.formato).reparar(a, "", destino, diario);
    ASSERT_TRUE(r.has_value()) << r.error().texto;
    EXPECT_EQ(r->saida, destino);
    EXPECT_EQ(r->diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
    EXPECT_TRUE(r->validacao.abriu);
    EXPECT_EQ(r->validacao.arquivos_ok, 1u);
    // Stops the test here when the journal is empty, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(diario.entradas.empty());
    EXPECT_EQ(diario.entradas.back().etapa, ETAPA_VALIDACAO);
    EXPECT_EQ(diario.entradas.back().mensagem, traduzir("validacao-ok"));
    // A second journal keeps the entries of this direct engine run apart from those of the step.
    // The engine has to give the same bytes for the same input, or the comparison below fails.
    Diario outro;
    const Amostra esperado = c.motor(a, outro).saida.contigua();
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole binary images.
    EXPECT_TRUE(ler(destino) == std::string(esperado.begin(), esperado.end()));
    EXPECT_LE(rodar(std::string(c.leitor) + " " + aspas(destino)),
              c.status_maximo);  // djpeg warns with 2
  }
}

// Sound images from every producer here are sound, left as they are, and the diagnosis says
// what the repair says.
TEST(PassosImagem, AmostrasSasDeCadaProdutorSaoSaudaveis) {
  const std::vector<std::pair<const char*, FormatoImagem>> casos = {
      {"foto.jpg", FormatoImagem::Jpeg},      {"reinicio.jpg", FormatoImagem::Jpeg},
      {"pil.jpg", FormatoImagem::Jpeg},       {"progressiva.jpg", FormatoImagem::Jpeg},
      {"rgb.png", FormatoImagem::Png},        {"pil.png", FormatoImagem::Png},
      {"armazenada.png", FormatoImagem::Png}, {"entrelacada.png", FormatoImagem::Png},
      {"animada.gif", FormatoImagem::Gif},    {"gifsicle.gif", FormatoImagem::Gif},
      {"rle.bmp", FormatoImagem::Bmp},        {"rle8.bmp", FormatoImagem::Bmp},
      {"paleta.bmp", FormatoImagem::Bmp},
  };
  for (const auto& [nome, formato] : casos) {
    SCOPED_TRACE(nome);
    const Amostra a = amostra_imagem(nome);
    PastaTemporaria pasta;
    Diario diario;
    const auto r = funcoes_motor_imagem(formato).reparar(a, "", pasta / nome, diario);
    ASSERT_TRUE(r.has_value()) << r.error().texto;
    EXPECT_EQ(r->diagnostico.veredito, Veredito::Saudavel) << r->diagnostico.resumo;
    EXPECT_EQ(r->validacao.arquivos_ok, 1u) << r->validacao.erro.value_or("");
    // A sound image is still written to the destination, byte for byte equal to the input.
    EXPECT_TRUE(ler(pasta / nome) == std::string(a.begin(), a.end()));
    Diario outro;
    EXPECT_EQ(funcoes_motor_imagem(formato).diagnosticar(a, "", outro).veredito,
              Veredito::Saudavel);
  }
}

TEST(PassosImagem, NadaAproveitavelNaoCriaNada) {
  // 0x42 is 'B', so the input starts like a BMP but its second byte is not 'M'; the JPEG, PNG and
  // GIF signatures already fail on the first byte.
  const Amostra lixo(3000, 0x42);
  for (const auto formato :
       {FormatoImagem::Jpeg, FormatoImagem::Png, FormatoImagem::Gif, FormatoImagem::Bmp}) {
    PastaTemporaria pasta;
    Diario diario;
    const auto r = funcoes_motor_imagem(formato).reparar(lixo, "", pasta / "novo" / "x", diario);
    ASSERT_FALSE(r.has_value());
    EXPECT_TRUE(r.error().texto.starts_with(traduzir("nada-aproveitavel"))) << r.error().texto;
    // Neither the file "x" nor its parent folder "novo" may be left behind when the repair fails.
    EXPECT_TRUE(nomes_em(pasta.caminho()).empty());
  }
}

TEST(PassosImagem, ConferenciaRecusadaAindaGrava) {
  // Tables and a frame header the engine accepts, then a scan naming Huffman table 2, which is
  // never defined: the photo is kept up to it, and libjpeg finds no picture in that.
  const std::vector<std::uint8_t> cabeca = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00};
  Amostra sem_nada = cabeca;
  // The quantization segment declares 0x0043 = 67 bytes: 2 of length, 1 of precision and table
  // number, and these 64 values. They are 1 because zero is not a valid quantizer.
  sem_nada.resize(cabeca.size() + 64, 1);
  // A 16 x 16 baseline frame with one 8-bit component, then its scan. The 0x22 in the scan header
  // picks table 2 for both DC and AC; two data bytes and the end marker follow.
  sem_nada.insert(sem_nada.end(), {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x10, 0x00, 0x10,
                                   0x01, 0x01, 0x11, 0x00, 0xFF, 0xDA, 0x00, 0x08, 0x01,
                                   0x01, 0x22, 0x00, 0x3F, 0x00, 0x12, 0x34, 0xFF, 0xD9});
  PastaTemporaria pasta;
  Diario diario;
  const auto r = passo_jpeg(sem_nada, pasta / "x.jpg", diario);
  // A failed check is not a failed step: the result still holds a value, and the refusal shows
  // only in validacao and in the journal.
  ASSERT_TRUE(r.has_value()) << r.error().texto;
  EXPECT_FALSE(r->validacao.abriu);
  ASSERT_TRUE(r->validacao.erro.has_value());
  EXPECT_EQ(diario.entradas.back().nivel, Nivel::erro);
  EXPECT_TRUE(std::filesystem::is_regular_file(pasta / "x.jpg"));
}

TEST(PassosImagem, ArquivosMinusculosDizemQueNaoHaImagem) {
  struct Caso {
    const char* nome;
    MotorBytes motor;
    Amostra entrada;
  };
  // Each input stops before any picture data. The 12-byte GIF is one short of the 13 taken by its
  // signature and screen descriptor.
  const std::vector<Caso> casos = {
      {"bmp de 1 byte", motor_bmp, {'B'}},
      {"gif de 1 byte", motor_gif, {'G'}},
      {"gif de 12 bytes", motor_gif, {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0}},
      {"jpeg so com o inicio", motor_jpeg, {0xFF, 0xD8}},
      {"png de 1 byte", motor_png, {0x89}},
      {"png so com a assinatura", motor_png, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}},
      {"vazio", motor_jpeg, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Diario diario;
    // The engine is called directly, without the step, so the verdict, summary and empty output
    // come from it alone.
    const auto r = c.motor(c.entrada, diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::Irrecuperavel);
    EXPECT_EQ(r.diagnostico.resumo,
              traduzir("imagem-curta", {{"tamanho", formatar_tamanho(c.entrada.size())}}));
    EXPECT_TRUE(r.saida.vazia());
  }
}

}  // namespace
}  // namespace tessel::formatos::imagem
