#include "trabalhos/resumo.hpp"

#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

#include "nucleo/json_bytes.hpp"
#include "trabalhos/argumentos.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;

std::string no_item(std::string_view comando, std::size_t i, std::string_view chave,
                    std::string_view como) {
  return "The command \"" + std::string(comando) + "\" needs the key \"" + std::string(chave) +
         "\" of item " + std::to_string(i) + " of \"arquivos\" " + std::string(como) + ".";
}

// An optional string of an item: absent or null give "".
std::expected<std::string, std::string> texto_opcional(const nlohmann::json& item,
                                                       std::string_view comando, std::size_t i,
                                                       std::string_view chave) {
  const auto it = item.find(chave);
  if (it == item.end() || it->is_null()) return std::string();
  if (!it->is_string() || it->get_ref<const std::string&>().size() > LIMITE_TEXTO)
    return std::unexpected(no_item(comando, i, chave, "as a string of at most 64 KiB"));
  std::string texto = nucleo::bytes_de_texto(it->get_ref<const std::string&>());
  if (texto.find('\0') != std::string::npos)
    return std::unexpected(no_item(comando, i, chave, "without NUL characters"));
  return texto;
}

}  // namespace

std::expected<std::vector<formatos::ItemResumo>, std::string> itens_do_resumo(
    const nlohmann::json& args, std::string_view comando) {
  const auto lista = args.find("arquivos");
  if (lista == args.end() || !lista->is_array()) {
    return std::unexpected("The command \"" + std::string(comando) +
                           "\" needs the argument \"arquivos\" as an array of objects.");
  }
  std::vector<formatos::ItemResumo> itens;
  itens.reserve(lista->size());
  for (std::size_t i = 0; i < lista->size(); ++i) {
    const auto& j = (*lista)[i];
    if (!j.is_object()) return std::unexpected(no_item(comando, i, "caminho", "in an object"));
    formatos::ItemResumo item;
    auto caminho = texto_opcional(j, comando, i, "caminho");
    if (!caminho) return std::unexpected(caminho.error());
    if (caminho->empty()) return std::unexpected(no_item(comando, i, "caminho", "not empty"));
    item.caminho = std::move(*caminho);
    const auto situacao = j.find("situacao");
    const auto palavra =
        situacao != j.end() && situacao->is_string()
            ? formatos::situacao_da_palavra(situacao->get_ref<const std::string&>())
            : std::nullopt;
    if (!palavra) {
      return std::unexpected(no_item(comando, i, "situacao", "as one of the words of a summary"));
    }
    item.situacao = *palavra;
    auto motivo = texto_opcional(j, comando, i, "motivo");
    if (!motivo) return std::unexpected(motivo.error());
    item.motivo = std::move(*motivo);
    auto saida = texto_opcional(j, comando, i, "saida");
    if (!saida) return std::unexpected(saida.error());
    item.saida = std::move(*saida);
    if (const auto p = j.find("percentual"); p != j.end() && p->is_number()) {
      const double v = p->get<double>();
      if (std::isfinite(v)) item.percentual = v;
    }
    itens.push_back(std::move(item));
  }
  return itens;
}

std::expected<std::vector<std::string>, std::string> tarefa_gravar_resumo(
    const std::vector<formatos::ItemResumo>& itens, CaminhosConhecidos& conhecidos) {
  // Only folders this run wrote copies into: the page cannot have a summary written anywhere else.
  std::vector<fs::path> pastas;
  for (const auto& item : itens) {
    if (item.saida.empty() || !conhecidos.conhece(item.saida)) continue;
    const fs::path pasta = fs::path(item.saida).parent_path();
    bool vista = false;
    for (const auto& p : pastas) vista = vista || p == pasta;
    if (!vista) pastas.push_back(pasta);
  }
  std::vector<std::string> escritos;
  std::optional<std::string> primeiro_erro;
  for (const auto& pasta : pastas) {
    auto r = formatos::gravar_resumo(pasta, itens);
    if (!r) {
      if (!primeiro_erro) primeiro_erro = r.error().texto;
      continue;
    }
    conhecidos.anotar(r->texto);
    conhecidos.anotar(r->json);
    escritos.push_back(r->texto.native());
  }
  if (escritos.empty() && primeiro_erro) return std::unexpected(std::move(*primeiro_erro));
  return escritos;
}

}  // namespace tessel::app
