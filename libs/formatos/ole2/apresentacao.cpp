// The record walk of a PowerPoint document stream, to tell which reading of a damaged stream
// its own content confirms.
#include <vector>

#include "formatos/ole2/achados.hpp"

namespace tessel::formatos::ole2 {
namespace {

constexpr std::uint16_t VERSAO_CONTEINER = 0x0F;
// Record types of presentations and of the drawings inside them.
constexpr std::uint16_t PRIMEIRO_TIPO = 0x03E8;
constexpr std::uint16_t ULTIMO_TIPO = 0x2F14;
constexpr std::uint16_t PRIMEIRO_DESENHO = 0xF000;
constexpr std::uint16_t ULTIMO_DESENHO = 0xF2FF;

}  // namespace

std::uint64_t alcance_powerpoint(Bytes fluxo) {
  std::vector<std::uint64_t> fins{fluxo.size()};  // the ends of the open containers
  std::uint64_t p = 0;
  while (p + 8 <= fins.back()) {
    const std::uint16_t versao = ler_le16(fluxo, p).value() & 0x0F;
    const std::uint16_t tipo = ler_le16(fluxo, p + 2).value();
    const std::uint64_t n = ler_le32(fluxo, p + 4).value();
    const bool conhecido = (tipo >= PRIMEIRO_TIPO && tipo <= ULTIMO_TIPO) ||
                           (tipo >= PRIMEIRO_DESENHO && tipo <= ULTIMO_DESENHO);
    if (!conhecido || p + 8 + n > fins.back()) break;
    if (versao == VERSAO_CONTEINER) {
      fins.push_back(p + 8 + n);
      p += 8;
    } else {
      p += 8 + n;
    }
    while (fins.size() > 1 && p == fins.back()) fins.pop_back();
  }
  return p;
}

}  // namespace tessel::formatos::ole2
