// The two SHA-256 of the original a repair takes, beside the step's work where that keeps their
// promise: a copy is only ever a repair of the bytes the original held from the first hash to the
// second.
//
// The first hash runs on a thread of its own while the step diagnoses. That is safe only if the
// original was not written meanwhile (the step might have read a byte before the change and the
// hash after it), so the file's change stamp is compared when the hash is waited for: a change
// seen there takes the hash again and asks for the diagnosis again, as if nothing had overlapped.
// The second hash starts once the step reads the original no more, and runs beside the
// independent check of the copy.
#pragma once

#include <expected>
#include <filesystem>
#include <future>
#include <optional>

#include "formatos/original.hpp"

namespace tessel::app {

class VigiaOriginal {
 public:
  // Starts the first hash of the open original: on a thread of its own when `ao_lado` (and the
  // file's stamp is sure to show a write from now on), else here, before returning.
  VigiaOriginal(std::filesystem::path caminho, formatos::ArquivoRegular arquivo, bool ao_lado);
  // Waits for any hash still running.
  ~VigiaOriginal();
  VigiaOriginal(const VigiaOriginal&) = delete;
  VigiaOriginal& operator=(const VigiaOriginal&) = delete;

  // Whether the first hash runs beside the work.
  bool ao_lado() const { return ao_lado_; }

  // The first hash, waited for. True when the original was written to while it ran: the hash was
  // then taken again, and whatever was read of the original meanwhile must be read again.
  std::expected<bool, formatos::ErroOriginal> esperar_primeiro();

  // The facts of the first hash (after `esperar_primeiro` succeeded).
  const formatos::ArquivoOriginal& original() const { return *original_; }

  // Starts the second hash on a thread of its own (only when the first ran beside the work).
  void iniciar_segundo();

  // The second hash's verdict, as `conferir_original`: waited for when it was started, else
  // taken here.
  std::expected<void, formatos::ErroOriginal> conferir();

 private:
  std::filesystem::path caminho_;
  formatos::Descritor descritor_;  // kept open for the stamp
  std::optional<formatos::Carimbo> carimbo_;
  bool ao_lado_ = false;
  std::future<std::expected<formatos::ArquivoOriginal, formatos::ErroOriginal>> primeiro_;
  std::optional<std::expected<formatos::ArquivoOriginal, formatos::ErroOriginal>> pronto_;
  std::optional<formatos::ArquivoOriginal> original_;
  std::future<std::expected<void, formatos::ErroOriginal>> segundo_;
};

}  // namespace tessel::app
