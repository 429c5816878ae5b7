// The engine contract: what a diagnosis entry and a repair step take and give, the one rule every
// repair step but the zip one follows, and the plain selection of an engine's functions by Motor.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "formatos/diagnostico.hpp"
#include "formatos/diario.hpp"
#include "formatos/identificacao/extensoes.hpp"
#include "formatos/validacao.hpp"
#include "nucleo/erro_es.hpp"

namespace tessel::formatos {

// The bytes of a repaired file, in order: pieces the engine built, and ranges of the original's
// view taken as they are (a video with a new index, a sound with a new header), so that outputs
// which mostly repeat a large original are never copied whole. A range must outlive the Saida:
// it points into the view the engine was given.
class Saida {
 public:
  Saida() = default;
  Saida(std::vector<std::uint8_t> bytes);  // NOLINT: an engine may simply return its bytes

  void anexar(std::vector<std::uint8_t> bytes);
  void anexar_trecho(std::span<const std::uint8_t> trecho);

  bool vazia() const { return tamanho_ == 0; }
  std::uint64_t tamanho() const { return tamanho_; }

  // Calls `f` with each piece's bytes, in order; stops at the first piece for which `f` says false.
  bool percorrer(const std::function<bool(std::span<const std::uint8_t>)>& f) const;
  // All the bytes in one block, for readers that need them so (small outputs).
  std::vector<std::uint8_t> contigua() const;

