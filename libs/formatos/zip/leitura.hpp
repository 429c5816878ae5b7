// Reading an item's data out of the original: stored bytes as they are, deflate decoded in
// pieces, each piece handed to a sink with its CRC-32 counted on the way.
#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formatos/zip/registros.hpp"
#include "nucleo/erro_es.hpp"

namespace tessel::formatos::zip {

enum class ParadaLeitura : std::uint8_t {
  Fim,                 // the deflate stream ended, or a stored range was complete
  Cortado,             // the input ran out first, or a stored range was incomplete
  Erro,                // the decoder rejected the data; see `erro`
  MetodoNaoSuportado,  // neither stored nor deflate
};

struct LeituraItem {
  ParadaLeitura parada = ParadaLeitura::Fim;
  std::uint64_t lidos = 0;    // compressed bytes consumed
  std::uint64_t gerados = 0;  // bytes produced and handed to the sink
  std::uint32_t crc = 0;      // CRC-32 of the bytes produced
  std::string erro;           // with Erro: the translated stop text
};

// The CRC-32 `crc` carried on over `bytes` (0 to begin).
std::uint32_t somar_crc(std::uint32_t crc, std::span<const std::uint8_t> bytes);

// Receives each run of produced bytes in order; an error ends the read at once.
using Sumidouro = std::function<std::expected<void, nucleo::ErroES>(std::span<const std::uint8_t>)>;

// Reads [inicio, fim) of `dados` (clipped to the data) with method 0 or 8. `completo` says whether
// the range is the item's whole data (a stored range that is not ends `Cortado`). Fails only with
// the sink's error; the bytes handed over before it stay with the sink.
std::expected<LeituraItem, nucleo::ErroES> ler_item_deflate(Bytes dados, std::uint16_t metodo,
                                                            std::uint64_t inicio, std::uint64_t fim,
                                                            bool completo,
                                                            const Sumidouro& sumidouro);

// The same into memory; nothing once more than `limite` bytes would be produced. Memory grows
// with what is produced, never with what the headers declare.
struct LeituraMemoria {
  LeituraItem leitura;
  std::vector<std::uint8_t> bytes;
};
std::optional<LeituraMemoria> ler_item_memoria(Bytes dados, std::uint16_t metodo,
                                               std::uint64_t inicio, std::uint64_t fim,
                                               bool completo, std::uint64_t limite);

}  // namespace tessel::formatos::zip
