#include "formatos/compressao.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

using namespace tessel::formatos;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes texto(std::size_t n) {
  // Compressible but not trivial: words from a small vocabulary.
  static const char* PALAVRAS[] = {"arquivo ", "reparo ", "parte ", "íntegro ", "dados\n"};
  std::mt19937 gerador(7);
  Bytes bytes;
  while (bytes.size() < n) {
    const char* p = PALAVRAS[gerador() % 5];
    bytes.insert(bytes.end(), p, p + std::char_traits<char>::length(p));
  }
  bytes.resize(n);
  return bytes;
}

// A stream made by zlib itself, as an independent writer: zlib wrapper or raw deflate.
Bytes deflar(const Bytes& dados, bool zlib) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, zlib ? 15 : -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
  Bytes saida(deflateBound(&z, dados.size()));
  z.next_in = const_cast<Bytef*>(dados.data());
  z.avail_in = static_cast<uInt>(dados.size());
  z.next_out = saida.data();
  z.avail_out = static_cast<uInt>(saida.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  saida.resize(z.total_out);
  deflateEnd(&z);
  return saida;
}

bool comeca_com(const Bytes& tudo, const Bytes& prefixo) {
  return prefixo.size() <= tudo.size() && std::equal(prefixo.begin(), prefixo.end(), tudo.begin());
}

}  // namespace

TEST(InflarResgate, FluxosInteiros) {
  const Bytes dados = texto(200000);
  for (const bool zlib : {true, false}) {
    const auto r = inflar_resgate(deflar(dados, zlib), zlib);
    EXPECT_TRUE(r.chegou_ao_fim);
    EXPECT_EQ(r.dados, dados);
  }
}

TEST(InflarResgate, FluxoCortadoDaOPrefixo) {
  const Bytes dados = texto(200000);
  Bytes fluxo = deflar(dados, true);
  fluxo.resize(fluxo.size() / 2);
  const auto r = inflar_resgate(fluxo, true);
  EXPECT_FALSE(r.chegou_ao_fim);
  EXPECT_GT(r.dados.size(), 0u);
  EXPECT_LT(r.dados.size(), dados.size());
  EXPECT_TRUE(comeca_com(dados, r.dados));
}

TEST(InflarResgate, ChecagemAdlerErradaOuCortada) {
  const Bytes dados = texto(5000);
  Bytes errado = deflar(dados, true);
  errado.back() ^= 0x01;
  Bytes cortado = deflar(dados, true);
  cortado.resize(cortado.size() - 2);
  for (const Bytes& fluxo : {errado, cortado}) {
    const auto r = inflar_resgate(fluxo, true);
    EXPECT_FALSE(r.chegou_ao_fim);
    EXPECT_EQ(r.dados, dados);  // all the content is kept
  }
}

TEST(InflarResgate, BytesDepoisDoFimSaoIgnorados) {
  const Bytes dados = texto(3000);
  Bytes fluxo = deflar(dados, false);
  fluxo.insert(fluxo.end(), {0xde, 0xad, 0xbe, 0xef, 0x00});
  const auto r = inflar_resgate(fluxo, false);
  EXPECT_TRUE(r.chegou_ao_fim);
  EXPECT_EQ(r.dados, dados);
}

TEST(InflarResgate, EntradaVaziaOuLixo) {
  EXPECT_FALSE(inflar_resgate({}, true).chegou_ao_fim);
  EXPECT_TRUE(inflar_resgate({}, true).dados.empty());
  const Bytes lixo = {0xff, 0xff, 0xff, 0xff};
  EXPECT_FALSE(inflar_resgate(lixo, true).chegou_ao_fim);
  // A preset dictionary asked for: zlib header with FDICT set.
  const Bytes dicionario = {0x78, 0xbb, 0, 0, 0, 1, 0x03, 0x00};
  EXPECT_FALSE(inflar_resgate(dicionario, true).chegou_ao_fim);
}

TEST(InflarResgate, SaidaDeVariasRodadas) {
  const Bytes zeros(1 << 20, 0);
  const Bytes fluxo = deflar(zeros, true);
  ASSERT_LT(fluxo.size(), 8192u);
  const auto r = inflar_resgate(fluxo, true);
  EXPECT_TRUE(r.chegou_ao_fim);
  EXPECT_EQ(r.dados, zeros);
}

TEST(InflarResgate, BombaParaNoLimite) {
  const Bytes zeros(8 << 20, 0);
  const Bytes bomba = deflar(zeros, true);  // a few kB that expand to 8 MiB
  for (const std::uint64_t limite : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{65536},
                                     std::uint64_t{100000}, std::uint64_t{1} << 20}) {
    const auto r = inflar_resgate(bomba, true, limite);
    EXPECT_FALSE(r.chegou_ao_fim) << limite;
    EXPECT_EQ(r.dados.size(), limite);
  }
  // A limit equal to the content is not reached: the stream ends properly.
  const auto exato = inflar_resgate(bomba, true, zeros.size());
  EXPECT_TRUE(exato.chegou_ao_fim);
  EXPECT_EQ(exato.dados.size(), zeros.size());
}

