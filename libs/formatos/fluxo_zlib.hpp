// zlib's inflate and deflate streams owned as objects, and the one loop that feeds a deflate
// stream and collects what it gives. For the engines' own code over zlib (compression helpers,
// image data rebuilt in place); callers that only need a whole stream use compressao.hpp.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tessel::formatos::zlib {

inline constexpr int NIVEL = 6;
// Raw deflate: negative window bits; zlib wrapper: positive.
inline constexpr int JANELA_ZLIB = 15;
inline constexpr int JANELA_CRUA = -15;
inline constexpr int MEMORIA = 8;

// zlib counts in 32-bit units; larger inputs are handed over in pieces of at most this.
inline uInt em_pedaco(std::size_t resta) {
  return static_cast<uInt>(std::min<std::size_t>(resta, std::size_t{1} << 30));
}

// Owns one z_stream for inflation and ends it on every path.
struct Inflador {
  z_stream z{};
  bool iniciado = false;
  explicit Inflador(bool cabecalho_zlib) {
    iniciado = inflateInit2(&z, cabecalho_zlib ? JANELA_ZLIB : JANELA_CRUA) == Z_OK;
  }
  ~Inflador() {
    if (iniciado) inflateEnd(&z);
  }
  Inflador(const Inflador&) = delete;
  Inflador& operator=(const Inflador&) = delete;
};

// Owns one z_stream for deflation at level 6 and ends it on every path.
struct Deflador {
  z_stream z{};
  bool iniciado = false;
  Deflador(int janela, int estrategia) {
    iniciado = deflateInit2(&z, NIVEL, Z_DEFLATED, janela, MEMORIA, estrategia) == Z_OK;
  }
  ~Deflador() {
    if (iniciado) deflateEnd(&z);
  }
  Deflador(const Deflador&) = delete;
  Deflador& operator=(const Deflador&) = delete;

  // Compresses `dados` with the given flush, appending what comes out to `saida`; false when
  // the stream failed (it is of no use afterwards).
  bool deflar(std::span<const std::uint8_t> dados, int descarga, std::vector<std::uint8_t>& saida) {
    if (!iniciado) return false;
    std::array<std::uint8_t, 32 * 1024> buffer{};
    do {
      const uInt entrada = em_pedaco(dados.size());
      z.next_in = const_cast<Bytef*>(dados.data());
      z.avail_in = entrada;
      const int passo = entrada == dados.size() ? descarga : Z_NO_FLUSH;
      z.next_out = buffer.data();
      z.avail_out = static_cast<uInt>(buffer.size());
      const int estado = ::deflate(&z, passo);
      dados = dados.subspan(entrada - z.avail_in);
      saida.insert(saida.end(), buffer.begin(), buffer.end() - z.avail_out);
      if (estado == Z_STREAM_END) return true;
      if (estado != Z_OK && estado != Z_BUF_ERROR) return false;
      // Go on while input is left or the compressor still has output to give.
    } while (!dados.empty() || z.avail_out == 0 || descarga == Z_FINISH);
    return true;
  }
};

}  // namespace tessel::formatos::zlib
