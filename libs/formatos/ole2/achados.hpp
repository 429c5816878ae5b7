// What the rescue reads straight from the raw bytes of a file whose container is unusable: a
// stream found by its first bytes, spreadsheet cells of its BIFF8 records, Word text from its
// file information block, and runs of readable text anywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formatos/ole2/registros.hpp"

namespace tessel::formatos::ole2 {

// The stream whose first byte lies at `deslocamento`: followed through the FAT the header still
// lists when it starts on a sector, else (or when that gives one sector or less) the file's
// tail from there. It may carry up to a sector of trailing bytes.
std::vector<std::uint8_t> ler_fluxo_achado(Bytes dados, std::uint64_t deslocamento);

// The first min(contagem, ...) characters: UTF-16LE units (an unpaired surrogate becomes
// U+FFFD) or bytes taken as ISO-8859-1.
std::string decodificar_trecho(Bytes bytes, std::uint64_t contagem, bool utf16);

// The sheets with at least one cell of the first BIFF8 or BIFF5/7 workbook stream found (its
// start record searched at 512, 576, 640...), in the order they start, read over damaged
// stretches. Cells past column XFD are left out.
std::vector<PlanilhaResgatada> resgatar_planilhas(Bytes dados);

// The sheets with at least one cell of a workbook stream, read from its start.
std::vector<PlanilhaResgatada> planilhas_do_fluxo(Bytes fluxo);

// The same, walking over damaged stretches of the stream to where its records go on.
std::vector<PlanilhaResgatada> planilhas_com_lacunas(Bytes fluxo);

// The sheets of a workbook stream whose head is lost (no record at its start): the cells of the
// worksheets from the first one left, with the shared strings when a whole table is found.
std::vector<PlanilhaResgatada> planilhas_apos_cabeca_perdida(Bytes fluxo);

// Whether the workbook globals at the start of a workbook stream hold a password record.
bool biff_com_senha(Bytes fluxo);

// Whether every shared-string table of a workbook stream holds exactly the strings it counts.
bool sst_do_fluxo_inteira(Bytes fluxo);

// How far the BIFF records of a workbook stream run from its start, in bytes.
std::uint64_t alcance_biff(Bytes fluxo);

// How far the records of a PowerPoint document stream run from its start, in bytes: each atom
// and container must fit inside the container that holds it.
std::uint64_t alcance_powerpoint(Bytes fluxo);

// The cells of all sheets together.
std::uint64_t celulas(const std::vector<PlanilhaResgatada>& planilhas);

// The characters of paragraphs, line breaks left out.
std::uint64_t caracteres(const std::vector<std::string>& paragrafos);

// The characters of text the rescue would save when it finds no cells: Word paragraphs when a
// file information block gives text, else runs of readable text (none under the rescue's
// least).
std::uint64_t caracteres_resgataveis(Bytes dados);

// The last column a spreadsheet package holds (XFD).
inline constexpr std::uint16_t ULTIMA_COLUNA = 16383;

// The offset of the first Word file information block at 512, 1024, 1536...
std::optional<std::uint64_t> achar_fib(Bytes dados);

// The main text of the stream that starts with a file information block, in paragraphs, with
// fields reduced to their results; nothing when it holds no text that reads as text.
std::optional<std::vector<std::string>> extrair_texto_word(Bytes fluxo);

// Word's character codes in paragraphs, as `extrair_texto_word` makes them: fields reduced to
// their results, breaks ending paragraphs, other control codes dropped; `bons` and `total` count
// the characters that read as text and all those kept.
std::vector<std::string> paragrafos_dos_codigos(const std::vector<char32_t>& codigos,
                                                std::uint64_t& bons, std::uint64_t& total);

// The characters of paragraphs that read as text (letters, digits, spaces, ASCII punctuation):
// the one measure by which a container's Word text and a rescue's text are compared.
std::uint64_t caracteres_de_texto(const std::vector<std::string>& paragrafos);

// Runs of readable UTF-16LE or single-byte text over the whole file, one per line, in UTF-8.
std::string coletar_trechos(Bytes dados);

}  // namespace tessel::formatos::ole2
