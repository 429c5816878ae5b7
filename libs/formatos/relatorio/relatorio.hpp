// The report of a repair, for people, and its journal in JSON lines, for programs, both written
// beside the repaired copy.
//
// The report and its journal file are both created new, each whole under a temporary name and
// then published: neither ever replaces a file, and neither is left behind, empty or cut, when
// writing fails. `escolher_relatorio` picks a number for which both names are free.
#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "formatos/diagnostico.hpp"
#include "formatos/diario.hpp"
#include "formatos/original.hpp"
#include "formatos/validacao.hpp"
#include "nucleo/erro_es.hpp"

namespace tessel::formatos {

// The two files of one report.
struct CaminhosRelatorio {
  std::filesystem::path relatorio;  // "<base>.txt", "<base> (2).txt"...
  std::filesystem::path diario;     // the same with the extension "jsonl"
  bool encurtado = false;           // the names were shortened to fit the file system
};

// The two names derived from one report path.
CaminhosRelatorio caminhos_do_relatorio(const std::filesystem::path& relatorio);

// The first of "<base>.txt", "<base> (2).txt"... in `pasta` for which the report and its journal
// file are both free (nothing under the name, a dangling link included). The base is
// "<inicio><resto>"; when the journal file's name would pass the file system's limit, `inicio`
// alone is shortened (see `nome_que_cabe`).
CaminhosRelatorio escolher_relatorio(const std::filesystem::path& pasta, std::string_view inicio,
                                     std::string_view resto = {});

// Writes the report (the text below and the journal's text lines) and its journal file (the JSON
// lines) at `escolhidos`, or under the next number should a name be taken meanwhile. Gives the
// names written. On failure nothing of either is left, and the error is the first met.
std::expected<CaminhosRelatorio, nucleo::ErroES> gravar_relatorio(
    const CaminhosRelatorio& escolhidos, const std::filesystem::path& original,
    const ArquivoOriginal& arquivo, const std::filesystem::path& saida,
    const Diagnostico& diagnostico, const Validacao& validacao,
    const std::vector<EntradaDiario>& entradas);

// The journal file's text: the JSON line of every entry.
std::string texto_diario(const std::vector<EntradaDiario>& entradas);

// The report's text up to and including the steps heading and its underline, in the current
// language. Its "Situação" line says when the independent check did not confirm the copy whole.
std::string texto_relatorio(const std::filesystem::path& original, const ArquivoOriginal& arquivo,
                            const std::filesystem::path& saida, const Diagnostico& diagnostico,
                            const Validacao& validacao);

// The text lines of one journal entry (none, one or two, each ending in LF).
std::string linhas_entrada(const EntradaDiario& entrada);

// The JSON line of one journal entry, ending in LF.
std::string linha_json(const EntradaDiario& entrada);

// The columns a text takes in a monospaced font (an East Asian wide character takes two, a
// combining mark none).
std::size_t colunas(std::string_view texto);

// Text padded with blanks to `largura` columns of a monospaced font (an East Asian wide
// character takes two, a combining mark none); never cut.
std::string alinhar_esquerda(std::string_view texto, std::size_t largura);
std::string alinhar_direita(std::string_view texto, std::size_t largura);

}  // namespace tessel::formatos
