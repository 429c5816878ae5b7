/*
 * Answers a request for a page file: the path is percent-decoded and looked up in the table, and
 * the entry's Brotli stream is decompressed afresh for that response. A path that fails to decode
 * counts as not found, while a stream that fails to decompress gives a 500 with the error's text.
 * Ativos holds only a view of the table, so the table's storage must outlive it and the entries it
 * returns.
 */
#include "ativos.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "nucleo/percentual.hpp"

namespace tessel::app {

namespace {

struct TipoPorExtensao {
  std::string_view extensao;
  std::string_view tipo;
};

// What a Vite build of the page can hold.
constexpr std::array<TipoPorExtensao, 20> TIPOS = {{
    {"html", "text/html"},       {"htm", "text/html"},
    {"js", "text/javascript"},   {"mjs", "text/javascript"},
    {"css", "text/css"},         {"json", "application/json"},
    {"map", "application/json"}, {"webmanifest", "application/manifest+json"},
    {"svg", "image/svg+xml"},    {"png", "image/png"},
    {"jpg", "image/jpeg"},       {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},        {"webp", "image/webp"},
    {"ico", "image/x-icon"},     {"woff", "font/woff"},
    {"woff2", "font/woff2"},     {"ttf", "font/ttf"},
    {"otf", "font/otf"},         {"txt", "text/plain"},
}};

constexpr std::string_view TIPO_DESCONHECIDO = "application/octet-stream";
constexpr std::string_view PAGINA_INICIAL = "/index.html";

// tolower is undefined for a negative char other than EOF, hence the casts to unsigned char first.
bool iguais_sem_caixa(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

RespostaAtivo resposta_texto(int status, std::string_view texto) {
  RespostaAtivo r;
  r.status = status;
  r.tipo = "text/plain";
  r.corpo.assign(texto.begin(), texto.end());
  return r;
}

}  // namespace

std::string_view tipo_mime(std::string_view caminho) {
  // Cutting at the last slash first keeps a dot in a folder's name out: "/v1.2/LICENSE" has no
  // extension.
  const auto barra = caminho.rfind('/');
  const std::string_view nome =
      barra == std::string_view::npos ? caminho : caminho.substr(barra + 1);
  const auto ponto = nome.rfind('.');
  if (ponto == std::string_view::npos) return TIPO_DESCONHECIDO;
  const std::string_view extensao = nome.substr(ponto + 1);
  for (const auto& t : TIPOS) {
    if (iguais_sem_caixa(t.extensao, extensao)) return t.tipo;
  }
  return TIPO_DESCONHECIDO;
}

const AtivoEmbutido* Ativos::buscar(std::string_view caminho) const {
  const auto decodificado = nucleo::decodificar_percentual(caminho, nucleo::CORTAM_CAMINHO);
  if (!decodificado) return nullptr;
  std::string_view procurado = *decodificado;
  if (procurado.empty() || procurado == "/") procurado = PAGINA_INICIAL;
  for (const auto& a : tabela_) {
    if (a.caminho == procurado) return &a;
  }
  return nullptr;
}

RespostaAtivo Ativos::responder(std::string_view caminho) const {
  RespostaAtivo r;
  if (const AtivoEmbutido* a = buscar(caminho)) {
    if (auto corpo = descomprimir_brotli(a->comprimido, a->tamanho)) {
      r.status = 200;
      // Taken from the entry, not the request: "/" has no extension, but its entry "/index.html"
      // gives text/html.
      r.tipo = tipo_mime(a->caminho);
      r.corpo = std::move(*corpo);
    } else {
      r = resposta_texto(500, corpo.error());
    }
  } else {
    r = resposta_texto(404, "não encontrado");
  }
  // Added last because resposta_texto's result replaces r whole, which would drop headers set
  // earlier; error answers carry them too.
  r.cabecalhos.emplace_back("Content-Security-Policy", POLITICA_CONTEUDO);
  r.cabecalhos.emplace_back("X-Content-Type-Options", "nosniff");
  r.cabecalhos.emplace_back("Cache-Control", "no-store");
  return r;
}

}  // namespace tessel::app
