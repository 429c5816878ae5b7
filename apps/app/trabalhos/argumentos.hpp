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

// Parses the arguments text. An empty text counts as `{}`; anything but a JSON object, or a text
// over LIMITE_ARGUMENTOS, is refused.
std::expected<nlohmann::json, std::string> ler_argumentos(std::string_view comando,
                                                          std::string_view args_json);

// The string under `chave` (at most LIMITE_TEXTO bytes).
std::expected<std::string, std::string> argumento_texto(const nlohmann::json& args,
                                                        std::string_view comando,
                                                        std::string_view chave);

// The array of strings under `chave` (each at most LIMITE_TEXTO bytes).
std::expected<std::vector<std::string>, std::string> argumento_lista_textos(
    const nlohmann::json& args, std::string_view comando, std::string_view chave);

// Parses the arguments and takes the strings under `chaves`, in that order, so that the first
// missing or ill-typed one is the one reported.
std::expected<std::vector<std::string>, std::string> textos_do_comando(
    std::string_view comando, std::string_view args_json,
    std::initializer_list<std::string_view> chaves);

}  // namespace tessel::app
