/*
 * Collects the warnings and errors libav logs on the current thread while a capture object lives
 * there. One process-wide callback formats each piece and hands it to the thread's innermost
 * capture, which joins pieces into lines and keeps the last error and last warning. Captures nest,
 * so they must be destroyed on their own thread, in reverse order of creation.
 */
#include "formatos/registro_ffmpeg.hpp"

#include <cctype>
#include <cstdarg>
#include <mutex>

extern "C" {
#include <libavutil/log.h>
}

namespace tessel::formatos {
namespace {

thread_local CapturaFfmpeg* captura_atual = nullptr;

constexpr std::size_t TAMANHO_LINHA = 1024;
// Lines past this length are kept only so far: the reason always comes first.
constexpr std::size_t LIMITE_LINHA = 4096;

void ao_registrar(void* contexto, int nivel, const char* formato, va_list argumentos) {
  CapturaFfmpeg* captura = captura_atual;
  // Lower levels are more severe in libav; with no capture on the thread, the message is dropped.
  if (captura == nullptr || nivel > AV_LOG_WARNING) return;
  char linha[TAMANHO_LINHA];
  va_list copia;
  va_copy(copia, argumentos);
  av_log_format_line2(contexto, nivel, formato, copia, linha, sizeof linha, &captura->prefixo);
  va_end(copia);
  captura->receber(nivel, linha);
}

// "[mp3float @ 0x55d5c0a3c140] Header missing" → "[mp3float] Header missing".
std::string sem_enderecos(std::string linha) {
  for (auto p = linha.find(" @ 0x"); p != std::string::npos; p = linha.find(" @ 0x", p)) {
    // Skips the five characters of " @ 0x" to reach the hex digits.
    auto fim = p + 5;
    while (fim < linha.size() && std::isxdigit(static_cast<unsigned char>(linha[fim]))) ++fim;
    linha.erase(p, fim - p);
  }
  while (!linha.empty() && (linha.back() == '\n' || linha.back() == '\r' || linha.back() == ' '))
    linha.pop_back();
  return linha;
}

}  // namespace

CapturaFfmpeg::CapturaFfmpeg() : anterior_(captura_atual) {
  static std::once_flag instalado;
  // The callback stays installed after the captures end.
  std::call_once(instalado, [] { av_log_set_callback(ao_registrar); });
  captura_atual = this;
}

CapturaFfmpeg::~CapturaFfmpeg() { captura_atual = anterior_; }

void CapturaFfmpeg::receber(int nivel, const std::string& pedaco) {
  if (pedaco.empty()) return;
  if (pendente_.empty()) {
    nivel_pendente_ = nivel;
    if (nivel <= AV_LOG_ERROR) ++erros_;  // counted at once: a check looks between two calls
  }
  if (pendente_.size() < LIMITE_LINHA) pendente_ += pedaco;
  // Tested on the piece, not on the stored text, so a line past the limit still ends.
  if (pedaco.back() != '\n') return;
  std::string linha = sem_enderecos(std::move(pendente_));
  pendente_.clear();
  if (nivel_pendente_ <= AV_LOG_ERROR) {
    ultimo_erro_ = std::move(linha);
  } else {
    ultimo_aviso_ = std::move(linha);
  }
}

// An error outranks any warning, even a later one, and an unfinished line outranks a finished one
// of its kind.
std::optional<std::string> CapturaFfmpeg::ultima_mensagem() const {
  if (!pendente_.empty() && nivel_pendente_ <= AV_LOG_ERROR) return sem_enderecos(pendente_);
  if (ultimo_erro_) return ultimo_erro_;
  if (!pendente_.empty()) return sem_enderecos(pendente_);
  return ultimo_aviso_;
}

}  // namespace tessel::formatos
