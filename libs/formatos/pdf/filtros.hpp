// Decoding a stream's data: the filters named by /Filter (Flate, ASCIIHex, ASCII85) and the PNG
// predictor of /DecodeParms. Every decoding stops at an output cap, so a small crafted stream
// cannot fill memory; what lies past the cap is lost as if the stream were cut there.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "formatos/pdf/objetos.hpp"

namespace tessel::formatos::pdf {

// Deflate gives at most about 1,032 bytes per byte read; past that a stream is a bomb (layers of
// Flate over Flate), not data.
inline constexpr std::uint64_t RAZAO_FLATE = 1100;
// The most a stream of `tamanho` bytes may decode to: what one Flate layer can give (at least
// 1 MiB), never past LIMITE_DECODIFICADO.
std::uint64_t teto_decodificado(std::uint64_t tamanho);

// The filter names of the last /Filter entry, in order; empty without one.
std::vector<Bytes> ler_filtros(Bytes texto, const DicionarioPdf& dic);

// How far a decoding went, when the caller asks.
struct Conferencia {
  bool erro = false;  // a Flate layer failed or ended before its end (damaged or cut data)
  bool teto = false;  // the output reached the limit: what follows was not decoded
};

// The data through the filters, in order; nothing when a name is not supported.
std::optional<std::vector<std::uint8_t>> aplicar_filtros(const std::vector<Bytes>& filtros,
                                                         Bytes dados,
                                                         std::uint64_t limite = LIMITE_DECODIFICADO,
                                                         Conferencia* conferencia = nullptr);

// The filters, then the PNG predictor of /DecodeParms when it names one.
std::optional<std::vector<std::uint8_t>> decodificar_fluxo(
    Bytes texto, const DicionarioPdf& dic, Bytes dados, std::uint64_t limite = LIMITE_DECODIFICADO,
    Conferencia* conferencia = nullptr);

// Hexadecimal text up to its `>`: digit pairs, high nibble first, other bytes skipped (also the
// body of a `< >` string).
std::vector<std::uint8_t> decodificar_hex(Bytes dados, std::uint64_t limite);

// How a stream a page draws with (a picture, a font program, a character map, a form) reads to
// its end: whole, damaged (a Flate layer that fails or whose check value is wrong, a JPEG picture
// the decoder stops on or warns about), or not judged (no dictionary, a filter this engine does
// not decode, past `orcamento`). Nothing decoded is kept; what was decoded is taken from
// `orcamento`.
enum class LeituraFluxo { Inteira, Danificada, NaoConferida };
LeituraFluxo conferir_fluxo(const CorpoFluxo& fluxo, std::uint64_t& orcamento);

// Undoes the PNG predictor over rows of `colunas` one-byte samples plus a type byte.
std::vector<std::uint8_t> desfazer_preditor(const std::vector<std::uint8_t>& dados,
                                            std::uint64_t colunas);

}  // namespace tessel::formatos::pdf
