// Decoding a stream's data: the filters named by /Filter (Flate, ASCIIHex, ASCII85) and the PNG
// predictor of /DecodeParms. Every decoding stops at an output cap, so a small crafted stream
// cannot fill memory; what lies past the cap is lost as if the stream were cut there.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "formatos/pdf/objetos.hpp"

namespace tessel::formatos::pdf {

// The filter names of the last /Filter entry, in order; empty without one.
std::vector<Bytes> ler_filtros(Bytes texto, const DicionarioPdf& dic);

// The data through the filters, in order; nothing when a name is not supported.
std::optional<std::vector<std::uint8_t>> aplicar_filtros(
    const std::vector<Bytes>& filtros, Bytes dados, std::uint64_t limite = LIMITE_DECODIFICADO);

// The filters, then the PNG predictor of /DecodeParms when it names one.
std::optional<std::vector<std::uint8_t>> decodificar_fluxo(
    Bytes texto, const DicionarioPdf& dic, Bytes dados, std::uint64_t limite = LIMITE_DECODIFICADO);

// Undoes the PNG predictor over rows of `colunas` one-byte samples plus a type byte.
std::vector<std::uint8_t> desfazer_preditor(const std::vector<std::uint8_t>& dados,
                                            std::uint64_t colunas);

}  // namespace tessel::formatos::pdf
