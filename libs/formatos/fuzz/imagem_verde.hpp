// What every image target demands of a sound or repaired verdict: the step's check opens the copy
// and reads every part it counts, as the repair job would find it.
#pragma once

#include "formatos/imagem/validacao_imagem.hpp"
#include "formatos/motores.hpp"
#include "formatos/validacao.hpp"

// Checks the copy of `r` as the step does (`cortada`: the engine found the image cut) and traps
// when a green verdict is not confirmed. `so_abrir`: the engine cannot see every fault the check
// finds (damaged JPEG scan data shows only when it is decoded, and the step lowers such a
// verdict), so only the opening is demanded there.
inline void conferir_verde(const tessel::formatos::ResultadoMotor& r,
                           tessel::formatos::imagem::FormatoImagem formato, bool cortada = false,
                           bool so_abrir = false) {
  using namespace tessel::formatos;
  const Validacao v = imagem::conferir_imagem(r.saida, formato, cortada);
  const Veredito veredito = r.diagnostico.veredito;
  if (veredito != Veredito::Saudavel && veredito != Veredito::Reparavel) return;
  if (!v.abriu) __builtin_trap();
  if (!so_abrir && falha_da_validacao(v, r.diagnostico)) __builtin_trap();
}
