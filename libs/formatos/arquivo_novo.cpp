#include "formatos/arquivo_novo.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

#include "formatos/nomes.hpp"
#include "formatos/temporarios.hpp"

namespace tessel::formatos {
namespace fs = std::filesystem;
namespace {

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
// network shares): the final name is created exclusively and the finished bytes copied into it
// from the temporary file. Gives 0 or errno; EEXIST leaves nothing created.
int copiar_para_novo(int origem, const fs::path& destino) {
  const int saida = abrir_exclusivo(destino);
  if (saida < 0) return errno;
  std::vector<std::uint8_t> bloco(BLOCO_COPIA);
  int erro = 0;
  for (off_t posicao = 0;;) {
    const ssize_t n = ::pread(origem, bloco.data(), bloco.size(), posicao);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      erro = errno;
      break;
    }
    if (n == 0) break;
    if (auto r = escrever_tudo(saida, std::span(bloco).first(static_cast<std::size_t>(n)),
                               Cancelamento::Ignora);
        !r) {
      erro = r.error().codigo;
      break;
    }
    posicao += n;
  }
  if (erro == 0 && ::fsync(saida) != 0) erro = errno;
  if (::close(saida) != 0 && erro == 0) erro = errno;
  if (erro != 0) ::unlink(destino.c_str());  // ours: created exclusively just above
  return erro;
}

std::expected<Descritor, nucleo::ErroES> abrir_pasta(const fs::path& pasta) {
  const char* nome = pasta.empty() ? "." : pasta.c_str();
  Descritor d(::open(nome, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // A folder we may write into but not list: no stale files can be cleared there.
  if (!d.valido() && errno == EACCES) d = Descritor(::open(nome, O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!d.valido()) return std::unexpected(nucleo::erro_do_sistema(errno));
  return d;
}

}  // namespace

std::expected<Descritor, nucleo::ErroES> criar_exclusivo(const fs::path& caminho) {
  const int fd = abrir_exclusivo(caminho);
  if (fd < 0) return std::unexpected(nucleo::erro_do_sistema(errno));
  return Descritor(fd);
}

std::expected<void, nucleo::ErroES> escrever_tudo(int fd, std::span<const std::uint8_t> bytes,
                                                  Cancelamento cancelamento) {
  while (!bytes.empty()) {
    if (cancelamento == Cancelamento::Atende && escritas_canceladas())
      return std::unexpected(nucleo::erro_do_sistema(ECANCELED));
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(nucleo::erro_do_sistema(errno));
    }
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return {};
}

ArquivoNovo::ArquivoNovo(ArquivoNovo&& outro) noexcept
    : fd_(std::move(outro.fd_)),
      pasta_(std::move(outro.pasta_)),
      temporario_(std::exchange(outro.temporario_, {})),
      vaga_(std::exchange(outro.vaga_, -1)),
      destino_(std::move(outro.destino_)),
      ocupado_(outro.ocupado_),
      cancelamento_(outro.cancelamento_) {}

ArquivoNovo::~ArquivoNovo() { descartar(); }

void ArquivoNovo::descartar() {
  // Out of the signal table before the name can go to another file.
  esquecer_temporario(std::exchange(vaga_, -1));
  if (!temporario_.empty()) ::unlinkat(pasta_.get(), temporario_.c_str(), 0);
  temporario_.clear();
  fd_ = Descritor();
}

std::expected<ArquivoNovo, nucleo::ErroES> ArquivoNovo::criar(const fs::path& destino,
                                                              NomeOcupado ocupado,
                                                              Cancelamento cancelamento) {
  if (cancelamento == Cancelamento::Atende && escritas_canceladas())
    return std::unexpected(nucleo::erro_do_sistema(ECANCELED));
  auto pasta = abrir_pasta(destino.parent_path());
  if (!pasta) return std::unexpected(pasta.error());
  auto temporario = criar_temporario(pasta->get());
  if (!temporario) return std::unexpected(nucleo::erro_do_sistema(temporario.error()));
  ArquivoNovo a;
  a.fd_ = std::move(temporario->descritor);
  a.pasta_ = std::move(*pasta);
  a.temporario_ = std::move(temporario->nome);
  a.vaga_ = temporario->vaga;
  a.destino_ = destino;
  a.ocupado_ = ocupado;
  a.cancelamento_ = cancelamento;
  return a;
}

std::expected<void, nucleo::ErroES> ArquivoNovo::escrever(std::span<const std::uint8_t> bytes) {
  if (!fd_.valido()) return std::unexpected(nucleo::erro_do_sistema(EBADF));
  return escrever_tudo(fd_.get(), bytes, cancelamento_);
}

// One attempt at the final name `destino_`: 0, or errno (EEXIST: taken, the temporary file kept).
int ArquivoNovo::dar_nome() {
  const int pasta = pasta_.get();
  const char* temporario = temporario_.c_str();
  if (::renameat2(pasta, temporario, AT_FDCWD, destino_.c_str(), RENAME_NOREPLACE) == 0) {
    esquecer_temporario(std::exchange(vaga_, -1));
    temporario_.clear();
    return 0;
  }
  const int erro_rename = errno;
  if (erro_rename != EINVAL && erro_rename != ENOSYS && erro_rename != EOPNOTSUPP)
    return erro_rename;
  // No no-replace rename here: a hard link fails too when the name is taken.
  if (::linkat(pasta, temporario, AT_FDCWD, destino_.c_str(), 0) == 0) return 0;
  const int erro_link = errno;
  if (erro_link != EPERM && erro_link != EOPNOTSUPP && erro_link != ENOSYS) return erro_link;
  return copiar_para_novo(fd_.get(), destino_);
}

std::expected<void, nucleo::ErroES> ArquivoNovo::publicar() {
  if (!fd_.valido()) return std::unexpected(nucleo::erro_do_sistema(EBADF));
  // The descriptor stays open, and with it the lock that keeps other runs from taking the file
  // for a stale one, until the file has its name.
  int erro = ::fsync(fd_.get()) == 0 ? 0 : errno;
  while (erro == 0) {
    erro = dar_nome();
    if (erro == 0) break;
    if (erro != EEXIST || ocupado_ != NomeOcupado::Seguinte) break;
    destino_ = nome_seguinte(destino_);
    erro = 0;
  }
  descartar();  // the temporary name, when it is still there
  if (erro != 0) return std::unexpected(nucleo::erro_do_sistema(erro));
  return {};
}

std::expected<fs::path, nucleo::ErroES> gravar_arquivo_novo(const fs::path& destino,
                                                            std::span<const std::uint8_t> bytes,
                                                            NomeOcupado ocupado,
                                                            Cancelamento cancelamento) {
  auto arquivo = ArquivoNovo::criar(destino, ocupado, cancelamento);
  if (!arquivo) return std::unexpected(arquivo.error());
  if (auto r = arquivo->escrever(bytes); !r) return std::unexpected(r.error());
  if (auto r = arquivo->publicar(); !r) return std::unexpected(r.error());
  return arquivo->destino();
}

}  // namespace tessel::formatos
