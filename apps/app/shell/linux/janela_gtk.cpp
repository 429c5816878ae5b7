// The window on GTK 3 + WebKitGTK 4.1: the only file that calls the toolkit.
//
// The page is served from memory on our own scheme (tessel://app/), talks to us through the
// message handler "tessel" (always answered with a value; the page's bridge turns an error
// envelope into a thrown string) and hears events through window.__tesselEvento. Drops of outside
// files are taken from the view's GTK drag signals before WebKit sees them, so a drop never
// navigates the view away.
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "glib_ptr.hpp"
#include "janela.hpp"
#include "respostas_em_partes.hpp"

namespace tessel::app {

namespace {

using nativo::GObj;
using nativo::GTexto;

constexpr const char* ESQUEMA = "tessel";
constexpr std::string_view ORIGEM = "tessel://app";
constexpr const char* PAGINA = "tessel://app/index.html";
constexpr const char* CANAL = "tessel";
constexpr const char* ALVO_URIS = "text/uri-list";
constexpr std::string_view PAGINA_VAZIA = "about:blank";
// Marks a text answer handed over as the reply's error message (no JSON text starts with it).
constexpr char MARCA_TEXTO = '\x02';
// The answer to a message that did not come from our own page; written here, the bridge never
// sees the message.
constexpr const char* RECUSA_FORA_DA_PAGINA =
    R"({"ok":false,"erro":"mensagem recusada: a janela não mostra a página do programa"})";

bool da_origem(std::string_view uri) {
  return uri == ORIGEM ||
         (uri.starts_with(ORIGEM) && uri.size() > ORIGEM.size() && uri[ORIGEM.size()] == '/');
}

// Runs boxed closures handed to the main loop from any thread.
gboolean rodar_tarefa(gpointer dados) {
  (*static_cast<std::function<void()>*>(dados))();
  return G_SOURCE_REMOVE;
}
void libertar_tarefa(gpointer dados) {
  std::unique_ptr<std::function<void()>>(static_cast<std::function<void()>*>(dados));
}

// A pending answer to the page: the reply object and the script context its value is made in.
struct RespostaPendente {
  WebKitScriptMessageReply* resposta;
  GObj<JSCContext> contexto;
  RespostaPendente(WebKitScriptMessageReply* r, JSCContext* c)
      : resposta(webkit_script_message_reply_ref(r)), contexto(JSC_CONTEXT(g_object_ref(c))) {}
  ~RespostaPendente() { webkit_script_message_reply_unref(resposta); }
  RespostaPendente(const RespostaPendente&) = delete;
  RespostaPendente& operator=(const RespostaPendente&) = delete;
};

// The page's messages still waiting for their answer, held by the window and touched on the main
// thread only. The reply and the script context are the web engine's: the context is often held
// by nothing else, and letting its last reference go on another thread tears down script-engine
// state the main loop is using at that moment, and a reply let go unanswered is answered right
// there by the engine, on that thread. So the bridge, whose copies of an answer's callback may
// end on any thread, only ever holds a number; the window lets every pending reply go here, on
// the main thread, before the view goes.
class RespostasPendentes {
 public:
  std::uint64_t guardar(WebKitScriptMessageReply* resposta, JSCContext* contexto) {
    const std::uint64_t numero = proxima_++;
    pendentes_.emplace(numero, std::make_unique<RespostaPendente>(resposta, contexto));
    return numero;
  }
  // The reply waiting under this number, taken out; nothing when it was let go already.
  std::unique_ptr<RespostaPendente> tirar(std::uint64_t numero) {
    auto no = pendentes_.extract(numero);
    return no.empty() ? nullptr : std::move(no.mapped());
  }
  // Unanswered replies get the engine's own empty answer as they go.
  void largar() { pendentes_.clear(); }

