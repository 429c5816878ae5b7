// RTF braces counted over a text given in pieces.
#pragma once

#include <cstdint>

#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::texto {

class ContadorRtf {
 public:
  void alimentar(Bytes b);
  // The depth at the end; a text that closed more than it opened counts as closed.
  std::uint64_t profundidade() const { return nivel_ > 0 ? static_cast<std::uint64_t>(nivel_) : 0; }
  // Whether the text ends in a backslash that escapes nothing yet: a brace appended after it
  // would be escaped, not a closing one.
  bool escape_pendente() const { return escape_; }

 private:
  std::int64_t nivel_ = 0;  // may go below 0 on the way
  bool escape_ = false;     // the byte before was an unescaped backslash
};

}  // namespace tessel::formatos::texto
