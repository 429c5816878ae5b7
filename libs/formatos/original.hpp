// Protection of the original: it is only ever opened for reading, only regular files count,
// and its SHA-256 is taken before the work and compared after it. Every failure about the
// original is one `ErroOriginal` whose text is translated when asked for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessel::formatos {

struct ErroOriginal {
  enum class Tipo : std::uint8_t {
    NaoEncontrado,
    NaoEArquivo,
    Leitura,
    OriginalMudou,
    OriginalEncurtado,
    CaminhoLongo  // the path is longer than the system takes
  };

  Tipo tipo = Tipo::Leitura;
  std::filesystem::path caminho;  // NaoEncontrado, NaoEArquivo, OriginalEncurtado, Leitura (when
                                  // known): the path as given
  std::string erro;               // Leitura: the I/O error's text ("... (os error N)")
  std::string antes, depois;      // OriginalMudou: the two 64-digit SHA-256 texts

  static ErroOriginal nao_encontrado(std::filesystem::path caminho);
  static ErroOriginal nao_e_arquivo(std::filesystem::path caminho);
  static ErroOriginal leitura(std::string erro);
  static ErroOriginal leitura_do_sistema(int codigo);  // errno → "message (os error N)"
  // The same about a named file: its text names the path.
  static ErroOriginal leitura_em(std::filesystem::path caminho, std::string erro);
  static ErroOriginal leitura_do_sistema_em(std::filesystem::path caminho, int codigo);
  static ErroOriginal original_mudou(std::string antes, std::string depois);
  // Another program cut the file short while its view was being read.
  static ErroOriginal original_encurtado(std::filesystem::path caminho);
  static ErroOriginal caminho_longo(std::filesystem::path caminho);

  // The message in the current language ("arquivo não encontrado: x", "erro de leitura: ...").
  std::string texto() const;
};

// A file descriptor that is closed when dropped.
class Descritor {
 public:
  Descritor() = default;
  explicit Descritor(int fd) : fd_(fd) {}
  Descritor(Descritor&& outro) noexcept : fd_(outro.soltar()) {}
  Descritor& operator=(Descritor&& outro) noexcept;
  Descritor(const Descritor&) = delete;
  Descritor& operator=(const Descritor&) = delete;
  ~Descritor();

  int get() const { return fd_; }
  bool valido() const { return fd_ >= 0; }
  int soltar() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_ = -1;
};

// A regular file open for reading only, and its size when it was opened.
struct ArquivoRegular {
  Descritor descritor;
  std::uint64_t tamanho = 0;
};

// Opens `caminho` (links followed) for reading without ever blocking, then looks at what it
// opened: a folder, FIFO, socket or device is NaoEArquivo; a missing path (or one whose
// metadata cannot be read) NaoEncontrado; a file that exists but cannot be opened Leitura.
std::expected<ArquivoRegular, ErroOriginal> abrir_arquivo_regular(
    const std::filesystem::path& caminho);

// Reads from offset 0 up to `limite` bytes (fewer when the file is shorter).
std::expected<std::vector<std::uint8_t>, ErroOriginal> ler_inicio(const Descritor& descritor,
                                                                  std::size_t limite);

// The facts about the original a repair keeps from its start to its end.
struct ArquivoOriginal {
  std::filesystem::path caminho;
  std::string sha256;  // 64 lower-case hexadecimal digits, taken before the work
  std::uint64_t tamanho = 0;
};

// Checks the original is a regular file and takes its size and SHA-256.
std::expected<ArquivoOriginal, ErroOriginal> abrir_original(const std::filesystem::path& caminho);

// The SHA-256 of the open original `arquivo` from its start (`caminho` names it in the error).
// Reads through the descriptor's own position, from wherever it stands: a fresh descriptor.
std::expected<ArquivoOriginal, ErroOriginal> tomar_sha256(ArquivoRegular& arquivo,
                                                          const std::filesystem::path& caminho);

// What every write to a file changes: its status-change time (to the nanosecond) and its size.
struct Carimbo {
  std::int64_t segundos = 0;
  std::int64_t nanossegundos = 0;
  std::uint64_t tamanho = 0;
  bool operator==(const Carimbo&) const = default;
};

// The stamp of the open file, or nothing when it cannot be read.
std::optional<Carimbo> carimbo_de(const Descritor& descritor);

// Whether a write from now on is sure to change the stamp: the file's last change happened
// before the current tick of the clock file systems stamp with (a second write within the tick of
// the first could otherwise leave the stamp as it was).
bool carimbo_mudara(const Carimbo& carimbo);

// Looks at the original again: unchanged (the same bytes, even written anew); OriginalEncurtado
// when it is now shorter; OriginalMudou with both hashes when its content changed; Leitura when
// it cannot be read.
std::expected<void, ErroOriginal> conferir_original(const ArquivoOriginal& original);

}  // namespace tessel::formatos