 private:
  std::uint64_t proxima_ = 1;
  std::unordered_map<std::uint64_t, std::unique_ptr<RespostaPendente>> pendentes_;
};

// Answers the page's message with text, as the reply's error message after a mark that our start
// script recognises (see script_inicial). No script value is made for it: the engine reads the
// page's messages into one shared script context that it replaces after some idle seconds, and
// converts an answer's value in the context current at the time; a value made in the message's
// context, given long after (a long job), mixes two engines' string tables and corrupts them.
void responder_texto(WebKitScriptMessageReply* resposta, std::string_view t) {
  std::string marcado;
  marcado.reserve(t.size() + 1);
  marcado += MARCA_TEXTO;
  marcado += t;
  webkit_script_message_reply_return_error_message(resposta, marcado.c_str());
}

class JanelaGtk final : public Janela {
 public:
  JanelaGtk(const ConfiguracaoJanela& configuracao, const Ativos& ativos, ReceptorJanela& receptor);
  ~JanelaGtk() override;
  JanelaGtk(const JanelaGtk&) = delete;
  JanelaGtk& operator=(const JanelaGtk&) = delete;

  void avaliar_script(const std::string& script) override;
  void mostrar() override;
  void minimizar() override {
    if (janela_ != nullptr) gtk_window_iconify(GTK_WINDOW(janela_));
  }
  void alternar_maximizar() override;
  void fechar() override {
    if (janela_ != nullptr) gtk_window_close(GTK_WINDOW(janela_));
  }
  void iniciar_arraste() override;
  void escolher_caminhos(bool pasta, const std::string& titulo,
                         std::function<void(CaminhosEscolhidos)> fim) override;
  std::optional<Retangulo> area_de_trabalho() override;
  std::optional<Tamanho> tamanho_externo() override;
  bool definir_tamanho(Tamanho tamanho) override;
  void mover(int x, int y) override {
    if (janela_ != nullptr) gtk_window_move(GTK_WINDOW(janela_), x, y);
  }
  void no_principal(std::function<void()> tarefa) override;

 private:
  static void ao_pedir_ativo(WebKitURISchemeRequest* pedido, gpointer eu);
  static gboolean ao_receber_mensagem(WebKitUserContentManager*, JSCValue* valor,
                                      WebKitScriptMessageReply* resposta, gpointer eu);
  static gboolean ao_decidir(WebKitWebView*, WebKitPolicyDecision* decisao,
                             WebKitPolicyDecisionType tipo, gpointer eu);
  static gboolean ao_menu_contexto(WebKitWebView*, WebKitContextMenu*, GdkEvent*,
                                   WebKitHitTestResult*, gpointer);
  static void ao_fechar_vista(WebKitWebView*, gpointer eu);
  static void ao_destruir(GtkWidget*, gpointer eu);
  static void ao_iniciar_automacao(WebKitWebContext*, WebKitAutomationSession* sessao, gpointer eu);
  static WebKitWebView* ao_criar_vista_automacao(WebKitAutomationSession*, gpointer eu);
  static gboolean ao_mover_arraste(GtkWidget*, GdkDragContext* ctx, gint x, gint y, guint hora,
                                   gpointer eu);
  static void ao_sair_arraste(GtkWidget* vista, GdkDragContext* ctx, guint hora, gpointer eu);
  static gboolean ao_soltar(GtkWidget* vista, GdkDragContext* ctx, gint x, gint y, guint hora,
                            gpointer eu);
  static void ao_receber_soltura(GtkWidget* vista, GdkDragContext* ctx, gint x, gint y,
                                 GtkSelectionData* dados, guint info, guint hora, gpointer eu);

  static bool arraste_de_fora(GdkDragContext* ctx);
  // Before the view goes: see the definition.
  void largar_pagina();

