// BMP through FFmpeg's BMP decoder, named (never probed): the whole file as one packet.
//
// The decoder reports some damage only in its log: a cut run-length bitmap decodes with a
// success code and an error line, and an unsupported header is refused with a warning. So the
// log of this thread is captured, and an error line fails the check even after success.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
}

#include <cerrno>
#include <cstring>
#include <memory>

#include "formatos/imagem/decodificadores.hpp"
#include "formatos/registro_ffmpeg.hpp"

namespace tessel::formatos::imagem {
namespace {

struct LiberarContexto {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct LiberarPacote {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct LiberarQuadro {
  void operator()(AVFrame* q) const { av_frame_free(&q); }
};

std::string texto_av(int codigo) {
  char texto[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(codigo, texto, sizeof texto);
  return texto;
}

}  // namespace

std::string erro_bmp_grande() { return texto_av(AVERROR(EFBIG)); }

Decodificada decodificar_bmp(Bytes bytes) {
  if (bytes.size() > MAXIMO_BMP) return std::unexpected(erro_bmp_grande());
  CapturaFfmpeg captura;
  const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_BMP);
  if (codec == nullptr) return std::unexpected(texto_av(AVERROR_DECODER_NOT_FOUND));
  std::unique_ptr<AVCodecContext, LiberarContexto> contexto(avcodec_alloc_context3(codec));
  std::unique_ptr<AVPacket, LiberarPacote> pacote(av_packet_alloc());
  std::unique_ptr<AVFrame, LiberarQuadro> quadro(av_frame_alloc());
  if (!contexto || !pacote || !quadro) return std::unexpected(texto_av(AVERROR(ENOMEM)));
  contexto->thread_count = 1;  // decoder threads would log where the capture cannot see

  const auto falha = [&](int codigo) -> Decodificada {
    if (auto texto = captura.ultima_mensagem()) return std::unexpected(*texto);
    return std::unexpected(texto_av(codigo));
  };
  int r = avcodec_open2(contexto.get(), codec, nullptr);
  if (r < 0) return falha(r);
  r = av_new_packet(pacote.get(), static_cast<int>(bytes.size()));  // zero padding included
  if (r < 0) return falha(r);
  if (!bytes.empty()) std::memcpy(pacote->data, bytes.data(), bytes.size());
  r = avcodec_send_packet(contexto.get(), pacote.get());
  if (r < 0) return falha(r);
  r = avcodec_receive_frame(contexto.get(), quadro.get());
  if (r < 0) return falha(r);
  // A cut run-length picture decodes with success codes and only logs its error.
  if (captura.erros() > 0) return std::unexpected(captura.ultima_mensagem().value_or(texto_av(r)));
  Dimensoes dimensoes;
  dimensoes.largura = static_cast<std::uint64_t>(quadro->width);
  dimensoes.altura = static_cast<std::uint64_t>(quadro->height);
  return dimensoes;
}

}  // namespace tessel::formatos::imagem
