#include "formatos/temporarios.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace tessel::formatos {
namespace {

constexpr std::string_view PREFIXO = ".tessel-";
constexpr std::string_view SUFIXO = ".tmp";
constexpr std::size_t DIGITOS = 16;
constexpr std::size_t VAGAS = 1024;
constexpr std::size_t TAMANHO_NOME = 32;  // PREFIXO + DIGITOS + SUFIXO + NUL fits
constexpr int TENTATIVAS_NOME = 100;
constexpr mode_t MODO_ARQUIVO = 0644;
constexpr std::array<int, 3> SINAIS = {SIGTERM, SIGINT, SIGHUP};

struct Vaga {
  std::atomic<bool> ocupada{false};
  std::atomic<int> pasta{-1};  // -1 while the slot is being filled or emptied
  char nome[TAMANHO_NOME] = {};
};

std::array<Vaga, VAGAS> g_vagas;
std::atomic<bool> g_cancelado{false};
std::once_flag g_instalado;

void ao_sinal(int sinal) {
  const int erro_salvo = errno;
  for (Vaga& vaga : g_vagas) {
    const int pasta = vaga.pasta.load();
    if (pasta >= 0) ::unlinkat(pasta, vaga.nome, 0);
  }
  // End the way the signal would have ended the process: the default action, delivered as soon
  // as this handler returns (the signal is blocked while it runs).
  struct sigaction padrao {};
  padrao.sa_handler = SIG_DFL;
  sigemptyset(&padrao.sa_mask);
  ::sigaction(sinal, &padrao, nullptr);
  ::raise(sinal);
  errno = erro_salvo;
}

struct FecharPasta {
  void operator()(DIR* d) const { ::closedir(d); }
};

// Same file: the name still names what the descriptor holds.
bool mesmo_arquivo(int fd, int pasta, const char* nome) {
  struct stat aberto {};
  struct stat nomeado {};
  return ::fstat(fd, &aberto) == 0 && ::fstatat(pasta, nome, &nomeado, AT_SYMLINK_NOFOLLOW) == 0 &&
         aberto.st_dev == nomeado.st_dev && aberto.st_ino == nomeado.st_ino;
}

}  // namespace

bool nome_temporario(std::string_view nome) {
  if (nome.size() != PREFIXO.size() + DIGITOS + SUFIXO.size()) return false;
  if (!nome.starts_with(PREFIXO) || !nome.ends_with(SUFIXO)) return false;
  for (const char c : nome.substr(PREFIXO.size(), DIGITOS)) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

int lembrar_temporario(int pasta, std::string_view nome) {
  if (pasta < 0 || nome.size() >= TAMANHO_NOME) return -1;
  for (std::size_t i = 0; i < VAGAS; ++i) {
    bool livre = false;
    if (!g_vagas[i].ocupada.compare_exchange_strong(livre, true)) continue;
    std::memcpy(g_vagas[i].nome, nome.data(), nome.size());
    g_vagas[i].nome[nome.size()] = '\0';
    g_vagas[i].pasta.store(pasta);  // last: from here the handler may use the slot
    return static_cast<int>(i);
  }
  return -1;
}

void esquecer_temporario(int vaga) {
  if (vaga < 0 || static_cast<std::size_t>(vaga) >= VAGAS) return;
  g_vagas[static_cast<std::size_t>(vaga)].pasta.store(-1);
  g_vagas[static_cast<std::size_t>(vaga)].ocupada.store(false);
}

void instalar_limpeza_ao_sinal() {
  std::call_once(g_instalado, [] {
    for (const int sinal : SINAIS) {
      struct sigaction atual {};
      // A signal the caller chose to ignore (nohup) stays ignored.
      if (::sigaction(sinal, nullptr, &atual) == 0 && atual.sa_handler == SIG_IGN) continue;
      struct sigaction acao {};
      acao.sa_handler = ao_sinal;
      sigemptyset(&acao.sa_mask);
      for (const int outro : SINAIS) sigaddset(&acao.sa_mask, outro);
      ::sigaction(sinal, &acao, nullptr);
    }
  });
}

void limpar_temporarios_velhos(int pasta) {
  const int copia = ::fcntl(pasta, F_DUPFD_CLOEXEC, 0);
  if (copia < 0) return;
  std::unique_ptr<DIR, FecharPasta> lista(::fdopendir(copia));
  if (!lista) {
    ::close(copia);
    return;
  }
  std::vector<std::string> candidatos;
  while (const dirent* e = ::readdir(lista.get())) {
    if (nome_temporario(e->d_name)) candidatos.emplace_back(e->d_name);
  }
  for (const auto& nome : candidatos) {
    const int fd = ::openat(pasta, nome.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    // Held by a live writer (this process included): not ours to touch. Free: its writer is
    // gone. The name must still be this file when it is removed, not one created since.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        mesmo_arquivo(fd, pasta, nome.c_str())) {
      ::unlinkat(pasta, nome.c_str(), 0);
    }
    ::close(fd);
  }
}

std::expected<Temporario, int> criar_temporario(int pasta) {
  limpar_temporarios_velhos(pasta);
  std::random_device fonte;
  std::mt19937_64 gerador(fonte());
  for (int i = 0; i < TENTATIVAS_NOME; ++i) {
    char nome[TAMANHO_NOME];
    std::snprintf(nome, sizeof nome, ".tessel-%016llx.tmp",
                  static_cast<unsigned long long>(gerador()));
    Descritor fd;
    do {
      fd = Descritor(
          ::openat(pasta, nome, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, MODO_ARQUIVO));
    } while (!fd.valido() && errno == EINTR);
    if (!fd.valido()) {
      if (errno == EEXIST) continue;
      return std::unexpected(errno);
    }
    // Where the file system has no locks, no cleaning can take the file either (it needs the lock).
    while (::flock(fd.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
    // Between the creation and the lock another run's cleaning may have taken the file for a
    // stale one and removed it: then start over under a new name.
    if (!mesmo_arquivo(fd.get(), pasta, nome)) continue;
    Temporario t{std::move(fd), nome, -1};
    t.vaga = lembrar_temporario(pasta, t.nome);
    return t;
  }
  return std::unexpected(EEXIST);
}

void cancelar_escritas(bool cancelar) { g_cancelado.store(cancelar); }

bool escritas_canceladas() { return g_cancelado.load(); }

}  // namespace tessel::formatos
