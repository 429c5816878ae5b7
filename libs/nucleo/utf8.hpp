// Text from file names and file bytes made fit to show and to write as JSON.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessel::nucleo {

// `bytes` as valid UTF-8: every ill-formed sequence (each maximal invalid subpart) becomes
// U+FFFD; valid text comes back unchanged.
std::string texto_utf8(std::string_view bytes);

// A path as text: its bytes as `texto_utf8` gives them.
std::string texto_caminho(const std::filesystem::path& caminho);

// `bytes` as text for a plain-text file that people read line by line: every character that
// hides itself or could break a line or reorder what follows it is written as a visible escape, so
// that a name can never pass for a line of the program's own nor read as another name. LF, CR and
// TAB become \n, \r and \t; the other C0 controls and DEL \xHH; the C1 controls, the soft hyphen,
// the direction marks, embeddings, overrides and isolates, the line and paragraph separators, the
// zero-width spaces and word joiners, the byte-order mark, the annotation marks and the tag
// characters (U+E0000 to U+E007F) \u{HHHH}; each byte of an ill-formed sequence \xHH. Spared are
// only the marks our own sentences carry: an isolate opened by U+2066 (the Arabic catalog's,
// around a Latin fragment) or U+2068 (the formatter's, around an argument in Arabic) and closed by
// its U+2069, holding none of these but isolates like it; and a right-to-left mark that opens the
// text, such an isolate or a parenthesis. The page marks the same characters on screen.
std::string texto_visivel(std::string_view bytes);

// Appends the UTF-8 bytes of one code point.
void anexar_utf8(std::string& s, char32_t c);

}  // namespace tessel::nucleo
