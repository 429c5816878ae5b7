// Texts in the encodings that came before Unicode: KOI8-R, Windows-1251, Shift-JIS, EUC-JP, GBK,
// Big5, EUC-KR, the ISO-8859 family and the Windows code pages. Such a text is as sound as a UTF-8
// one: it is read in its own encoding, never taken for Windows-1252 with bytes gone wrong.
//
// Windows-1252 and Latin-1 are left to the Windows-1252 reading, which also mends a UTF-8 text
// holding a few of their bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formatos/leitor_bytes.hpp"
#include "formatos/texto/lixo.hpp"
#include "formatos/texto/texto.hpp"

namespace tessel::formatos::texto {

struct Legado {
  std::string nome;  // as ICU names it ("KOI8-R", "Shift_JIS"...)
  bool declarado = false;
};

// The legacy encoding of a text that is not UTF-8: the one its head declares (an XML declaration,
// an HTML page's charset) or, on strong evidence only, the one ICU's detector finds. The detector
// is statistical, so a short text, one that holds sequences of UTF-8 beside its other bytes, or one
// whose bytes do not read in the encoding found is none.
std::optional<Legado> achar_legado(Bytes t, TipoTexto tipo);

// A text read in a legacy encoding: the stretches the encoding cannot read, the length of its UTF-8
// reading, whether that reading is only white space, and (when asked for) the reading itself.
struct LeituraLegado {
  Estragos invalidos;
  std::uint64_t tamanho_utf8 = 0;
  std::uint64_t caracteres = 0;
  bool so_brancos = true;
  std::vector<std::uint8_t> utf8;
};
LeituraLegado ler_legado(Bytes t, const std::string& nome, bool construir);

// Random bytes in a text of a legacy encoding, judged byte by byte in its terms (a bad byte is a
// control byte or one the encoding cannot read), the way the UTF-8 text's are: those before its
// start, those after the point where it was cut, and the bursts inside it (bad bytes chained by
// short gaps, with the good bytes between them, which in random bytes are no text either).
struct LixoLegado {
  std::size_t inicio = 0;  // where the text starts
  std::size_t fim = 0;     // where random bytes after a cut start, or the size of the text
  Estragos estragos;       // inside [inicio, fim): bursts, and every other bad byte on its own
};
LixoLegado achar_lixo_legado(Bytes t, const std::string& nome);

// The Windows code page RTF's \ansicpg names for an encoding, or 0 when it has none.
int pagina_windows(const std::string& nome);

}  // namespace tessel::formatos::texto
