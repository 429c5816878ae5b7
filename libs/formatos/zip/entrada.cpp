/*
 * Ties the zip engine to the independent check of the package it writes, along two paths that meet
 * in `concluir_exame`. The diagnosis starts from bytes in memory: it examines them, writes a trial
 * package into a temporary folder and checks that. The repair step instead takes over the
 * diagnosis and check that `reparar_zip` hands back, without checking again here. On both paths
 * the summary is made first and the check applied to it afterwards.
 */
#include "formatos/zip/entrada.hpp"

#include <stdlib.h>

#include <string>
#include <system_error>

#include "formatos/zip/reparo.hpp"
#include "formatos/zip/resumo.hpp"
#include "formatos/zip/verificacao.hpp"

namespace tessel::formatos::zip {
namespace {

// A folder of our own under the system's temporary folder, removed with what it holds.
class PastaPrivada {
 public:
  static std::optional<PastaPrivada> criar() {
    std::error_code erro;
    const auto base = std::filesystem::temp_directory_path(erro);
    if (erro) return std::nullopt;
    std::string modelo = (base / "tessel-diagnostico-XXXXXX").string();
    // mkdtemp replaces the X's inside `modelo` itself, so the string holds the real folder name
    // only after this call. The folder is open to its owner alone.
    if (::mkdtemp(modelo.data()) == nullptr) return std::nullopt;
    return PastaPrivada(modelo);
  }
  PastaPrivada(PastaPrivada&& outra) noexcept : caminho_(std::move(outra.caminho_)) {
    // A moved-from path need not be empty. Without this, the old object's destructor would delete
    // the folder the new one now owns.
    outra.caminho_.clear();
  }
  PastaPrivada& operator=(PastaPrivada&&) = delete;
  ~PastaPrivada() {
    if (caminho_.empty()) return;
    std::error_code ignorado;
    std::filesystem::remove_all(caminho_, ignorado);
  }
  const std::filesystem::path& caminho() const { return caminho_; }

 private:
  explicit PastaPrivada(std::filesystem::path caminho) : caminho_(std::move(caminho)) {}
  std::filesystem::path caminho_;
};

// The package the repair writes from `diag`, checked as the repair checks it; none when it could
// not be written (the repair then fails, and has no check either).
std::optional<Validacao> conferir_pacote(Bytes bytes, const DiagnosticoZip& diag) {
  auto pasta = PastaPrivada::criar();
  if (!pasta) return std::nullopt;
  Diario calado;
  auto gravado = gravar_pacote(bytes, diag, pasta->caminho() / "pacote.zip", calado);
  if (!gravado) return std::nullopt;
  // The check finishes before `pasta` is destroyed, which removes the package.
  return validar_zip(*gravado, calado);
}

}  // namespace

Diagnostico concluir_exame(DiagnosticoZip diag, const std::optional<Validacao>& validacao,
                           Diario& diario) {
  Diagnostico d = resumo_zip(std::move(diag));
  if (validacao) acatar_validacao(d, *validacao, diario);
  return d;
}

Diagnostico diagnosticar_zip(Bytes bytes, std::string_view extensao, Diario& diario) {
  DiagnosticoZip diag = motor_zip(bytes, diario, extensao);
  std::optional<Validacao> validacao;
  if (!diag.estourou && diag.veredito != Veredito::Irrecuperavel)
    validacao = conferir_pacote(bytes, diag);
  // `diag` is given away only here, after `conferir_pacote` has read it.
  return concluir_exame(std::move(diag), validacao, diario);
}

std::expected<ResultadoPasso, ErroPasso> passo_zip(const std::filesystem::path& original,
                                                   const std::filesystem::path& pasta,
                                                   Diario& diario,
                                                   const AcompanhamentoPasso& acompanhamento) {
  auto r = reparar_zip(original, pasta, diario, acompanhamento);
  if (!r) return std::unexpected(std::move(r.error()));
  // The check is only read here; the next line moves it into the result.
  Diagnostico d = concluir_exame(std::move(r->diagnostico), r->validacao, diario);
  return ResultadoPasso{std::move(r->saida), std::move(d), std::move(r->validacao)};
}

}  // namespace tessel::formatos::zip
