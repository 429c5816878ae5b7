// Sizes past 4 GiB: one entry round-tripped through examination, repair and the independent
// check. Slow (minutes, gigabytes decoded): skipped unless TESSEL_LENTOS=1, which the ctest
// entry labelled "slow" sets.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "apoio_zip.hpp"
#include "formatos/vista.hpp"
#include "formatos/zip/escritor.hpp"
#include "formatos/zip/leitura.hpp"
#include "formatos/zip/reparo.hpp"

namespace tessel::formatos::zip {
namespace {

using namespace teste;
namespace fs = std::filesystem;

constexpr std::uint64_t GRANDE = (4ull << 30) + (3ull << 20);  // 4 GiB and 3 MiB
constexpr std::uint64_t DEZ_GIB = 10ull << 30;

bool lentos_pedidos() {
  const char* v = std::getenv("TESSEL_LENTOS");
  return v != nullptr && std::string_view(v) == "1";
}

// GTEST_SKIP only leaves the function it is written in: it must stand in the test itself.
#define SO_LENTOS() \
  if (!lentos_pedidos()) GTEST_SKIP() << "set TESSEL_LENTOS=1 (ctest -L slow)"

// A file of `tamanho` zero bytes that takes no disk space.
fs::path esparso(const PastaTemporaria& pasta, std::uint64_t tamanho = GRANDE) {
  const fs::path p = pasta / "zeros.bin";
  const int fd = ::open(p.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(tamanho)), 0);
  ::close(fd);
  return p;
}

std::uint32_t crc_de_zeros(std::uint64_t n) {
  static const std::vector<std::uint8_t> zeros(1 << 20, 0);
  uLong c = crc32(0, nullptr, 0);
  for (std::uint64_t feito = 0; feito < n; feito += zeros.size()) {
    c = crc32(c, zeros.data(), static_cast<uInt>(std::min<std::uint64_t>(zeros.size(), n - feito)));
  }
  return static_cast<std::uint32_t>(c);
}

// "grande.zip" in `pasta`: one deflated entry of `tamanho` zeros, fed to the encoder in a single
// call.
void pacote_de_zeros(const PastaTemporaria& pasta, std::uint64_t tamanho, std::uint32_t crc) {
  auto vista = abrir_mapeado(esparso(pasta, tamanho));
  ASSERT_TRUE(vista.has_value());
  auto e = EscritorZip::criar(pasta / "grande.zip");
  ASSERT_TRUE(e.has_value());
  const Dados nome = bytes_de("zeros.bin");
  const ModeloEntrada m{nome, {}, 0, 0, 0, 0x21, 20};
  auto pos = e->cabecalho_local(m, 8, 0, 0, 0, true);
  ASSERT_TRUE(pos.has_value());
  EscritaDeflate deflate(*e);
  ASSERT_TRUE(deflate.escrever(vista->bytes()).has_value());
  auto comprimidos = deflate.terminar();
  ASSERT_TRUE(comprimidos.has_value());
  EXPECT_EQ(deflate.descomprimidos(), tamanho);
  EXPECT_EQ(deflate.crc(), crc);
  ASSERT_TRUE(e->corrigir_cabecalho(*pos, nome.size(), deflate.crc(), *comprimidos, tamanho, true)
                  .has_value());
  e->registro_central(m, 8, deflate.crc(), *comprimidos, tamanho, *pos);
  ASSERT_TRUE(e->finalizar().has_value());
}

TEST(ZipLento, LeituraGuardadaAcimaDe4GiB) {
  SO_LENTOS();
  PastaTemporaria pasta;
  auto vista = abrir_mapeado(esparso(pasta));
  ASSERT_TRUE(vista.has_value());
  std::uint64_t recebidos = 0;
  auto r =
      ler_item_deflate(vista->bytes(), 0, 0, GRANDE, true, [&](std::span<const std::uint8_t> b) {
        recebidos += b.size();
        return std::expected<void, nucleo::ErroES>{};
      });
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->gerados, GRANDE);
  EXPECT_EQ(recebidos, GRANDE);
  EXPECT_EQ(r->crc, crc_de_zeros(GRANDE));
}

TEST(ZipLento, UmaEntradaAcimaDe4GiBIdaEVolta) {
  SO_LENTOS();
  PastaTemporaria pasta;
  const std::uint32_t crc = crc_de_zeros(GRANDE);
  pacote_de_zeros(pasta, GRANDE, crc);
  fs::remove(pasta / "zeros.bin");
  ASSERT_TRUE(
      std::system(("unzip -tq '" + (pasta / "grande.zip").string() + "' >/dev/null").c_str()) == 0);

  // Damaged: the directory zeroed and the header's CRC wrong, so the entry is decoded and
  // compressed anew, past 4 GiB, into a reserved zip64 field.
  Dados d = ler_arquivo(pasta / "grande.zip");
  const Mapa m = mapear(d);
  std::fill(d.begin() + static_cast<std::ptrdiff_t>(m.inicio_diretorio), d.end(), 0);
  d[14] ^= 0xFF;
  const fs::path original = pasta.gravar("estragado.zip", d);
  Diario diario;
  auto r = reparar_zip(original, pasta / "R", diario);
  ASSERT_TRUE(r.has_value()) << r.error().texto;
  ASSERT_EQ(r->diagnostico.itens.size(), 1u);
  EXPECT_EQ(r->diagnostico.itens[0].estado, EstadoParte::ComErros);
  EXPECT_EQ(r->diagnostico.itens[0].salvo, GRANDE);
  EXPECT_TRUE(r->validacao.abriu);
  EXPECT_EQ(r->validacao.arquivos_ok, 1u);
  EXPECT_TRUE(std::system(("unzip -tq '" + r->saida.string() + "' >/dev/null").c_str()) == 0);
}

// An honest entry of 10 GiB of zeros decodes about a thousand times its compressed size: well
// inside the package's budget, it repairs as any sound package.
TEST(ZipLento, DezGiBDeZerosHonestosAindaReparam) {
  SO_LENTOS();
  PastaTemporaria pasta;
  pacote_de_zeros(pasta, DEZ_GIB, crc_de_zeros(DEZ_GIB));
  fs::remove(pasta / "zeros.bin");
  Diario diario;
  auto r = reparar_zip(pasta / "grande.zip", pasta / "R", diario);
  ASSERT_TRUE(r.has_value()) << r.error().texto;
  EXPECT_FALSE(r->diagnostico.estourou);
  ASSERT_EQ(r->diagnostico.itens.size(), 1u);
  EXPECT_EQ(r->diagnostico.itens[0].salvo, DEZ_GIB);
  EXPECT_EQ(r->validacao.arquivos_ok, 1u);
}

}  // namespace
}  // namespace tessel::formatos::zip
