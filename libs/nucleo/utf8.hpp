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
// could break a line or reorder what follows it is written as a visible escape, so that a name
// can never pass for a line of the program's own. LF, CR and TAB become \n, \r and \t; the other
// C0 controls and DEL \xHH; the C1 controls, the line and paragraph separators (U+2028, U+2029)
// and the bidirectional embeddings and overrides (U+202A to U+202E) \u{HHHH}; each byte of an
// ill-formed sequence \xHH. Everything else is kept, the isolates that translations put around
// Latin fragments included.
std::string texto_visivel(std::string_view bytes);

// Appends the UTF-8 bytes of one code point.
void anexar_utf8(std::string& s, char32_t c);

}  // namespace tessel::nucleo
