// Fitting the window into the work area of its monitor.
#pragma once

#include <optional>

namespace tessel::app {

struct Tamanho {
  int largura = 0;
  int altura = 0;
  bool operator==(const Tamanho&) const = default;
};

struct Retangulo {
  int x = 0;
  int y = 0;
  int largura = 0;
  int altura = 0;
  bool operator==(const Retangulo&) const = default;
};

// When the window is wider or taller than the work area: the smaller of each side, centred in
// the work area. When it fits both ways: nothing (the window stays as it is). Both in the same
// pixels (physical, or logical on both sides).
std::optional<Retangulo> ajustar_a_area(Tamanho janela, Retangulo area);

}  // namespace tessel::app
