// The PNG engine: a signature damaged by a text-mode transfer, chunks with their CRC, stray bytes
// between chunks, the pixel data inflated and measured against the header, and one rebuilt file.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "formatos/leitor_bytes.hpp"
#include "formatos/motores.hpp"

namespace tessel::formatos::imagem {

using TipoPng = std::array<std::uint8_t, 4>;

// A chunk kept for the rebuilt file: its type and its data (a range of the original).
struct BlocoPng {
  TipoPng tipo{};
  Bytes dados;
};

// Diagnoses the image and rebuilds it (empty when nothing can be saved). The output holds ranges
// of `bytes`, which must outlive it.
ResultadoMotor motor_png(Bytes bytes, Diario& diario);

// Appends one chunk: data length (32-bit big-endian), type, data, CRC-32 of type and data.
void escrever_bloco_png(std::vector<std::uint8_t>& destino, const TipoPng& tipo, Bytes dados);

// Bits per pixel for a bit depth and colour type (every channel counted).
std::uint64_t bits_pixel_png(std::uint8_t profundidade, std::uint8_t tipo_cor);

// The rows of the inflated data in order, as (rows, bytes per row with its filter byte): one
// entry, or one per non-empty Adam7 pass of an interlaced image.
std::vector<std::pair<std::uint64_t, std::uint64_t>> linhas_png(std::uint32_t largura,
                                                                std::uint32_t altura,
                                                                std::uint64_t bits_pixel,
                                                                bool entrelacada);

// The inflated size the header promises (filter bytes included); it saturates at the largest
// value instead of wrapping, so a header with absurd sizes never promises a small image.
std::uint64_t tamanho_esperado_png(std::uint32_t largura, std::uint32_t altura,
                                   std::uint8_t profundidade, std::uint8_t tipo_cor,
                                   std::uint8_t entrelacamento);

}  // namespace tessel::formatos::imagem
