// tessel-comando NOME 'JSON': runs one command of the page without the window, for our own tests
// and benchmarks. Each `diario` event goes to stderr as one JSON line, the answer to stdout; the
// exit status is 1 when the answer is an error, 2 when the command line is wrong.
#include <cstdio>
#include <expected>
#include <future>
#include <iostream>
#include <mutex>
#include <string>

#include "formatos/temporarios.hpp"
#include "nucleo/idioma.hpp"
#include "trabalhos/comandos.hpp"

namespace {

// There is no desktop here: opening or showing a path is refused with a sentence.
class SemExplorador final : public tessel::app::ExploradorArquivos {
 public:
  std::expected<void, std::string> abrir(const std::filesystem::path& caminho) override {
    return std::unexpected("tessel-comando has no file manager to open " + caminho.string());
  }
  std::expected<void, std::string> mostrar(const std::filesystem::path& caminho) override {
    return std::unexpected("tessel-comando has no file manager to show " + caminho.string());
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: tessel-comando NOME ['JSON']\n";
    return 2;
  }
  tessel::nucleo::fixar_idioma(tessel::nucleo::idioma_inicial());
  // Killed by SIGTERM or SIGINT (Ctrl+C) while a copy is written: its temporary file goes too.
  tessel::formatos::instalar_limpeza_ao_sinal();

  std::mutex trava_saida;
  std::promise<std::expected<std::string, std::string>> promessa;
  auto resposta = promessa.get_future();
  SemExplorador explorador;
  {
    tessel::app::Comandos comandos(explorador, 1);
    comandos.despachar_comando(
        argv[1], argc == 3 ? argv[2] : "{}",
        [&](std::string_view nome, std::string json) {
          std::lock_guard trava(trava_saida);
          if (nome == "diario") std::cerr << json << '\n' << std::flush;
        },
        [&](std::expected<std::string, std::string> r) { promessa.set_value(std::move(r)); });
  }  // waits for the job
  const auto r = resposta.get();
  std::lock_guard trava(trava_saida);
  std::cout << (r ? *r : r.error()) << '\n' << std::flush;
  return r ? 0 : 1;
}
