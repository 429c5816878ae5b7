#include "formatos/zip/leitura.hpp"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
namespace {

constexpr std::size_t BUFFER_SAIDA = 256 * 1024;
// zlib counts lengths in 32-bit fields: larger inputs are handed over in pieces of this size.
constexpr std::uint64_t PEDACO_ENTRADA = 1u << 30;

struct FluxoInflate {
  z_stream z{};
  bool aberto = false;
  FluxoInflate() { aberto = inflateInit2(&z, -MAX_WBITS) == Z_OK; }
  ~FluxoInflate() {
    if (aberto) inflateEnd(&z);
  }
  FluxoInflate(const FluxoInflate&) = delete;
  FluxoInflate& operator=(const FluxoInflate&) = delete;
};

std::string texto_invalido(std::string erro) {
  return nucleo::traduzir("deflate-invalido", {{"erro", std::move(erro)}});
}

std::expected<LeituraItem, nucleo::ErroES> ler_deflate(std::span<const std::uint8_t> entrada,
                                                       const Sumidouro& sumidouro) {
  LeituraItem r;
  FluxoInflate fluxo;
  if (!fluxo.aberto) {
    r.parada = ParadaLeitura::Erro;
    r.erro = texto_invalido("deflate decompression error");
    return r;
  }
  z_stream& z = fluxo.z;
  auto saida = std::make_unique<std::uint8_t[]>(BUFFER_SAIDA);
  std::fill_n(saida.get(), BUFFER_SAIDA, 0);
  std::uint64_t consumidos = 0;
  std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, nullptr, 0));

  while (true) {
    const std::uint64_t resta = entrada.size() - consumidos;
    const auto oferta = static_cast<uInt>(std::min(resta, PEDACO_ENTRADA));
    z.next_in = const_cast<Bytef*>(entrada.data() + consumidos);
    z.avail_in = oferta;
    z.next_out = saida.get();
    z.avail_out = static_cast<uInt>(BUFFER_SAIDA);
    const int rc = inflate(&z, Z_NO_FLUSH);
    const std::uint64_t usados = oferta - z.avail_in;
    const std::uint64_t produzidos = BUFFER_SAIDA - z.avail_out;
    consumidos += usados;
    r.lidos = consumidos;
    if (produzidos > 0) {
      const std::span<const std::uint8_t> pedaco(saida.get(), produzidos);
      crc = somar_crc(crc, pedaco);
      r.gerados += produzidos;
      r.crc = crc;
      if (auto ok = sumidouro(pedaco); !ok) return std::unexpected(std::move(ok.error()));
    }
    if (rc == Z_STREAM_END) {
      r.parada = ParadaLeitura::Fim;
      return r;
    }
    if (rc == Z_NEED_DICT) {
      r.parada = ParadaLeitura::Erro;
      r.erro = texto_invalido("deflate decompression error: requires a dictionary");
      return r;
    }
    if (rc == Z_DATA_ERROR || rc == Z_STREAM_ERROR || rc == Z_MEM_ERROR) {
      r.parada = ParadaLeitura::Erro;
      r.erro =
          texto_invalido(z.msg != nullptr ? std::string("deflate decompression error: ") + z.msg
                                          : std::string("deflate decompression error"));
      return r;
    }
    if (usados > 0 || produzidos > 0) continue;
    if (consumidos == entrada.size()) {
      r.parada = ParadaLeitura::Cortado;
    } else {
      r.parada = ParadaLeitura::Erro;
      r.erro = nucleo::traduzir("deflate-parou");
    }
    return r;
  }
}

}  // namespace

std::uint32_t somar_crc(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
  uLong c = crc;
  while (!bytes.empty()) {
    const auto n = static_cast<uInt>(std::min<std::uint64_t>(bytes.size(), PEDACO_ENTRADA));
    c = crc32(c, bytes.data(), n);
    bytes = bytes.subspan(n);
  }
  return static_cast<std::uint32_t>(c);
}

std::expected<LeituraItem, nucleo::ErroES> ler_item_deflate(Bytes dados, std::uint16_t metodo,
                                                            std::uint64_t inicio, std::uint64_t fim,
                                                            bool completo,
                                                            const Sumidouro& sumidouro) {
  const std::uint64_t tamanho = dados.size();
  const std::uint64_t a = std::min(inicio, tamanho);
  std::uint64_t b = fim < a ? inicio : fim;
  b = std::min(b, tamanho);
  std::span<const std::uint8_t> entrada;
  if (fim > inicio && inicio < tamanho && b > a) entrada = dados.subspan(a, b - a);

  LeituraItem r;
  r.crc = static_cast<std::uint32_t>(crc32(0, nullptr, 0));
  switch (metodo) {
    case 0: {
      if (!entrada.empty()) {
        if (auto ok = sumidouro(entrada); !ok) return std::unexpected(std::move(ok.error()));
      }
      r.crc = somar_crc(r.crc, entrada);
      r.parada = completo ? ParadaLeitura::Fim : ParadaLeitura::Cortado;
      r.lidos = r.gerados = entrada.size();
      return r;
    }
    case 8: return ler_deflate(entrada, sumidouro);
    default:
      r.parada = ParadaLeitura::MetodoNaoSuportado;
      r.lidos = entrada.size();
      return r;
  }
}

std::optional<LeituraMemoria> ler_item_memoria(Bytes dados, std::uint16_t metodo,
                                               std::uint64_t inicio, std::uint64_t fim,
                                               bool completo, std::uint64_t limite) {
  LeituraMemoria m;
  auto leitura = ler_item_deflate(
      dados, metodo, inicio, fim, completo,
      [&](std::span<const std::uint8_t> pedaco) -> std::expected<void, nucleo::ErroES> {
        if (pedaco.size() > limite - m.bytes.size()) return std::unexpected(nucleo::ErroES{});
        m.bytes.insert(m.bytes.end(), pedaco.begin(), pedaco.end());
        return {};
      });
  if (!leitura) return std::nullopt;
  m.leitura = std::move(*leitura);
  return m;
}

}  // namespace tessel::formatos::zip
