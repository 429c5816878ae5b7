// The page's commands: name and JSON arguments in, exactly one JSON answer or error text out.
//
// `sobre` and `definir_idioma` answer at once on the caller's thread; `abrir` and `mostrar` once
// the desktop has taken the request, from the caller's main loop;
// `examinar`, `diagnosticar`, `reparar` and `gravar_resumo` run their job on a worker thread and
// answer from there.
// The shell hands answers and events over to its own main loop.
#pragma once

#include <cstddef>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "formatos/motores.hpp"

namespace tessel::app {

// How opening or showing ended: nothing, or the system's text. Called exactly once, at once or
// later from the caller's main loop.
using FimExplorador = std::function<void(std::expected<void, std::string>)>;

// Opens a path, or shows it selected, in the desktop's file manager, without waiting for it.
class ExploradorArquivos {
 public:
  virtual ~ExploradorArquivos() = default;
  virtual void abrir(const std::filesystem::path& caminho, FimExplorador fim) = 0;
  virtual void mostrar(const std::filesystem::path& caminho, FimExplorador fim) = 0;
};

// Called with an event name ("diario") and its JSON payload, in journal order, from the job's
// thread.
using OuvinteEventos = std::function<void(std::string_view nome, std::string json)>;
// Called exactly once per command: the answer's JSON text, or the error's plain text.
using Responder = std::function<void(std::expected<std::string, std::string> resposta)>;

class Comandos {
 public:
  explicit Comandos(ExploradorArquivos& explorador, std::size_t trabalhadores = 4);
  // The same with the engines found by `seletor` (tests hand in stand-ins).
  Comandos(ExploradorArquivos& explorador, std::size_t trabalhadores,
           formatos::SeletorMotor seletor);
  ~Comandos();  // waits for the running jobs
  Comandos(const Comandos&) = delete;
  Comandos& operator=(const Comandos&) = delete;

  // The arguments as JSON text (the command line).
  void despachar_comando(std::string_view nome, std::string_view args_json, OuvinteEventos ouvinte,
                         Responder responder);
  // The arguments parsed already (the page's bridge parses each message once, depth-limited).
  void despachar_comando_json(std::string_view nome, nlohmann::json args, OuvinteEventos ouvinte,
                              Responder responder);

 private:
  struct Estado;
  // `args` is refused (the error) when it could not be read; commands without arguments ignore it.
  void despachar(std::string_view nome, const std::expected<nlohmann::json, std::string>& args,
                 OuvinteEventos ouvinte, Responder responder);
  std::unique_ptr<Estado> estado_;
};

}  // namespace tessel::app
