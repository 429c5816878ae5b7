/*
 * Reads and checks the JSON arguments of a command, and reports each failure as an English
 * sentence naming the command. ler_argumentos starts from raw text and conferir_argumentos from a
 * parsed value; both give an object or an error. The argumento_ functions then take one value out
 * of that object by key, and textos_do_comando does so for several keys, passing on an earlier
 * error. Nothing is kept between calls.
 */
#include "trabalhos/argumentos.hpp"

#include <cstddef>
#include <utility>

#include "nucleo/json_bytes.hpp"

namespace tessel::app {
namespace {

// The name goes in as it is, with no escaping of quotes inside it.
std::string citar(std::string_view nome) {
  std::string s;
  s.reserve(nome.size() + 2);
  s += '"';
  s += nome;
  s += '"';
  return s;
}

// "a string", "a number"...: the JSON type as the sentence needs it.
std::string com_artigo(const nlohmann::json& valor) {
  // type_name gives words such as "array", "object" or "number", so testing for 'a' and 'o' is
  // enough to choose "an"; null takes no article.
  const std::string_view tipo = valor.type_name();
  if (tipo == "null") return "null";
  const bool vogal = !tipo.empty() && (tipo[0] == 'a' || tipo[0] == 'o');
  return std::string(vogal ? "an " : "a ") + std::string(tipo);
}

std::string falta(std::string_view comando, std::string_view chave) {
  return "The command " + citar(comando) + " needs the argument " + citar(chave) +
         ", which is missing.";
}

std::string tipo_errado(std::string_view comando, std::string_view chave, std::string_view esperado,
                        const nlohmann::json& valor) {
  return "The command " + citar(comando) + " needs the argument " + citar(chave) + " as " +
         std::string(esperado) + ", but it is " + com_artigo(valor) + ".";
}

// The system reads a path only up to its first NUL: such a text would name one file and reach
// another.
bool tem_nul(std::string_view texto) { return texto.find('\0') != std::string_view::npos; }

// "64 KiB", "8 MiB", "100 MiB": sizes as the sentences quote them, never the text itself.
std::string tamanho(std::size_t bytes) {
  // The shifts round down: 1536 bytes read as "1 KiB".
  if (bytes >= (1u << 20)) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= (1u << 10)) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

// `item` names the array element, when the argument is a list.
std::string longo_demais(std::string_view comando, std::string_view chave, std::size_t bytes,
                         std::string_view item = "it") {
  return "The command " + citar(comando) + " takes the texts of the argument " + citar(chave) +
         " up to " + tamanho(LIMITE_TEXTO) + ", but " + std::string(item) + " has " +
         tamanho(bytes) + ".";
}

std::string nao_objeto(std::string_view comando) {
  return "The command " + citar(comando) +
         " needs its arguments as one JSON object, which it did not get.";
}

}  // namespace

// The checks run from cheap to costly: size, blank text, depth, and only then the parse. Size and
// depth are measured on the raw text, so an oversized or too deeply nested one is refused before
// any JSON value is built.
Argumentos ler_argumentos(std::string_view comando, std::string_view args_json) {
  if (args_json.size() > LIMITE_ARGUMENTOS) {
    return std::unexpected("The command " + citar(comando) + " takes its arguments up to " +
                           tamanho(LIMITE_ARGUMENTOS) + ", but they have " +
                           tamanho(args_json.size()) + ".");
  }
  // Blank text counts as no arguments, so a command without any can be called with an empty
  // string.
  if (args_json.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    return nlohmann::json::object();
  }
  if (nucleo::profundidade_json(args_json) > LIMITE_PROFUNDIDADE) {
    return std::unexpected("The command " + citar(comando) + " takes arguments nested at most " +
                           std::to_string(LIMITE_PROFUNDIDADE) + " levels deep.");
  }
  // Names that are not UTF-8 arrive as lone surrogates (or raw bytes from a command line).
  auto args = nlohmann::json::parse(nucleo::json_com_bytes(args_json), nullptr,
                                    /*allow_exceptions=*/false);
  if (args.is_discarded()) return std::unexpected(nao_objeto(comando));
  return conferir_argumentos(comando, std::move(args));
}

// Null becomes an empty object, so later lookups report a missing key rather than a wrong type.
// Size and depth are not checked here; a caller that parsed the text itself has to bound them.
Argumentos conferir_argumentos(std::string_view comando, nlohmann::json args) {
  if (args.is_null()) return nlohmann::json::object();
  if (!args.is_object()) return std::unexpected(nao_objeto(comando));
  return args;
}

// Returns the text as bytes, or a sentence for the first check that fails: missing, not a string,
// too long, holding a NUL.
std::expected<std::string, std::string> argumento_texto(const nlohmann::json& args,
                                                        std::string_view comando,
                                                        std::string_view chave) {
  const auto it = args.find(chave);
  if (it == args.end()) return std::unexpected(falta(comando, chave));
  if (!it->is_string()) return std::unexpected(tipo_errado(comando, chave, "a string", *it));
  // get_ref avoids a copy but throws on another type, so the string check has to come first.
  const auto& valor = it->get_ref<const std::string&>();
  // The length is measured on the parsed string, before the conversion to bytes, so an overlong
  // text is never converted.
  if (valor.size() > LIMITE_TEXTO)
    return std::unexpected(longo_demais(comando, chave, valor.size()));
  std::string texto = nucleo::bytes_de_texto(valor);
  // The search runs on the converted bytes, since those are what the caller receives.
  if (tem_nul(texto)) {
    return std::unexpected("The command " + citar(comando) + " needs the argument " + citar(chave) +
                           " as a string without NUL characters, but it has one.");
  }
  return texto;
}

// Applies the checks of argumento_texto to each item and stops at the first bad one, so the result
// is either the whole list in order or an error. An empty array is accepted and gives an empty
// list.
std::expected<std::vector<std::string>, std::string> argumento_lista_textos(
    const nlohmann::json& args, std::string_view comando, std::string_view chave) {
  const auto it = args.find(chave);
  if (it == args.end()) return std::unexpected(falta(comando, chave));
  if (!it->is_array()) {
    return std::unexpected(tipo_errado(comando, chave, "an array of strings", *it));
  }
  std::vector<std::string> textos;
  textos.reserve(it->size());
  for (std::size_t i = 0; i < it->size(); ++i) {
    const auto& item = (*it)[i];
    if (!item.is_string()) {
      return std::unexpected("The command " + citar(comando) + " needs the argument " +
                             citar(chave) + " as an array of strings, but its item " +
                             std::to_string(i) + " is " + com_artigo(item) + ".");
    }
    const auto& valor = item.get_ref<const std::string&>();
    if (valor.size() > LIMITE_TEXTO) {
      return std::unexpected(
          longo_demais(comando, chave, valor.size(), "its item " + std::to_string(i)));
    }
    std::string texto = nucleo::bytes_de_texto(valor);
    if (tem_nul(texto)) {
      return std::unexpected("The command " + citar(comando) + " needs the argument " +
                             citar(chave) + " as an array of strings without NUL characters, " +
                             "but its item " + std::to_string(i) + " has a NUL character.");
    }
    textos.push_back(std::move(texto));
  }
  return textos;
}

// The texts come back in the order of the keys, so a caller can read them by position: keys {"id",
// "caminho"} give id at 0 and caminho at 1. The first missing or unfit argument ends the reading,
// and no partial list is returned.
std::expected<std::vector<std::string>, std::string> textos_do_comando(
    std::string_view comando, const Argumentos& args,
    std::initializer_list<std::string_view> chaves) {
  // An error from reading the arguments passes through unchanged, so callers can hand over that
  // result without testing it.
  if (!args) return std::unexpected(args.error());
  std::vector<std::string> textos;
  for (const auto chave : chaves) {
    auto texto = argumento_texto(*args, comando, chave);
    if (!texto) return std::unexpected(std::move(texto.error()));
    textos.push_back(std::move(*texto));
  }
  return textos;
}

}  // namespace tessel::app
