/*
 * Builds the summary of a list of files in two forms, aligned text for people and JSON for
 * programs, and writes them as a pair. The `ROTULOS` table ties each situation to its JSON word
 * and its catalog entry, and both forms draw on it. `gravar_resumo` makes both texts once, then
 * tries one number after another until the pair is published.
 */
#include "formatos/relatorio/resumo.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "formatos/arquivo_novo.hpp"
#include "formatos/motores.hpp"
#include "formatos/nomes.hpp"
#include "formatos/relatorio/json.hpp"
#include "formatos/relatorio/publicar.hpp"
#include "formatos/relatorio/relatorio.hpp"
#include "nucleo/idioma.hpp"
#include "nucleo/utf8.hpp"

namespace tessel::formatos {
namespace fs = std::filesystem;
namespace {

using nucleo::texto_visivel;
using nucleo::traduzir;

constexpr std::string_view TEXTO = "txt";
constexpr std::string_view JSON = "json";
// From this share up, a partial item's line leaves the percentage out; the JSON still carries the
// exact figure.
constexpr double QUASE_TUDO = 99.5;

struct Rotulo {
  SituacaoResumo situacao;
  std::string_view palavra;  // in the JSON file
  std::string_view id;       // in the catalog
};

// `Desconhecido` must stay last, because `rotulo` falls back to the final entry. The order of the
// others is free, as lookups scan the table. The words must stay distinct: `situacao_da_palavra`
// maps them back and takes the first match.
constexpr std::array<Rotulo, 8> ROTULOS = {{
    {SituacaoResumo::Completo, "completo", "resumo-completo"},
    {SituacaoResumo::Parcial, "parcial", "resumo-parcial"},
    {SituacaoResumo::NaoConferido, "nao-conferido", "resumo-nao-conferido"},
    {SituacaoResumo::Falhou, "falhou", "resumo-falhou"},
    {SituacaoResumo::SemConserto, "sem-conserto", "resumo-sem-conserto"},
    {SituacaoResumo::Saudavel, "saudavel", "resumo-saudavel"},
    {SituacaoResumo::SemMotor, "sem-motor", "resumo-sem-motor"},
    {SituacaoResumo::Desconhecido, "desconhecido", "resumo-desconhecido"},
}};

// The reference points into the constant table, so it, and the views inside it, stay valid for the
// whole run.
const Rotulo& rotulo(SituacaoResumo situacao) {
  for (const auto& r : ROTULOS)
    if (r.situacao == situacao) return r;
  return ROTULOS.back();
}

void linha(std::string& destino, std::string_view texto) {
  destino += texto;
  destino += '\n';
}

// What follows a file's path on its line: where its copy went and how much it holds, or why
// nothing was written, or its type.
std::string detalhe(const ItemResumo& item) {
  // Up to three pieces are joined by " · ", each adding the separator only if something precedes
  // it. A partial item at 80 with a copy and a reason gets all three; at 99.7 it gets only the
  // copy and the reason. An empty result tells the caller to leave out the parentheses.
  std::string d;
  if (!item.saida.empty()) d = traduzir("resumo-copia", {{"saida", texto_visivel(item.saida)}});
  if (item.situacao == SituacaoResumo::Parcial && item.percentual &&
      *item.percentual < QUASE_TUDO) {
    if (!d.empty()) d += " · ";
    d += traduzir("rel-recuperado-cerca", {{"pct", texto_pct(*item.percentual)}});
  }
  if (!item.motivo.empty()) {
    if (!d.empty()) d += " · ";
    d += texto_visivel(item.motivo);
  }
  return d;
}

CaminhosResumo caminhos_com_numero(const fs::path& pasta, const std::string& nome,
                                   std::uint64_t numero) {
  // The JSON file's extension is the longer one: both names fit when its name does.
  const NomeCurto curto = nome_que_cabe(nome, "", numero, TEXTO, JSON.size() - TEXTO.size());
  CaminhosResumo c{pasta / curto.nome, pasta / curto.nome};
  // Both paths start from the same numbered name, and only the extension differs, so the pair
  // always shares its number.
  c.json.replace_extension(JSON);
  return c;
}

}  // namespace

std::string_view palavra_situacao(SituacaoResumo situacao) { return rotulo(situacao).palavra; }

// The match is exact, case included; an unlisted word gives `nullopt`, not `Desconhecido`.
std::optional<SituacaoResumo> situacao_da_palavra(std::string_view palavra) {
  for (const auto& r : ROTULOS)
    if (r.palavra == palavra) return r.situacao;
  return std::nullopt;
}

std::string texto_resumo(const std::vector<ItemResumo>& itens) {
  std::string t;
  const std::string titulo = traduzir("resumo-titulo");
  linha(t, titulo);
  // Counts display columns, not bytes, so a title with accented or wide characters gets an
  // underline of its visible width.
  linha(t, std::string(colunas(titulo), '='));
  linha(t, "");
  linha(t, traduzir("resumo-arquivos", {{"n", static_cast<std::uint64_t>(itens.size())}}));
  linha(t, "");

  // Every label padded to the widest one used, so that the paths start in one column.
  std::vector<std::string> rotulos;
  rotulos.reserve(itens.size());
  std::size_t largura = 0;
  // `rotulos` runs parallel to `itens`: this pass translates and measures, the next one pads by
  // the same index. With labels of 8 and 12 columns, the shorter gets 4 blanks and both paths
  // begin in column 16.
  for (const auto& item : itens) {
    rotulos.push_back(traduzir(rotulo(item.situacao).id));
    largura = std::max(largura, colunas(rotulos.back()));
  }
  for (std::size_t i = 0; i < itens.size(); ++i) {
    std::string s =
        "[" + alinhar_esquerda(rotulos[i], largura) + "] " + texto_visivel(itens[i].caminho);
    if (const std::string d = detalhe(itens[i]); !d.empty()) s += "  (" + d + ")";
    linha(t, s);
  }
  return t;
}

std::string json_resumo(const std::vector<ItemResumo>& itens) {
  auto lista = nlohmann::ordered_json::array();
  for (const auto& item : itens) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["caminho"] = caminho_json(item.caminho);
    j["situacao"] = std::string(palavra_situacao(item.situacao));
    j["motivo"] = texto_json(item.motivo);
    // A default-constructed value is null, so an item without a copy has null here and not an
    // empty string.
    j["saida"] = item.saida.empty() ? nlohmann::ordered_json() : caminho_json(item.saida);
    j["percentual"] = percentual_json(item.percentual);
    lista.push_back(std::move(j));
  }
  nlohmann::ordered_json raiz = nlohmann::ordered_json::object();
  raiz["arquivos"] = std::move(lista);
  return serializar(raiz) + "\n";
}

std::expected<CaminhosResumo, nucleo::ErroES> gravar_resumo(const fs::path& pasta,
                                                            const std::vector<ItemResumo>& itens) {
  const std::string texto = texto_resumo(itens);
  const std::string json = json_resumo(itens);
  const std::string nome = traduzir("resumo-nome");
  // Each number is tried for both names together: if only the text file of number 1 exists, both
  // move to 2. A false from `publicar_par` means a name was taken after the `livre` test, and the
  // loop goes on. Any other failure ends it, since a new number would not help.
  for (std::uint64_t numero = 1;; ++numero) {
    const CaminhosResumo c = caminhos_com_numero(pasta, nome, numero);
    if (!livre(c.texto) || !livre(c.json)) continue;
    auto r = publicar_par(c.texto, texto, c.json, json);
    if (!r) return std::unexpected(r.error());
    if (*r) return c;
  }
}

}  // namespace tessel::formatos
