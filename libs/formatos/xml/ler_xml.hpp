// What of a damaged XML text is still XML: the bytes a decoder produced after it went wrong are
// garbage (invalid UTF-8, control characters, tags that do not match), and a reader refuses the
// whole text for any of them. An XML parser tells where the first fault is; cut back before it,
// the text can be closed (`fechar_xml`) into a document readers accept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tessel::formatos {

struct LeituraXml {
  // Length of the beginning that reads without error, up to the end of the last complete
  // construct (tag, text, comment, instruction, declaration) before the first fault or before
  // the end of the text, whichever comes first. A text in UTF-16, whose markup is not ASCII bytes
  // and so cannot be cut and closed, reads whole or not at all.
  std::size_t bem_formado = 0;
  // The whole text is one well-formed document (namespaces included).
  bool documento_inteiro = false;
};

LeituraXml ler_xml(std::span<const std::uint8_t> texto);

// Where a text given in pieces stops being one well-formed XML document (namespaces included):
// the parser's message and the line and column (from 1) of the fault; nothing when it reads.
struct FalhaXml {
  std::string mensagem;
  std::uint64_t linha = 0;
  std::uint64_t coluna = 0;
};
std::optional<FalhaXml> falha_xml(std::span<const std::span<const std::uint8_t>> pedacos);

}  // namespace tessel::formatos
