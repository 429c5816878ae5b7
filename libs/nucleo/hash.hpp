// SHA-256 fingerprints of files and byte strings (OpenSSL EVP).
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <string>

#include "nucleo/erro_es.hpp"

namespace tessel::nucleo {

// Files are read in pieces of this size into one reused buffer, so any file hashes in
// constant memory.
inline constexpr std::size_t TAMANHO_BLOCO_HASH = 4u * 1024 * 1024;

// SHA-256 of `bytes` in one piece: 64 lower-case hexadecimal digits.
std::string sha256_bytes(std::span<const std::uint8_t> bytes);

// SHA-256 of everything readable from `descritor` from its current position to its end.
// The caller keeps the descriptor. A read error ends the hash with that error (no retry).
std::expected<std::string, ErroES> sha256_descritor(int descritor);

// SHA-256 of a regular file. Opening never blocks; a FIFO, socket or device is refused
// (it has no end to hash) with an error whose code is 0.
std::expected<std::string, ErroES> sha256_arquivo(const std::filesystem::path& caminho);

}  // namespace tessel::nucleo
