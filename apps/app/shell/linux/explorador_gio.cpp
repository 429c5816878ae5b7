#include "explorador_gio.hpp"

#include <gio/gio.h>

#include <fstream>
#include <system_error>
#include <utility>

#include "glib_ptr.hpp"

namespace tessel::app::nativo {

namespace {

constexpr const char* GERENCIADOR_NOME = "org.freedesktop.FileManager1";
constexpr const char* GERENCIADOR_CAMINHO = "/org/freedesktop/FileManager1";
constexpr const char* GERENCIADOR_INTERFACE = "org.freedesktop.FileManager1";
// Long enough for a file manager that is started on demand, short enough not to freeze the window
// for long when the bus never answers.
constexpr int ESPERA_DBUS_MS = 5000;

std::string mensagem(const GErro& erro) { return erro ? erro->message : "erro desconhecido"; }

class LancadorGio final : public Lancador {
 public:
  std::expected<void, std::string> abrir_uri(const std::string& uri) override {
    GError* bruto = nullptr;
    if (!g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &bruto)) {
      return std::unexpected(mensagem(GErro(bruto)));
    }
    return {};
  }

  std::expected<void, std::string> mostrar_uri(const std::string& uri) override {
    GError* bruto = nullptr;
    GObj<GDBusConnection> barramento(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &bruto));
    if (!barramento) return std::unexpected(mensagem(GErro(bruto)));

    GVariantBuilder itens;
    g_variant_builder_init(&itens, G_VARIANT_TYPE("as"));
    g_variant_builder_add(&itens, "s", uri.c_str());
    GVariante resposta(g_dbus_connection_call_sync(
        barramento.get(), GERENCIADOR_NOME, GERENCIADOR_CAMINHO, GERENCIADOR_INTERFACE, "ShowItems",
        g_variant_new("(ass)", &itens, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, ESPERA_DBUS_MS,
        nullptr, &bruto));
    if (!resposta) return std::unexpected(mensagem(GErro(bruto)));
    return {};
  }
};

class LancadorRegistro final : public Lancador {
 public:
  explicit LancadorRegistro(std::filesystem::path arquivo) : arquivo_(std::move(arquivo)) {}
  std::expected<void, std::string> abrir_uri(const std::string& uri) override {
    return anotar("abrir", uri);
  }
  std::expected<void, std::string> mostrar_uri(const std::string& uri) override {
    return anotar("mostrar", uri);
  }

 private:
  std::expected<void, std::string> anotar(std::string_view modo, const std::string& uri) {
    std::ofstream saida(arquivo_, std::ios::app | std::ios::binary);
    saida << modo << ' ' << uri << '\n';
    saida.close();
    if (!saida) return std::unexpected("não consegui anotar o pedido em " + arquivo_.string());
    return {};
  }
  std::filesystem::path arquivo_;
};

bool existe(const std::filesystem::path& caminho) {
  std::error_code erro;
  return std::filesystem::exists(caminho, erro);
}

}  // namespace

std::unique_ptr<Lancador> lancador_gio() { return std::make_unique<LancadorGio>(); }

std::unique_ptr<Lancador> lancador_registro(std::filesystem::path arquivo) {
  return std::make_unique<LancadorRegistro>(std::move(arquivo));
}

std::expected<std::string, std::string> uri_de_caminho(const std::filesystem::path& caminho) {
  std::error_code erro_fs;
  const auto absoluto = std::filesystem::absolute(caminho, erro_fs);
  if (erro_fs) return std::unexpected(erro_fs.message());
  GError* bruto = nullptr;
  GTexto uri(g_filename_to_uri(absoluto.c_str(), nullptr, &bruto));
  if (!uri) return std::unexpected(mensagem(GErro(bruto)));
  return std::string(uri.get());
}

ExploradorGio::ExploradorGio(std::unique_ptr<Lancador> lancador) : lancador_(std::move(lancador)) {}

std::expected<void, std::string> ExploradorGio::abrir(const std::filesystem::path& caminho) {
  const auto uri = uri_de_caminho(caminho);
  if (!uri) return std::unexpected(uri.error());
  auto aberto = lancador_->abrir_uri(*uri);
  if (aberto || existe(caminho)) return aberto;
  return abrir_pasta_acima(caminho);
}

std::expected<void, std::string> ExploradorGio::mostrar(const std::filesystem::path& caminho) {
  const auto uri = uri_de_caminho(caminho);
  if (!uri) return std::unexpected(uri.error());
  if (lancador_->mostrar_uri(*uri)) return {};
  return abrir_pasta_acima(caminho);
}

std::expected<void, std::string> ExploradorGio::abrir_pasta_acima(
    const std::filesystem::path& caminho) {
  std::error_code erro;
  auto absoluto = std::filesystem::absolute(caminho, erro).lexically_normal();
  if (erro) return std::unexpected(erro.message());
  if (!absoluto.has_filename()) absoluto = absoluto.parent_path();  // "/a/b/" names b
  auto pasta = absoluto.parent_path();
  while (!existe(pasta) && pasta.has_relative_path()) pasta = pasta.parent_path();
  const auto uri = uri_de_caminho(pasta);
  if (!uri) return std::unexpected(uri.error());
  return lancador_->abrir_uri(*uri);
}

}  // namespace tessel::app::nativo
