#include "formatos/arquivo_novo.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <utility>
#include <vector>

namespace tessel::formatos {
namespace fs = std::filesystem;
namespace {

constexpr int TENTATIVAS_NOME = 100;
constexpr mode_t MODO_ARQUIVO = 0644;
constexpr std::size_t BLOCO_COPIA = 1 << 20;

int abrir_exclusivo(const fs::path& caminho) {
  int fd;
  do {
    fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, MODO_ARQUIVO);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Last resort on file systems that have neither a no-replace rename nor hard links (FAT, some
// network shares): the final name is created exclusively and the finished bytes copied into it.
std::expected<void, nucleo::ErroES> copiar_para_novo(const fs::path& origem,
                                                     const fs::path& destino) {
  const int entrada = ::open(origem.c_str(), O_RDONLY | O_CLOEXEC);
  if (entrada < 0) return std::unexpected(nucleo::erro_do_sistema(errno));
  const int saida = abrir_exclusivo(destino);
  if (saida < 0) {
    const int erro = errno;
    ::close(entrada);
    return std::unexpected(nucleo::erro_do_sistema(erro));
  }
  std::vector<std::uint8_t> bloco(BLOCO_COPIA);
  std::expected<void, nucleo::ErroES> r;
  for (;;) {
    const ssize_t n = ::read(entrada, bloco.data(), bloco.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r = std::unexpected(nucleo::erro_do_sistema(errno));
      break;
    }
    if (n == 0) break;
    r = escrever_tudo(saida, std::span(bloco).first(static_cast<std::size_t>(n)));
    if (!r) break;
  }
  if (r && ::fsync(saida) != 0) r = std::unexpected(nucleo::erro_do_sistema(errno));
  if (::close(saida) != 0 && r) r = std::unexpected(nucleo::erro_do_sistema(errno));
  ::close(entrada);
  if (!r) ::unlink(destino.c_str());  // ours: created exclusively just above
  return r;
}

}  // namespace

std::expected<Descritor, nucleo::ErroES> criar_exclusivo(const fs::path& caminho) {
  const int fd = abrir_exclusivo(caminho);
  if (fd < 0) return std::unexpected(nucleo::erro_do_sistema(errno));
  return Descritor(fd);
}

std::expected<void, nucleo::ErroES> escrever_tudo(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(nucleo::erro_do_sistema(errno));
    }
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return {};
}

ArquivoNovo::ArquivoNovo(int fd, fs::path temporario, fs::path destino)
    : fd_(fd), temporario_(std::move(temporario)), destino_(std::move(destino)) {}

ArquivoNovo::ArquivoNovo(ArquivoNovo&& outro) noexcept
    : fd_(std::exchange(outro.fd_, -1)),
      temporario_(std::move(outro.temporario_)),
      destino_(std::move(outro.destino_)) {
  outro.temporario_.clear();
}

ArquivoNovo::~ArquivoNovo() { descartar(); }

void ArquivoNovo::descartar() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!temporario_.empty()) {
    ::unlink(temporario_.c_str());
    temporario_.clear();
  }
}

std::expected<ArquivoNovo, nucleo::ErroES> ArquivoNovo::criar(const fs::path& destino) {
  const fs::path pasta = destino.parent_path();
  std::random_device fonte;
  std::mt19937_64 gerador(fonte());
  for (int i = 0; i < TENTATIVAS_NOME; ++i) {
    char nome[40];
    std::snprintf(nome, sizeof nome, ".tessel-%016llx.tmp",
                  static_cast<unsigned long long>(gerador()));
    fs::path temporario = pasta.empty() ? fs::path(nome) : pasta / nome;
    const int fd = abrir_exclusivo(temporario);
    if (fd >= 0) return ArquivoNovo(fd, std::move(temporario), destino);
    if (errno != EEXIST) return std::unexpected(nucleo::erro_do_sistema(errno));
  }
  return std::unexpected(nucleo::erro_do_sistema(EEXIST));
}

std::expected<void, nucleo::ErroES> ArquivoNovo::escrever(std::span<const std::uint8_t> bytes) {
  if (fd_ < 0) return std::unexpected(nucleo::erro_do_sistema(EBADF));
  return escrever_tudo(fd_, bytes);
}

std::expected<void, nucleo::ErroES> ArquivoNovo::publicar() {
  if (fd_ < 0) return std::unexpected(nucleo::erro_do_sistema(EBADF));
  std::expected<void, nucleo::ErroES> r;
  if (::fsync(fd_) != 0) r = std::unexpected(nucleo::erro_do_sistema(errno));
  if (::close(std::exchange(fd_, -1)) != 0 && r)
    r = std::unexpected(nucleo::erro_do_sistema(errno));
  if (!r) {
    descartar();
    return r;
  }
  if (::renameat2(AT_FDCWD, temporario_.c_str(), AT_FDCWD, destino_.c_str(), RENAME_NOREPLACE) ==
      0) {
    temporario_.clear();
    return {};
  }
  const int erro_rename = errno;
  if (erro_rename != EINVAL && erro_rename != ENOSYS && erro_rename != EOPNOTSUPP) {
    descartar();
    return std::unexpected(nucleo::erro_do_sistema(erro_rename));
  }
  // No no-replace rename here: a hard link fails too when the name is taken.
  if (::link(temporario_.c_str(), destino_.c_str()) == 0) {
    descartar();
    return {};
  }
  const int erro_link = errno;
  if (erro_link != EPERM && erro_link != EOPNOTSUPP && erro_link != ENOSYS) {
    descartar();
    return std::unexpected(nucleo::erro_do_sistema(erro_link));
  }
  r = copiar_para_novo(temporario_, destino_);
  descartar();
  return r;
}

std::expected<void, nucleo::ErroES> gravar_arquivo_novo(const fs::path& destino,
                                                        std::span<const std::uint8_t> bytes) {
  auto arquivo = ArquivoNovo::criar(destino);
  if (!arquivo) return std::unexpected(arquivo.error());
  if (auto r = arquivo->escrever(bytes); !r) return r;
  return arquivo->publicar();
}

}  // namespace tessel::formatos
