#include "formatos/compressao.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

#include "formatos/fluxo_zlib.hpp"

namespace tessel::formatos {
namespace {

constexpr std::size_t BUFFER_INFLAR = 64 * 1024;
// The output starts with room for a few times the input, but never more than this up front:
// the input is real bytes, yet a 2 GB stream should not reserve 6 GB before inflating one.
constexpr std::size_t RESERVA_MAXIMA = 16u * 1024 * 1024;

using zlib::em_pedaco;

}  // namespace

namespace {

// The inflation loop over an inflater already set up.
FluxoInflado inflar_com(zlib::Inflador& inflador,
                        std::span<const std::span<const std::uint8_t>> partes,
                        const ReceptorInflado& receber) {
  FluxoInflado fluxo;
  if (!inflador.iniciado) return fluxo;

  std::array<std::uint8_t, BUFFER_INFLAR> buffer{};
  std::size_t proxima = 0;              // the next piece to hand over
  std::span<const std::uint8_t> atual;  // what is left of the piece being read
  z_stream& z = inflador.z;
  for (;;) {
    while (atual.empty() && proxima < partes.size()) atual = partes[proxima++];
    if (atual.empty()) return fluxo;  // no input at all
    z.next_in = const_cast<Bytef*>(atual.data());
    z.avail_in = em_pedaco(atual.size());
    const uInt entrada = z.avail_in;
    z.next_out = buffer.data();
    z.avail_out = static_cast<uInt>(buffer.size());
    const int estado = inflate(&z, Z_NO_FLUSH);
    const std::size_t lidos = entrada - z.avail_in;
    const std::size_t saidos = buffer.size() - z.avail_out;
    atual = atual.subspan(lidos);
    if (saidos > 0) {
      fluxo.produzido += saidos;
      if (!receber(std::span<const std::uint8_t>(buffer.data(), saidos))) return fluxo;
    }
    if (estado == Z_STREAM_END) {
      fluxo.chegou_ao_fim = true;
      return fluxo;
    }
    // Damaged data, a rejected header, a preset dictionary asked for, a wrong check value,
    // or no memory: the inflation ends here with what it produced.
    if (estado != Z_OK && estado != Z_BUF_ERROR) return fluxo;
    // The input ran out inside the stream (a piece boundary is refilled at the loop's head).
    if (lidos == 0 && saidos == 0) return fluxo;
  }
}

// Everything an inflation produces, up to `limite` bytes.
ResultadoInflar coletar(std::span<const std::uint8_t> dados, std::uint64_t limite,
                        const std::function<FluxoInflado(const ReceptorInflado&)>& inflar) {
  ResultadoInflar resultado;
  const std::uint64_t triplo = dados.size() > std::numeric_limits<std::uint64_t>::max() / 3
                                   ? std::numeric_limits<std::uint64_t>::max()
                                   : std::uint64_t{dados.size()} * 3;
  resultado.dados.reserve(
      static_cast<std::size_t>(std::min<std::uint64_t>({triplo, limite, RESERVA_MAXIMA})));
  const FluxoInflado fluxo = inflar([&](std::span<const std::uint8_t> pedaco) {
    const std::uint64_t cabem = limite - resultado.dados.size();
    if (pedaco.size() > cabem) {
      // More content than anyone should hold: keep what fits and stop as at an error.
      resultado.dados.insert(resultado.dados.end(), pedaco.begin(),
                             pedaco.begin() + static_cast<std::ptrdiff_t>(cabem));
      return false;
    }
    resultado.dados.insert(resultado.dados.end(), pedaco.begin(), pedaco.end());
    return true;
  });
  resultado.chegou_ao_fim = fluxo.chegou_ao_fim;
  return resultado;
}

}  // namespace

FluxoInflado inflar_em_fluxo(std::span<const std::span<const std::uint8_t>> partes,
                             bool cabecalho_zlib, const ReceptorInflado& receber) {
  zlib::Inflador inflador(cabecalho_zlib);
  return inflar_com(inflador, partes, receber);
}

ResultadoInflar inflar_resgate(std::span<const std::uint8_t> dados, bool cabecalho_zlib,
                               std::uint64_t limite) {
  return coletar(dados, limite, [&](const ReceptorInflado& receber) {
    const std::span<const std::uint8_t> partes[] = {dados};
    return inflar_em_fluxo(partes, cabecalho_zlib, receber);
  });
}

ResultadoInflar inflar_tolerante(std::span<const std::uint8_t> dados, bool cabecalho_zlib,
                                 std::uint64_t limite) {
  std::size_t inicio = 0;
  if (cabecalho_zlib) {
    // The zlib header (and its dictionary id when it names one): the raw stream follows.
    if (dados.size() < 2) return {};
    inicio = (dados[1] & 0x20) != 0 ? 6 : 2;
    if (dados.size() < inicio) return {};
  }
  return coletar(dados, limite, [&](const ReceptorInflado& receber) {
    zlib::Inflador inflador(false);
    // A window of zeros before the stream: a copy from before its start reads zeros.
    static constexpr std::array<Bytef, 32768> ZEROS{};
    if (inflador.iniciado &&
        inflateSetDictionary(&inflador.z, ZEROS.data(), static_cast<uInt>(ZEROS.size())) != Z_OK)
      return FluxoInflado{};
    const std::span<const std::uint8_t> partes[] = {dados.subspan(inicio)};
    return inflar_com(inflador, partes, receber);
  });
}

struct CompressorZlib::Estado {
  zlib::Deflador deflador{zlib::JANELA_ZLIB, Z_DEFAULT_STRATEGY};
  std::vector<std::uint8_t> saida;
  bool falhou = !deflador.iniciado;

  void deflar(std::span<const std::uint8_t> dados, int descarga) {
    if (!falhou) falhou = !deflador.deflar(dados, descarga, saida);
  }
};

CompressorZlib::CompressorZlib() : estado_(std::make_unique<Estado>()) {}
CompressorZlib::~CompressorZlib() = default;

void CompressorZlib::adicionar(std::span<const std::uint8_t> dados) {
  if (!dados.empty()) estado_->deflar(dados, Z_NO_FLUSH);
}

void CompressorZlib::adicionar_zeros(std::uint64_t n) {
  static constexpr std::array<std::uint8_t, BUFFER_INFLAR> ZEROS{};
  while (n > 0 && !estado_->falhou) {
    const std::size_t parte = static_cast<std::size_t>(std::min<std::uint64_t>(n, ZEROS.size()));
    estado_->deflar(std::span<const std::uint8_t>(ZEROS.data(), parte), Z_NO_FLUSH);
    n -= parte;
  }
}

std::vector<std::uint8_t> CompressorZlib::terminar() {
  estado_->deflar({}, Z_FINISH);
  if (estado_->falhou) return {};
  return std::move(estado_->saida);
}

std::vector<std::uint8_t> comprimir_zlib(std::span<const std::uint8_t> dados) {
  CompressorZlib compressor;
  compressor.adicionar(dados);
  return compressor.terminar();
}

}  // namespace tessel::formatos
