// What the GIF target demands of a sound or repaired verdict: the step's check opens the
// copy and reads every part it counts, as the repair job would find it.
#pragma once

#include "formatos/imagem/validacao_imagem.hpp"
#include "formatos/motores.hpp"
#include "formatos/validacao.hpp"

// Checks the copy of `r` as the step does and traps when a green verdict is not confirmed.
inline void conferir_verde(const tessel::formatos::ResultadoMotor& r,
                           tessel::formatos::imagem::FormatoImagem formato) {
  using namespace tessel::formatos;
  const Validacao v = imagem::conferir_imagem(r.saida, formato);
  const Veredito veredito = r.diagnostico.veredito;
  if (veredito != Veredito::Saudavel && veredito != Veredito::Reparavel) return;
  if (!v.abriu || falha_da_validacao(v, r.diagnostico)) __builtin_trap();
}
