/*
 * Turns a message id into a sentence in the current language. On first use the embedded texts are
 * parsed into one catalog, which afterwards is only read; a text that does not parse ends the
 * process there. Language tags go through `normalizar_idioma` before they are stored under the
 * lock, so lookups compare exact codes. `traduzir` reads the stored code and hands it to
 * `traduzir_em`, which picks the package and formats the message.
 */
#include "nucleo/idioma.hpp"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <shared_mutex>

#include "nucleo/catalogo.hpp"

namespace tessel::nucleo {

namespace embutido {
std::string_view ftl(int indice);  // generated at build time from locales/<code>/repair.ftl
}

namespace {

[[noreturn]] void falha_fatal(const std::string& mensagem) {
  std::fprintf(stderr, "%s\n", mensagem.c_str());
  std::fflush(stderr);
  std::abort();
}

// The current language: one of the nine static codes.
std::shared_mutex trava_idioma;
std::string_view IDIOMA_ATUAL = CODIGOS_IDIOMAS[0];

// Tests one end of `s` and sets `tamanho` to the byte length of the space found there; on false
// `tamanho` is left untouched, so callers read it only after true.
bool e_espaco_unicode(std::string_view s, std::size_t& tamanho, bool do_fim) {
  // ASCII white space, NEL, NBSP and the Unicode Zs/Zl/Zp characters, in UTF-8.
  static constexpr std::string_view multibyte[] = {
      "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
      "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
      "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
      "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};
  if (s.empty()) return false;
  char c = do_fim ? s.back() : s.front();
  if (c == ' ' || (c >= '\t' && c <= '\r')) {
    tamanho = 1;
    return true;
  }
  for (auto m : multibyte) {
    if (do_fim ? s.ends_with(m) : s.starts_with(m)) {
      tamanho = m.size();
      return true;
    }
  }
  return false;
}

std::string_view aparar_unicode(std::string_view s) {
  std::size_t n = 0;
  while (e_espaco_unicode(s, n, false)) s.remove_prefix(n);
  while (e_espaco_unicode(s, n, true)) s.remove_suffix(n);
  return s;
}

}  // namespace

const std::array<Idioma, 9>& IDIOMAS() {
  static const std::array<Idioma, 9> idiomas = [] {
    std::array<Idioma, 9> tabela{};
    // The same index picks the code and the text, so the generated `ftl` must follow the order of
    // `CODIGOS_IDIOMAS`.
    for (int i = 0; i < 9; ++i) tabela[i] = Idioma{CODIGOS_IDIOMAS[i], embutido::ftl(i)};
    return tabela;
  }();
  return idiomas;
}

const Pacote* Catalogo::pacote(std::string_view codigo) const {
  for (const auto& p : pacotes)
    if (p.codigo == codigo) return &p;
  return nullptr;
}

fluent::Isolamento isolamento_de(std::string_view codigo) {
  return codigo == "ar" ? fluent::Isolamento::Argumentos : fluent::Isolamento::Nenhum;
}

Catalogo montar_catalogo(std::span<const Idioma> textos) {
  Catalogo catalogo;
  catalogo.pacotes.reserve(textos.size());
  for (const auto& idioma : textos) {
    auto regras = fluent::RegrasPlurais::para(idioma.codigo);
    if (!regras)
      falha_fatal("código de idioma válido: " + std::string(idioma.codigo) + ": " + regras.error());
    auto recurso = fluent::analisar(idioma.ftl);
    if (!recurso) {
      std::string lista;
      for (const auto& e : recurso.error()) lista += (lista.empty() ? "" : "; ") + e;
      falha_fatal("erro em locales/" + std::string(idioma.codigo) + "/repair.ftl: " + lista);
    }
    Pacote pacote{
        idioma.codigo, std::move(*recurso), std::move(*regras), {}, isolamento_de(idioma.codigo)};
    catalogo.pacotes.push_back(std::move(pacote));
    // The index is filled only now because it stores pointers to messages: they must point into
    // the stored package, not into the local one that was moved from.
    auto& p = catalogo.pacotes.back();
    for (const auto& m : p.recurso.mensagens) {
      if (!p.por_id.emplace(m.id, &m).second) falha_fatal("frases repetidas no .ftl");
    }
  }
  return catalogo;
}

const Catalogo& CATALOGO() {
  static const Catalogo catalogo = montar_catalogo(IDIOMAS());
  return catalogo;
}

std::string traduzir_em(std::string_view idioma, std::string_view id, const Argumentos& args) {
  const auto& catalogo = CATALOGO();
  // Rules and isolation come from the package that has the message, so an Arabic request answered
  // in pt-BR gets Portuguese plurals and no marks.
  for (auto candidato : {idioma, CODIGOS_IDIOMAS[0]}) {
    const Pacote* p = catalogo.pacote(candidato);
    if (!p) continue;
    auto it = p->por_id.find(id);
    if (it == p->por_id.end()) continue;
    return fluent::formatar(*it->second, args, p->regras, p->isolamento);
  }
  return std::string(id);
}

std::string traduzir(std::string_view id, const Argumentos& args) {
  return traduzir_em(idioma_atual(), id, args);
}

std::string_view normalizar_idioma(std::string_view etiqueta) {
  std::string tag(aparar_unicode(etiqueta));
  for (auto& c : tag) {
    if (c == '_') c = '-';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  std::string_view v = tag;
  auto primeiro = v.substr(0, v.find('-'));
  std::string_view segundo;
  // Only the first two subtags count: "pt_AO.x" aside, a tag such as "pt_AO" becomes "pt-ao",
  // giving "pt" and "ao", hence pt-PT, while plain "pt" gives pt-BR.
  if (auto traco = v.find('-'); traco != std::string_view::npos) {
    auto resto = v.substr(traco + 1);
    segundo = resto.substr(0, resto.find('-'));
  }
  if (primeiro.empty()) return CODIGOS_IDIOMAS[0];
  if (primeiro == "pt") {
    static constexpr std::string_view europeus[] = {"pt", "ao", "mz", "cv", "gw", "st", "tl"};
    for (auto r : europeus)
      if (segundo == r) return CODIGOS_IDIOMAS[1];
    return CODIGOS_IDIOMAS[0];
  }
  // Starts at 2 because the two Portuguese codes were settled above; the rest are bare lower-case
  // languages, so "fr_CA" matches "fr" and an unlisted "zh" ends as "en".
  for (std::size_t i = 2; i < CODIGOS_IDIOMAS.size(); ++i)
    if (primeiro == CODIGOS_IDIOMAS[i]) return CODIGOS_IDIOMAS[i];
  return "en";
}

std::string_view fixar_idioma(std::string_view etiqueta) {
  auto codigo = normalizar_idioma(etiqueta);
  std::unique_lock trava(trava_idioma);
  // The view may be kept because `normalizar_idioma` returns static text, never a piece of the
  // caller's tag.
  IDIOMA_ATUAL = codigo;
  return codigo;
}

std::string_view idioma_atual() {
  std::shared_lock trava(trava_idioma);
  // A view is a pointer and a length; copying it under the lock keeps a reader from mixing two
  // languages.
  return IDIOMA_ATUAL;
}

}  // namespace tessel::nucleo
