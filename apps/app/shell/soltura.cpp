/*
 * Turns a drop into JavaScript source for the page to run in order. scripts_da_soltura escapes
 * each path into JSON arrays bounded by the limit; if one array is enough, it goes straight into a
 * single event call. Otherwise each array is appended to a list kept on window under the drop's
 * number, and a last script delivers that list. The scripts share only that list, so the final one
 * must run after the others.
 */
#include "soltura.hpp"

#include <utility>

#include "lista_uri.hpp"
#include "nucleo/json_bytes.hpp"

namespace tessel::app {

namespace {

constexpr std::string_view EVENTO = "arraste";

// A run of a long drop joins the list kept under the drop's number; the last script takes it out.
std::string script_de_run(std::uint64_t numero, std::string_view lista_json) {
  const std::string n = std::to_string(numero);
  std::string s = "try{const s=window.__tesselSoltas||(window.__tesselSoltas={});const a=s[" + n +
                  "]||(s[" + n + "]=[]);for(const c of ";
  s += lista_json;
  s += ")a.push(c)}catch(e){}\n";
  return s;
}

std::string script_final(std::uint64_t numero, int x, int y) {
  const std::string n = std::to_string(numero);
  // The list is taken out of window before the event call, so it is released even if the listener
  // throws.
  std::string s = "try{const s=window.__tesselSoltas||{};const c=s[" + n + "]||[];delete s[" + n +
                  "];window.__tesselEvento(\"";
  s += EVENTO;
  s += "\",";
  // Here the list is the script's own variable c, so the result is a JavaScript expression and not
  // JSON.
  s += dados_arraste("soltar", "c", x, y);
  s += ")}catch(e){}\n";
  return s;
}

}  // namespace

std::string dados_arraste(std::string_view tipo, std::string_view caminhos_json, int x, int y) {
  std::string s = "{\"tipo\":";
  nucleo::escrever_texto_json(s, tipo);
  s += ",\"caminhos\":";
  s += caminhos_json;
  s += ",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + '}';
  return s;
}

std::string script_evento(std::string_view nome, std::string_view json_dados) {
  std::string script = "try{window.__tesselEvento(";
  nucleo::escrever_texto_json(script, nome);
  script += ',';
  script += json_dados;
  script += ")}catch(e){}\n";
  return script;
}

std::vector<std::string> scripts_da_soltura(const Soltura& soltura, std::uint64_t numero,
                                            std::size_t limite) {
  std::vector<std::string> runs;
  std::string run = "[";
  std::string caminho;
  const auto acrescentar = [&](std::string_view bytes) {
    caminho.clear();
    nucleo::escrever_texto_json(caminho, bytes);
    // The extra 1 is the comma. With a limit of 10 and paths of 4 bytes once quoted, two fit (1 +
    // 4 + 1 + 4 = 10) and a third starts a new run. An empty run takes a path of any length.
    if (run.size() > 1 && run.size() + caminho.size() + 1 > limite) {
      runs.push_back(std::exchange(run, "[") + ']');
    }
    if (run.size() > 1) run += ',';
    run += caminho;
  };
  for (const auto& c : soltura.caminhos) acrescentar(c.native());
  std::string_view texto = soltura.lista_uri;
  texto = texto.substr(0, texto.find('\0'));
  for (const auto& c : caminhos_da_lista_uri(texto)) acrescentar(c.native());
  run += ']';

  std::vector<std::string> scripts;
  // No run was closed, so everything fits in one event; a drop without paths also lands here, with
  // an empty array.
  if (runs.empty()) {
    scripts.push_back(script_evento(EVENTO, dados_arraste("soltar", run, soltura.x, soltura.y)));
    return scripts;
  }
  runs.push_back(std::move(run));
  scripts.reserve(runs.size() + 1);
  for (const auto& r : runs) scripts.push_back(script_de_run(numero, r));
  scripts.push_back(script_final(numero, soltura.x, soltura.y));
  return scripts;
}

}  // namespace tessel::app
