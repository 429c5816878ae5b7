/*
 * Turns each path into an absolute file URI and hands it to a Lancador, whose outcome comes back
 * through a callback. With LancadorGio, a heap-allocated Pedido carries the URI and that callback
 * across the asynchronous calls: each request releases it to GIO and its callback takes it back,
 * so it has one owner at a time. Showing takes two steps, getting the session bus and then calling
 * the file manager; opening takes one. When a request fails, ExploradorGio may try a folder above
 * the path, and the caller's callback then receives the outcome of that attempt.
 */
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
// Long enough for a file manager that is started on demand; the window goes on meanwhile.
constexpr int ESPERA_DBUS_MS = 5000;

// Copies the text out, so callers can pass a temporary GErro that frees the error right
// afterwards.
std::string mensagem(const GErro& erro) { return erro ? erro->message : "erro desconhecido"; }

// One request under way: its URI and how to end it, boxed for GIO's callbacks.
struct Pedido {
  std::string uri;
  FimLancamento fim;
};

void ao_lancar(GObject*, GAsyncResult* resultado, gpointer dados) {
  std::unique_ptr<Pedido> pedido(static_cast<Pedido*>(dados));
  GError* bruto = nullptr;
  if (!g_app_info_launch_default_for_uri_finish(resultado, &bruto)) {
    pedido->fim(std::unexpected(mensagem(GErro(bruto))));
    return;
  }
  pedido->fim({});
}

void ao_mostrar(GObject* barramento, GAsyncResult* resultado, gpointer dados) {
  std::unique_ptr<Pedido> pedido(static_cast<Pedido*>(dados));
  GError* bruto = nullptr;
  GVariante resposta(
      g_dbus_connection_call_finish(G_DBUS_CONNECTION(barramento), resultado, &bruto));
  if (!resposta) {
    pedido->fim(std::unexpected(mensagem(GErro(bruto))));
    return;
  }
  pedido->fim({});
}

void ao_obter_barramento(GObject*, GAsyncResult* resultado, gpointer dados) {
  std::unique_ptr<Pedido> pedido(static_cast<Pedido*>(dados));
  GError* bruto = nullptr;
  GObj<GDBusConnection> barramento(g_bus_get_finish(resultado, &bruto));
  if (!barramento) {
    pedido->fim(std::unexpected(mensagem(GErro(bruto))));
    return;
  }
  // g_variant_new consumes the builder for the array part of "(ass)", and the call takes over the
  // resulting floating tuple, so neither is freed here.
  GVariantBuilder itens;
  g_variant_builder_init(&itens, G_VARIANT_TYPE("as"));
  g_variant_builder_add(&itens, "s", pedido->uri.c_str());
  g_dbus_connection_call(barramento.get(), GERENCIADOR_NOME, GERENCIADOR_CAMINHO,
                         GERENCIADOR_INTERFACE, "ShowItems", g_variant_new("(ass)", &itens, ""),
                         nullptr, G_DBUS_CALL_FLAGS_NONE, ESPERA_DBUS_MS, nullptr, ao_mostrar,
                         pedido.release());
}

class LancadorGio final : public Lancador {
 public:
  void abrir_uri(const std::string& uri, FimLancamento fim) override {
    auto pedido = std::make_unique<Pedido>(Pedido{uri, std::move(fim)});
    g_app_info_launch_default_for_uri_async(uri.c_str(), nullptr, nullptr, ao_lancar,
                                            pedido.release());
  }

  void mostrar_uri(const std::string& uri, FimLancamento fim) override {
    auto pedido = std::make_unique<Pedido>(Pedido{uri, std::move(fim)});
    g_bus_get(G_BUS_TYPE_SESSION, nullptr, ao_obter_barramento, pedido.release());
  }
};

class LancadorRegistro final : public Lancador {
 public:
  explicit LancadorRegistro(std::filesystem::path arquivo) : arquivo_(std::move(arquivo)) {}
  void abrir_uri(const std::string& uri, FimLancamento fim) override { fim(anotar("abrir", uri)); }
  void mostrar_uri(const std::string& uri, FimLancamento fim) override {
    fim(anotar("mostrar", uri));
  }

 private:
  std::expected<void, std::string> anotar(std::string_view modo, const std::string& uri) {
    std::ofstream saida(arquivo_, std::ios::app | std::ios::binary);
    saida << modo << ' ' << uri << '\n';
    // Closing flushes the buffered line, so a write that fails only then still shows in the test
    // below.
    saida.close();
    if (!saida) return std::unexpected("não consegui anotar o pedido em " + arquivo_.string());
    return {};
  }
  std::filesystem::path arquivo_;
};

// The error_code overload does not throw for a path that cannot be examined; that case counts as
// missing.
bool existe(const std::filesystem::path& caminho) {
  std::error_code erro;
  return std::filesystem::exists(caminho, erro);
}

// Opens the nearest folder above `caminho` that exists.
void abrir_pasta_acima(Lancador& lancador, const std::filesystem::path& caminho,
                       FimLancamento fim) {
  std::error_code erro;
  auto absoluto = std::filesystem::absolute(caminho, erro).lexically_normal();
  if (erro) return fim(std::unexpected(erro.message()));
  if (!absoluto.has_filename()) absoluto = absoluto.parent_path();  // "/a/b/" names b
  // With only /a present, /a/b/c starts at /a/b and ends at /a. The root has no relative part,
  // which ends the climb even if nothing exists.
  auto pasta = absoluto.parent_path();
  while (!existe(pasta) && pasta.has_relative_path()) pasta = pasta.parent_path();
  const auto uri = uri_de_caminho(pasta);
  if (!uri) return fim(std::unexpected(uri.error()));
  lancador.abrir_uri(*uri, std::move(fim));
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

void ExploradorGio::abrir(const std::filesystem::path& caminho, FimExplorador fim) {
  const auto uri = uri_de_caminho(caminho);
  if (!uri) return fim(std::unexpected(uri.error()));
  // The callback may run after this call has returned, so it holds its own copy of the path;
  // mutable lets it move fim out.
  lancador_->abrir_uri(*uri, [lancador = lancador_, caminho, fim = std::move(fim)](
                                 std::expected<void, std::string> aberto) mutable {
    // An existing path that could not be opened, such as a file with no default program, reports
    // its error; only a missing one falls back to a folder.
    if (aberto || existe(caminho)) return fim(std::move(aberto));
    abrir_pasta_acima(*lancador, caminho, std::move(fim));
  });
}

void ExploradorGio::mostrar(const std::filesystem::path& caminho, FimExplorador fim) {
  const auto uri = uri_de_caminho(caminho);
  if (!uri) return fim(std::unexpected(uri.error()));
  lancador_->mostrar_uri(*uri, [lancador = lancador_, caminho, fim = std::move(fim)](
                                   std::expected<void, std::string> mostrado) mutable {
    // Here any failure falls back, whether or not the path exists, and the first error's text is
    // dropped.
    if (mostrado) return fim({});
    abrir_pasta_acima(*lancador, caminho, std::move(fim));
  });
}

}  // namespace tessel::app::nativo
