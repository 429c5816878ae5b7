#include "formatos/original.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "nucleo/erro_es.hpp"
#include "nucleo/hash.hpp"
#include "nucleo/idioma.hpp"
#include "nucleo/utf8.hpp"

namespace tessel::formatos {
namespace {

ErroOriginal com_caminho(ErroOriginal::Tipo tipo, std::filesystem::path caminho) {
  ErroOriginal e;
  e.tipo = tipo;
  e.caminho = std::move(caminho);
  return e;
}

}  // namespace

ErroOriginal ErroOriginal::nao_encontrado(std::filesystem::path caminho) {
  return com_caminho(Tipo::NaoEncontrado, std::move(caminho));
}

ErroOriginal ErroOriginal::nao_e_arquivo(std::filesystem::path caminho) {
  return com_caminho(Tipo::NaoEArquivo, std::move(caminho));
}

ErroOriginal ErroOriginal::leitura(std::string erro) {
  ErroOriginal e;
  e.tipo = Tipo::Leitura;
  e.erro = std::move(erro);
  return e;
}

ErroOriginal ErroOriginal::leitura_do_sistema(int codigo) {
  return leitura(nucleo::erro_do_sistema(codigo).texto);
}

ErroOriginal ErroOriginal::leitura_em(std::filesystem::path caminho, std::string erro) {
  ErroOriginal e = leitura(std::move(erro));
  e.caminho = std::move(caminho);
  return e;
}

ErroOriginal ErroOriginal::leitura_do_sistema_em(std::filesystem::path caminho, int codigo) {
  return leitura_em(std::move(caminho), nucleo::erro_do_sistema(codigo).texto);
}

ErroOriginal ErroOriginal::original_mudou(std::string antes, std::string depois) {
  ErroOriginal e;
  e.tipo = Tipo::OriginalMudou;
  e.antes = std::move(antes);
  e.depois = std::move(depois);
  return e;
}

ErroOriginal ErroOriginal::original_encurtado(std::filesystem::path caminho) {
  return com_caminho(Tipo::OriginalEncurtado, std::move(caminho));
}

ErroOriginal ErroOriginal::caminho_longo(std::filesystem::path caminho) {
  return com_caminho(Tipo::CaminhoLongo, std::move(caminho));
}

std::string ErroOriginal::texto() const {
  switch (tipo) {
    case Tipo::NaoEncontrado:
      return nucleo::traduzir("erro-nao-encontrado", {{"caminho", nucleo::texto_caminho(caminho)}});
    case Tipo::NaoEArquivo:
      return nucleo::traduzir("erro-nao-e-arquivo", {{"caminho", nucleo::texto_caminho(caminho)}});
    case Tipo::Leitura:
      if (!caminho.empty()) {
        return nucleo::traduzir("erro-leitura-arquivo",
                                {{"caminho", nucleo::texto_caminho(caminho)}, {"erro", erro}});
      }
      return nucleo::traduzir("erro-leitura", {{"erro", erro}});
    case Tipo::OriginalMudou:
      return nucleo::traduzir("erro-original-mudou", {{"antes", antes}, {"depois", depois}});
    case Tipo::CaminhoLongo:
      return nucleo::traduzir("erro-caminho-longo", {{"caminho", nucleo::texto_caminho(caminho)}});
    case Tipo::OriginalEncurtado: {
      return nucleo::traduzir("erro-original-encurtado",
                              {{"caminho", nucleo::texto_caminho(caminho)}});
    }
  }
  return {};
}

Descritor& Descritor::operator=(Descritor&& outro) noexcept {
  if (this != &outro) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = outro.soltar();
  }
  return *this;
}

Descritor::~Descritor() {
  if (fd_ >= 0) ::close(fd_);
}

