// The zip engine: reads a zip container from its bytes alone and says, item by item, what can be
// saved. It never writes a file and never fails; whatever it finds becomes a journal entry, an
// item state or a field of its result.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "formatos/diagnostico.hpp"
#include "formatos/diario.hpp"
#include "formatos/zip/item.hpp"
#include "formatos/zip/registros.hpp"

namespace tessel::formatos::zip {

// A zeroed tail longer than this is told (a sound file may well end in a few zeros).
inline constexpr std::uint64_t ZERADO_PARA_AVISAR = 4096;

// Deflate gives at most about 1032 bytes for each byte it reads, so the items of a package whose
// data do not overlap never decode to more than about 1032 times its size. Past twice that (and
// a margin for tiny files) the examination stops: the package is a bomb, whatever its headers
// say. An honest entry of 10 GiB of zeros stays well inside it.
std::uint64_t orcamento_inflados(std::uint64_t tamanho);
// A repaired package repeats at most the original's data once, with new headers and a few
// rebuilt parts: its writing stops past twice the original's size and a margin.
std::uint64_t orcamento_gravados(std::uint64_t tamanho);

enum class EstadoIndice : std::uint8_t {
  Incompleto,  // an end record was found and fewer entries were read than declared
  Inteiro,     // as many entries read as declared, 0 included
  Ausente,     // no usable end record
};

struct DiagnosticoZip {
  std::vector<ItemZip> itens;
  std::uint64_t entradas_declaradas = 0;
  std::uint64_t entradas_lidas = 0;
  EstadoIndice indice = EstadoIndice::Ausente;
  std::uint64_t tamanho = 0;
  std::uint64_t prefixo = 0;       // bytes in front of the zip proper
  std::uint64_t final_zerado = 0;  // 0x00 bytes at the end of the data
  std::uint64_t varridos = 0;      // local headers accepted by the scan
  Contagem contagem;
  std::uint64_t bytes_esperados = 0;
  std::uint64_t bytes_recuperados = 0;
  bool assinatura = false;  // the data begins with PK 03 04
  // Items whose local header could not be read and was made from the central entry: the
  // container needs rebuilding even when every item reads.
  std::uint64_t cabecalhos_refeitos = 0;
  std::uint64_t inflados = 0;     // bytes decoded by the examination, every attempt counted
  bool estourou = false;          // stopped past `orcamento_inflados`: nothing is saved
  std::uint64_t sobrepostos = 0;  // items whose data lie inside another item's, not copied
  // The directory's offsets were off (bytes deleted or inserted before the directory, or inside
  // the items) and were corrected: readers that trust them do not find the items.
  bool deslocado = false;
  Veredito veredito = Veredito::Irrecuperavel;
};

// Diagnoses the whole original `dados`, journalling under "diagnóstico" in `diario`.
// `extensao`: the original's (lower case, without the dot), which tells an OpenDocument
// package's type when nothing inside it does. The items are examined on `trabalhadores` workers
// (0: one per core, capped; 1: on this thread alone); the result and the journal are the same
// whatever their number.
DiagnosticoZip motor_zip(Bytes dados, Diario& diario, std::string_view extensao = {},
                         unsigned trabalhadores = 0);

// What the end records and the central directory say.
struct Indice {
  EstadoIndice estado = EstadoIndice::Ausente;
  std::uint64_t declaradas = 0;
  std::vector<EntradaCentral> entradas;
  std::uint64_t prefixo = 0;  // the shift when positive: bytes in front of the zip or inserted
  // Where the directory really begins minus where it was recorded: bytes in front of the zip or
  // inserted before the directory (positive), or deleted (negative).
  std::int64_t desvio = 0;
  std::uint64_t inicio_diretorio = 0;  // where the walk began
};

// Finds the end record (the last PK 05 06 in the last 65,557 bytes, used only when its 22 bytes
// fit), follows the zip64 records and walks the central directory as far as it reads, past
// damaged entries to the next one. A directory whose offsets are all off by one amount (bytes in
// front of the zip, or inserted or deleted before the directory) gives them corrected.
Indice ler_indice(Bytes dados);

// Number of 0x00 bytes at the end of the data.
std::uint64_t contar_final_zerado(Bytes dados);

}  // namespace tessel::formatos::zip
