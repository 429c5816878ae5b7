/*
 * Supplies the startup settings and then fits the created window, asking janela for its
 * measurements and leaving the arithmetic to ajustar_a_area.
 */
#include "configurar.hpp"

#include "nucleo/idioma.hpp"

namespace tessel::app {

ConfiguracaoJanela configuracao_padrao() {
  ConfiguracaoJanela c;
  c.titulo = "Tessel Repair";
  c.tamanho = {1280, 800};
  c.minimo = {880, 480};
  c.identificador = "app.tessel.Repair";
  c.script_inicial = script_inicial();
  return c;
}

void configurar_app(Janela& janela, const LeitorAmbiente& ler_ambiente) {
  nucleo::fixar_idioma(nucleo::idioma_inicial(ler_ambiente));

  const auto area = janela.area_de_trabalho();
  if (!area) return;
  const auto tamanho = janela.tamanho_externo();
  if (!tamanho) return;
  if (const auto novo = ajustar_a_area(*tamanho, *area)) {
    // The new position centres the new size, so a refused resize skips the move as well.
    if (janela.definir_tamanho({novo->largura, novo->altura})) janela.mover(novo->x, novo->y);
  }
}

}  // namespace tessel::app