std::expected<ArquivoRegular, ErroOriginal> abrir_arquivo_regular(
    const std::filesystem::path& caminho) {
  // Look before opening: merely opening some devices has effects (a tape rewinds, a serial
  // line wakes up), so only what claims to be a regular file is opened at all.
  struct stat info {};
  if (::stat(caminho.c_str(), &info) != 0) {
    if (errno == ENAMETOOLONG) return std::unexpected(ErroOriginal::caminho_longo(caminho));
    return std::unexpected(ErroOriginal::nao_encontrado(caminho));
  }
  if (!S_ISREG(info.st_mode)) return std::unexpected(ErroOriginal::nao_e_arquivo(caminho));
  // O_NONBLOCK: should a FIFO be swapped in after the look, opening it must not wait for a
  // writer. Regular files ignore the flag; it is cleared below all the same.
  Descritor descritor(::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!descritor.valido()) {
    if (errno == ENOENT) return std::unexpected(ErroOriginal::nao_encontrado(caminho));
    return std::unexpected(ErroOriginal::leitura_do_sistema_em(caminho, errno));
  }
  // The facts kept are those of what was opened, not of the name looked at.
  if (::fstat(descritor.get(), &info) != 0)
    return std::unexpected(ErroOriginal::leitura_do_sistema_em(caminho, errno));
  if (!S_ISREG(info.st_mode)) return std::unexpected(ErroOriginal::nao_e_arquivo(caminho));
  const int modos = ::fcntl(descritor.get(), F_GETFL);
  if (modos >= 0) ::fcntl(descritor.get(), F_SETFL, modos & ~O_NONBLOCK);
  return ArquivoRegular{std::move(descritor), static_cast<std::uint64_t>(info.st_size)};
}

std::expected<std::vector<std::uint8_t>, ErroOriginal> ler_inicio(const Descritor& descritor,
                                                                  std::size_t limite) {
  std::vector<std::uint8_t> bytes;
  // Grow with what is actually read, never from a size the caller or the file claims.
  constexpr std::size_t PEDACO = 64 * 1024;
  while (bytes.size() < limite) {
    const std::size_t antes = bytes.size();
    const std::size_t pedir = std::min(PEDACO, limite - antes);
    bytes.resize(antes + pedir);
    const ssize_t lidos =
        ::pread(descritor.get(), bytes.data() + antes, pedir, static_cast<off_t>(antes));
    if (lidos < 0) {
      bytes.resize(antes);
      if (errno == EINTR) continue;
      return std::unexpected(ErroOriginal::leitura_do_sistema(errno));
    }
    bytes.resize(antes + static_cast<std::size_t>(lidos));
    if (lidos == 0) break;
  }
  return bytes;
}

std::expected<ArquivoOriginal, ErroOriginal> tomar_sha256(ArquivoRegular& arquivo,
                                                          const std::filesystem::path& caminho) {
  ::posix_fadvise(arquivo.descritor.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
  auto sha = nucleo::sha256_descritor(arquivo.descritor.get());
  if (!sha) return std::unexpected(ErroOriginal::leitura_em(caminho, std::move(sha.error().texto)));
  return ArquivoOriginal{caminho, std::move(*sha), arquivo.tamanho};
}

std::expected<ArquivoOriginal, ErroOriginal> abrir_original(const std::filesystem::path& caminho) {
  auto arquivo = abrir_arquivo_regular(caminho);
  if (!arquivo) return std::unexpected(std::move(arquivo.error()));
  return tomar_sha256(*arquivo, caminho);
}

std::optional<Carimbo> carimbo_de(const Descritor& descritor) {
  struct stat info {};
  if (::fstat(descritor.get(), &info) != 0) return std::nullopt;
  return Carimbo{static_cast<std::int64_t>(info.st_ctim.tv_sec),
                 static_cast<std::int64_t>(info.st_ctim.tv_nsec),
                 static_cast<std::uint64_t>(info.st_size)};
}

bool carimbo_mudara(const Carimbo& carimbo) {
  // File systems stamp changes from the coarse real-time clock (finer when the stamp was looked
  // at since, on recent kernels): a change made after this tick gets a later stamp.
  timespec agora{};
  if (::clock_gettime(CLOCK_REALTIME_COARSE, &agora) != 0) return false;
  return carimbo.segundos < agora.tv_sec ||
         (carimbo.segundos == agora.tv_sec && carimbo.nanossegundos < agora.tv_nsec);
}

std::expected<void, ErroOriginal> conferir_original(const ArquivoOriginal& original) {
  // A cut original is told as such, as when the cut is seen during the work.
  struct stat info {};
  if (::stat(original.caminho.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::uint64_t>(info.st_size) < original.tamanho) {
    return std::unexpected(ErroOriginal::original_encurtado(original.caminho));
  }
  // Whatever now stands at the path (nothing, a folder, a FIFO) cannot be read as the original
  // was: a read error with the system's own text.
  auto sha = nucleo::sha256_arquivo(original.caminho);
  if (!sha) {
    return std::unexpected(
        ErroOriginal::leitura_em(original.caminho, std::move(sha.error().texto)));
  }
  if (*sha != original.sha256)
    return std::unexpected(ErroOriginal::original_mudou(original.sha256, std::move(*sha)));
  return {};
}

}  // namespace tessel::formatos
