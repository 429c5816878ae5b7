// The repaired WAV's bytes: a header built here, the sample data a range of the original.
#include <algorithm>
#include <limits>

#include "formatos/escritor_bytes.hpp"
#include "formatos/midia/wav.hpp"

namespace tessel::formatos::midia {
namespace {

constexpr std::uint64_t LIMITE_32 = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t TAMANHO_DS64 = 28;  // RIFF size, data size, sample count, empty table
constexpr std::uint8_t ZERO = 0;

void por_id(std::vector<std::uint8_t>& b, const char* id) { por_bytes(b, bytes_de_texto(id)); }

// Identifier and 32-bit size of a chunk; the body follows, then a zero pad byte when its length
// is odd.
std::uint64_t tamanho_bloco(std::uint64_t corpo) { return 8 + corpo + (corpo & 1u); }

}  // namespace

Saida montar_wav(std::span<const std::uint8_t> corpo_formato, const std::vector<BlocoWav>& blocos,
                 std::span<const std::uint8_t> som, std::uint16_t alinhamento, FormaWav forma) {
  std::uint64_t resto = 4 + tamanho_bloco(corpo_formato.size());  // "WAVE" and fmt
  for (const auto& b : blocos) resto += tamanho_bloco(b.corpo.size());
  resto += tamanho_bloco(som.size());
  // 32-bit sizes cannot describe the file: RF64, with the true sizes in a ds64 chunk. A file that
  // was RF64 or BW64 stays so.
  const bool rf64 = forma != FormaWav::Riff || som.size() > LIMITE_32 || resto > LIMITE_32;
  if (rf64) resto += tamanho_bloco(TAMANHO_DS64);

  Saida saida;
  std::vector<std::uint8_t> cabecalho;
  por_id(cabecalho, forma == FormaWav::Bw64 ? "BW64" : rf64 ? "RF64" : "RIFF");
  por_le32(cabecalho,
           rf64 ? static_cast<std::uint32_t>(LIMITE_32) : static_cast<std::uint32_t>(resto));
  por_id(cabecalho, "WAVE");
  if (rf64) {
    por_id(cabecalho, "ds64");
    por_le32(cabecalho, TAMANHO_DS64);
    por_le64(cabecalho, resto);
    por_le64(cabecalho, som.size());
    por_le64(cabecalho, som.size() / std::max<std::uint64_t>(alinhamento, 1));
    por_le32(cabecalho, 0);
  }
  por_id(cabecalho, "fmt ");
  por_le32(cabecalho, static_cast<std::uint32_t>(corpo_formato.size()));
  por_bytes(cabecalho, corpo_formato);
  if (corpo_formato.size() & 1u) cabecalho.push_back(ZERO);
  saida.anexar(std::move(cabecalho));

  for (const auto& b : blocos) {
    std::vector<std::uint8_t> topo;
    por_bytes(topo, bytes_de_texto(b.id));
    por_le32(topo, static_cast<std::uint32_t>(b.corpo.size()));
    saida.anexar(std::move(topo));
    saida.anexar_trecho(b.corpo);
    if (b.corpo.size() & 1u) saida.anexar({ZERO});
  }

  std::vector<std::uint8_t> topo;
  por_id(topo, "data");
  por_le32(topo,
           rf64 ? static_cast<std::uint32_t>(LIMITE_32) : static_cast<std::uint32_t>(som.size()));
  saida.anexar(std::move(topo));
  saida.anexar_trecho(som);
  if (som.size() & 1u) saida.anexar({ZERO});
  return saida;
}

}  // namespace tessel::formatos::midia
