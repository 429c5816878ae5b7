// What the GIF check and the GIF engine share around giflib: a decoder that reads its stream
// from spans of memory one after the other, the handles closed by RAII, and error texts.
#pragma once

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::imagem {

// The decoder's input: the spans in order, read without copying them first.
struct LeituraGif {
  std::vector<Bytes> pecas;
  std::size_t peca = 0;
  std::size_t lido = 0;  // within the current span
};

inline int ler_gif(GifFileType* gif, GifByteType* destino, int n) {
  auto* l = static_cast<LeituraGif*>(gif->UserData);
  int total = 0;
  while (total < n && l->peca < l->pecas.size()) {
    const Bytes p = l->pecas[l->peca];
    const std::size_t k =
        std::min<std::size_t>(static_cast<std::size_t>(n - total), p.size() - l->lido);
    if (k > 0) std::memcpy(destino + total, p.data() + l->lido, k);  // an empty span has no data
    total += static_cast<int>(k);
    l->lido += k;
    if (l->lido == p.size()) {
      ++l->peca;
      l->lido = 0;
    }
  }
  return total;
}

struct FecharLeitorGif {
  void operator()(GifFileType* gif) const {
    int erro = 0;
    DGifCloseFile(gif, &erro);
  }
};
struct FecharEscritorGif {
  void operator()(GifFileType* gif) const {
    int erro = 0;
    EGifCloseFile(gif, &erro);
  }
};
struct LiberarCoresGif {
  void operator()(ColorMapObject* cores) const { GifFreeMapObject(cores); }
};

using LeitorGif = std::unique_ptr<GifFileType, FecharLeitorGif>;
using EscritorGif = std::unique_ptr<GifFileType, FecharEscritorGif>;

inline LeitorGif abrir_gif(LeituraGif& leitura, int& erro) {
  return LeitorGif(DGifOpen(&leitura, ler_gif, &erro));
}

inline std::string texto_erro_gif(int codigo) {
  const char* texto = GifErrorString(codigo);
  return texto != nullptr ? texto : "GIF error " + std::to_string(codigo);
}

}  // namespace tessel::formatos::imagem
