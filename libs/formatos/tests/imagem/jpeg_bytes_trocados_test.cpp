// Bytes changed in a photo's scan data that the decoder follows to the last row without a
// warning: each DC difference read wrong shifts every block after it, so the picture comes out
// with its colours gone. No such photo is called sound: its copy is never said to be whole when
// djpeg draws most of it otherwise than the sound photo.
#include <gtest/gtest.h>

#include "apoio_imagem.hpp"
#include "formatos/imagem/jpeg.hpp"
#include "formatos/imagem/validacao_imagem.hpp"

namespace tessel::formatos::imagem {
namespace {

using namespace teste;

// The pixels as djpeg draws them (a binary PPM).
std::string desenho(const Amostra& jpeg) {
  PastaTemporaria pasta;
  std::string saida;
  rodar("djpeg -pnm " + aspas(pasta.gravar("x.jpg", jpeg)) + " 2>/dev/null", &saida);
  return saida;
}

// The share of bytes of the two drawings (same size) that differ by more than a decoder's
// rounding.
double diferentes(const std::string& a, const std::string& b) {
  if (a.size() != b.size() || a.empty()) return 1.0;
  std::size_t n = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    n +=
        std::abs(int(static_cast<unsigned char>(a[i])) - int(static_cast<unsigned char>(b[i]))) > 6;
  return double(n) / double(a.size());
}

TEST(MotorJpeg, BytesTrocadosQueODecodificadorNaoVeNaoPassamPorSaos) {
  int silenciosos = 0;
  for (const char* nome : {"pil.jpg", "foto.jpg"}) {
    const Amostra a = amostra_imagem(nome);
    const std::string sao = desenho(a);
    {
      Diario diario;
      const auto r = examinar_jpeg(a, diario);
      ASSERT_TRUE(r.decodificada && *r.decodificada);
      EXPECT_FALSE((*r.decodificada)->aviso.has_value()) << nome;
    }
    // The scan data starts after the last segment before it; the flips stay clear of the end.
    std::size_t varredura = 0;
    for (std::size_t p = 2; p + 4 < a.size() && varredura == 0;)
      if (a[p + 1] == 0xDA)
        varredura = p + 2 + (std::size_t(a[p + 2]) << 8 | a[p + 3]);
      else
        p += 2 + (std::size_t(a[p + 2]) << 8 | a[p + 3]);
    ASSERT_GT(varredura, 0u);
    for (std::size_t k = 1; k < 24; ++k) {
      const std::size_t p = varredura + (a.size() - varredura - 16) * k / 24;
      if (a[p] == 0xFF || a[p - 1] == 0xFF || a[p] == 0x00) continue;  // no marker made or undone
      SCOPED_TRACE(std::string(nome) + " " + std::to_string(p));
      Amostra e = a;
      e[p] ^= 0xFF;
      Diario diario;
      const auto r = examinar_jpeg(e, diario);
      const Veredito v = r.resultado.diagnostico.veredito;
      const double fora = diferentes(sao, desenho(bytes_da_saida(r.resultado)));
      if (v == Veredito::Saudavel || v == Veredito::Reparavel) {
        EXPECT_LT(fora, 0.10);
      }
      if (r.decodificada && *r.decodificada && (*r.decodificada)->aviso == AVISO_DC_FORA)
        ++silenciosos;
    }
  }
  // Some flip the scanline decoder passed in silence.
  EXPECT_GT(silenciosos, 0);
}

}  // namespace
}  // namespace tessel::formatos::imagem
