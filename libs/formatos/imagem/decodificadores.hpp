// The decoders behind the image check: each decodes a whole image held in memory, every row,
// and gives its size or the library's own message. Each keeps its library's limits set so that a
// declared size never makes it hold more than a bounded amount of memory.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>

#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::imagem {

struct Dimensoes {
  std::uint64_t largura = 0;
  std::uint64_t altura = 0;
  // The decoder's first warning, when it gave any (libjpeg's "Corrupt JPEG data..."): the image
  // decoded to its last row, but some of it from damaged or missing data.
  std::optional<std::string> aviso;
  // Every warning was one that an image cut short draws (its data ending early).
  bool so_avisos_de_corte = true;
  // Set when the decoder stopped early because the image declares more rows than its data can
  // hold: the rows it read (the rest count as not read).
  std::optional<std::uint64_t> linhas_lidas;
  // For an animation (an animated PNG, a GIF of several frames): the frames it holds and those
  // decoded whole, in order, up to the first that is not; `erro_quadro` says why that one failed.
  std::optional<std::uint64_t> quadros_declarados;
  std::uint64_t quadros_lidos = 0;
  std::optional<std::string> erro_quadro;
};

using Decodificada = std::expected<Dimensoes, std::string>;

Decodificada decodificar_jpeg(Bytes bytes);
// Whether some block's DC coefficient, times its quantisation step, lies beyond what any sound
// picture of the photo's precision holds: bytes changed in the scan that the decoder followed in
// silence, each DC difference read wrong shifting every block after it. Only meaningful with the
// photo's own quantisation tables. Photos of many blocks are not looked at (false).
bool dc_fora_do_alcance(Bytes bytes);
// In the words of the library's own warnings.
inline constexpr const char* AVISO_DC_FORA = "Corrupt JPEG data: DC coefficient out of range";
Decodificada decodificar_png(Bytes bytes);
Decodificada decodificar_gif(Bytes bytes);
Decodificada decodificar_bmp(Bytes bytes);

// FFmpeg decodes no picture beyond about 2^28 pixels (a gigabyte of 32-bit pixels); a larger
// bitmap is refused before it is copied into a packet, with this text.
inline constexpr std::uint64_t MAXIMO_BMP = (1ull << 30) + (1ull << 20);
std::string erro_bmp_grande();

}  // namespace tessel::formatos::imagem
