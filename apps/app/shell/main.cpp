// Tessel Repair: one window showing the page, which does everything through the commands.
//
// Command line: none of the program's own. `--automacao` (end-to-end tests only) lets a WebDriver
// session drive the window. Environment, for tests and diagnostics only:
// TESSEL_REPAIR_TESTE_DIALOGO answers the open dialog without showing it (see ponte.hpp);
// TESSEL_REPAIR_CONSOLE copies the page's console to stdout.
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "configurar.hpp"
#include "formatos/temporarios.hpp"
#include "linux/explorador_gio.hpp"
#include "ponte.hpp"
#include "trabalhos/comandos.hpp"

namespace {

constexpr std::string_view FALHA_JANELA = "não foi possível abrir a janela do Tessel Repair";
constexpr std::string_view OPCAO_AUTOMACAO = "--automacao";

const char* ler_ambiente(const char* nome) { return std::getenv(nome); }

}  // namespace

int main(int argc, char** argv) {
  using namespace tessel::app;

  ConfiguracaoJanela configuracao = configuracao_padrao();
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == OPCAO_AUTOMACAO) configuracao.automacao = true;
  }
  if (auto iniciada = iniciar_plataforma(configuracao, argc, argv); !iniciada) {
    std::cerr << FALHA_JANELA << ": " << iniciada.error() << "\n";
    return EXIT_FAILURE;
  }

  const char* registro_lancador = ler_ambiente(nativo::VARIAVEL_TESTE_LANCADOR);
  nativo::ExploradorGio explorador(registro_lancador != nullptr
                                       ? nativo::lancador_registro(registro_lancador)
                                       : nativo::lancador_gio());
  Comandos comandos(explorador);
  Ponte ponte(
      [&comandos](std::string_view nome, nlohmann::json args, OuvinteEventos ouvinte,
                  Responder responder) {
        comandos.despachar_comando_json(nome, std::move(args), std::move(ouvinte),
                                        std::move(responder));
      },
      ler_ambiente);
  const Ativos ativos(ativos_embutidos());

  auto janela = criar_janela(configuracao, ativos, ponte);
  if (!janela) {
    std::cerr << FALHA_JANELA << ": " << janela.error() << "\n";
    return EXIT_FAILURE;
  }
  ponte.ligar(**janela);
  configurar_app(**janela, ler_ambiente);
  (*janela)->mostrar();
  executar_laco();

  // The window is closed, or the program was asked to end (SIGTERM, SIGINT): a copy still being
  // written stops and its temporary file goes, rather than the program staying on unseen to
  // finish it. Jobs still running answer into the void from here on; the commands wait for them
  // on the way out.
  tessel::formatos::cancelar_escritas();
  ponte.desligar();
  janela->reset();
  return EXIT_SUCCESS;
}
