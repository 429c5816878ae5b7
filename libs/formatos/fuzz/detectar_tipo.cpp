// Content detection over any byte string, with each kind of extension the tie-breaks consult.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "formatos/identificacao/deteccao.hpp"
#include "formatos/identificacao/extensoes.hpp"

namespace {

constexpr std::string_view EXTENSOES[] = {"nef", "xls", "cbz", "mts", "txt", "xyz",
                                          "ai",  "htm", "mp3", "pdf", "jpg"};

void conferir(std::optional<std::string_view> tipo) {
  // Every answer must be a row of the table.
  if (tipo && tessel::formatos::buscar_extensao(*tipo) == nullptr) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::span<const std::uint8_t> cabeca(dados, tamanho);
  conferir(tessel::formatos::detectar_tipo(cabeca, std::nullopt));
  // The first byte picks an extension, so the fuzzer also explores the tie-breaks.
  if (tamanho > 0)
    conferir(tessel::formatos::detectar_tipo(cabeca, EXTENSOES[dados[0] % std::size(EXTENSOES)]));
  return 0;
}
