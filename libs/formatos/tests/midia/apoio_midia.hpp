// Small sound files made by ffmpeg for the audio tests (bit-exact: the same bytes on every run),
// made once per build, and the independent readers that judge the repaired results.
#pragma once

#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formatos/midia/quadro_mp3.hpp"
#include "formatos/motores.hpp"
#include "formatos/tests/apoio_arquivos.hpp"
#include "formatos/tests/apoio_leitura.hpp"
#include "formatos/tests/feitos_uma_vez.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::teste {

using Sequencia = std::vector<std::uint8_t>;

inline Sequencia bytes_de(const std::string& texto) { return {texto.begin(), texto.end()}; }

// Where frame `k` starts, counting frames from `desde` (the first frame's offset).
inline std::uint64_t inicio_do_quadro(const Sequencia& mp3, std::uint64_t desde, std::size_t k) {
  std::uint64_t p = desde;
  for (std::size_t i = 0; i < k; ++i) p += midia::cabecalho_quadro_mp3(mp3, p).value().tamanho;
  return p;
}

// A message in the current language, as the engines write it.
inline std::string t(const char* id, const nucleo::Argumentos& a = {}) {
  return nucleo::traduzir(id, a);
}

// An engine's run over some bytes: its result, and its output in one block.
struct Rodada {
  ResultadoMotor r;
  Sequencia saida;
};
inline Rodada rodar(ResultadoMotor (*motor)(std::span<const std::uint8_t>, Diario&),
                    const Sequencia& bytes) {
  Diario diario;
  Rodada x{motor(bytes, diario), {}};
  x.saida = x.r.saida.contigua();
  return x;
}

// Runs a shell command line; its standard output (and error, unless told), and its exit status.
inline std::string executar(const std::string& linha, int& status, bool com_erros = true) {
  FILE* p = ::popen((com_erros ? linha + " 2>&1" : linha).c_str(), "r");
  std::string saida;
  char bloco[4096];
  while (const std::size_t n = std::fread(bloco, 1, sizeof bloco, p)) saida.append(bloco, n);
  const int r = ::pclose(p);
  status = WIFEXITED(r) ? WEXITSTATUS(r) : -1;
  return saida;
}

// The fixtures by name: a 5 s sound at 44.1 kHz in each form the tests need.
//  estereo.wav  16-bit stereo PCM, canonical 44-byte header
//  cbr.mp3      128 kbit/s with an ID3v2 tag (a title) and an Info header
//  vbr.mp3      variable bit rate with a Xing header and its table of contents
//  aac.mp4      AAC in MP4
inline const Sequencia& amostra(const std::string& nome) {
  static const std::map<std::string, std::string> RECEITAS = {
      {"estereo.wav",
       "-f lavfi -i sine=frequency=440:sample_rate=44100:duration=5 -ac 2 -c:a pcm_s16le"},
      {"cbr.mp3",
       "-f lavfi -i sine=frequency=440:sample_rate=44100:duration=5 -ac 2 -c:a libmp3lame "
       "-b:a 128k -metadata title=Teste -id3v2_version 3"},
      {"vbr.mp3",
       "-f lavfi -i 'aevalsrc=sin(440*2*PI*t)*sin(3*t)|cos(330*2*PI*t):s=44100:d=5' "
       "-c:a libmp3lame -q:a 2"},
      {"aac.mp4", "-f lavfi -i sine=frequency=440:sample_rate=44100:duration=5 -c:a aac -b:a 64k"},
  };
  static std::map<std::string, Sequencia> prontas;
  static std::mutex trava;
  std::lock_guard guarda(trava);
  if (auto it = prontas.find(nome); it != prontas.end()) return it->second;
  const auto caminho =
      arquivo_feito(nome, "ffmpeg -nostdin -v error -y " + RECEITAS.at(nome) +
                              " -fflags +bitexact -flags:a +bitexact -map_metadata -1 '{}'");
  return prontas[nome] = bytes_de(ler(caminho));
}

// What `ffmpeg -v error` says while decoding the file (empty when it decodes silently), and
// whether it ended well.
inline std::string erros_ffmpeg(const std::filesystem::path& arquivo, int& status) {
  return executar("ffmpeg -nostdin -v error -i '" + arquivo.string() + "' -f null -", status);
}

// One value of ffprobe's first audio stream ("sample_rate", "channels", "bits_per_sample"...).
inline std::string sonda(const std::filesystem::path& arquivo, const std::string& campo) {
  int status = 0;
  std::string v = executar("ffprobe -v error -select_streams a:0 -show_entries stream=" + campo +
                               " -of default=nw=1:nk=1 '" + arquivo.string() + "'",
                           status);
  while (!v.empty() && (v.back() == '\n' || v.back() == '\r')) v.pop_back();
  return v;
}

// A sound file made by any producer: `linha` is its command line with {} where the output path
// goes (ffmpeg, sox...); made once per build and recipe.
inline const Sequencia& produzida(const std::string& nome, const std::string& linha) {
  static std::map<std::string, Sequencia> prontas;
  static std::mutex trava;
  std::lock_guard guarda(trava);
  if (auto it = prontas.find(nome); it != prontas.end()) return it->second;
  std::string receita = linha;
  receita.replace(receita.find("{}"), 2, "'{}'");
  return prontas[nome] = bytes_de(ler(arquivo_feito(nome, receita)));
}

// What ffmpeg says decoding every stream and stopping at the first error (-xerror), as strictly
// as it reads: empty when it reads the file to its end. The null muxer's complaint that the
// timestamps go back where the sample rate changes says nothing of the decoding and is left out.
inline std::string recusa_estrita(const std::filesystem::path& arquivo) {
  int status = 0;
  std::string s = executar("{ ffmpeg -nostdin -v error -xerror -i '" + arquivo.string() +
                               "' -map 0 -f null - 2>&1; echo \"#status $?\"; } | grep -v "
                               "'non monotonically increasing dts to muxer'",
                           status);
  const std::size_t marca = s.rfind("#status ");
  const bool zero = marca != std::string::npos && s.compare(marca, 10, "#status 0\n") == 0;
  if (marca != std::string::npos) s.erase(marca);
  return zero && s.empty() ? "" : s.empty() ? "ffmpeg failed" : s;
}

// The seconds of sound ffmpeg decodes from a file: its first sound track made 8 kHz mono 16-bit
// (frames of any rate count at their own rate), bytes out over 16,000.
inline double segundos_decodificados(const std::filesystem::path& arquivo) {
  int status = 0;
  const std::string s = executar("ffmpeg -nostdin -v quiet -i '" + arquivo.string() +
                                     "' -map 0:a:0 -ac 1 -ar 8000 -f s16le - | wc -c",
                                 status, false);
  return std::atof(s.c_str()) / 16000.0;
}

}  // namespace tessel::formatos::teste
