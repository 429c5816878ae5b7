// Taking a command's arguments out of its JSON object.
//
// A missing key, a value of the wrong JSON type or a text holding a NUL character rejects the call
// before any work starts, with a sentence that names the key, the command and what was wrong.
// Arguments have a size cap, so that a runaway caller is refused at once rather than parsed,
// copied and quoted back in full.
#pragma once

#include <cstddef>
#include <expected>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tessel::app {

// The largest arguments text a command takes: far above any list of paths the page sends.
inline constexpr std::size_t LIMITE_ARGUMENTOS = 8u << 20;
// The largest single text (a path, an id, a language code): well above the longest path the
// system opens, so that a path too long still reaches the system and is told as such.
inline constexpr std::size_t LIMITE_TEXTO = 64u << 10;

// How deep arrays and objects may nest in a command's arguments (or in a message of the page that
// carries them): far above what any command takes, far below what would strain a recursive walk.
inline constexpr std::size_t LIMITE_PROFUNDIDADE = 32;

// A command's arguments, or why they were refused (the sentence the call is rejected with, once a
// command that takes arguments looks at them).
using Argumentos = std::expected<nlohmann::json, std::string>;

// Parses the arguments text. An empty text counts as `{}`; anything but a JSON object, a text
// over LIMITE_ARGUMENTOS, or one nesting deeper than LIMITE_PROFUNDIDADE, is refused.
Argumentos ler_argumentos(std::string_view comando, std::string_view args_json);

// Arguments parsed already (by the page's bridge): null counts as `{}`; anything else but an
// object is refused.
Argumentos conferir_argumentos(std::string_view comando, nlohmann::json args);

// The string under `chave` (at most LIMITE_TEXTO bytes).
std::expected<std::string, std::string> argumento_texto(const nlohmann::json& args,
                                                        std::string_view comando,
                                                        std::string_view chave);

// The array of strings under `chave` (each at most LIMITE_TEXTO bytes).
std::expected<std::vector<std::string>, std::string> argumento_lista_textos(
    const nlohmann::json& args, std::string_view comando, std::string_view chave);

// Takes the strings under `chaves`, in that order, so that the first missing or ill-typed one is
// the one reported (after the arguments' own refusal, when they were refused).
std::expected<std::vector<std::string>, std::string> textos_do_comando(
    std::string_view comando, const Argumentos& args,
    std::initializer_list<std::string_view> chaves);

}  // namespace tessel::app
