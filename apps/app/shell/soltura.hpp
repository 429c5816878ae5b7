// A drop of files, from the dropped uri-list to the scripts that hand it to the page.
//
// A drop can carry a great many files (100,000 selected in a file manager make a uri-list of some
// megabytes). Reading it, and writing the event, takes long enough to freeze the window: so the
// window only copies the list's bytes on its main loop, and this is done on the bridge's own
// thread. The page still gets one "soltar" event with every path in the drop's order, but a long
// list reaches it in scripts of bounded size, each gathering one run of the paths under the
// drop's number; the last one hands the whole list to window.__tesselEvento. The window's main
// loop then never copies one huge script into the page, and the page reads one run at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessel::app {

// The most bytes of the paths' JSON in one script of a drop.
inline constexpr std::size_t LIMITE_SCRIPT_SOLTURA = 256u << 10;

struct Soltura {
  std::vector<std::filesystem::path> caminhos;  // given as paths already, first
  std::string lista_uri;                        // the dropped text/uri-list, as the toolkit gave it
  int x = 0;
  int y = 0;
};

// The JSON text of a drag event of the page: {"tipo":…,"caminhos":[…],"x":…,"y":…}, with
// `caminhos_json` (a JSON array) as its list.
std::string dados_arraste(std::string_view tipo, std::string_view caminhos_json, int x, int y);

// The scripts that deliver the drop numbered `numero` to the page, in order: the paths given and
// then those of the uri-list (from its first NUL on, nothing is read). A drop whose paths fit in
// `limite` bytes is one script calling window.__tesselEvento; a longer one is a script per run of
// at most `limite` bytes of paths (a single longer path makes a run of its own), then the one
// that delivers the event.
std::vector<std::string> scripts_da_soltura(const Soltura& soltura, std::uint64_t numero,
                                            std::size_t limite = LIMITE_SCRIPT_SOLTURA);

// One guarded call of window.__tesselEvento, so one failing listener does not stop the events
// after it; a line of its own.
std::string script_evento(std::string_view nome, std::string_view json_dados);

}  // namespace tessel::app