  const Ativos& ativos_;
  ReceptorJanela& receptor_;
  GObj<WebKitWebContext> contexto_;
  GObj<WebKitUserContentManager> conteudo_;
  GtkWidget* janela_ = nullptr;  // owned by GTK's list of toplevels until destroyed
  WebKitWebView* vista_ = nullptr;
  bool arrastando_ = false;
  bool soltando_ = false;
  // A WebDriver session opens its windows on about:blank: only then may the view show it.
  bool automacao_ = false;
  // Long answers waiting for the page to take their pieces (main thread only).
  std::shared_ptr<RespostasEmPartes> partes_ = std::make_shared<RespostasEmPartes>();
  // Replies waiting for the bridge's answer; the bridge's callbacks only hold a weak reference.
  std::shared_ptr<RespostasPendentes> pendentes_ = std::make_shared<RespostasPendentes>();
};

JanelaGtk::JanelaGtk(const ConfiguracaoJanela& configuracao, const Ativos& ativos,
                     ReceptorJanela& receptor)
    : ativos_(ativos), receptor_(receptor), automacao_(configuracao.automacao) {
  // Local storage (the page's language and theme) lives in the user's data folder and survives
  // runs.
  GTexto dados(
      g_build_filename(g_get_user_data_dir(), configuracao.identificador.c_str(), nullptr));
  GTexto cache(
      g_build_filename(g_get_user_cache_dir(), configuracao.identificador.c_str(), nullptr));
  GObj<WebKitWebsiteDataManager> gerenciador(webkit_website_data_manager_new(
      "base-data-directory", dados.get(), "base-cache-directory", cache.get(), nullptr));
  contexto_.reset(webkit_web_context_new_with_website_data_manager(gerenciador.get()));

  webkit_web_context_register_uri_scheme(contexto_.get(), ESQUEMA, ao_pedir_ativo, this, nullptr);
  WebKitSecurityManager* seguranca = webkit_web_context_get_security_manager(contexto_.get());
  webkit_security_manager_register_uri_scheme_as_secure(seguranca, ESQUEMA);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(seguranca, ESQUEMA);
  if (configuracao.automacao) {
    webkit_web_context_set_automation_allowed(contexto_.get(), TRUE);
    g_signal_connect(contexto_.get(), "automation-started", G_CALLBACK(ao_iniciar_automacao), this);
  }

  conteudo_.reset(webkit_user_content_manager_new());
  webkit_user_content_manager_register_script_message_handler_with_reply(conteudo_.get(), CANAL,
                                                                         nullptr);
  g_signal_connect(conteudo_.get(), "script-message-with-reply-received::tessel",
                   G_CALLBACK(ao_receber_mensagem), this);
  WebKitUserScript* script = webkit_user_script_new(
      configuracao.script_inicial.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(conteudo_.get(), script);
  webkit_user_script_unref(script);

  GObj<WebKitSettings> ajustes(webkit_settings_new());
  webkit_settings_set_enable_developer_extras(ajustes.get(), FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(ajustes.get(), FALSE);
  webkit_settings_set_allow_file_access_from_file_urls(ajustes.get(), FALSE);
  webkit_settings_set_allow_universal_access_from_file_urls(ajustes.get(), FALSE);
  webkit_settings_set_enable_back_forward_navigation_gestures(ajustes.get(), FALSE);
  // Diagnostics only: TESSEL_REPAIR_CONSOLE copies the page's console (errors, refused loads) to
  // stdout.
  if (std::getenv("TESSEL_REPAIR_CONSOLE") != nullptr) {
    webkit_settings_set_enable_write_console_messages_to_stdout(ajustes.get(), TRUE);
  }

  // Under automation the view must be marked from birth; it cannot change later.
  vista_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", contexto_.get(),
                                        "user-content-manager", conteudo_.get(), "settings",
                                        ajustes.get(), "is-controlled-by-automation",
                                        configuracao.automacao ? TRUE : FALSE, nullptr));
  g_signal_connect(vista_, "decide-policy", G_CALLBACK(ao_decidir), this);
  g_signal_connect(vista_, "context-menu", G_CALLBACK(ao_menu_contexto), this);
  g_signal_connect(vista_, "close", G_CALLBACK(ao_fechar_vista), this);
  g_signal_connect(vista_, "drag-motion", G_CALLBACK(ao_mover_arraste), this);
  g_signal_connect(vista_, "drag-leave", G_CALLBACK(ao_sair_arraste), this);
  g_signal_connect(vista_, "drag-drop", G_CALLBACK(ao_soltar), this);
  g_signal_connect(vista_, "drag-data-received", G_CALLBACK(ao_receber_soltura), this);

  janela_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* janela = GTK_WINDOW(janela_);
  gtk_window_set_title(janela, configuracao.titulo.c_str());
  gtk_window_set_default_size(janela, configuracao.tamanho.largura, configuracao.tamanho.altura);
  // The minimum belongs to the page: asked of the view, GTK adds the frame's resize borders around
  // it, where a minimum hint on the window would count them and leave the page short of its own.
  gtk_widget_set_size_request(GTK_WIDGET(vista_), configuracao.minimo.largura,
                              configuracao.minimo.altura);
  gtk_window_set_position(janela, GTK_WIN_POS_CENTER);
  // The page draws the title bar. An empty title bar that is never shown drops the native one and
  // keeps the client-side frame: resize edges and shadow.
  GtkWidget* barra = gtk_event_box_new();
  gtk_widget_set_no_show_all(barra, TRUE);
  gtk_window_set_titlebar(janela, barra);
  gtk_container_add(GTK_CONTAINER(janela_), GTK_WIDGET(vista_));
  g_signal_connect(janela_, "destroy", G_CALLBACK(ao_destruir), this);

  webkit_web_view_load_uri(vista_, PAGINA);
}

void JanelaGtk::mostrar() {
  if (janela_ == nullptr) return;
  gtk_widget_show_all(janela_);
  gtk_widget_grab_focus(GTK_WIDGET(vista_));
}

JanelaGtk::~JanelaGtk() {
  largar_pagina();
  if (janela_ != nullptr) {
    g_signal_handlers_disconnect_by_data(janela_, this);
    g_signal_handlers_disconnect_by_data(vista_, this);
    gtk_widget_destroy(janela_);
  }
  g_signal_handlers_disconnect_by_data(contexto_.get(), this);
}

// No message reaches us any more, and every reply still waiting is let go now, on the main
// thread, while the view and the page that asked are still there. Answers the bridge gives later
// find nothing to answer.
void JanelaGtk::largar_pagina() {
  g_signal_handlers_disconnect_by_data(conteudo_.get(), this);
  pendentes_->largar();
}

void JanelaGtk::avaliar_script(const std::string& script) {
  if (vista_ == nullptr) return;
  webkit_web_view_evaluate_javascript(vista_, script.data(), static_cast<gssize>(script.size()),
                                      nullptr, nullptr, nullptr, nullptr, nullptr);
}

void JanelaGtk::alternar_maximizar() {
  if (janela_ == nullptr) return;
  GtkWindow* janela = GTK_WINDOW(janela_);
  if (gtk_window_is_maximized(janela)) {
    gtk_window_unmaximize(janela);
  } else {
    gtk_window_maximize(janela);
  }
}

void JanelaGtk::iniciar_arraste() {
  // The page asks after its message round trip: the press is long gone, so read where the pointer
  // is now, and move only while the first button is still held.
  if (janela_ == nullptr) return;
  GdkDisplay* tela = gtk_widget_get_display(janela_);
  GdkSeat* assento = gdk_display_get_default_seat(tela);
  GdkDevice* ponteiro = assento != nullptr ? gdk_seat_get_pointer(assento) : nullptr;
  GdkWindow* janela_gdk = gtk_widget_get_window(janela_);
  if (ponteiro == nullptr || janela_gdk == nullptr) return;
  GdkModifierType estado{};
  gdk_device_get_state(ponteiro, janela_gdk, nullptr, &estado);
  if ((estado & GDK_BUTTON1_MASK) == 0) return;
  gint x = 0;
  gint y = 0;
  gdk_device_get_position(ponteiro, nullptr, &x, &y);
  gtk_window_begin_move_drag(GTK_WINDOW(janela_), 1, x, y, GDK_CURRENT_TIME);
}

struct DialogoPendente {
  std::function<void(CaminhosEscolhidos)> fim;
};

void ao_responder_dialogo(GtkNativeDialog* dialogo, gint resposta, gpointer dados) {
  std::unique_ptr<DialogoPendente> pendente(static_cast<DialogoPendente*>(dados));
  CaminhosEscolhidos escolhidos;
  if (resposta == GTK_RESPONSE_ACCEPT) {
    escolhidos.emplace();
    GSList* nomes = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialogo));
    for (GSList* n = nomes; n != nullptr; n = n->next) {
      escolhidos->emplace_back(static_cast<const char*>(n->data));
    }
    g_slist_free_full(nomes, g_free);
  }
  g_object_unref(dialogo);
  pendente->fim(std::move(escolhidos));
}

