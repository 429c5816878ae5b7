// The summary of a run: the page, which holds what became of every file the user gave, hands the
// list over once the run's repairs have ended, and the summary is written beside the copies.
#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "formatos/relatorio/resumo.hpp"
#include "trabalhos/conhecidos.hpp"

namespace tessel::app {

// The items under "arquivos": each an object with "caminho" and "situacao" (a word of
// `palavra_situacao`), and optionally "motivo", "saida" (strings) and "percentual" (a number).
// Anything else is refused with a sentence naming the item and the key.
std::expected<std::vector<formatos::ItemResumo>, std::string> itens_do_resumo(
    const nlohmann::json& args, std::string_view comando);

// Writes the summary into the folder of every copy of the list that this run wrote (each folder
// once, in the order of the list), and notes what it wrote. Gives the summaries' text paths; none
// when no copy was written (there is no folder of the run's own to hold a summary then). Fails
// only when every folder failed, with the first error's text.
std::expected<std::vector<std::string>, std::string> tarefa_gravar_resumo(
    const std::vector<formatos::ItemResumo>& itens, CaminhosConhecidos& conhecidos);

}  // namespace tessel::app