 private:
  std::vector<std::variant<std::vector<std::uint8_t>, std::span<const std::uint8_t>>> pecas_;
  std::uint64_t tamanho_ = 0;
};

// What a diagnosis entry gives: the concluded diagnosis and the repaired file, empty when nothing
// could be saved.
struct ResultadoMotor {
  Diagnostico diagnostico;
  Saida saida;
};

// What a repair step gives on success: the file it created, the engine's diagnosis and the
// independent check of what it wrote.
struct ResultadoPasso {
  std::filesystem::path saida;
  Diagnostico diagnostico;
  Validacao validacao;
};

// A repair step's failure: an I/O error (its text is what the user reads).
using ErroPasso = nucleo::ErroES;

// A diagnosis entry over the original's bytes.
using MotorBytes =
    std::function<ResultadoMotor(std::span<const std::uint8_t> bytes, Diario& diario)>;
// A step's independent reader: re-reads the saved bytes in memory.
using Conferencia = std::function<Validacao(const Saida& saida)>;

// One examination of a file: the engine's result, its verdict held to what the independent check
// of the saved bytes confirmed, and that check (none when nothing was saved to check).
struct Exame {
  ResultadoMotor resultado;
  std::optional<Validacao> validacao;
};

// The examination both a diagnosis and a repair take their verdict from, so that the two never
// disagree: the engine over the bytes with the journal; when it saved something it does not call
// lost, the independent check of the saved bytes, and the verdict held to it
// (`acatar_validacao`). The check's own journal line is the step's to write.
Exame examinar(std::span<const std::uint8_t> bytes, const MotorBytes& motor,
               const Conferencia& conferir, Diario& diario);

// The check's journal line, where a step tells it otherwise than `anotar_validacao` does.
using AnotarConferencia = std::function<void(Diario& diario)>;

// The rest of the rule below, over an examination already made (steps 2 to 5).
std::expected<ResultadoPasso, ErroPasso> gravar_exame(Exame exame,
                                                      const std::filesystem::path& saida,
                                                      Diario& diario,
                                                      const AnotarConferencia& anotar = {});

// The rule every repair step but the zip one follows:
//  1. examine the bytes (`examinar`: the engine, the check of what it saved, the verdict held to
//     the check);
//  2. nothing saved, or verdict Irrecuperavel: fail with `nada-aproveitavel` and the engine's
//     reason (`erro_nada_aproveitavel` of its diagnosis), creating nothing;
//  3. create the output's folder with its parents;
//  4. write the file new (`gravar_saida`): it never replaces anything, and a failed write leaves
//     nothing behind; the result names the file as written;
//  5. journal that the copy was saved, then its check (`anotar_validacao`).
// A check that fails does not stop the step: the outcome is in the journal and in `validacao`.
std::expected<ResultadoPasso, ErroPasso> passo_comum(std::span<const std::uint8_t> bytes,
                                                     const MotorBytes& motor,
                                                     const Conferencia& conferir,
                                                     const std::filesystem::path& saida,
                                                     Diario& diario);

// The error of a step that saved nothing: `nada-aproveitavel` in the current language.
ErroPasso erro_nada_aproveitavel();
// The same with the engine's own reason, so that the user hears why (a password, another type, a
// damaged header): `nada-aproveitavel-motivo` with the conclusion of the diagnosis, or its first
// problem line when the conclusion is empty or calls the file sound or repairable; without either,
// `nada-aproveitavel` alone.
ErroPasso erro_nada_aproveitavel(const Diagnostico& diagnostico);

// Creates the folder of `destino` (with its parents) and writes the bytes there as a new file:
// under a temporary name first, then published without replacing anything (a name taken since it
// was chosen moves the file on to the next number). On failure only the temporary file is
// removed. Gives the path written; the error is the `erro-gravar-copia` sentence. For steps that
// write under a name of their own (a rescue).
std::expected<std::filesystem::path, ErroPasso> gravar_saida(const std::filesystem::path& destino,
                                                             const Saida& saida);

// Creates a folder and its missing parents; an existing folder is no error. The error is the
// `erro-criar-pasta` sentence.
std::expected<void, ErroPasso> criar_pasta(const std::filesystem::path& pasta);

// The reason of a system error met while writing, as a sentence of the catalog in the current
// language: a read-only disk, a full disk or quota, no permission, a name taken by something that
// is not a folder; any other error by its number. An error of the program keeps its own text.
std::string motivo_do_sistema(const nucleo::ErroES& erro);

// A system error said as the catalog sentence `id`, which names what failed and where: `caminho`
// the path, `erro` the reason (`motivo_do_sistema`). The number stays for callers that decide by
// it.
nucleo::ErroES erro_no_caminho(std::string_view id, const std::filesystem::path& caminho,
                               const nucleo::ErroES& sistema);

// What the job hands a step that maps the original itself, besides the paths: how many workers
// its parallel parts may use, and two moments of its reading of the original, so that the job can
// take the original's SHA-256 beside the step's work instead of before and after it.
struct AcompanhamentoPasso {
  // 0: one per core (capped); 1: all of the step's work on the job's thread.
  unsigned trabalhadores = 0;
  // Called once the diagnosis is done, before anything is created or decided. An error ends the
  // step with it; true asks for the diagnosis again (its journal entries were dropped).
  std::function<std::expected<bool, ErroPasso>()> antes_de_gravar;
  // Called once the step reads the original no more (its copy written and the view checked for
  // cuts), before the independent check of the copy.
  std::function<void()> leitura_concluida;
};

// What the jobs call for one engine.
struct FuncoesMotor {
  // The diagnosis entry; whatever it saved is dropped. `extensao` (the original's, lower case,
  // without the dot) matters to the text and zip engines only.
  std::function<Diagnostico(std::span<const std::uint8_t> bytes, std::string_view extensao,
                            Diario& diario)>
      diagnosticar;
  // The repair step over the mapped original, creating the file at `saida` (or, for a rescue,
  // beside it: the result names the file written).
  std::function<std::expected<ResultadoPasso, ErroPasso>(
      std::span<const std::uint8_t> bytes, std::string_view extensao,
      const std::filesystem::path& saida, Diario& diario)>
      reparar;
  // Set instead of `reparar` by an engine whose step maps the original and names its output
  // itself (zip): the original's path and the output folder.
  std::function<std::expected<ResultadoPasso, ErroPasso>(
      const std::filesystem::path& original, const std::filesystem::path& pasta, Diario& diario,
      const AcompanhamentoPasso& acompanhamento)>
      reparar_arquivo;
};

// The engine's functions: every engine answers (the routing test holds all eleven to it). The
// result stays optional for the selectors tests hand in, which may leave an engine out; the jobs
// answer `sem-motor` for one that is missing.
std::optional<FuncoesMotor> funcoes_motor(Motor motor);

// How the jobs find an engine's functions; tests hand in their own.
using SeletorMotor = std::function<std::optional<FuncoesMotor>(Motor motor)>;

}  // namespace tessel::formatos