void JanelaGtk::escolher_caminhos(bool pasta, const std::string& titulo,
                                  std::function<void(CaminhosEscolhidos)> fim) {
  if (janela_ == nullptr) {
    fim(std::nullopt);
    return;
  }
  GtkFileChooserNative* dialogo = gtk_file_chooser_native_new(
      titulo.empty() ? nullptr : titulo.c_str(), GTK_WINDOW(janela_),
      pasta ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN, nullptr,
      nullptr);
  gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(dialogo), pasta ? FALSE : TRUE);
  gtk_file_chooser_set_local_only(GTK_FILE_CHOOSER(dialogo), TRUE);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialogo), TRUE);
  auto pendente = std::make_unique<DialogoPendente>(DialogoPendente{std::move(fim)});
  g_signal_connect(dialogo, "response", G_CALLBACK(ao_responder_dialogo), pendente.release());
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialogo));
}

std::optional<Retangulo> JanelaGtk::area_de_trabalho() {
  if (janela_ == nullptr) return std::nullopt;
  GdkDisplay* tela = gtk_widget_get_display(janela_);
  GdkWindow* janela_gdk = gtk_widget_get_window(janela_);
  GdkMonitor* monitor = nullptr;
  if (janela_gdk != nullptr && gtk_widget_get_mapped(janela_)) {
    monitor = gdk_display_get_monitor_at_window(tela, janela_gdk);
  } else {
    // Not shown yet: GTK will centre it on the monitor under the pointer.
    GdkSeat* assento = gdk_display_get_default_seat(tela);
    GdkDevice* ponteiro = assento != nullptr ? gdk_seat_get_pointer(assento) : nullptr;
    if (ponteiro != nullptr) {
      gint x = 0;
      gint y = 0;
      gdk_device_get_position(ponteiro, nullptr, &x, &y);
      monitor = gdk_display_get_monitor_at_point(tela, x, y);
    }
    if (monitor == nullptr) monitor = gdk_display_get_primary_monitor(tela);
    if (monitor == nullptr) monitor = gdk_display_get_monitor(tela, 0);
  }
  if (monitor == nullptr) return std::nullopt;
  GdkRectangle area{};
  gdk_monitor_get_workarea(monitor, &area);
  return Retangulo{area.x, area.y, area.width, area.height};
}

