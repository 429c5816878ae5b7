/*
 * Takes an engine's result from examination to a new file on disk. The common step examines the
 * bytes, then hands the result over for saving, which goes ahead only if there is output, a
 * verdict other than lost and a check made. Output stays a list of pieces, walked in order when it
 * is written, so borrowed ranges of the original must stay valid until then. Failures become
 * catalog sentences that keep the system's error number.
 */
#include "formatos/motores.hpp"

#include <cerrno>
#include <system_error>
#include <utility>

#include "formatos/arquivo_novo.hpp"
#include "nucleo/idioma.hpp"
#include "nucleo/utf8.hpp"

namespace tessel::formatos {
namespace fs = std::filesystem;

// Goes through `anexar`, so an empty vector adds no piece and the object still counts as empty.
Saida::Saida(std::vector<std::uint8_t> bytes) { anexar(std::move(bytes)); }

void Saida::anexar(std::vector<std::uint8_t> bytes) {
  if (bytes.empty()) return;
  // Counted before the move, which leaves the vector without its bytes.
  tamanho_ += bytes.size();
  pecas_.emplace_back(std::move(bytes));
}

void Saida::anexar_trecho(std::span<const std::uint8_t> trecho) {
  if (trecho.empty()) return;
  tamanho_ += trecho.size();
  // Keeps only the view: no byte is copied, and the caller's memory must outlive this object.
  pecas_.emplace_back(trecho);
}

bool Saida::percorrer(const std::function<bool(std::span<const std::uint8_t>)>& f) const {
  for (const auto& peca : pecas_) {
    // Both kinds of piece offer data and size, so one lambda turns either into a view that is good
    // while the piece lives.
    const auto bytes = std::visit(
        [](const auto& p) { return std::span<const std::uint8_t>(p.data(), p.size()); }, peca);
    if (!f(bytes)) return false;
  }
  return true;
}

std::vector<std::uint8_t> Saida::contigua() const {
  std::vector<std::uint8_t> tudo;
  tudo.reserve(tamanho_);  // our own count of bytes already in memory, not one read from a file
  percorrer([&](std::span<const std::uint8_t> b) {
    tudo.insert(tudo.end(), b.begin(), b.end());
    return true;
  });
  return tudo;
}

// Code 0 marks an error of the program, not of the system; `motivo_do_sistema` gives the text of
// such an error unchanged.
ErroPasso erro_nada_aproveitavel() { return ErroPasso{0, nucleo::traduzir("nada-aproveitavel")}; }

ErroPasso erro_nada_aproveitavel(const Diagnostico& diagnostico) {
  // A conclusion that calls the file sound or repairable tells nothing of why nothing was saved.
  const bool conclusao_diz_o_motivo = !diagnostico.resumo.empty() &&
                                      diagnostico.veredito != Veredito::Saudavel &&
                                      diagnostico.veredito != Veredito::Reparavel;
  // Points into `diagnostico` to avoid a copy. The conclusion comes first, then the first finding,
  // then nothing.
  const std::string* motivo = conclusao_diz_o_motivo        ? &diagnostico.resumo
                              : diagnostico.achados.empty() ? nullptr
                                                            : &diagnostico.achados.front();
  // A first finding can itself be empty, and would leave the sentence without its reason.
  if (motivo == nullptr || motivo->empty()) return erro_nada_aproveitavel();
  return ErroPasso{0, nucleo::traduzir("nada-aproveitavel-motivo", {{"motivo", *motivo}})};
}

std::string motivo_do_sistema(const nucleo::ErroES& erro) {
  switch (erro.codigo) {
    case 0: return erro.texto;
    case EROFS: return nucleo::traduzir("motivo-somente-leitura");
    case ENOSPC:
    case EDQUOT: return nucleo::traduzir("motivo-sem-espaco");
    case EACCES:
    case EPERM: return nucleo::traduzir("motivo-sem-permissao");
    case EEXIST:
    case ENOTDIR: return nucleo::traduzir("motivo-nome-ocupado");
    default: return nucleo::traduzir("motivo-sistema", {{"numero", std::to_string(erro.codigo)}});
  }
}

nucleo::ErroES erro_no_caminho(std::string_view id, const fs::path& caminho,
                               const nucleo::ErroES& sistema) {
  // The code is carried over beside the new text, since callers may still need to tell a full disk
  // from a missing permission.
  return nucleo::ErroES{sistema.codigo,
                        nucleo::traduzir(id, {{"caminho", nucleo::texto_caminho(caminho)},
                                              {"erro", motivo_do_sistema(sistema)}})};
}

std::expected<void, ErroPasso> criar_pasta(const fs::path& pasta) {
  // A bare file name has an empty parent path: there is no folder to create.
  if (pasta.empty()) return {};
  std::error_code erro;
  fs::create_directories(pasta, erro);
  if (erro) {
    return std::unexpected(
        erro_no_caminho("erro-criar-pasta", pasta, nucleo::erro_do_sistema(erro.value())));
  }
  return {};
}

std::expected<fs::path, ErroPasso> gravar_saida(const fs::path& destino, const Saida& saida) {
  // Returned as it is: this error already names the folder and the reason.
  if (auto r = criar_pasta(destino.parent_path()); !r) return std::unexpected(r.error());
  const auto falhou = [&](const nucleo::ErroES& e) {
    return std::unexpected(erro_no_caminho("erro-gravar-copia", destino, e));
  };
  auto arquivo = ArquivoNovo::criar(destino);
  if (!arquivo) return falhou(arquivo.error());
  // Starts as success, so an output without pieces goes on to be published as an empty file.
  std::expected<void, ErroPasso> escrita;
  saida.percorrer([&](std::span<const std::uint8_t> bytes) {
    // Kept outside the lambda because `percorrer` gives back only true or false, and the error
    // itself is needed afterwards.
    escrita = arquivo->escrever(bytes);
    return escrita.has_value();
  });
  if (!escrita) return falhou(escrita.error());  // the temporary file goes with `arquivo`
  if (auto r = arquivo->publicar(); !r) return falhou(r.error());
  // Asked of `arquivo`, not taken from `destino`: publishing may have moved the file to another
  // number.
  return arquivo->destino();
}

Exame examinar(std::span<const std::uint8_t> bytes, const MotorBytes& motor,
               const Conferencia& conferir, Diario& diario) {
  Exame exame{motor(bytes, diario), std::nullopt};
  // A reference into `exame`, so the verdict changed by `acatar_validacao` is the one returned.
  ResultadoMotor& r = exame.resultado;
  // Leaves `validacao` empty, which `gravar_exame` takes as a reason to save nothing.
  if (r.saida.vazia() || r.diagnostico.veredito == Veredito::Irrecuperavel) return exame;
  exame.validacao = conferir(r.saida);
  acatar_validacao(r.diagnostico, *exame.validacao, diario);
  return exame;
}

std::expected<ResultadoPasso, ErroPasso> gravar_exame(Exame exame, const fs::path& saida,
                                                      Diario& diario,
                                                      const AnotarConferencia& anotar) {
  ResultadoMotor& resultado = exame.resultado;
  if (resultado.saida.vazia() || resultado.diagnostico.veredito == Veredito::Irrecuperavel ||
      !exame.validacao) {
    // Comes before any folder or file is made, so a refused result leaves nothing on disk.
    return std::unexpected(erro_nada_aproveitavel(resultado.diagnostico));
  }
  // The copy is saved, then its check is told: the journal tells them in that order, as the
  // check is of the bytes saved.
  auto gravado = gravar_saida(saida, resultado.saida);
  if (!gravado) return std::unexpected(gravado.error());
  registrar(diario, Nivel::info, ETAPA_REPARO,
            nucleo::traduzir("reparo-gravado", {{"caminho", nucleo::texto_caminho(*gravado)}}));
  // An empty function, the default, selects the ordinary journal line.
  if (anotar)
    anotar(diario);
  else
    anotar_validacao(*exame.validacao, diario);
  // The moves come last: the journal lines above still read the path and the check.
  return ResultadoPasso{std::move(*gravado), std::move(resultado.diagnostico),
                        std::move(*exame.validacao)};
}

std::expected<ResultadoPasso, ErroPasso> passo_comum(std::span<const std::uint8_t> bytes,
                                                     const MotorBytes& motor,
                                                     const Conferencia& conferir,
                                                     const fs::path& saida, Diario& diario) {
  // Passes no `anotar`, so the check is told by `anotar_validacao`. The result holds the path,
  // diagnosis and check but not the output, so no piece borrowed from `bytes` is handed back.
  return gravar_exame(examinar(bytes, motor, conferir, diario), saida, diario);
}

}  // namespace tessel::formatos
