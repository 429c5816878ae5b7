/*
 * Sets libgsf up once and routes its log messages to a counter on the thread that logs them.
 * iniciar must run before a ContadorAvisos can count, since it installs the handler; messages with
 * no live counter on the thread are dropped.
 */
#include "formatos/ole2/gsf.hpp"

#include <mutex>

namespace tessel::formatos::ole2::gsf {
namespace {

// The counter of the thread's innermost live ContadorAvisos, if any.
thread_local std::uint64_t* contador_atual = nullptr;

void ao_registrar(const gchar*, GLogLevelFlags, const gchar*, gpointer) {
  if (contador_atual) ++*contador_atual;
}

}  // namespace

void iniciar() {
  static std::once_flag uma_vez;
  std::call_once(uma_vez, [] {
    gsf_init();
    const auto niveis =
        static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL |
                                    G_LOG_LEVEL_MESSAGE | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION);
    for (const char* dominio : {"libgsf:msole", "libgsf"})
      g_log_set_handler(dominio, niveis, ao_registrar, nullptr);
  });
}

// Counters nest: the inner one takes the messages and its end restores the outer, so they must end
// in reverse order.
ContadorAvisos::ContadorAvisos() : anterior_(contador_atual) { contador_atual = &contagem_; }
ContadorAvisos::~ContadorAvisos() { contador_atual = anterior_; }
std::uint64_t ContadorAvisos::avisos() const { return contagem_; }

std::string texto_erro(GsfOutput* saida, const char* padrao) {
  const GError* erro = saida ? gsf_output_error(saida) : nullptr;
  return erro && erro->message ? erro->message : padrao;
}

}  // namespace tessel::formatos::ole2::gsf