std::optional<Tamanho> JanelaGtk::tamanho_externo() {
  if (janela_ == nullptr) return std::nullopt;
  gint largura = 0;
  gint altura = 0;
  gtk_window_get_size(GTK_WINDOW(janela_), &largura, &altura);
  if (largura <= 0 || altura <= 0) return std::nullopt;
  return Tamanho{largura, altura};
}

bool JanelaGtk::definir_tamanho(Tamanho tamanho) {
  if (janela_ == nullptr || tamanho.largura <= 0 || tamanho.altura <= 0) return false;
  gtk_window_resize(GTK_WINDOW(janela_), tamanho.largura, tamanho.altura);
  return true;
}

void JanelaGtk::no_principal(std::function<void()> tarefa) {
  auto caixa = std::make_unique<std::function<void()>>(std::move(tarefa));
  g_idle_add_full(G_PRIORITY_DEFAULT, rodar_tarefa, caixa.release(), libertar_tarefa);
}

void JanelaGtk::ao_pedir_ativo(WebKitURISchemeRequest* pedido, gpointer eu) {
  const auto& self = *static_cast<JanelaGtk*>(eu);
  const std::string_view uri = webkit_uri_scheme_request_get_uri(pedido);
  // Only our own host serves the page; the lookup is by exact path, never the file system.
  const RespostaAtivo r = da_origem(uri)
                              ? self.ativos_.responder(webkit_uri_scheme_request_get_path(pedido))
                              : Ativos({}).responder("/");

  GBytes* bytes = g_bytes_new(r.corpo.data(), r.corpo.size());
  GObj<GInputStream> fluxo(g_memory_input_stream_new_from_bytes(bytes));
  g_bytes_unref(bytes);
  GObj<WebKitURISchemeResponse> resposta(
      webkit_uri_scheme_response_new(fluxo.get(), static_cast<gint64>(r.corpo.size())));
  webkit_uri_scheme_response_set_status(resposta.get(), static_cast<guint>(r.status), nullptr);
  SoupMessageHeaders* cabecalhos = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [nome, valor] : r.cabecalhos) {
    soup_message_headers_append(cabecalhos, nome.c_str(), valor.c_str());
  }
  // The type goes in the headers too: once headers are given, the response's own type is not used.
  soup_message_headers_replace(cabecalhos, "Content-Type", r.tipo.c_str());
  webkit_uri_scheme_response_set_http_headers(resposta.get(), cabecalhos);  // takes the headers
  webkit_uri_scheme_response_set_content_type(resposta.get(), r.tipo.c_str());
  webkit_uri_scheme_request_finish_with_response(pedido, resposta.get());
}

