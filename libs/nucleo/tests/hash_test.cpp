/*
 * Checks that hashing a file gives the same SHA-256 text as hashing its bytes in memory, and that
 * a missing path, a FIFO or a device comes back as an error. The in-memory function is pinned to
 * known digests, so the file tests can use it as their reference. The fixture gives each of its
 * tests a scratch directory, removed again at teardown.
 */
#include "nucleo/hash.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace fs = std::filesystem;
using namespace tessel::nucleo;

namespace {

class Hash : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's directory.
    pasta_ = fs::temp_directory_path() / ("tessel_hash_" + std::to_string(::getpid()));
    fs::create_directories(pasta_);
  }
  void TearDown() override { fs::remove_all(pasta_); }

  fs::path gravar(const std::string& nome, const std::vector<std::uint8_t>& bytes) {
    const fs::path caminho = pasta_ / nome;
    // The stream is a temporary, so it is flushed and closed when this statement ends, before the
    // caller hashes the file.
    std::ofstream(caminho, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return caminho;
  }

  fs::path pasta_;
};

std::vector<std::uint8_t> aleatorios(std::size_t n) {
  // The fixed seed makes every call yield the same sequence, so a failure can be repeated.
  std::mt19937 gerador(42);
  std::vector<std::uint8_t> bytes(n);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(gerador());
  return bytes;
}

}  // namespace

TEST(Sha256Bytes, VetoresConhecidos) {
  EXPECT_EQ(sha256_bytes({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  const std::string abc = "abc";
  EXPECT_EQ(sha256_bytes({reinterpret_cast<const std::uint8_t*>(abc.data()), abc.size()}),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(Hash, BlocosNaoMudamODigest) {
  // Empty, exactly one block, one byte over, and two blocks with a 7-byte tail: lengths at which a
  // block loop could drop or repeat data.
  for (const std::size_t tamanho :
       {std::size_t{0}, TAMANHO_BLOCO_HASH, TAMANHO_BLOCO_HASH + 1, 2 * TAMANHO_BLOCO_HASH + 7}) {
    SCOPED_TRACE(tamanho);
    const auto bytes = aleatorios(tamanho);
    const auto caminho = gravar("f" + std::to_string(tamanho), bytes);
    const auto sha = sha256_arquivo(caminho);
    ASSERT_TRUE(sha.has_value()) << sha.error().texto;
    EXPECT_EQ(*sha, sha256_bytes(bytes));
  }
}

TEST_F(Hash, ArquivoAusenteDaOErroDoSistema) {
  const auto sha = sha256_arquivo(pasta_ / "nada");
  ASSERT_FALSE(sha.has_value());
  EXPECT_EQ(sha.error().codigo, ENOENT);
  EXPECT_NE(sha.error().texto.find("(os error 2)"), std::string::npos);
}

TEST_F(Hash, FifoEDispositivoSaoRecusadosSemBloquear) {
  const fs::path fifo = pasta_ / "fila";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Without a writer, a blocking open would wait forever; /dev/zero would hash forever.
  for (const fs::path& caminho : {fifo, fs::path("/dev/zero")}) {
    const auto sha = sha256_arquivo(caminho);
    ASSERT_FALSE(sha.has_value()) << caminho;
    // Code 0 is no errno: unlike the missing file, the refusal is not reported as a system error.
    EXPECT_EQ(sha.error().codigo, 0);
  }
}
