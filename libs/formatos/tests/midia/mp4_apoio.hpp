// Helpers of the MP4 tests: sound files made once per build by ffmpeg, hand-built boxes, and the
// independent readers (ffprobe, ffmpeg) that judge a repaired file.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "../apoio_arquivos.hpp"
#include "../apoio_leitura.hpp"
#include "../feitos_uma_vez.hpp"
#include "formatos/midia/mp4_caixas.hpp"
#include "formatos/motores.hpp"

namespace tessel::formatos::teste {

using Dados = std::vector<std::uint8_t>;

inline Dados ler_dados(const std::filesystem::path& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  return Dados(std::istreambuf_iterator<char>(f), {});
}

// The sound videos, made once per build: 10 s of h264 (25 fps, a key frame each second) and aac.
//   normal.mp4   moov after mdat (ffmpeg's default)
//   rapido.mp4   moov first (faststart)
//   frag.mp4     fragmented (frag_keyframe+empty_moov)
//   normal.mov   QuickTime, moov after mdat
//   rapido.mov   QuickTime, moov first
inline const std::filesystem::path& pasta_videos() {
  static const std::filesystem::path pasta = [] {
    const std::string base =
        "ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=160x120:rate=25 -f lavfi -i "
        "sine=frequency=440:sample_rate=22050 -t 10 -c:v libx264 -preset ultrafast -g 25 "
        "-c:a aac -b:a 32k -fflags +bitexact ";
    std::string receita;
    for (const std::string extra : {"'{}/normal.mp4'", "-movflags +faststart '{}/rapido.mp4'",
                                    "-movflags frag_keyframe+empty_moov '{}/frag.mp4'",
                                    "'{}/normal.mov'", "-movflags +faststart '{}/rapido.mov'"}) {
      receita += (receita.empty() ? "" : " && ") + base + extra;
    }
    return pasta_feita(receita);
  }();
  return pasta;
}

inline Dados video(std::string_view nome) { return ler_dados(pasta_videos() / nome); }

// Hand-built boxes.
inline void be32(Dados& d, std::uint32_t v) {
  for (int i = 3; i >= 0; --i) d.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
inline void be64(Dados& d, std::uint64_t v) {
  be32(d, static_cast<std::uint32_t>(v >> 32));
  be32(d, static_cast<std::uint32_t>(v));
}
inline Dados u32s(std::initializer_list<std::uint32_t> vs) {
  Dados d;
  for (auto v : vs) be32(d, v);
  return d;
}
inline Dados juntar(std::initializer_list<Dados> partes) {
  Dados d;
  for (const auto& p : partes) d.insert(d.end(), p.begin(), p.end());
  return d;
}
// A box with an 8-byte header (size given or computed). Made at its full size and filled in
// place: inserts after the header's bytes make GCC 12 at -O3 see their growth path write past
// them (a false -Warray-bounds / -Wstringop-overflow).
inline Dados caixa_com_tamanho(std::uint32_t tamanho, std::string_view tipo,
                               const Dados& payload = {}) {
  Dados d(4 + tipo.size() + payload.size());
  for (std::size_t i = 0; i < 4; ++i) d[i] = static_cast<std::uint8_t>(tamanho >> (24 - 8 * i));
  std::copy(tipo.begin(), tipo.end(), d.begin() + 4);
  std::copy(payload.begin(), payload.end(),
            d.begin() + 4 + static_cast<std::ptrdiff_t>(tipo.size()));
  return d;
}
inline Dados caixa(std::string_view tipo, const Dados& payload = {}) {
  return caixa_com_tamanho(static_cast<std::uint32_t>(payload.size() + 8), tipo, payload);
}
inline Dados zeros(std::size_t n) { return Dados(n, 0); }

// 512 bytes zeroed at `fracao` of the file (the last 512 at 1.0).
inline void zerar_em(Dados& d, double fracao) {
  const auto inicio = static_cast<std::size_t>(static_cast<double>(d.size()) * fracao);
  std::fill_n(d.begin() + static_cast<std::ptrdiff_t>(std::min(inicio, d.size() - 512)), 512, 0);
}

inline Dados bytes_da(const Saida& s) { return s.contigua(); }

inline midia::Caixa folha(const char* tipo, Dados d) {
  return midia::Caixa::folha(midia::fourcc(tipo), std::move(d));
}
inline midia::Caixa conteiner(const char* tipo, std::vector<midia::Caixa> filhas) {
  return midia::Caixa{midia::fourcc(tipo), true, {}, std::move(filhas)};
}

// Where a top-level box of a sound file lies: [pos, pos + size).
struct Lugar {
  std::size_t pos = 0;
  std::size_t tamanho = 0;
};
inline Lugar achar_topo(const Dados& d, std::string_view tipo) {
  std::size_t i = 0;
  while (i + 8 <= d.size()) {
    const std::size_t t = (std::size_t{d[i]} << 24) | (d[i + 1] << 16) | (d[i + 2] << 8) | d[i + 3];
    if (std::string_view(reinterpret_cast<const char*>(&d[i + 4]), 4) == tipo) return {i, t};
    i += t;
  }
  ADD_FAILURE() << "no top-level " << tipo;
  return {};
}

// The number of packets of each stream as ffprobe counts them ("video,audio").
inline std::string quadros_ffprobe(const std::filesystem::path& arquivo) {
  int status = 0;
  std::string s = rodar("ffprobe -v error -show_entries stream=nb_frames -of csv=p=0 '" +
                            arquivo.string() + "' 2>/dev/null",
                        status);
  while (!s.empty() && (s.back() == '\n' || s.back() == ',')) s.pop_back();
  for (auto& c : s) {
    if (c == '\n') c = ',';
  }
  return s;
}

// The picture frames ffmpeg decodes from a file's first video track (0 when it reads none).
inline long quadros_decodificados(const std::filesystem::path& arquivo) {
  int status = 0;
  const std::string s = rodar("ffmpeg -nostdin -v quiet -i '" + arquivo.string() +
                                  "' -map 0:v:0 -f framecrc - 2>/dev/null | grep -vc '^#'",
                              status);
  return std::atol(s.c_str());
}

// ffprobe's duration of a file in seconds (-1 when it cannot read it).
inline double duracao_ffprobe(const std::filesystem::path& arquivo) {
  int status = 0;
  const std::string s = rodar("ffprobe -v error -show_entries format=duration -of csv=p=0 '" +
                                  arquivo.string() + "' 2>/dev/null",
                              status);
  if (status != 0 || s.empty()) return -1;
  return std::stod(s);
}

// Whether ffmpeg decodes every stream without a single error line.
inline bool decodifica_limpo(const std::filesystem::path& arquivo, std::string* erros = nullptr) {
  int status = 0;
  const std::string s =
      rodar("ffmpeg -nostdin -v error -i '" + arquivo.string() + "' -map 0 -f null - 2>&1", status);
  if (erros) *erros = s;
  return status == 0 && s.empty();
}

}  // namespace tessel::formatos::teste