gboolean JanelaGtk::ao_receber_mensagem(WebKitUserContentManager*, JSCValue* valor,
                                        WebKitScriptMessageReply* resposta, gpointer eu) {
  auto& self = *static_cast<JanelaGtk*>(eu);
  JSCContext* contexto = jsc_value_get_context(valor);
  // The handler stays registered whatever the view shows: a message from anything but our own
  // page (a blank page the view was sent to, under automation) reaches nothing of ours.
  const char* uri = self.vista_ != nullptr ? webkit_web_view_get_uri(self.vista_) : nullptr;
  if (uri == nullptr || !da_origem(uri)) {
    GObj<JSCValue> v(jsc_value_new_from_json(contexto, RECUSA_FORA_DA_PAGINA));
    webkit_script_message_reply_return_value(resposta, v.get());
    return TRUE;
  }
  // Our start script makes the page's messages JSON text, and takes the answer back as text (a
  // long one in pieces, each asked for by a message of its own). A value posted some other way is
  // answered with a value.
  const bool texto = jsc_value_is_string(valor);
  GTexto json(texto ? jsc_value_to_string(valor) : jsc_value_to_json(valor, 0));
  if (texto && json && RespostasEmPartes::e_pedido(json.get())) {
    const auto parte = self.partes_->parte(json.get());
    responder_texto(resposta, parte ? *parte : std::string_view());
    return TRUE;
  }
  const std::uint64_t numero = self.pendentes_->guardar(resposta, contexto);
  self.receptor_.mensagem(
      json ? json.get() : "null", [pendentes = std::weak_ptr(self.pendentes_), numero, texto,
                                   partes = std::weak_ptr(self.partes_)](std::string envelope) {
        // On the main thread. Nothing to answer once the window has let the reply go.
        const auto guardadas = pendentes.lock();
        const auto pendente = guardadas ? guardadas->tirar(numero) : nullptr;
        const auto pedacos = partes.lock();
        if (!pendente || !pedacos) return;
        if (texto) {
          responder_texto(pendente->resposta, pedacos->entregar(std::move(envelope)));
          return;
        }
        GObj<JSCValue> v(jsc_value_new_from_json(pendente->contexto.get(), envelope.c_str()));
        webkit_script_message_reply_return_value(pendente->resposta, v.get());
      });
  return TRUE;  // answered, now or later
}

gboolean JanelaGtk::ao_decidir(WebKitWebView*, WebKitPolicyDecision* decisao,
                               WebKitPolicyDecisionType tipo, gpointer eu) {
  const auto& self = *static_cast<JanelaGtk*>(eu);
  if (tipo == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decisao);
    return TRUE;
  }
  if (tipo != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  WebKitNavigationAction* acao = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decisao));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(acao));
  const std::string_view alvo = uri != nullptr ? uri : "";
  if (da_origem(alvo) || (self.automacao_ && alvo == PAGINA_VAZIA)) {
    webkit_policy_decision_use(decisao);
  } else {
    webkit_policy_decision_ignore(decisao);
  }
  return TRUE;
}

