// GIF through giflib, row by row from memory.
//
// A GIF cut inside a frame and closed the way the engine closes it (its complete sub-blocks, a
// block terminator, the trailer) makes giflib stop that frame with D_GIF_ERR_IMAGE_DEFECT after
// its first rows, with only the trailer left unread; image viewers show such a file with the cut
// frame's top part. So a frame counts as read when all its rows decode, or when the decoder stops
// it as defective after at least one row with only the trailer left; the file passes with at
// least one frame read. Garbage still fails: it never gets a first row out of a frame.
#include <gif_lib.h>

#include <cstring>
#include <memory>
#include <vector>

#include "formatos/imagem/decodificadores.hpp"

namespace tessel::formatos::imagem {
namespace {

struct Leitura {
  Bytes dados;
  std::size_t lido = 0;
};

int ler_gif(GifFileType* gif, GifByteType* destino, int n) {
  auto* l = static_cast<Leitura*>(gif->UserData);
  if (n <= 0 || l->lido == l->dados.size()) return 0;
  const std::size_t k =
      std::min<std::size_t>(static_cast<std::size_t>(n), l->dados.size() - l->lido);
  std::memcpy(destino, l->dados.data() + l->lido, k);
  l->lido += k;
  return static_cast<int>(k);
}

struct FecharGif {
  void operator()(GifFileType* gif) const {
    int erro = 0;
    DGifCloseFile(gif, &erro);
  }
};

std::string texto_erro(int codigo) {
  const char* texto = GifErrorString(codigo);
  return texto != nullptr ? texto : "GIF error " + std::to_string(codigo);
}

}  // namespace

Decodificada decodificar_gif(Bytes bytes) {
  Leitura leitura{bytes};
  int erro = 0;
  std::unique_ptr<GifFileType, FecharGif> gif(DGifOpen(&leitura, ler_gif, &erro));
  if (!gif) return std::unexpected(texto_erro(erro));

  std::uint64_t lidos = 0;
  std::vector<GifPixelType> linha;
  for (;;) {
    GifRecordType tipo = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &tipo) == GIF_ERROR) break;
    if (tipo == TERMINATE_RECORD_TYPE) break;
    if (tipo == EXTENSION_RECORD_TYPE) {
      int codigo = 0;
      GifByteType* extensao = nullptr;
      int estado = DGifGetExtension(gif.get(), &codigo, &extensao);
      while (estado != GIF_ERROR && extensao != nullptr)
        estado = DGifGetExtensionNext(gif.get(), &extensao);
      if (estado == GIF_ERROR) break;
      continue;
    }
    if (tipo != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif.get()) == GIF_ERROR) break;
    const GifImageDesc& quadro = gif->Image;
    linha.assign(static_cast<std::size_t>(std::max(quadro.Width, 1)), 0);
    int y = 0;
    for (; y < quadro.Height; ++y)
      if (DGifGetLine(gif.get(), linha.data(), quadro.Width) == GIF_ERROR) break;
    if (y == quadro.Height) {
      ++lidos;
      continue;
    }
    const bool so_o_trailer = leitura.lido + 1 == bytes.size() && bytes.back() == 0x3B;
    if (gif->Error == D_GIF_ERR_IMAGE_DEFECT && y > 0 && so_o_trailer) {
      ++lidos;
      gif->Error = 0;
    }
    break;
  }
  if (lidos == 0) {
    const int codigo = gif->Error != 0 ? gif->Error : D_GIF_ERR_NO_IMAG_DSCR;
    return std::unexpected(texto_erro(codigo));
  }
  if (gif->Error != 0) return std::unexpected(texto_erro(gif->Error));
  return Dimensoes{static_cast<std::uint64_t>(gif->SWidth),
                   static_cast<std::uint64_t>(gif->SHeight)};
}

}  // namespace tessel::formatos::imagem
