// Animated PNGs damaged in their animation chunks: the check reads every frame (sequence numbers
// in order, each frame's data decoded whole at its size), the copy holds only frames it can
// place and its control chunk counts them, and the share is what PIL reads whole of it.
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "apoio_imagem.hpp"
#include "formatos/imagem/png.hpp"
#include "formatos/imagem/validacao_imagem.hpp"
#include "formatos/validacao.hpp"

namespace tessel::formatos::imagem {
namespace {

using namespace teste;

constexpr std::uint64_t QUADROS = 5, ALTURA = 72, LARGURA = 96;

std::uint32_t be32(const Amostra& a, std::size_t p) {
  return std::uint32_t(a[p]) << 24 | std::uint32_t(a[p + 1]) << 16 | std::uint32_t(a[p + 2]) << 8 |
         a[p + 3];
}

// The file written again chunk by chunk: `mudar` gives a chunk's new data (its CRC made right),
// or nothing to leave it out.
using Mudanca = std::function<std::optional<Amostra>(const std::string& tipo, const Amostra& dados,
                                                     std::size_t ordem)>;
Amostra reescrever(const Amostra& a, const Mudanca& mudar) {
  Amostra s(a.begin(), a.begin() + 8);
  std::size_t ordem = 0;
  for (std::size_t p = 8; p + 12 <= a.size(); ++ordem) {
    const std::size_t n = be32(a, p);
    const std::string tipo(a.begin() + static_cast<std::ptrdiff_t>(p + 4),
                           a.begin() + static_cast<std::ptrdiff_t>(p + 8));
    const Amostra dados(a.begin() + static_cast<std::ptrdiff_t>(p + 8),
                        a.begin() + static_cast<std::ptrdiff_t>(p + 8 + n));
    if (const auto novo = mudar(tipo, dados, ordem)) {
      escrever_bloco_png(s,
                         {std::uint8_t(tipo[0]), std::uint8_t(tipo[1]), std::uint8_t(tipo[2]),
                          std::uint8_t(tipo[3])},
                         *novo);
    }
    p += 12 + n;
  }
  return s;
}

// The chunk of that type, the `n`th of it (0 first), where its bytes start in the file.
std::size_t onde(const Amostra& a, const std::string& tipo, int n = 0) {
  for (std::size_t p = 8; p + 12 <= a.size(); p += 12 + be32(a, p))
    if (std::string(a.begin() + static_cast<std::ptrdiff_t>(p + 4),
                    a.begin() + static_cast<std::ptrdiff_t>(p + 8)) == tipo &&
        n-- == 0)
      return p;
  ADD_FAILURE() << tipo;
  return 0;
}

// The sequence number of the third frame's control chunk moved on by one: the frames from it on
// are out of order, the two before it whole.
std::optional<Amostra> fora_de_ordem(const std::string& tipo, const Amostra& dados, std::size_t) {
  static int vistos = 0;
  if (tipo == "IHDR") vistos = 0;
  Amostra d = dados;
  if (tipo == "fcTL" && ++vistos == 3) d[3] = std::uint8_t(d[3] + 1);
  return d;
}

TEST(ValidarApng, LeCadaQuadro) {
  const Amostra a = amostra_imagem("animada.png");
  const Validacao sa = validar_imagem(a, FormatoImagem::Png);
  EXPECT_TRUE(sa.abriu);
  EXPECT_EQ(sa.arquivos_total, QUADROS);
  EXPECT_EQ(sa.arquivos_ok, QUADROS);
  EXPECT_FALSE(sa.erro.has_value());
  EXPECT_EQ(sa.lido, QUADROS * ALTURA);

  // The default image reads whole; the frames out of sequence do not, and PIL says the same.
  const Amostra ruim = reescrever(a, fora_de_ordem);
  PastaTemporaria pasta;
  EXPECT_NE(decodificar_pil(pasta.gravar("ruim.png", ruim)).erro, "");
  const Validacao v = validar_imagem(ruim, FormatoImagem::Png);
  EXPECT_TRUE(v.abriu);
  EXPECT_EQ(v.arquivos_total, QUADROS);
  EXPECT_LT(v.arquivos_ok, QUADROS);
  ASSERT_TRUE(v.erro.has_value());
  EXPECT_EQ(v.lido, v.arquivos_ok * ALTURA);

  // A frame whose data does not inflate to its size is not read either.
  const Amostra curta = reescrever(a, [](const std::string& tipo, const Amostra& d, std::size_t) {
    static int vistos = 0;
    if (tipo == "IHDR") vistos = 0;
    if (tipo == "fdAT" && ++vistos == 2)
      return std::optional<Amostra>(Amostra(d.begin(), d.end() - 9));
    return std::optional<Amostra>(d);
  });
  const Validacao vc = validar_imagem(curta, FormatoImagem::Png);
  EXPECT_EQ(vc.arquivos_total, QUADROS);
  EXPECT_LT(vc.arquivos_ok, QUADROS);
}

struct CasoApng {
  const char* nome;
  std::function<Amostra(const Amostra&)> danificar;
  std::uint64_t quadros_lidos;  // frames PIL reads whole of the copy (the picture's included)
};

TEST(MotorPng, AnimacaoDanificadaGuardaOsQuadrosQuePodeColocar) {
  const Amostra a = amostra_imagem("animada.png");
  const std::vector<CasoApng> casos = {
      // The control chunk zeroed with what stands around it: no frame can be placed, the copy
      // is the still picture.
      {"controle zerado",
       [](const Amostra& s) {
         Amostra d = s;
         const std::size_t p = onde(s, "acTL");
         std::fill(d.begin() + static_cast<std::ptrdiff_t>(p - 4),
                   d.begin() + static_cast<std::ptrdiff_t>(p + 24), 0);
         return d;
       },
       1},
      {"controle fora",
       [](const Amostra& s) {
         return reescrever(s, [](const std::string& t, const Amostra& d, std::size_t) {
           return t == "acTL" ? std::nullopt : std::optional<Amostra>(d);
         });
       },
       1},
      {"sequência quebrada", [](const Amostra& s) { return reescrever(s, fora_de_ordem); }, 2},
  };
  for (const CasoApng& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const Amostra danificada = caso.danificar(a);
    Diario diario;
    const Exame exame = examinar(
        danificada, motor_png,
        [](const Saida& s) { return conferir_imagem(s, FormatoImagem::Png); }, diario);
    const Diagnostico& d = exame.resultado.diagnostico;
    EXPECT_EQ(d.veredito, Veredito::ParcialmenteRecuperavel);
    ASSERT_TRUE(d.medida.has_value());
    EXPECT_EQ(d.medida->declarado, QUADROS * ALTURA);
    EXPECT_EQ(d.medida->lido, caso.quadros_lidos * ALTURA);
    ASSERT_TRUE(exame.validacao.has_value());
    EXPECT_TRUE(exame.validacao->abriu);
    EXPECT_FALSE(exame.validacao->erro.has_value());

    PastaTemporaria pasta;
    const DecodificacaoPil pil =
        decodificar_pil(pasta.gravar("c.png", bytes_da_saida(exame.resultado)));
    EXPECT_EQ(pil.erro, "");
    EXPECT_EQ(pil.pixels, caso.quadros_lidos * LARGURA * ALTURA);
    EXPECT_EQ(percentual_recuperado(d), 100.0 * double(caso.quadros_lidos) / QUADROS);
  }
}

}  // namespace
}  // namespace tessel::formatos::imagem
