// JSON texts: the yes or no of the JSON reader over one whole value, and the closing of a text
// that was cut in the middle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formatos/leitor_bytes.hpp"
#include "formatos/texto/pedacos.hpp"

namespace tessel::formatos::texto {

// Where and why a reader stopped: its own message, and the line and column (from 1) of the
// character it stopped at.
struct FalhaLeitura {
  std::string mensagem;
  std::uint64_t linha = 0;
  std::uint64_t coluna = 0;
};

// Reads the text as one whole JSON value (white space may follow) without building it: nothing
// when it reads, else the reader's message, which names the line and column where it stopped.
std::optional<FalhaLeitura> erro_json(const Pedacos& texto);

// JSON Lines: one whole JSON value on every line that is not blank. A text that does not read as
// one value is taken for JSON Lines when it has two lines or more that read each as a value, and
// these are most of its lines that are not blank; then a line that does not read is a fault of
// that line only.
struct LinhasJson {
  std::optional<FalhaLeitura>
      falha;                         // of the first line that does not read (its place in the text)
  bool falha_na_ultima = false;      // that line is the last one that is not blank
  std::size_t inicio_da_ultima = 0;  // where the last line that is not blank starts
};
std::optional<LinhasJson> ler_json_linhas(const Pedacos& texto);

struct FechoJson {
  enum class Resultado {
    Nada,     // it reads as it is, or its brackets balance (errors inside are not ours to mend)
    Fechado,  // cut: keep the first `corte` bytes and append `fecho`
    Erros,    // cut, but closing it does not make JSON
    Vazio,    // cut before its first complete value: nothing of it can be kept
  };
  Resultado resultado = Resultado::Nada;
  std::size_t corte = 0;
  std::vector<std::uint8_t> fecho;
};

// Closes a cut JSON text: a string value cut short is closed where it stops; otherwise the text
// is cut back to the last complete value and a key left without its value is dropped with its
// comma. Then the brackets still open are closed.
FechoJson fechar_json(Bytes texto);

}  // namespace tessel::formatos::texto
