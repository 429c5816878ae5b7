// The lowest layer of the PDF engine: white space and comments, tokens, numbers, references,
// skipping and reading values and dictionaries, and finding an object header backwards from its
// `obj` keyword. Everything works on a byte range and positions in it; nothing reads outside it
// and nothing fails with an error: what cannot be read is simply absent.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "formatos/pdf/objetos.hpp"

namespace tessel::formatos::pdf {

// NUL, TAB, LF, FF, CR and SP.
bool e_espaco(std::uint8_t b);
// The white space plus % ( ) / < > [ ] { }.
bool e_delimitador(std::uint8_t b);
inline bool e_digito(std::uint8_t b) { return b >= '0' && b <= '9'; }

// First position at or after `pos` that is neither white space nor inside a comment.
std::uint64_t pular_espacos(Bytes d, std::uint64_t pos);
// First position at or after `pos` holding a delimiter; the length when there is none.
std::uint64_t fim_do_token(Bytes d, std::uint64_t pos);

// 1 to 19 digits at `pos`: (value, position after them).
std::optional<std::pair<std::uint64_t, std::uint64_t>> ler_decimal(Bytes d, std::uint64_t pos);
// The value of a text made only of 1 to 19 digits.
std::optional<std::uint64_t> inteiro_puro(Bytes d);

// "N G R" at the first byte: (N, G). A number past PDF's limit is no object, so no reference.
std::optional<std::pair<std::uint64_t, std::uint64_t>> ler_referencia(Bytes d);

// Arrays and dictionaries nested deeper than this are no value: no real document comes near it,
// and independent readers give up on such a value (and on the object holding it) long before a
// million levels.
inline constexpr std::uint64_t PROFUNDIDADE_MAXIMA = 256;

// Position just after one value or token starting at `pos`. Nesting is followed with a stack of
// our own, so no depth of arrays or dictionaries can exhaust the call stack; a value nested deeper
// than PROFUNDIDADE_MAXIMA cannot be skipped.
std::optional<std::uint64_t> pular_valor(Bytes d, std::uint64_t pos);
// Position just after the `>>` that closes the `<<` at `pos`.
std::optional<std::uint64_t> pular_dicionario(Bytes d, std::uint64_t pos);
// The dictionary whose `<<` is at `pos`, or nothing when any value of it cannot be skipped.
std::optional<DicionarioPdf> ler_dicionario(Bytes d, std::uint64_t pos);
// The dictionary at `pos` read first within `limite` (where something else is known to begin),
// and only when it does not close there, again past the limit by at most `folga` bytes, which pays
// for what that second reading looks at. One `folga` shared by a whole pass over a file keeps the
// pass linear however many dictionaries run past their limits.
std::optional<DicionarioPdf> ler_dicionario_ate(Bytes d, std::uint64_t pos, std::uint64_t limite,
                                                std::uint64_t& folga);
// What can still be read of a dictionary at `pos` that does not read whole: every entry whose key
// and value read, before and after the damage (past a value that cannot be read, reading starts
// again at the next key), written anew as a dictionary of its own. `termino` is just after the
// `>>` that closed it, when one did; nothing when no entry reads.
struct Resgate {
  std::vector<std::uint8_t> texto;
  std::optional<std::uint64_t> termino;
  bool danificado = false;
};
std::optional<Resgate> resgatar_dicionario(Bytes d, std::uint64_t pos);

// The dictionary that starts after any white space and comments at the start of `d`.
std::optional<DicionarioPdf> ler_dicionario_do_texto(Bytes d);

// The last entry with this key, or nothing.
const EntradaDicionario* entrada_da_chave(const DicionarioPdf& dic, std::string_view chave);
// The value bytes of the last entry with this key (earlier ones are not consulted).
std::optional<Bytes> valor_da_chave(const DicionarioPdf& dic, Bytes d, std::string_view chave);
// The last entry's value when it is made only of 1 to 19 digits.
std::optional<std::uint64_t> inteiro_da_chave(const DicionarioPdf& dic, Bytes d,
                                              std::string_view chave);

// Every run of digits as a number; a run longer than 19 digits gives its last 19.
std::vector<std::uint64_t> ler_inteiros(Bytes d);

// The first digit of the header "N G obj" whose `obj` is at `pos_obj`.
std::optional<std::uint64_t> achar_inicio_objeto(Bytes d, std::uint64_t pos_obj);

// The indirect object whose header starts at `inicio`, with its state and observation. With
// `folga`, a dictionary whose strings hold text that reads like the next object's header reads on
// past it, paid from that budget (see ler_dicionario_ate).
std::optional<ObjetoPdf> ler_objeto(Bytes arquivo, std::uint64_t inicio,
                                    std::uint64_t* folga = nullptr);

}  // namespace tessel::formatos::pdf
