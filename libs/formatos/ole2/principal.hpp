// Whether the main stream of a Word, Excel or PowerPoint document holds together the way its
// program reads it. Every stream of a container may open while the document in it is broken (a
// sector of other data in its middle, its pieces pointing elsewhere): such a container is no
// sound copy of the document.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formatos/ole2/registros.hpp"

namespace tessel::formatos::ole2 {

// A Word document: its file information block, the piece table in its table stream (`tabela`,
// chosen by the block's flag), every piece inside the document stream, and text free of the
// codes Word never writes.
bool word_se_le(Bytes documento, std::optional<Bytes> tabela);

// The main text of a Word document read through its piece table, in paragraphs, whatever codes
// the pieces hold; nothing when the block or the piece table cannot be followed.
std::optional<std::vector<std::string>> texto_pelas_pecas(Bytes documento,
                                                          std::optional<Bytes> tabela);

// Which table stream a Word document names: "1Table" or "0Table".
const char* tabela_do_word(Bytes documento);

// A workbook stream: records from its first BOF that close every substream they open, with each
// sheet its globals list starting at a BOF of the walk, cells row after row, shared strings
// that fill their records exactly, and nothing but zeros after the last EOF.
bool excel_se_le(Bytes workbook);

// A presentation: records that nest inside their containers up to the stream's end (or zeros),
// and, when "Current User" (`usuario`) is there and not encrypted, the last edit it names, its
// persist directory and every object that directory places, each a record inside the stream.
bool powerpoint_se_le(Bytes documento, std::optional<Bytes> usuario);

}  // namespace tessel::formatos::ole2
