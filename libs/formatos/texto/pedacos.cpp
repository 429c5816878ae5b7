/*
 * Measures, trims and prefix-tests a text held in ranges through views alone, so no byte is
 * copied.
 */
#include "formatos/texto/pedacos.hpp"

namespace tessel::formatos::texto {

std::uint64_t Pedacos::tamanho() const {
  std::uint64_t n = 0;
  for (Bytes b : pedacos_) n += b.size();
  return n;
}

Pedacos Pedacos::sem_inicio(std::uint64_t n) const {
  Pedacos resto;
  for (Bytes b : pedacos_) {
    const std::uint64_t corte = std::min<std::uint64_t>(n, b.size());
    n -= corte;
    // A range cut whole gives an empty span, which anexar drops: n = 3 over sizes 2 and 5 leaves
    // one range of 4.
    resto.anexar(b.subspan(static_cast<std::size_t>(corte)));
  }
  return resto;
}

bool Pedacos::comeca_com(Bytes prefixo) const {
  auto it = begin();
  for (std::uint8_t esperado : prefixo) {
    if (it == end() || static_cast<std::uint8_t>(*it) != esperado) return false;
    ++it;
  }
  return true;
}

}  // namespace tessel::formatos::texto
