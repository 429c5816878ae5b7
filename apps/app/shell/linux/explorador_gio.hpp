// Opening a path, or showing it selected, in the desktop's file manager.
//
// Paths travel only as file:// URIs handed to GIO and D-Bus; no command line is ever built from
// a path, so no name can run anything. Both services are asked asynchronously: the window's main
// loop never waits for a program to start or for the bus to answer.
#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "trabalhos/comandos.hpp"

namespace tessel::app::nativo {

// How a request to the desktop ended: nothing, or the system's text. Called exactly once, from
// the main loop of the thread that asked (or before the request returns).
using FimLancamento = std::function<void(std::expected<void, std::string>)>;

// The two desktop services behind the file manager (replaceable in tests).
class Lancador {
 public:
  virtual ~Lancador() = default;
  // Opens the URI with the desktop's default program for its type (a folder: the file manager).
  virtual void abrir_uri(const std::string& uri, FimLancamento fim) = 0;
  // Asks the file manager to show the item selected in its folder.
  virtual void mostrar_uri(const std::string& uri, FimLancamento fim) = 0;
};

// GIO's default handler and org.freedesktop.FileManager1.ShowItems on the session bus.
std::unique_ptr<Lancador> lancador_gio();

// Test-only: when this variable names a file, the desktop is never asked; each URI is appended
// to that file as one line, "abrir <uri>" or "mostrar <uri>" (the end-to-end test reads it).
inline constexpr const char* VARIAVEL_TESTE_LANCADOR = "TESSEL_REPAIR_TESTE_LANCADOR";

// The test-only launcher behind that variable.
std::unique_ptr<Lancador> lancador_registro(std::filesystem::path arquivo);

// The file:// URI of a path (made absolute first).
std::expected<std::string, std::string> uri_de_caminho(const std::filesystem::path& caminho);

class ExploradorGio final : public ExploradorArquivos {
 public:
  explicit ExploradorGio(std::unique_ptr<Lancador> lancador);

  // Opens a file with its program or a folder in the file manager. A path that does not exist
  // opens the nearest folder above it that does.
  void abrir(const std::filesystem::path& caminho, FimExplorador fim) override;
  // Shows the path selected in its folder; without a file manager that offers this, opens the
  // folder.
  void mostrar(const std::filesystem::path& caminho, FimExplorador fim) override;

 private:
  // Shared with the requests still under way, which may end after this object is gone.
  std::shared_ptr<Lancador> lancador_;
};

}  // namespace tessel::app::nativo
