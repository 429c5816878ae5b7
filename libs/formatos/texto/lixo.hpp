// Random bytes that a damaged disk, an interrupted copy or a recovery tool left in a text: before
// its start, after the point where it was cut, or in bursts inside it.
//
// A text holds no control characters but tab, line feed, form feed and carriage return (an escape
// that opens a terminal colour sequence, and a DOS end-of-file mark at the very end, are a text's
// own too); random bytes hold one about every ten bytes, among many that make no UTF-8. Zero bytes
// are left to the zeroed-stretch step and count for neither side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "formatos/leitor_bytes.hpp"
#include "formatos/texto/texto.hpp"

namespace tessel::formatos::texto {

// Random bytes: a stretch whose bad bytes (control bytes, bytes outside UTF-8) are eight or more,
// a quarter or more of it, and one at least a control byte.
//
// Where the text starts when random bytes stand before it, or 0: past the last bad byte before
// the first 64 clean bytes in a row, when what stands before it is random. For a kind
// whose text opens with a mark of its own ("<", "{" or "[", "{\rtf"), at that mark when it follows
// soon after.
std::size_t inicio_apos_lixo(Bytes t, TipoTexto tipo);

// Where random bytes after a cut start, or `t.size()`: the first bad byte after the last run of
// 64 clean bytes, when what follows it is random.
std::size_t fim_antes_do_lixo(Bytes t);

// Where an RTF text cut at `fim` is cut again so that it ends between two groups: after the last
// group that closed before `fim`, or before the last one that opened (a group cut off in the
// middle may end in half a control word); `fim` when there is neither.
std::size_t fim_de_grupo_rtf(Bytes t, std::size_t fim);

// Stretches inside the text that a burst of random bytes hit: control bytes chained by gaps of 16
// bytes or less, with the bytes outside UTF-8 right beside them.
struct Estragos {
  struct Faixa {
    std::size_t inicio = 0, fim = 0;
  };
  std::vector<Faixa> faixas;
  std::uint64_t bytes = 0;
};
Estragos achar_estragos(Bytes t);
// The bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) outside UTF-8: no text in
// that code holds them, and Latin-1 reads them as control characters.
Estragos indefinidos_1252(Bytes t);

// The control bytes no text holds, each a stretch of its own: the damage a text in a legacy
// encoding shows, where bytes outside UTF-8 are its own characters.
Estragos controles_soltos(Bytes t);
// The runs of zero bytes of a UTF-8 text, each with the bytes of a character it cut in two on
// either side of it.
Estragos zeros_e_caracteres_partidos(Bytes t);
// Both lists of stretches as one, in order, stretches that touch or overlap made one.
Estragos juntar(const Estragos& a, const Estragos& b);

// The closing braces of an RTF text that close its document group (or more) while text still
// follows: damage took the braces that opened their groups, and readers would stop there.
std::vector<std::size_t> fechos_antes_do_fim_rtf(Bytes t);

// The text without those stretches.
std::vector<std::uint8_t> sem_estragos(Bytes t, const Estragos& e);

}  // namespace tessel::formatos::texto
