// The summary of a run over many files, for people (text) and for programs (JSON), written into
// the folder of the repaired copies: one line for every file the user gave, whatever became of
// it, so that a file left as it was is accounted for as much as one repaired.
//
// Both files are created new and published whole under their final names; neither ever replaces
// a file, and a failure leaves neither.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nucleo/erro_es.hpp"

namespace tessel::formatos {

// What became of one file of the run.
enum class SituacaoResumo : std::uint8_t {
  Completo,      // repaired, its copy checked whole
  Parcial,       // part of its content saved
  NaoConferido,  // a copy written, but its check failed
  Falhou,        // the repair was tried and failed (why in `motivo`)
  SemConserto,   // unreadable, or the diagnosis found nothing to save (why, when known)
  Saudavel,      // healthy: left as it is
  SemMotor,      // a type this version does not repair yet (its type in `motivo`)
  Desconhecido,  // a type not recognised
};

// The word each situation has in the JSON file ("completo", "sem-motor"...), and back.
std::string_view palavra_situacao(SituacaoResumo situacao);
std::optional<SituacaoResumo> situacao_da_palavra(std::string_view palavra);

struct ItemResumo {
  std::string caminho;  // the original, as given
  SituacaoResumo situacao = SituacaoResumo::Saudavel;
  std::string motivo;                // why it failed, or its type; may be empty
  std::string saida;                 // the repaired copy, when one was written
  std::optional<double> percentual;  // the share saved of a copy, when known
};

struct CaminhosResumo {
  std::filesystem::path texto;  // "<nome>.txt", "<nome> (2).txt"...
  std::filesystem::path json;   // the same with the extension "json"
};

// The summary's text in the current language: title, the number of files, then one line per
// file in the order given.
std::string texto_resumo(const std::vector<ItemResumo>& itens);

// The JSON file's text: {"arquivos":[{"caminho","situacao","motivo","saida","percentual"}...]}.
std::string json_resumo(const std::vector<ItemResumo>& itens);

// Writes both into `pasta` under the first number for which both names are free. Gives the names
// written, or the first error met (nothing of either is left then).
std::expected<CaminhosResumo, nucleo::ErroES> gravar_resumo(const std::filesystem::path& pasta,
                                                            const std::vector<ItemResumo>& itens);

}  // namespace tessel::formatos
