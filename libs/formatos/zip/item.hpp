// One inner file of a zip container (an item), and its examination: name, data range, whether
// the data reads, whether it checks against its CRC-32, and the state the user gets for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formatos/diagnostico.hpp"
#include "formatos/zip/registros.hpp"

namespace tessel::formatos::zip {

inline constexpr std::string_view ORIGEM_VARREDURA = "varredura";
inline constexpr std::string_view ORIGEM_INDICE = "índice";
inline constexpr std::string_view ORIGEM_GERADO = "gerado";

struct ItemZip {
  std::optional<std::uint64_t> tamanho_esperado;    // expected uncompressed size, when known
  std::string nome;                                 // decoded name
  std::string observacao;                           // translated remark, a raw stop text, or empty
  std::vector<std::uint8_t> nome_bruto;             // written back as it is
  std::vector<std::uint8_t> extra;                  // the header's extra field without zip64 blocks
  std::optional<std::vector<std::uint8_t>> pronto;  // bytes written instead of the original data
  std::uint64_t inicio_dados = 0;
  std::uint64_t fim_dados = 0;
  std::uint64_t comprimido = 0;
  std::uint32_t atributos_externos = 0;
  std::uint32_t crc = 0;
  std::uint16_t flags = 0;
  std::uint16_t metodo = 0;
  std::uint16_t hora_dos = 0;
  std::uint16_t data_dos = 0;
  std::uint16_t versao_criador = 0;
  bool dados_completos = false;
  std::string_view nome_metodo;
  std::string_view origem;
  std::uint64_t salvo = 0;  // uncompressed bytes saved
  EstadoParte estado = EstadoParte::Perdido;

  // Position of the item's entry in the central directory, when it has one: of two copies of a
  // name in the same state the one listed later is the newer.
  std::optional<std::uint64_t> indice_central;
  // Offset just past the last byte that the examination read or searched; the scan uses it to
  // keep the work on overlapping damaged items bounded.
  std::uint64_t fim_examinado = 0;
  // The local header and the central entry disagreed (name, method) or a field breaks what
  // readers accept (a UTF-8 flag on a name that is not UTF-8, sizes that do not match the data):
  // the copy sets it right, so the package is never "healthy" as it stands.
  bool divergente = false;
  // When the header and the directory name the item differently, the name not taken (its bytes
  // and the flags it was written under): one of the two was damaged, and the package's own lists
  // of its parts may tell which.
  std::vector<std::uint8_t> outro_nome_bruto;
  std::uint16_t outro_flags = 0;
  // Examined from its central record, no local header naming it where the record points: a
  // guess at where its data lie, worth less than a header found in the data.
  bool cabecalho_refeito = false;
  // Holds the document's content (the text of an OpenDocument file, an Office package's main
  // part, an EPUB's text section): a lost one is said by name.
  bool principal = false;
  // Where the scan found the item's local header (items of the scan only).
  std::uint64_t posicao_cabecalho = 0;
};

// "store", "deflate", "deflate64", "bzip2", "lzma", "zstd", "xz", "AES", or "?".
std::string_view nome_do_metodo(std::uint16_t metodo);

// Examines one item from its header record and, when there is one, the central entry describing
// it. Never fails and never reads outside the data; the data is decoded in pieces and dropped.
ItemZip examinar_item(Bytes dados, const CabecalhoLocal& cabecalho, const EntradaCentral* central,
                      std::string_view origem);

// Where the data of the item would end were they sound: the end its records give (or its data
// descriptor), or the data's start when only decoding can tell. The scan looks ahead from there.
std::uint64_t fim_previsto(Bytes dados, const CabecalhoLocal& cabecalho,
                           const EntradaCentral* central);

// Gives the item the name `nome_bruto` under `flags` (of which only the UTF-8 flag is taken):
// a UTF-8 flag on bytes that are not UTF-8 is cleared, since readers refuse such a name, and the
// item is marked `divergente`.
void dar_nome(ItemZip& item, std::span<const std::uint8_t> nome_bruto, std::uint16_t flags);

// A data descriptor found after the data of an item whose sizes the header does not give.
struct DescritorDados {
  std::uint64_t posicao = 0;  // of its signature
  std::uint32_t crc = 0;
  std::uint64_t comprimido = 0;
  std::optional<std::uint64_t> descomprimido;
};

// The first PK 07 08 at or after `inicio` whose compressed size (32 or 64 bits) equals its
// distance from `inicio`.
std::optional<DescritorDados> buscar_descritor(Bytes dados, std::uint64_t inicio);

}  // namespace tessel::formatos::zip
