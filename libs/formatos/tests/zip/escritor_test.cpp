// Byte layout of the zip writer: zip64 fields and records exactly where the sizes, offsets and
// counts need them, and a package that is only ever published whole.
#include <gtest/gtest.h>

#include "apoio_zip.hpp"
#include "formatos/zip/escritor.hpp"

namespace tessel::formatos::zip {
namespace {

using namespace teste;
namespace fs = std::filesystem;

const Dados NOME = bytes_de("n.bin");

// Both spans only point at their bytes, so whatever is passed as extra must outlive the call that
// uses the model. The closing 20 is the version that the tests expect back in the central record
// when no zip64 field is needed.
ModeloEntrada modelo(std::span<const std::uint8_t> extra = {}) {
  return ModeloEntrada{NOME, extra, 0, 0, 0, 0x21, 20};
}

// The central record of the only entry of a written package.
std::size_t central(const Dados& z) {
  // The end record is 22 bytes when the package has no comment, and the directory's offset sits 16
  // bytes into it. This holds only while that offset fits in 32 bits.
  std::size_t p = z.size() - 22;
  return ler_le32(z, p + 16).value();
}

// The compressed size is simply handed to registro_central, so the limit is tested without writing
// 4 GiB. 0xFFFFFFFE is the last value that a 32-bit field can hold as itself; 0xFFFFFFFF is the
// mark that sends readers to the zip64 field, so a size of exactly that value has to move there
// too.
TEST(EscritorZip, CampoZip64NoRegistroCentralSoAcimaDoLimite) {
  for (const std::uint64_t tamanho : {std::uint64_t{0xFFFFFFFE}, std::uint64_t{0xFFFFFFFF}}) {
    PastaTemporaria pasta;
    auto e = EscritorZip::criar(pasta / "z.zip");
    ASSERT_TRUE(e.has_value());
    auto pos = e->cabecalho_local(modelo(), 8, 7, 0, 0, false);
    ASSERT_TRUE(pos.has_value());
    e->registro_central(modelo(), 8, 7, tamanho, 10, *pos);
    ASSERT_TRUE(e->finalizar().has_value());
    const Dados z = ler_arquivo(pasta / "z.zip");
    const std::size_t c = central(z);
    const bool zip64 = tamanho > 0xFFFFFFFE;
    EXPECT_EQ(ler_le32(z, c + 20).value(), zip64 ? 0xFFFFFFFFu : 0xFFFFFFFEu);
    EXPECT_EQ(ler_le16(z, c + 6).value(), zip64 ? 45 : 20);
    // 12 bytes are 2 of id, 2 of length and one 8-byte value: only the compressed size is over the
    // limit, so the uncompressed size and the offset stay out of the block.
    EXPECT_EQ(ler_le16(z, c + 30).value(), zip64 ? 12 : 0);
    if (zip64) {
      // The extra field follows the 46 fixed bytes and the 5 of the name "n.bin": id at 51, length
      // at 53, value at 55.
      EXPECT_EQ(ler_le16(z, c + 46 + 5).value(), 1);
      EXPECT_EQ(ler_le16(z, c + 46 + 7).value(), 8);
      EXPECT_EQ(ler_le64(z, c + 46 + 9).value(), 0xFFFFFFFFu);
    }
  }
}

// The entry count is a 16-bit field in which 0xFFFF is the zip64 mark, so 65534 is the last count
// written plainly. The writer counts its own entries, hence the loop that really writes them, each
// one empty.
TEST(EscritorZip, RegistrosZip64SoCom65535Entradas) {
  for (const std::uint64_t n : {std::uint64_t{65534}, std::uint64_t{65535}}) {
    PastaTemporaria pasta;
    auto e = EscritorZip::criar(pasta / "z.zip");
    ASSERT_TRUE(e.has_value());
    for (std::uint64_t i = 0; i < n; ++i)
      ASSERT_TRUE(e->gravar_item_zip(modelo(), 0, {}).has_value());
    ASSERT_TRUE(e->finalizar().has_value());
    const Dados z = ler_arquivo(pasta / "z.zip");
    const std::size_t fim = z.size() - 22;
    const bool zip64 = n == 65535;
    EXPECT_EQ(ler_le16(z, fim + 8).value(), zip64 ? 0xFFFF : 65534);
    EXPECT_EQ(ler_le16(z, fim + 10).value(), zip64 ? 0xFFFF : 65534);
    // 65535 and the mark 0xFFFF are the same bits, so the count field alone proves nothing. The
    // 20-byte locator just before the end record does; with 65534 entries its signature must not
    // be there.
    EXPECT_EQ(ler_le32(z, fim - 20).value() == 0x07064B50u, zip64);
    if (zip64) {
      // The locator keeps the offset of the zip64 end record 8 bytes in, at fim - 20 + 8. That
      // record takes 56 bytes and ends where the locator begins, hence fim - 76.
      const std::size_t z64 = ler_le64(z, fim - 12).value();
      EXPECT_EQ(z64, fim - 76);
      EXPECT_EQ(ler_le32(z, z64).value(), 0x06064B50u);
      EXPECT_EQ(ler_le64(z, z64 + 32).value(), 65535u);
    }
  }
}

TEST(EscritorZip, CabecalhoComReservaZip64ESeuRegistroCentral) {
  PastaTemporaria pasta;
  const Dados extra = {0x55, 0x54, 0x01, 0x00, 0x01};  // an entry's own extra block
  auto e = EscritorZip::criar(pasta / "z.zip");
  ASSERT_TRUE(e.has_value());
  // CRC and sizes are unknown before the data are compressed, so they go in as 0, and the last
  // argument reserves the zip64 block in the header.
  auto pos = e->cabecalho_local(modelo(extra), 8, 0, 0, 0, true);
  ASSERT_TRUE(pos.has_value());
  EscritaDeflate deflate(*e);
  const Dados conteudo = bytes_de(std::string(5000, 'z'));
  ASSERT_TRUE(deflate.escrever(conteudo).has_value());
  // The stream has to be finished before its CRC and length go into the header: until then
  // compressed bytes may still be pending.
  auto comprimidos = deflate.terminar();
  ASSERT_TRUE(comprimidos.has_value());
  ASSERT_TRUE(e->corrigir_cabecalho(*pos, NOME.size(), deflate.crc(), *comprimidos, 5000, true)
                  .has_value());
  e->registro_central(modelo(extra), 8, deflate.crc(), *comprimidos, 5000, *pos);
  ASSERT_TRUE(e->finalizar().has_value());
  const Dados z = ler_arquivo(pasta / "z.zip");
  EXPECT_EQ(ler_le16(z, 4).value(), 45);
  EXPECT_EQ(ler_le32(z, 14).value(), crc_de(conteudo));
  // The 32-bit sizes hold the mark even though 5000 would fit, because the reserved block is
  // already in the header and carries the real values.
  EXPECT_EQ(ler_le32(z, 18).value(), 0xFFFFFFFFu);
  EXPECT_EQ(ler_le32(z, 22).value(), 0xFFFFFFFFu);
  // The zip64 block takes 4 + 16 = 20 bytes and comes first, at 30 + 5 = 35. Its uncompressed size
  // is at 39, the compressed one at 47, and the entry's own 5 extra bytes follow at 55.
  EXPECT_EQ(ler_le16(z, 28).value(), 20 + extra.size());
  EXPECT_EQ(ler_le16(z, 35).value(), 1);
  EXPECT_EQ(ler_le64(z, 39).value(), 5000u);
  EXPECT_EQ(ler_le64(z, 47).value(), *comprimidos);
  EXPECT_EQ(Dados(z.begin() + 55, z.begin() + 60), extra);
  const std::size_t c = central(z);
  // The central record is written once the sizes are known, so it needs no reservation: version
  // 20, plain sizes and just the entry's own extra.
  EXPECT_EQ(ler_le16(z, c + 6).value(), 20);
  EXPECT_EQ(ler_le32(z, c + 20).value(), *comprimidos);
  EXPECT_EQ(ler_le32(z, c + 24).value(), 5000u);
  EXPECT_EQ(ler_le16(z, c + 30).value(), extra.size());
  EXPECT_TRUE(std::system(("unzip -tq '" + (pasta / "z.zip").string() + "' >/dev/null").c_str()) ==
              0);
}

TEST(EscritorZip, PacoteVazioEOSoRegistroDoFim) {
  PastaTemporaria pasta;
  auto e = EscritorZip::criar(pasta / "z.zip");
  ASSERT_TRUE(e.has_value());
  ASSERT_TRUE(e->finalizar().has_value());
  const Dados z = ler_arquivo(pasta / "z.zip");
  ASSERT_EQ(z.size(), 22u);
  EXPECT_EQ(ler_le32(z, 0).value(), 0x06054B50u);
  // Counts, directory size, directory offset and comment length are all 0, the offset too because
  // the empty directory begins at byte 0.
  for (std::size_t p = 4; p < 22; ++p) EXPECT_EQ(z[p], 0) << p;
}

TEST(EscritorZip, NomeJaExistenteNaoESubstituidoENadaFica) {
  PastaTemporaria pasta;
  {
    auto e = EscritorZip::criar(pasta / "z.zip");
    ASSERT_TRUE(e.has_value());
    ASSERT_TRUE(e->gravar_item_zip(modelo(), crc_de(bytes_de("abc")), bytes_de("abc")).has_value());
    // Another program takes the name while the package is written: the package takes the next.
    pasta.gravar("z.zip", std::string_view("antigo"));
    // The name was free when criar ran and is taken by now, so the final name has to be settled
    // here; destino gives the one really used.
    ASSERT_TRUE(e->finalizar().has_value());
    EXPECT_EQ(e->destino(), pasta / "z (2).zip");
  }
  EXPECT_EQ(ler_arquivo(pasta / "z.zip"), bytes_de("antigo"));
  // Two files, the other program's and the package, mean that no temporary file stayed behind.
  std::size_t arquivos = 0;
  for ([[maybe_unused]] const auto& x : fs::directory_iterator(pasta.caminho())) ++arquivos;
  EXPECT_EQ(arquivos, 2u);
  // Dropped before it is finished: nothing is left either.
  {
    auto e = EscritorZip::criar(pasta / "outro.zip");
    ASSERT_TRUE(e.has_value());
    ASSERT_TRUE(e->gravar_item_zip(modelo(), 0, {}).has_value());
  }
  EXPECT_FALSE(fs::exists(pasta / "outro.zip"));
}

}  // namespace
}  // namespace tessel::formatos::zip
