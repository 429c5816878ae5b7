// Recognising a file's type from its first bytes.
//
// Zip-based containers are told apart by the names of their members, compound files by the
// names of their directory entries (or a scan of their sectors), everything else by signatures
// at fixed offsets, markers searched in small windows, and finally a text test. The file's own
// extension only breaks ties: where the content fits several types of one family, or two types
// share one format, the file's own extension wins when it names one of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "formatos/identificacao/extensoes.hpp"

namespace tessel::formatos {

// How much of a file's start identification reads and detection looks at: 1 MiB.
inline constexpr std::size_t TAMANHO_CABECA = 1024 * 1024;

// The type that the head shows, as the extension of a row of TABELA_EXTENSOES, or none.
// `extensao` is the file's own extension (ASCII small letters, no dot), absent when it has none.
// Never fails; only the first TAMANHO_CABECA bytes of a longer head are looked at.
std::optional<std::string_view> detectar_tipo(std::span<const std::uint8_t> cabeca,
                                              std::optional<std::string_view> extensao);

// The row's extension when the file's extension has a row of this family, else none.
std::optional<std::string_view> extensao_da_familia(std::optional<std::string_view> extensao,
                                                    Familia familia);

// Compound files (legacy Office).
enum class ModoNome { Inteiro, Prefixo };
// Does a directory entry carry this name? The name is searched as UTF-16LE (followed by its
// terminating zero in whole-name mode) at a 128-byte entry boundary after the 512-byte header.
bool contem_nome_utf16(std::span<const std::uint8_t> cabeca, std::string_view nome, ModoNome modo);
// Does some whole 512-byte block after the first begin with a Word file information block?
bool achar_fib_word(std::span<const std::uint8_t> cabeca);
// Does some whole 512-byte block after the first begin with a BIFF8 workbook start record?
bool achar_bof_biff8(std::span<const std::uint8_t> cabeca);

// Text.
// The bytes after a UTF-8 byte-order mark, or all of them when there is none.
std::span<const std::uint8_t> pular_bom(std::span<const std::uint8_t> bytes);
// No zero byte and at most one control byte per 100 bytes (tab, line feed, form feed and
// carriage return are not control bytes here); an empty sequence is not text.
bool parece_texto(std::span<const std::uint8_t> bytes);
// A copy with the ASCII capitals A to Z turned into small letters.
std::vector<std::uint8_t> minusculas_ascii(std::span<const std::uint8_t> bytes);

// The UTF-16LE bytes of a UTF-8 text (ill-formed sequences become U+FFFD).
std::vector<std::uint8_t> iterar_bytes(std::string_view texto);

}  // namespace tessel::formatos