gboolean JanelaGtk::ao_menu_contexto(WebKitWebView*, WebKitContextMenu*, GdkEvent*,
                                     WebKitHitTestResult*, gpointer) {
  return TRUE;  // no browser menu (reload, back, inspect) in the program's window
}

void JanelaGtk::ao_fechar_vista(WebKitWebView*, gpointer eu) {
  auto& self = *static_cast<JanelaGtk*>(eu);
  if (self.janela_ != nullptr) gtk_widget_destroy(self.janela_);
}

void JanelaGtk::ao_destruir(GtkWidget*, gpointer eu) {
  auto& self = *static_cast<JanelaGtk*>(eu);
  self.largar_pagina();
  self.janela_ = nullptr;
  self.vista_ = nullptr;
  if (gtk_main_level() > 0) gtk_main_quit();
}

void JanelaGtk::ao_iniciar_automacao(WebKitWebContext*, WebKitAutomationSession* sessao,
                                     gpointer eu) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, "Tessel Repair");
  webkit_application_info_set_version(info, 0, 2, 0);
  webkit_automation_session_set_application_info(sessao, info);
  webkit_application_info_unref(info);
  g_signal_connect(sessao, "create-web-view", G_CALLBACK(ao_criar_vista_automacao), eu);
}

WebKitWebView* JanelaGtk::ao_criar_vista_automacao(WebKitAutomationSession*, gpointer eu) {
  return static_cast<JanelaGtk*>(eu)->vista_;
}

bool JanelaGtk::arraste_de_fora(GdkDragContext* ctx) {
  // Drags that start inside the page stay WebKit's; only files from outside are ours.
  if (gtk_drag_get_source_widget(ctx) != nullptr) return false;
  const GdkAtom uris = gdk_atom_intern_static_string(ALVO_URIS);
  for (GList* alvo = gdk_drag_context_list_targets(ctx); alvo != nullptr; alvo = alvo->next) {
    if (GDK_POINTER_TO_ATOM(alvo->data) == uris) return true;
  }
  return false;
}

gboolean JanelaGtk::ao_mover_arraste(GtkWidget*, GdkDragContext* ctx, gint x, gint y, guint hora,
                                     gpointer eu) {
  auto& self = *static_cast<JanelaGtk*>(eu);
  if (!arraste_de_fora(ctx)) return FALSE;
  gdk_drag_status(ctx, GDK_ACTION_COPY, hora);
  const auto tipo = self.arrastando_ ? EventoArraste::Tipo::Sobre : EventoArraste::Tipo::Entrar;
  self.arrastando_ = true;
  self.receptor_.arraste({tipo, {}, x, y});
  return TRUE;
}

void JanelaGtk::ao_sair_arraste(GtkWidget* vista, GdkDragContext*, guint, gpointer eu) {
  auto& self = *static_cast<JanelaGtk*>(eu);
  if (!self.arrastando_) return;
  // GTK also sends this just before a drop: the page must not take it as a cancel.
  self.arrastando_ = false;
  g_signal_stop_emission_by_name(vista, "drag-leave");
  self.receptor_.arraste({EventoArraste::Tipo::Sair, {}, 0, 0});
}

gboolean JanelaGtk::ao_soltar(GtkWidget* vista, GdkDragContext* ctx, gint, gint, guint hora,
                              gpointer eu) {
  auto& self = *static_cast<JanelaGtk*>(eu);
  if (!arraste_de_fora(ctx)) return FALSE;
  self.soltando_ = true;
  gtk_drag_get_data(vista, ctx, gdk_atom_intern_static_string(ALVO_URIS), hora);
  return TRUE;
}

