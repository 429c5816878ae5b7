#include "trabalhos/vigia_original.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace tessel::app {

VigiaOriginal::VigiaOriginal(std::filesystem::path caminho, formatos::ArquivoRegular arquivo,
                             bool ao_lado)
    : caminho_(std::move(caminho)) {
  carimbo_ = formatos::carimbo_de(arquivo.descritor);
  ao_lado_ = ao_lado && carimbo_ && formatos::carimbo_mudara(*carimbo_);
  // The stamp is read through a descriptor of its own: the hash moves the other one's position.
  descritor_ = formatos::Descritor(::fcntl(arquivo.descritor.get(), F_DUPFD_CLOEXEC, 0));
  if (!descritor_.valido()) ao_lado_ = false;
  if (ao_lado_) {
    primeiro_ = std::async(std::launch::async, [this, a = std::move(arquivo)]() mutable {
      return formatos::tomar_sha256(a, caminho_);
    });
  } else {
    pronto_ = formatos::tomar_sha256(arquivo, caminho_);
  }
}

VigiaOriginal::~VigiaOriginal() {
  if (primeiro_.valid()) primeiro_.wait();
  if (segundo_.valid()) segundo_.wait();
}

std::expected<bool, formatos::ErroOriginal> VigiaOriginal::esperar_primeiro() {
  if (!pronto_) pronto_ = primeiro_.get();
  if (!*pronto_) return std::unexpected(pronto_->error());
  original_ = **pronto_;
  if (!ao_lado_) return false;
  if (formatos::carimbo_de(descritor_) == carimbo_) return false;
  // Written to while the hash and the work read it: from here on, one thing after the other.
  ao_lado_ = false;
  auto de_novo = formatos::abrir_original(caminho_);
  if (!de_novo) return std::unexpected(std::move(de_novo.error()));
  original_ = std::move(*de_novo);
  return true;
}

void VigiaOriginal::iniciar_segundo() {
  if (!ao_lado_ || !original_ || segundo_.valid()) return;
  segundo_ = std::async(std::launch::async,
                        [original = *original_] { return formatos::conferir_original(original); });
}

std::expected<void, formatos::ErroOriginal> VigiaOriginal::conferir() {
  if (segundo_.valid()) return segundo_.get();
  return formatos::conferir_original(*original_);
}

}  // namespace tessel::app
