/*
 * Works on plain numbers, with no toolkit call and no state.
 */
#include "ajuste_janela.hpp"

#include <algorithm>

namespace tessel::app {

std::optional<Retangulo> ajustar_a_area(Tamanho janela, Retangulo area) {
  if (area.largura <= 0 || area.altura <= 0) return std::nullopt;
  if (janela.largura <= area.largura && janela.altura <= area.altura) return std::nullopt;
  const int largura = std::min(janela.largura, area.largura);
  const int altura = std::min(janela.altura, area.altura);
  // A 1280x700 window in a 1024x768 area at (0, 32) gives 1024x700 at (0, 66).
  return Retangulo{area.x + (area.largura - largura) / 2, area.y + (area.altura - altura) / 2,
                   largura, altura};
}

}  // namespace tessel::app
