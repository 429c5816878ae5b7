// The zip records read from a container's headers, the layouts' signatures and the reading of
// one local file header.
//
// All multi-byte numbers of the zip format are little-endian; every read goes through the
// checked byte reader, so nothing is read outside the data whatever the headers claim.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::zip {

inline constexpr std::uint32_t ASSINATURA_LOCAL = 0x04034B50;          // PK 03 04
inline constexpr std::uint32_t ASSINATURA_CENTRAL = 0x02014B50;        // PK 01 02
inline constexpr std::uint32_t ASSINATURA_FIM = 0x06054B50;            // PK 05 06
inline constexpr std::uint32_t ASSINATURA_LOCALIZADOR64 = 0x07064B50;  // PK 06 07
inline constexpr std::uint32_t ASSINATURA_FIM64 = 0x06064B50;          // PK 06 06
inline constexpr std::uint32_t ASSINATURA_DESCRITOR = 0x08074B50;      // PK 07 08

inline constexpr std::uint64_t TAMANHO_LOCAL = 30;
inline constexpr std::uint64_t TAMANHO_CENTRAL = 46;
inline constexpr std::uint64_t TAMANHO_FIM = 22;
inline constexpr std::uint64_t TAMANHO_LOCALIZADOR64 = 20;
inline constexpr std::uint64_t TAMANHO_FIM64 = 56;

inline constexpr std::uint16_t ID_ZIP64 = 1;              // zip64 extended information block
inline constexpr std::uint32_t MARCA_ZIP64 = 0xFFFFFFFF;  // 32-bit field moved into the zip64 block

inline constexpr std::uint16_t FLAG_SENHA = 1u << 0;
inline constexpr std::uint16_t FLAG_DESCRITOR = 1u << 3;
inline constexpr std::uint16_t FLAG_UTF8 = 1u << 11;

// The four bytes of a signature, in file order.
struct BytesAssinatura {
  std::uint8_t b[4];
  Bytes span() const { return {b, 4}; }
};
constexpr BytesAssinatura bytes_assinatura(std::uint32_t assinatura) {
  return {{static_cast<std::uint8_t>(assinatura), static_cast<std::uint8_t>(assinatura >> 8),
           static_cast<std::uint8_t>(assinatura >> 16),
           static_cast<std::uint8_t>(assinatura >> 24)}};
}

// The data of the first block with id `id` of an extra field (blocks of id u16, size u16 and that
// many bytes). The walk stops at the first block whose head or data does not fit.
std::optional<Bytes> bloco_extra(Bytes extra, std::uint16_t id);

// One central-directory entry.
struct EntradaCentral {
  std::vector<std::uint8_t> nome_bruto;
  std::uint64_t comprimido = 0;
  std::uint64_t descomprimido = 0;
  // Local header offset (zip64-resolved) plus the bytes found in front of the zip proper.
  std::uint64_t deslocamento_local = 0;
  std::uint32_t crc = 0;
  std::uint32_t atributos_externos = 0;
  std::uint16_t versao_criador = 0;
  std::uint16_t flags = 0;
  std::uint16_t metodo = 0;
  std::uint16_t hora_dos = 0;
  std::uint16_t data_dos = 0;
  // Length of the entry's extra field as declared (the local header's may differ).
  std::uint16_t tamanho_extra = 0;
};

// One local file header, as read from the data or made from a central entry.
struct CabecalhoLocal {
  std::vector<std::uint8_t> nome_bruto;
  std::vector<std::uint8_t> extra;  // empty when it does not fit inside the data
  std::uint64_t comprimido = 0;     // zip64-resolved
  std::uint64_t descomprimido = 0;  // zip64-resolved
  // Header offset + 30 + name length + declared extra length (also when the extra did not fit).
  std::uint64_t inicio_dados = 0;
  std::uint32_t crc = 0;
  std::uint16_t flags = 0;
  std::uint16_t metodo = 0;
  std::uint16_t hora_dos = 0;
  std::uint16_t data_dos = 0;
  std::uint16_t tamanho_extra = 0;  // as declared
};

// Reads the local header at `deslocamento`. Nothing when its 30 bytes or its name do not fit, or,
// with `conferir_assinatura`, when it does not begin with PK 03 04. Never reads outside the data.
std::optional<CabecalhoLocal> ler_cabecalho_local(Bytes dados, std::uint64_t deslocamento,
                                                  bool conferir_assinatura);

}  // namespace tessel::formatos::zip