// Data whose first bytes copy from before the stream's start, as a distance code hit by damage
// makes them: zlib deflates them against a window of zeros it is told about, which the reader
// never hears of.
Bytes com_copia_de_antes_do_comeco(const Bytes& dados, bool zlib) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
  const Bytes zeros(32768, 0);
  EXPECT_EQ(deflateSetDictionary(&z, zeros.data(), static_cast<uInt>(zeros.size())), Z_OK);
  Bytes saida(deflateBound(&z, dados.size()) + 8);
  const std::size_t cabecalho = zlib ? 2 : 0;
  saida[0] = 0x78;
  saida[1] = 0xDA;
  z.next_in = const_cast<Bytef*>(dados.data());
  z.avail_in = static_cast<uInt>(dados.size());
  z.next_out = saida.data() + cabecalho;
  z.avail_out = static_cast<uInt>(saida.size() - cabecalho);
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  saida.resize(cabecalho + z.total_out);
  deflateEnd(&z);
  return saida;
}

TEST(InflarTolerante, CopiaDeAntesDoComecoLeZerosESegue) {
  Bytes dados(600, 0);
  const Bytes resto = texto(20000);
  dados.insert(dados.end(), resto.begin(), resto.end());
  for (const bool zlib : {true, false}) {
    SCOPED_TRACE(zlib);
    const Bytes fluxo = com_copia_de_antes_do_comeco(dados, zlib);
    const auto estrito = inflar_resgate(fluxo, zlib);
    EXPECT_FALSE(estrito.chegou_ao_fim);
    EXPECT_LT(estrito.dados.size(), 600u);
    const auto tolerante = inflar_tolerante(fluxo, zlib);
    EXPECT_TRUE(tolerante.chegou_ao_fim);
    EXPECT_EQ(tolerante.dados, dados);
  }
  // A sound stream reads the same either way; a cut one gives the same prefix.
  const Bytes sao = deflar(resto, true);
  EXPECT_EQ(inflar_tolerante(sao, true).dados, resto);
  const Bytes cortado(sao.begin(), sao.begin() + static_cast<std::ptrdiff_t>(sao.size() / 2));
  EXPECT_EQ(inflar_tolerante(cortado, true).dados, inflar_resgate(cortado, true).dados);
  EXPECT_TRUE(inflar_tolerante(Bytes{0x78}, true).dados.empty());
}

TEST(ComprimirZlib, IdaEVolta) {
  for (const Bytes& dados : {Bytes{}, texto(1), texto(100000), Bytes(300000, 0x41)}) {
    const Bytes fluxo = comprimir_zlib(dados);
    ASSERT_GE(fluxo.size(), 6u);
    EXPECT_EQ(fluxo[0] & 0x0f, 8);  // deflate method in the zlib header
    // zlib's own one-shot reader, as an independent check.
    Bytes volta(dados.size() + 1);
    uLongf tamanho = volta.size();
    ASSERT_EQ(uncompress(volta.data(), &tamanho, fluxo.data(), fluxo.size()), Z_OK);
    volta.resize(tamanho);
    EXPECT_EQ(volta, dados);
    const auto r = inflar_resgate(fluxo, true);
    EXPECT_TRUE(r.chegou_ao_fim);
    EXPECT_EQ(r.dados, dados);
  }
}

TEST(InflarEmFluxo, PedacosQuaisquerDaoOMesmoConteudo) {
  const Bytes dados = texto(300000);
  const Bytes fluxo = deflar(dados, true);
  // The stream cut into uneven pieces, an empty one among them, as chunks of a file hold it.
  const std::span<const std::uint8_t> tudo(fluxo);
  const std::span<const std::uint8_t> partes[] = {tudo.first(1), tudo.subspan(1, 0),
                                                  tudo.subspan(1, 999), tudo.subspan(1000)};
  Bytes saida;
  const FluxoInflado r = inflar_em_fluxo(partes, true, [&](std::span<const std::uint8_t> p) {
    saida.insert(saida.end(), p.begin(), p.end());
    return true;
  });
  EXPECT_TRUE(r.chegou_ao_fim);
  EXPECT_EQ(r.produzido, dados.size());
  EXPECT_EQ(saida, dados);
  // A receiver that stops ends the inflation early, not at the stream's end.
  const FluxoInflado parado =
      inflar_em_fluxo(partes, true, [](std::span<const std::uint8_t>) { return false; });
  EXPECT_FALSE(parado.chegou_ao_fim);
  EXPECT_LT(parado.produzido, dados.size());
}

TEST(CompressorZlib, PedacosEZerosFormamUmFluxoSo) {
  const Bytes dados = texto(100000);
  CompressorZlib c;
  c.adicionar(std::span<const std::uint8_t>(dados).first(40000));
  c.adicionar(std::span<const std::uint8_t>(dados).subspan(40000));
  c.adicionar_zeros(200000);
  const auto r = inflar_resgate(c.terminar(), true);
  EXPECT_TRUE(r.chegou_ao_fim);
  Bytes esperado = dados;
  esperado.resize(300000, 0);
  EXPECT_EQ(r.dados, esperado);
}
