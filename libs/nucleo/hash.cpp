#include "nucleo/hash.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <vector>

#include <openssl/evp.h>

#include "nucleo/idioma.hpp"
#include "nucleo/utf8.hpp"

namespace tessel::nucleo {
namespace {

struct LiberarContexto {
  void operator()(EVP_MD_CTX* contexto) const { EVP_MD_CTX_free(contexto); }
};
using Contexto = std::unique_ptr<EVP_MD_CTX, LiberarContexto>;

struct FecharDescritor {
  int fd;
  ~FecharDescritor() {
    if (fd >= 0) ::close(fd);
  }
};

std::string hexadecimal(const unsigned char* digest, unsigned int tamanho) {
  static constexpr char DIGITOS[] = "0123456789abcdef";
  std::string texto;
  texto.reserve(tamanho * 2);
  for (unsigned int i = 0; i < tamanho; ++i) {
    texto.push_back(DIGITOS[digest[i] >> 4]);
    texto.push_back(DIGITOS[digest[i] & 0x0f]);
  }
  return texto;
}

Contexto novo_contexto() {
  Contexto contexto(EVP_MD_CTX_new());
  if (contexto && EVP_DigestInit_ex(contexto.get(), EVP_sha256(), nullptr) != 1) contexto.reset();
  return contexto;
}

// libcrypto fails only when it cannot allocate; report that as the system would.
ErroES erro_da_biblioteca() { return erro_do_sistema(ENOMEM); }

ErroES nao_e_arquivo(const std::filesystem::path& caminho) {
  return ErroES{0, traduzir("erro-nao-e-arquivo", {{"caminho", texto_caminho(caminho)}})};
}

}  // namespace

std::string sha256_bytes(std::span<const std::uint8_t> bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int tamanho = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &tamanho, EVP_sha256(), nullptr) != 1)
    return {};
  return hexadecimal(digest, tamanho);
}

std::expected<std::string, ErroES> sha256_descritor(int descritor) {
  Contexto contexto = novo_contexto();
  if (!contexto) return std::unexpected(erro_da_biblioteca());
  // One buffer for the whole file, so memory stays flat whatever its size.
  std::vector<std::uint8_t> bloco(TAMANHO_BLOCO_HASH);
  for (;;) {
    const ssize_t lidos = ::read(descritor, bloco.data(), bloco.size());
    if (lidos == 0) break;
    if (lidos < 0) {
      if (errno == EINTR) continue;  // a signal, not a read error
      return std::unexpected(erro_do_sistema(errno));
    }
    if (EVP_DigestUpdate(contexto.get(), bloco.data(), static_cast<std::size_t>(lidos)) != 1)
      return std::unexpected(erro_da_biblioteca());
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int tamanho = 0;
  if (EVP_DigestFinal_ex(contexto.get(), digest, &tamanho) != 1)
    return std::unexpected(erro_da_biblioteca());
  return hexadecimal(digest, tamanho);
}

std::expected<std::string, ErroES> sha256_arquivo(const std::filesystem::path& caminho) {
  struct stat info {};
  if (::stat(caminho.c_str(), &info) != 0) return std::unexpected(erro_do_sistema(errno));
  // Only regular files are opened: a device such as /dev/zero has no end, opening some devices
  // has effects of its own, and a FIFO's bytes are nobody's file.
  if (!S_ISREG(info.st_mode)) return std::unexpected(nao_e_arquivo(caminho));
  // O_NONBLOCK: should a FIFO be swapped in after the look, opening must not wait for a writer.
  FecharDescritor arquivo{::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (arquivo.fd < 0) return std::unexpected(erro_do_sistema(errno));
  if (::fstat(arquivo.fd, &info) != 0) return std::unexpected(erro_do_sistema(errno));
  if (!S_ISREG(info.st_mode)) return std::unexpected(nao_e_arquivo(caminho));
  const int modos = ::fcntl(arquivo.fd, F_GETFL);
  if (modos >= 0) ::fcntl(arquivo.fd, F_SETFL, modos & ~O_NONBLOCK);
  ::posix_fadvise(arquivo.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  return sha256_descritor(arquivo.fd);
}

}  // namespace tessel::nucleo
