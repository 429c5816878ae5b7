// The report of a repair, for people, and its journal in JSON lines, for programs, both written
// beside the repaired copy.
//
// The report, its journal file and its temporary steps file are all created new: none of them
// ever replaces a file, and `escolher_relatorio` picks a number for which all three names are
// free.
#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "formatos/diagnostico.hpp"
#include "formatos/diario.hpp"
#include "formatos/original.hpp"
#include "nucleo/erro_es.hpp"

namespace tessel::formatos {

// The three files of one report.
struct CaminhosRelatorio {
  std::filesystem::path relatorio;  // "<base>.txt", "<base> (2).txt"...
  std::filesystem::path diario;     // the same with the extension "jsonl"
  std::filesystem::path passos;     // the same with the extension "passos.tmp"
};

// The three names derived from one report path.
CaminhosRelatorio caminhos_do_relatorio(const std::filesystem::path& relatorio);

// The first of "<base>.txt", "<base> (2).txt"... in `pasta` for which the report, its journal
// file and its steps file are all free (nothing under the name, a dangling link included).
CaminhosRelatorio escolher_relatorio(const std::filesystem::path& pasta, std::string_view base);

// Writes the report at `caminho_relatorio` and, through `gravar_diario`, the journal file at
// `caminho_diario`; the steps file lives beside the report only while this runs. Every file is
// created new. Returns the first file-system error met; nothing already written is removed.
std::expected<void, nucleo::ErroES> gravar_relatorio(const std::filesystem::path& caminho_relatorio,
                                                     const std::filesystem::path& caminho_diario,
                                                     const std::filesystem::path& original,
                                                     const ArquivoOriginal& arquivo,
                                                     const std::filesystem::path& saida,
                                                     const Diagnostico& diagnostico,
                                                     const std::vector<EntradaDiario>& entradas);

// Writes the journal's text lines into the steps file and its JSON lines into the journal file,
// both created new.
std::expected<void, nucleo::ErroES> gravar_diario(const std::vector<EntradaDiario>& entradas,
                                                  const std::filesystem::path& caminho_passos,
                                                  const std::filesystem::path& caminho_diario);

// The report's text up to and including the steps heading and its underline, in the current
// language.
std::string texto_relatorio(const std::filesystem::path& original, const ArquivoOriginal& arquivo,
                            const std::filesystem::path& saida, const Diagnostico& diagnostico);

// The text lines of one journal entry (none, one or two, each ending in LF).
std::string linhas_entrada(const EntradaDiario& entrada);

// The JSON line of one journal entry, ending in LF.
std::string linha_json(const EntradaDiario& entrada);

// Text padded with blanks to `largura` characters (Unicode scalar values); never cut.
std::string alinhar_esquerda(std::string_view texto, std::size_t largura);
std::string alinhar_direita(std::string_view texto, std::size_t largura);

}  // namespace tessel::formatos
