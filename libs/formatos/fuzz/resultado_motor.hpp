// What every engine's result must hold over any input: its word and size, output exactly when
// the verdict is not Irrecuperavel, no more recovered than expected, every output byte readable
// (ranges of the input lie inside it: the sanitizer checks each read).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "formatos/motores.hpp"

inline void conferir_resultado(const tessel::formatos::ResultadoMotor& r, std::size_t tamanho,
                               std::string_view motor) {
  using namespace tessel::formatos;
  const Diagnostico& d = r.diagnostico;
  if (d.tamanho != tamanho || d.motor != motor) __builtin_trap();
  if (r.saida.vazia() != (d.veredito == Veredito::Irrecuperavel)) __builtin_trap();
  if (d.bytes_recuperados > d.bytes_esperados) __builtin_trap();
  std::uint64_t soma = 0, lidos = 0;
  r.saida.percorrer([&](std::span<const std::uint8_t> peca) {
    for (const std::uint8_t b : peca) soma += b;
    lidos += peca.size();
    return true;
  });
  if (lidos != r.saida.tamanho() || soma > 255 * lidos) __builtin_trap();
}
