// The setup hook, run once on the main thread right after the window has been created.
#pragma once

#include "janela.hpp"
#include "ponte.hpp"

namespace tessel::app {

// The program's built-in window settings.
ConfiguracaoJanela configuracao_padrao();

// Sets the start language (the page replaces it with its own choice once loaded) and, when the
// window is larger than its monitor's work area, shrinks it to fit and centres it. Never fails:
// a step that cannot be done leaves the window as it was created.
void configurar_app(Janela& janela, const LeitorAmbiente& ler_ambiente);

}  // namespace tessel::app
