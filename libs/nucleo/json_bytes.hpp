// File names on this system are bytes, not text: a name need not be UTF-8 (caf\xE9.docx). Such a
// name crosses JSON to the page and back without loss the way other programs carry it: each byte
// of an ill-formed sequence becomes the lone surrogate U+DC00 + byte (written \udcXX), which
// JavaScript strings hold as they are and which no well-formed text ever contains.
//
// Our JSON parser refuses lone surrogates, so a text is first rewritten (`json_com_bytes`): each
// such escape, and each ill-formed byte, becomes the pair NUL + U+00XX, which parses; the strings
// taken out of the parsed value then give back their bytes (`bytes_de_texto`). A NUL cannot be
// part of a path, so the pair names nothing else.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessel::nucleo {

// The JSON text with every lone \udc80..\udcff escape, every raw encoding of those code points,
// and every other ill-formed byte, rewritten as \u0000\u00XX.
std::string json_com_bytes(std::string_view texto);

// A string taken from a value parsed out of `json_com_bytes`: each NUL followed by U+0080..U+00FF
// is that byte again. Any other NUL stays.
std::string bytes_de_texto(std::string_view texto);

// Appends `bytes` as one JSON string: quote, backslash and controls escaped (\b \t \n \f \r, else
// \u00xx), well-formed UTF-8 as it is, each byte of an ill-formed sequence as \udcXX.
void escrever_texto_json(std::string& saida, std::string_view bytes);

// How deep arrays and objects nest in a JSON text (0 when there are none), brackets inside strings
// not counted. One pass without recursion, whatever the text: for refusing a text that nests too
// deep before anything parses or writes it recursively.
std::size_t profundidade_json(std::string_view texto);

}  // namespace tessel::nucleo
