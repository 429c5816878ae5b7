/*
 * Turns the text of a uri-list into filesystem paths: it is cut into trimmed lines, and a line the
 * single-URI parser rejects is dropped without stopping the rest.
 */
#include "lista_uri.hpp"

#include <algorithm>
#include <cctype>

#include "nucleo/percentual.hpp"

namespace tessel::app {

namespace {

constexpr std::string_view ESQUEMA = "file:";
constexpr std::string_view MAQUINA_LOCAL = "localhost";

bool comeca_sem_caixa(std::string_view texto, std::string_view prefixo) {
  // The size test comes first, so a text shorter than the prefix is simply no match.
  return texto.size() >= prefixo.size() &&
         std::ranges::equal(texto.substr(0, prefixo.size()), prefixo, [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

std::string_view aparar(std::string_view s) {
  // Lines are cut at '\n' alone, so the '\r' of a CRLF ending is removed here.
  const auto branco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && branco(s.front())) s.remove_prefix(1);
  while (!s.empty() && branco(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<std::filesystem::path> caminho_de_uri(std::string_view uri) {
  if (!comeca_sem_caixa(uri, ESQUEMA)) return std::nullopt;
  std::string_view resto = uri.substr(ESQUEMA.size());
  // A '#' or '?' would be a fragment or a query: a name holding one arrives percent-encoded.
  if (resto.find_first_of("#?") != std::string_view::npos) return std::nullopt;
  if (resto.starts_with("//")) {
    resto.remove_prefix(2);
    const auto barra = resto.find('/');
    if (barra == std::string_view::npos) return std::nullopt;
    const std::string_view maquina = resto.substr(0, barra);
    // The equal sizes make the prefix test a whole match; without them "localhost2" would pass as
    // local.
    const bool local = maquina.empty() || (maquina.size() == MAQUINA_LOCAL.size() &&
                                           comeca_sem_caixa(maquina, MAQUINA_LOCAL));
    if (!local) return std::nullopt;
    resto.remove_prefix(barra);
  }
  if (!resto.starts_with('/')) return std::nullopt;
  // Decoded only after the splitting, so an encoded "%23" is not mistaken for a fragment mark.
  auto caminho = nucleo::decodificar_percentual(resto, nucleo::CORTAM_CAMINHO);
  if (!caminho) return std::nullopt;
  return std::filesystem::path(std::move(*caminho));
}

std::vector<std::filesystem::path> caminhos_da_lista_uri(std::string_view texto) {
  std::vector<std::filesystem::path> caminhos;
  while (!texto.empty()) {
    const auto fim = texto.find('\n');
    const std::string_view linha = aparar(texto.substr(0, fim));
    // Without the npos case, fim + 1 would wrap to 0 and the last line would repeat forever.
    texto = fim == std::string_view::npos ? std::string_view{} : texto.substr(fim + 1);
    if (linha.empty() || linha.starts_with('#')) continue;
    if (auto c = caminho_de_uri(linha)) caminhos.push_back(std::move(*c));
  }
  return caminhos;
}

}  // namespace tessel::app
