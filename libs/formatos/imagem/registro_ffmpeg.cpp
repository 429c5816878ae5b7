/*
 * Collects FFmpeg's log messages as text, separately for each thread. Starting a capture installs
 * one process-wide callback and clears the thread's record; the callback then builds lines from
 * fragments and files each finished one as an error or a warning. On a thread with no capture
 * alive, messages pass on to FFmpeg's default output.
 */
#include "formatos/imagem/registro_ffmpeg.hpp"

extern "C" {
#include <libavutil/log.h>
}

#include <cctype>
#include <cstdarg>
#include <mutex>

namespace tessel::formatos::imagem {
namespace {

struct Registro {
  bool ativo = false;
  int prefixo = 1;    // FFmpeg's flag: the next fragment starts a line
  std::string linha;  // a line still being built from fragments
  std::string erros, avisos;
};

thread_local Registro registro;

// "[bmp @ 0x55d0c8a4c2c0] " → "[bmp] ": pointers differ from run to run and say nothing.
std::string sem_ponteiro(std::string linha) {
  for (auto p = linha.find(" @ 0x"); p != std::string::npos; p = linha.find(" @ 0x", p)) {
    // Five characters cover " @ 0x"; the hex digits after them go too.
    auto fim = p + 5;
    while (fim < linha.size() && std::isxdigit(static_cast<unsigned char>(linha[fim]))) ++fim;
    linha.erase(p, fim - p);
  }
  return linha;
}

void juntar(std::string& destino, const std::string& linha) {
  if (linha.empty()) return;
  if (!destino.empty()) destino += "; ";
  destino += linha;
}

void ao_registrar(void* contexto, int nivel, const char* formato, va_list args) {
  Registro& r = registro;
  if (!r.ativo) {
    av_log_default_callback(contexto, nivel, formato, args);
    return;
  }
  // FFmpeg's levels grow as severity falls, so this drops informational and debug messages.
  if (nivel > AV_LOG_WARNING) return;
  char pedaco[1024];
  av_log_format_line2(contexto, nivel, formato, args, pedaco, sizeof pedaco, &r.prefixo);
  r.linha += pedaco;
  // A fragment without a newline waits for the rest of its line, and the level of the fragment
  // that ends the line decides where it is filed.
  if (r.linha.empty() || r.linha.back() != '\n') return;
  r.linha.pop_back();
  juntar(nivel <= AV_LOG_ERROR ? r.erros : r.avisos, sem_ponteiro(r.linha));
  r.linha.clear();
}

void instalar() {
  static std::once_flag uma_vez;
  std::call_once(uma_vez, [] { av_log_set_callback(ao_registrar); });
}

}  // namespace

CapturaFfmpeg::CapturaFfmpeg() {
  instalar();
  // The record is shared by the whole thread, so a new capture discards the text gathered before
  // it.
  registro = Registro{};
  registro.ativo = true;
}

CapturaFfmpeg::~CapturaFfmpeg() { registro.ativo = false; }

const std::string& CapturaFfmpeg::erros() const { return registro.erros; }
const std::string& CapturaFfmpeg::avisos() const { return registro.avisos; }

}  // namespace tessel::formatos::imagem