void JanelaGtk::ao_receber_soltura(GtkWidget* vista, GdkDragContext* ctx, gint x, gint y,
                                   GtkSelectionData* dados, guint, guint hora, gpointer eu) {
  auto& self = *static_cast<JanelaGtk*>(eu);
  if (!self.soltando_) return;
  self.soltando_ = false;
  g_signal_stop_emission_by_name(vista, "drag-data-received");
  // Only the list's bytes are copied here: a drop of 100,000 files is some megabytes of URIs, and
  // reading them, and writing the page's event, is left to the bridge's own thread.
  EventoArraste evento{EventoArraste::Tipo::Soltar, {}, x, y};
  if (gtk_selection_data_get_data_type(dados) == gdk_atom_intern_static_string(ALVO_URIS) &&
      gtk_selection_data_get_format(dados) == 8) {
    gint tamanho = 0;
    const guchar* bytes = gtk_selection_data_get_data_with_length(dados, &tamanho);
    if (bytes != nullptr && tamanho > 0) {
      evento.lista_uri.assign(reinterpret_cast<const char*>(bytes),
                              static_cast<std::size_t>(tamanho));
    }
  }
  gtk_drag_finish(ctx, TRUE, FALSE, hora);
  self.receptor_.arraste(std::move(evento));
}

}  // namespace

std::expected<void, std::string> iniciar_plataforma(const ConfiguracaoJanela& configuracao,
                                                    int& argc, char**& argv) {
  // Before the display opens: the program's class on the window comes from it.
  g_set_prgname(configuracao.identificador.c_str());
  g_set_application_name(configuracao.titulo.c_str());
  if (gtk_init_check(&argc, &argv)) return {};
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const bool sem_tela =
      (x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0');
  if (sem_tela) {
    return std::unexpected(
        std::string("nenhuma tela gráfica encontrada (DISPLAY e WAYLAND_DISPLAY vazias)"));
  }
  const char* nome = gdk_get_display_arg_name();
  if (nome == nullptr) nome = x11 != nullptr && *x11 != '\0' ? x11 : wayland;
  return std::unexpected("não foi possível conectar à tela \"" + std::string(nome) + "\"");
}

std::expected<std::unique_ptr<Janela>, std::string> criar_janela(
    const ConfiguracaoJanela& configuracao, const Ativos& ativos, ReceptorJanela& receptor) {
  return std::make_unique<JanelaGtk>(configuracao, ativos, receptor);
}

namespace {

// A request to end (logout, kill) ends the loop the way closing the window does, so running jobs
// finish and the page's storage is written.
gboolean ao_pedido_de_fim(gpointer) {
  if (gtk_main_level() > 0) gtk_main_quit();
  return G_SOURCE_CONTINUE;
}

// Diagnostics: the longest the main loop went without running a 10 ms tick; each stall over
// 20 ms is written down with the monotonic time (in microseconds) at which it ended. The tick
// runs at low priority, after redraws and idle work, so a loop kept busy by a stream of other
// sources counts as stalled too.
struct MedidaLaco {
  gint64 ultimo = g_get_monotonic_time();
  gint64 maior = 0;
};

gboolean ao_tique(gpointer dados) {
  auto& m = *static_cast<MedidaLaco*>(dados);
  const gint64 agora = g_get_monotonic_time();
  if (agora - m.ultimo > 20000) {
    std::fprintf(stderr, "pausa do laço principal: %lld ms até %lld\n",
                 static_cast<long long>((agora - m.ultimo) / 1000), static_cast<long long>(agora));
  }
  m.maior = std::max(m.maior, agora - m.ultimo);
  m.ultimo = agora;
  return G_SOURCE_CONTINUE;
}

}  // namespace

void executar_laco() {
  const guint termino = g_unix_signal_add(SIGTERM, ao_pedido_de_fim, nullptr);
  const guint interrupcao = g_unix_signal_add(SIGINT, ao_pedido_de_fim, nullptr);
  // TESSEL_REPAIR_MEDIR_LACO (diagnostics only): the longest stall of the main loop, on stderr
  // when the loop ends.
  const bool medir = std::getenv("TESSEL_REPAIR_MEDIR_LACO") != nullptr;
  MedidaLaco medida;
  const guint tique =
      medir ? g_timeout_add_full(G_PRIORITY_LOW, 10, ao_tique, &medida, nullptr) : 0;
  gtk_main();
  if (medir) {
    g_source_remove(tique);
    std::fprintf(stderr, "maior pausa do laço principal: %lld ms\n",
                 static_cast<long long>(medida.maior / 1000));
  }
  g_source_remove(termino);
  g_source_remove(interrupcao);
}

}  // namespace tessel::app
