#include "formatos/compressao.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace tessel::formatos {
namespace {

constexpr std::size_t BUFFER_INFLAR = 64 * 1024;
constexpr std::size_t BUFFER_COMPRIMIR = 32 * 1024;
constexpr int NIVEL_ZLIB = 6;
// Raw deflate: negative window bits; zlib wrapper: positive.
constexpr int JANELA_ZLIB = 15;
constexpr int JANELA_CRUA = -15;
// zlib counts in 32-bit units; larger inputs are handed over in pieces of at most this.
constexpr std::size_t PEDACO_MAXIMO = 1u << 30;
// The output starts with room for a few times the input, but never more than this up front:
// the input is real bytes, yet a 2 GB stream should not reserve 6 GB before inflating one.
constexpr std::size_t RESERVA_MAXIMA = 16u * 1024 * 1024;

// Owns one z_stream for inflation and ends it on every path.
struct Inflador {
  z_stream z{};
  bool iniciado = false;
  explicit Inflador(bool zlib) {
    iniciado = inflateInit2(&z, zlib ? JANELA_ZLIB : JANELA_CRUA) == Z_OK;
  }
  ~Inflador() {
    if (iniciado) inflateEnd(&z);
  }
};

struct Deflador {
  z_stream z{};
  bool iniciado = false;
  Deflador() {
    iniciado = deflateInit2(&z, NIVEL_ZLIB, Z_DEFLATED, JANELA_ZLIB, 8, Z_DEFAULT_STRATEGY) == Z_OK;
  }
  ~Deflador() {
    if (iniciado) deflateEnd(&z);
  }
};

uInt em_pedaco(std::size_t resta) { return static_cast<uInt>(std::min(resta, PEDACO_MAXIMO)); }

}  // namespace

ResultadoInflar inflar_resgate(std::span<const std::uint8_t> dados, bool cabecalho_zlib,
                               std::uint64_t limite) {
  ResultadoInflar resultado;
  if (dados.empty()) return resultado;
  Inflador inflador(cabecalho_zlib);
  if (!inflador.iniciado) return resultado;

  const std::uint64_t triplo = dados.size() > std::numeric_limits<std::uint64_t>::max() / 3
                                   ? std::numeric_limits<std::uint64_t>::max()
                                   : std::uint64_t{dados.size()} * 3;
  resultado.dados.reserve(
      static_cast<std::size_t>(std::min<std::uint64_t>({triplo, limite, RESERVA_MAXIMA})));

  std::array<std::uint8_t, BUFFER_INFLAR> buffer{};
  std::size_t consumido = 0;
  z_stream& z = inflador.z;
  for (;;) {
    const std::uint64_t produzido = resultado.dados.size();
    // Ask for at most one byte beyond the limit: enough to learn whether the stream goes on.
    const std::uint64_t resta = limite - produzido;
    const std::uint64_t espaco = resta >= buffer.size() ? buffer.size() : resta + 1;
    z.next_in = const_cast<Bytef*>(dados.data() + consumido);
    z.avail_in = em_pedaco(dados.size() - consumido);
    const uInt entrada = z.avail_in;
    z.next_out = buffer.data();
    z.avail_out = static_cast<uInt>(espaco);
    const int estado = inflate(&z, Z_NO_FLUSH);
    const std::size_t lidos = entrada - z.avail_in;
    const std::size_t saidos = static_cast<std::size_t>(espaco) - z.avail_out;
    consumido += lidos;
    resultado.dados.insert(resultado.dados.end(), buffer.begin(),
                           buffer.begin() + static_cast<std::ptrdiff_t>(saidos));

    if (resultado.dados.size() > limite) {
      // More content than anyone should hold: keep what fits and stop as at an error.
      resultado.dados.resize(static_cast<std::size_t>(limite));
      return resultado;
    }
    if (estado == Z_STREAM_END) {
      resultado.chegou_ao_fim = true;
      return resultado;
    }
    // Damaged data, a rejected header, a preset dictionary asked for, a wrong check value,
    // or no memory: the inflation ends here with what it produced.
    if (estado != Z_OK && estado != Z_BUF_ERROR) return resultado;
    // The input ran out inside the stream.
    if (lidos == 0 && saidos == 0) return resultado;
  }
}

std::vector<std::uint8_t> comprimir_zlib(std::span<const std::uint8_t> dados) {
  std::vector<std::uint8_t> saida;
  Deflador deflador;
  if (!deflador.iniciado) return {};
  std::array<std::uint8_t, BUFFER_COMPRIMIR> buffer{};
  z_stream& z = deflador.z;
  std::size_t entregue = 0;
  for (;;) {
    if (z.avail_in == 0 && entregue < dados.size()) {
      z.next_in = const_cast<Bytef*>(dados.data() + entregue);
      z.avail_in = em_pedaco(dados.size() - entregue);
      entregue += z.avail_in;
    }
    const int descarga = entregue == dados.size() ? Z_FINISH : Z_NO_FLUSH;
    z.next_out = buffer.data();
    z.avail_out = static_cast<uInt>(buffer.size());
    const int estado = deflate(&z, descarga);
    saida.insert(saida.end(), buffer.begin(), buffer.end() - z.avail_out);
    if (estado == Z_STREAM_END) return saida;
    if (estado != Z_OK && estado != Z_BUF_ERROR) return {};
  }
}

}  // namespace tessel::formatos
