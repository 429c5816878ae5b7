#include "formatos/midia/decodificacao.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formatos/registro_ffmpeg.hpp"
#include "nucleo/idioma.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace tessel::formatos::midia {
namespace {

constexpr int TAMANHO_BUFFER = 64 * 1024;

// The result's pieces seen as one file: what FFmpeg reads through its custom I/O.
class Fonte {
 public:
  explicit Fonte(const Saida& saida) : tamanho_(saida.tamanho()) {
    std::uint64_t inicio = 0;
    saida.percorrer([&](std::span<const std::uint8_t> peca) {
      pecas_.push_back(peca);
      inicios_.push_back(inicio);
      inicio += peca.size();
      return true;
    });
  }

  int ler(std::uint8_t* destino, int quanto) {
    if (posicao_ >= tamanho_) return AVERROR_EOF;
    // The piece that holds the position: the last one starting at or before it.
    auto i = static_cast<std::size_t>(std::upper_bound(inicios_.begin(), inicios_.end(), posicao_) -
                                      inicios_.begin() - 1);
    int lidos = 0;
    while (lidos < quanto && i < pecas_.size()) {
      const std::uint64_t dentro = posicao_ - inicios_[i];
      const std::uint64_t n = std::min<std::uint64_t>(pecas_[i].size() - dentro,
                                                      static_cast<std::uint64_t>(quanto - lidos));
      std::memcpy(destino + lidos, pecas_[i].data() + dentro, static_cast<std::size_t>(n));
      lidos += static_cast<int>(n);
      posicao_ += n;
      ++i;
    }
    return lidos;
  }

  std::int64_t buscar(std::int64_t deslocamento, int de_onde) {
    de_onde &= ~AVSEEK_FORCE;
    const auto tamanho = static_cast<std::int64_t>(tamanho_);
    if (de_onde == AVSEEK_SIZE) return tamanho;
    std::int64_t base = 0;
    if (de_onde == SEEK_CUR)
      base = static_cast<std::int64_t>(posicao_);
    else if (de_onde == SEEK_END)
      base = tamanho;
    else if (de_onde != SEEK_SET)
      return AVERROR(EINVAL);
    if ((deslocamento > 0 && base > INT64_MAX - deslocamento)) return AVERROR(EINVAL);
    const std::int64_t destino = base + deslocamento;
    if (destino < 0) return AVERROR(EINVAL);
    posicao_ = static_cast<std::uint64_t>(destino);
    return destino;
  }

