#include "formatos/vista.hpp"

#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

#include "nucleo/idioma.hpp"

namespace tessel::formatos {
namespace {

// The guard against SIGBUS on mappings whose file was cut short.
//
// A fixed table of slots, one per live mapping, read by the signal handler without locks or
// allocation. A fault inside a registered mapping is answered by mapping anonymous zero pages
// over the rest of that mapping (one raw mmap system call, safe in a handler) and setting the
// slot's mark; the faulting read then resumes and sees zeros. A fault anywhere else goes to
// the handler that was there before, or to the default action, so real crashes stay crashes.
//
// This is the one piece of process-wide state besides the catalog: SIGBUS is delivered to the
// process, so whatever answers it must be process-wide too.
constexpr std::size_t VAGAS = 1024;

struct Vaga {
  std::atomic<bool> ocupada{false};
  std::atomic<std::uintptr_t> inicio{0};  // 0 while the slot is being filled or emptied
  std::atomic<std::size_t> tamanho{0};
  std::atomic<bool> cortada{false};
};

std::array<Vaga, VAGAS> g_vagas;
std::uintptr_t g_pagina = 4096;  // read once before the handler is installed
struct sigaction g_anterior {};
std::once_flag g_instalado;

void repassar(int sinal, siginfo_t* info, void* contexto) {
  if (g_anterior.sa_flags & SA_SIGINFO) {
    if (g_anterior.sa_sigaction != nullptr) {
      g_anterior.sa_sigaction(sinal, info, contexto);
      return;
    }
  } else if (g_anterior.sa_handler != SIG_DFL && g_anterior.sa_handler != SIG_IGN &&
             g_anterior.sa_handler != nullptr) {
    g_anterior.sa_handler(sinal);
    return;
  }
  // Default action: restore it and return; the faulting instruction runs again and the
  // process ends with SIGBUS, as it would have without us.
  struct sigaction padrao {};
  padrao.sa_handler = SIG_DFL;
  sigemptyset(&padrao.sa_mask);
  ::sigaction(SIGBUS, &padrao, nullptr);
}

void ao_sigbus(int sinal, siginfo_t* info, void* contexto) {
  const int erro_salvo = errno;
  const auto endereco = reinterpret_cast<std::uintptr_t>(info->si_addr);
  const std::uintptr_t pagina = g_pagina;
  for (Vaga& vaga : g_vagas) {
    const std::uintptr_t inicio = vaga.inicio.load();
    if (inicio == 0) continue;
    const std::size_t tamanho = vaga.tamanho.load();
    if (endereco < inicio || endereco - inicio >= tamanho) continue;
    const std::uintptr_t de = endereco & ~(pagina - 1);
    const std::uintptr_t ate = (inicio + tamanho + pagina - 1) & ~(pagina - 1);
    const long feito = ::syscall(SYS_mmap, de, ate - de, PROT_READ,
                                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    vaga.cortada.store(true);
    errno = erro_salvo;
    if (feito == -1) break;  // could not patch: let the fault take its usual course
    return;
  }
  errno = erro_salvo;
  repassar(sinal, info, contexto);
}

void instalar_guarda() {
  std::call_once(g_instalado, [] {
    g_pagina = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    struct sigaction acao {};
    acao.sa_sigaction = ao_sigbus;
    acao.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&acao.sa_mask);
    ::sigaction(SIGBUS, &acao, &g_anterior);
  });
}

int registrar_vaga(const void* inicio, std::size_t tamanho) {
  for (std::size_t i = 0; i < VAGAS; ++i) {
    bool livre = false;
    if (!g_vagas[i].ocupada.compare_exchange_strong(livre, true)) continue;
    g_vagas[i].cortada.store(false);
    g_vagas[i].tamanho.store(tamanho);
    g_vagas[i].inicio.store(reinterpret_cast<std::uintptr_t>(inicio));
    return static_cast<int>(i);
  }
  return -1;
}

void soltar_vaga(int indice) {
  Vaga& vaga = g_vagas[static_cast<std::size_t>(indice)];
  vaga.inicio.store(0);
  vaga.tamanho.store(0);
  vaga.ocupada.store(false);
}

}  // namespace

VistaArquivo::VistaArquivo(VistaArquivo&& outra) noexcept
    : dados_(std::exchange(outra.dados_, nullptr)),
      tamanho_(std::exchange(outra.tamanho_, 0)),
      vaga_(std::exchange(outra.vaga_, -1)),
      descritor_(std::move(outra.descritor_)),
      caminho_(std::move(outra.caminho_)) {}

VistaArquivo& VistaArquivo::operator=(VistaArquivo&& outra) noexcept {
  if (this != &outra) {
    liberar();
    dados_ = std::exchange(outra.dados_, nullptr);
    tamanho_ = std::exchange(outra.tamanho_, 0);
    vaga_ = std::exchange(outra.vaga_, -1);
    descritor_ = std::move(outra.descritor_);
    caminho_ = std::move(outra.caminho_);
  }
  return *this;
}

VistaArquivo::~VistaArquivo() { liberar(); }

void VistaArquivo::liberar() {
  // Leave the guard's table before the addresses can be handed to another mapping.
  if (vaga_ >= 0) soltar_vaga(vaga_);
  vaga_ = -1;
  if (dados_ != nullptr) ::munmap(const_cast<std::uint8_t*>(dados_), tamanho_);
  dados_ = nullptr;
  tamanho_ = 0;
  descritor_ = Descritor();
  caminho_.clear();
}

bool VistaArquivo::encolheu() const {
  struct stat info {};
  return descritor_.valido() && ::fstat(descritor_.get(), &info) == 0 &&
         static_cast<std::uint64_t>(info.st_size) < tamanho_;
}

bool VistaArquivo::intacta() const {
  const bool falhou = vaga_ >= 0 && g_vagas[static_cast<std::size_t>(vaga_)].cortada.load();
  return !falhou && !encolheu();
}

std::expected<void, ErroOriginal> VistaArquivo::conferir() const {
  if (encolheu()) return std::unexpected(ErroOriginal::original_encurtado(caminho_));
  // The same fault also comes from a disk that fails to read a page: a read error.
  if (!intacta()) return std::unexpected(ErroOriginal::leitura_do_sistema(EIO));
  return {};
}

std::expected<VistaArquivo, ErroOriginal> abrir_mapeado(const std::filesystem::path& caminho) {
  auto arquivo = abrir_arquivo_regular(caminho);
  if (!arquivo) return std::unexpected(std::move(arquivo.error()));
  VistaArquivo vista;
  if (arquivo->tamanho == 0) return vista;
  if (arquivo->tamanho > SIZE_MAX)
    return std::unexpected(ErroOriginal::leitura_do_sistema_em(caminho, EFBIG));
  const auto tamanho = static_cast<std::size_t>(arquivo->tamanho);
  instalar_guarda();
  void* mapa = ::mmap(nullptr, tamanho, PROT_READ, MAP_PRIVATE, arquivo->descritor.get(), 0);
  if (mapa == MAP_FAILED)
    return std::unexpected(ErroOriginal::leitura_do_sistema_em(caminho, errno));
  // Engines read front to back for the most part.
  ::madvise(mapa, tamanho, MADV_SEQUENTIAL);
  const int vaga = registrar_vaga(mapa, tamanho);
  if (vaga < 0) {
    // Without a slot a cut file could kill the process; refuse rather than risk it.
    ::munmap(mapa, tamanho);
    return std::unexpected(ErroOriginal::leitura_do_sistema(EMFILE));
  }
  vista.dados_ = static_cast<const std::uint8_t*>(mapa);
  vista.tamanho_ = tamanho;
  vista.vaga_ = vaga;
  vista.descritor_ = std::move(arquivo->descritor);
  vista.caminho_ = caminho;
  return vista;
}

}  // namespace tessel::formatos
