// The zip engine: reads a zip container from its bytes alone and says, item by item, what can be
// saved. It never writes a file and never fails; whatever it finds becomes a journal entry, an
// item state or a field of its result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

// Bytes after the end of the package the data begin with: not the document's.
enum class TipoAnexo : std::uint8_t {
  Zeros,   // padding to a disk block
  Pacote,  // another zip package (another file appended, or the same file twice)
};
struct Anexo {
  std::uint64_t inicio = 0;
  std::uint64_t tamanho = 0;
  TipoAnexo tipo = TipoAnexo::Pacote;
  std::string extensao;  // of a package: the kind its contents tell ("xlsx", "epub", "zip"...)
};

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
  // What follows the package the data begin with, when anything does: the engine reads the
  // package alone and the copy leaves the rest out.
  std::optional<Anexo> anexo;
  // Items found in a damaged stretch that belong to another package (a block of another file
  // written over this one's data): left out, and told once.
  std::uint64_t estranhos = 0;
  std::string tipo_estranhos;
  // Members the directory counts that neither it nor the scan could find: lost, by number.
  std::uint64_t sem_nome = 0;
  // The Office folder the package's own parts lie in ("word/", "xl/", "ppt/"), when it is one.
  std::string_view pasta_office;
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

// Where the package the data begin with ends (its own end record, whole, with its directory right
// in front of it and offsets counted from the first byte), when other bytes follow it.
std::optional<std::uint64_t> fim_do_primeiro_pacote(Bytes dados);
// What the bytes of `dados` from `inicio` on are, when they are zeros or another package. Other
// bytes are left to the end record search, which finds the package's own record before them.
std::optional<Anexo> classificar_anexo(Bytes dados, std::uint64_t inicio);

// The sentence that tells of another package after this one.
std::string texto_anexo(const Anexo& anexo);

// Number of 0x00 bytes at the end of the data.
std::uint64_t contar_final_zerado(Bytes dados);

}  // namespace tessel::formatos::zip
