// Reading a protected PDF whose user password is empty (the common "protected against changes"
// file): the file key of the standard security handler and the decryption of one stream. The
// engine uses it only to open object streams; it never decrypts what it writes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "formatos/pdf/objetos.hpp"

namespace tessel::formatos::pdf {

struct ChaveArquivo {
  enum class Metodo : std::uint8_t { Rc4, Aes128, Aes256 };
  std::vector<std::uint8_t> chave;
  Metodo metodo = Metodo::Rc4;
};

// The bytes of a PDF string value, literal `( )` or hexadecimal `< >`.
std::optional<std::vector<std::uint8_t>> ler_string(Bytes valor);

// The file key for the empty user password, from the encryption dictionary's text and the first
// element of the trailer's /ID; nothing when the handler is not the standard one or the key does
// not come out.
std::optional<ChaveArquivo> chave_senha_vazia(Bytes dicionario, Bytes id0);

// The stream data of object `num` `geracao` decrypted (as far as it goes when cut).
std::vector<std::uint8_t> decifrar(const ChaveArquivo& chave, std::uint64_t num,
                                   std::uint64_t geracao, Bytes dados);

// The key of a file whose trailer values and objects are known: the /Encrypt dictionary looked
// up in the map (or taken as written), the first /ID string.
std::optional<ChaveArquivo> chave_do_arquivo(const TrailerPdf& trailer,
                                             const std::vector<ObjetoPdf>& lista);

}  // namespace tessel::formatos::pdf