 private:
  std::vector<std::span<const std::uint8_t>> pecas_;
  std::vector<std::uint64_t> inicios_;
  std::uint64_t tamanho_;
  std::uint64_t posicao_ = 0;
};

int ler_fonte(void* fonte, std::uint8_t* destino, int quanto) {
  return static_cast<Fonte*>(fonte)->ler(destino, quanto);
}
std::int64_t buscar_fonte(void* fonte, std::int64_t deslocamento, int de_onde) {
  return static_cast<Fonte*>(fonte)->buscar(deslocamento, de_onde);
}

// RAII for the FFmpeg handles. A custom I/O context is never freed by FFmpeg: its buffer (which
// FFmpeg may have replaced) and the context go here, after the format context is closed.
struct FecharEntrada {
  void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct LiberarIo {
  void operator()(AVIOContext* io) const {
    av_freep(&io->buffer);
    avio_context_free(&io);
  }
};
struct LiberarCodec {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct LiberarPacote {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct LiberarQuadro {
  void operator()(AVFrame* q) const { av_frame_free(&q); }
};
using Entrada = std::unique_ptr<AVFormatContext, FecharEntrada>;
using Io = std::unique_ptr<AVIOContext, LiberarIo>;
using Codec = std::unique_ptr<AVCodecContext, LiberarCodec>;
using Pacote = std::unique_ptr<AVPacket, LiberarPacote>;
using Quadro = std::unique_ptr<AVFrame, LiberarQuadro>;

std::string texto_do_erro(int codigo) {
  char texto[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(codigo, texto, sizeof texto);
  return texto;
}

Validacao falhou(std::string erro) { return Validacao{false, 0, 0, std::move(erro)}; }

// The reader's end of the data: no further packet, or the input ran out.
bool fim_dos_dados(int r) { return r == AVERROR_EOF || r == AVERROR(EIO); }

// The default audio track: FFmpeg's choice, else the first track that says it is sound (a track
// whose channels or rate the demuxer has not filled in yet is passed over by FFmpeg's choice).
int trilha_de_audio(AVFormatContext* entrada) {
  const int melhor = av_find_best_stream(entrada, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (melhor >= 0) return melhor;
  for (unsigned i = 0; i < entrada->nb_streams; ++i)
    if (entrada->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) return static_cast<int>(i);
  return -1;
}

// A decoder for the track, or nothing when none can be made or its kind is not one wanted.
Codec abrir_decodificador(const AVStream* trilha, bool video) {
  const AVCodec* codec = avcodec_find_decoder(trilha->codecpar->codec_id);
  if (codec == nullptr) return nullptr;
  if (codec->type != AVMEDIA_TYPE_AUDIO && !(video && codec->type == AVMEDIA_TYPE_VIDEO))
    return nullptr;
  Codec contexto(avcodec_alloc_context3(codec));
  if (!contexto) return nullptr;
  if (avcodec_parameters_to_context(contexto.get(), trilha->codecpar) < 0) return nullptr;
  contexto->thread_count = 1;  // its log lines must come on this thread
  contexto->pkt_timebase = trilha->time_base;
  if (avcodec_open2(contexto.get(), codec, nullptr) < 0) return nullptr;
  return contexto;
}

// With no decoder: the container alone, every packet of every track.
Validacao so_o_conteiner(AVFormatContext* entrada, AVPacket* pacote) {
  std::uint64_t pacotes = 0;
  while (av_read_frame(entrada, pacote) >= 0) {
    ++pacotes;
    av_packet_unref(pacote);
  }
  if (pacotes == 0) return falhou(nucleo::traduzir("val-audio-ilegivel"));
  return Validacao{true, pacotes, pacotes, std::nullopt};
}

// One packet through the decoder; true when it decoded with no error, reported or logged.
bool decodificar(AVCodecContext* codec, AVPacket* pacote, AVFrame* quadro,
                 const CapturaFfmpeg& captura) {
  const auto erros_antes = captura.erros();
  bool ok = (pacote->flags & AV_PKT_FLAG_CORRUPT) == 0;
  if (avcodec_send_packet(codec, pacote) < 0) return false;
  int r;
  while ((r = avcodec_receive_frame(codec, quadro)) >= 0) av_frame_unref(quadro);
  if (r != AVERROR(EAGAIN) && r != AVERROR_EOF) ok = false;
  return ok && captura.erros() == erros_antes;
}

// The result opened by FFmpeg in place, its handles held together (the I/O context outlives the
// format context, which FFmpeg closes first), with a packet and a frame to read it through.
struct Aberta {
  Io io;
  Entrada entrada;
  Pacote pacote;
  Quadro quadro;
};

std::expected<Aberta, Validacao> abrir(Fonte& fonte, std::string_view formato,
                                       const CapturaFfmpeg& captura) {
  auto* buffer = static_cast<unsigned char*>(av_malloc(TAMANHO_BUFFER));
  if (buffer == nullptr) return std::unexpected(falhou(texto_do_erro(AVERROR(ENOMEM))));
  Io io(avio_alloc_context(buffer, TAMANHO_BUFFER, 0, &fonte, ler_fonte, nullptr, buscar_fonte));
  if (!io) {
    av_free(buffer);
    return std::unexpected(falhou(texto_do_erro(AVERROR(ENOMEM))));
  }
  AVFormatContext* bruto = avformat_alloc_context();
  if (bruto == nullptr) return std::unexpected(falhou(texto_do_erro(AVERROR(ENOMEM))));
  bruto->pb = io.get();
  // A hint FFmpeg does not know leaves the choice to its probe.
  const std::string nome(formato);
  const AVInputFormat* demuxador = av_find_input_format(nome.c_str());
  // On failure FFmpeg frees the format context itself.
  if (const int r = avformat_open_input(&bruto, nullptr, demuxador, nullptr); r < 0)
    return std::unexpected(falhou(captura.ultima_mensagem().value_or(texto_do_erro(r))));
  Aberta aberta{std::move(io), Entrada(bruto), Pacote(av_packet_alloc()), Quadro(av_frame_alloc())};
  if (!aberta.pacote || !aberta.quadro)
    return std::unexpected(falhou(texto_do_erro(AVERROR(ENOMEM))));
  return aberta;
}

}  // namespace

Validacao validar_audio(const Saida& saida, std::string_view formato) {
  return conferir_audio(saida, formato).validacao;
}

ConferenciaAudio conferir_audio(const Saida& saida, std::string_view formato) {
  CapturaFfmpeg captura;
  Fonte fonte(saida);
  auto aberta = abrir(fonte, formato, captura);
  if (!aberta) return {aberta.error()};
  AVFormatContext* entrada = aberta->entrada.get();
  Pacote& pacote = aberta->pacote;
  Quadro& quadro = aberta->quadro;

  const int indice = trilha_de_audio(entrada);
  if (indice < 0) return {falhou(nucleo::traduzir("val-sem-trilha-audio"))};
  // A track whose codec the demuxer could not even name (an extensible WAV whose sub-format is
  // damaged) has no decoder anywhere: no player can play it, so nothing of it is read.
  if (entrada->streams[indice]->codecpar->codec_id == AV_CODEC_ID_NONE)
    return {falhou(nucleo::traduzir("val-audio-ilegivel"))};
  Codec codec = abrir_decodificador(entrada->streams[indice], false);
  if (!codec) return {so_o_conteiner(entrada, pacote.get())};
  const double base = av_q2d(entrada->streams[indice]->time_base);
  for (unsigned i = 0; i < entrada->nb_streams; ++i)
    if (static_cast<int>(i) != indice) entrada->streams[i]->discard = AVDISCARD_ALL;

  std::uint64_t total = 0, ok = 0;
  double segundos = 0, segundos_ok = 0;
  for (;;) {
    const int r = av_read_frame(entrada, pacote.get());
    if (r < 0) {
      if (!fim_dos_dados(r)) ++total;  // a reading error: one more packet, not decoded
      break;
    }
    // Packets read before the other tracks were discarded still come: passed over. So is a
    // packet shorter than the codec's block that does not decode: it holds no sound (a WAV
    // encoder's padding at the end of its data).
    if (pacote->stream_index == indice) {
      const bool curto = pacote->size < entrada->streams[indice]->codecpar->block_align;
      const double duracao =
          static_cast<double>(std::max<std::int64_t>(pacote->duration, 0)) * base;
      if (decodificar(codec.get(), pacote.get(), quadro.get(), captura)) {
        ++total;
        ++ok;
        segundos += duracao;
        segundos_ok += duracao;
      } else if (!curto) {
        ++total;
        segundos += duracao;
      }
    }
    av_packet_unref(pacote.get());
  }
  if (total == 0) return {falhou(nucleo::traduzir("val-audio-ilegivel"))};
  return {Validacao{true, total, ok, std::nullopt}, segundos, segundos_ok};
}

AmostrasDecodificadas amostras_decodificadas(const Saida& saida, std::string_view formato) {
  CapturaFfmpeg captura;
  Fonte fonte(saida);
  auto aberta = abrir(fonte, formato, captura);
  if (!aberta) return {0, true};
  AVFormatContext* entrada = aberta->entrada.get();
  const int indice = trilha_de_audio(entrada);
  if (indice < 0) return {0, true};
  Codec codec = abrir_decodificador(entrada->streams[indice], false);
  if (!codec) return {0, true};
  const auto erros_antes = captura.erros();
  AmostrasDecodificadas r;
  AVPacket* pacote = aberta->pacote.get();
  AVFrame* quadro = aberta->quadro.get();
  int lido;
  while ((lido = av_read_frame(entrada, pacote)) >= 0) {
    if (pacote->stream_index == indice) {
      if (avcodec_send_packet(codec.get(), pacote) < 0) r.com_erros = true;
      int recebido;
      while ((recebido = avcodec_receive_frame(codec.get(), quadro)) >= 0) {
        r.amostras += static_cast<std::uint64_t>(std::max(quadro->nb_samples, 0));
        av_frame_unref(quadro);
      }
      if (recebido != AVERROR(EAGAIN) && recebido != AVERROR_EOF) r.com_erros = true;
    }
    av_packet_unref(pacote);
  }
  if (!fim_dos_dados(lido)) r.com_erros = true;
  r.com_erros = r.com_erros || captura.erros() != erros_antes;
  return r;
}

Validacao validar_trilhas(const Saida& saida, std::string_view formato,
                          std::uint64_t orcamento_video, std::vector<LeituraTrilha>* por_trilha) {
  CapturaFfmpeg captura;
  Fonte fonte(saida);
  auto aberta = abrir(fonte, formato, captura);
  if (!aberta) return aberta.error();
  AVFormatContext* entrada = aberta->entrada.get();
  Pacote& pacote = aberta->pacote;
  Quadro& quadro = aberta->quadro;

  // One decoder per track that has one; the other tracks are not even read.
  std::vector<Codec> codecs;
  std::vector<LeituraTrilha> lidas;
  for (unsigned i = 0; i < entrada->nb_streams; ++i) {
    codecs.push_back(abrir_decodificador(entrada->streams[i], true));
    if (!codecs.back()) entrada->streams[i]->discard = AVDISCARD_ALL;
    lidas.push_back(LeituraTrilha{entrada->streams[i]->id, codecs.back() != nullptr, 0, 0, 0});
  }
  std::vector<bool> quebradas(entrada->nb_streams, false);  // a picture track past a damaged one
  // A packet's length in seconds, from its track's time base.
  const auto segundos = [&](const AVPacket* p) {
    const AVRational base = entrada->streams[p->stream_index]->time_base;
    return p->duration > 0 ? static_cast<double>(p->duration) * av_q2d(base) : 0.0;
  };

  std::uint64_t total = 0, ok = 0, video = 0;
  for (;;) {
    // An error logged while the packet is read (by the demuxer or a parser) is its own.
    const auto erros_antes = captura.erros();
    const int r = av_read_frame(entrada, pacote.get());
    if (r < 0) {
      if (!fim_dos_dados(r)) ++total;  // a reading error: one more packet, not decoded
      break;
    }
    const auto k = static_cast<std::size_t>(pacote->stream_index);
    AVCodecContext* codec = k < codecs.size() ? codecs[k].get() : nullptr;
    const bool de_video = codec != nullptr && codec->codec_type == AVMEDIA_TYPE_VIDEO;
    // Past its budget the picture is no longer decoded: those packets are not counted.
    if (codec != nullptr && (!de_video || video < orcamento_video)) {
      if (de_video) video += static_cast<std::uint64_t>(std::max(pacote->size, 0));
      ++total;
      const bool lido = captura.erros() == erros_antes;
      // A picture that follows a damaged one up to the next key frame is built on it: it is not
      // whole even when it decodes without a word.
      if (de_video && (pacote->flags & AV_PKT_FLAG_KEY)) quebradas[k] = false;
      if (decodificar(codec, pacote.get(), quadro.get(), captura) && lido) {
        ++ok;
        ++lidas[k].pacotes_ok;
        if (!quebradas[k]) lidas[k].segundos_ok += segundos(pacote.get());
      } else if (de_video) {
        quebradas[k] = true;
      }
    } else if (codec != nullptr) {
      lidas[k].segundos_sem_decodificar += segundos(pacote.get());
    }
    av_packet_unref(pacote.get());
  }
  std::optional<std::string> erro;
  if (ok < total) erro = captura.ultima_mensagem();
  if (por_trilha != nullptr) *por_trilha = std::move(lidas);
  return Validacao{true, total, ok, std::move(erro)};
}

}  // namespace tessel::formatos::midia
