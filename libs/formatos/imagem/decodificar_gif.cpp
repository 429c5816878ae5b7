// GIF through giflib, row by row from memory.
//
// Every frame must decode whole: a frame whose data stops before its last row (giflib's
// D_GIF_ERR_IMAGE_DEFECT) is what decoding readers refuse ("missing pixels of image data", "corrupt
// image"), even though a reader that only lists the blocks takes it. Garbage fails the same way,
// and so do codes past the table or making more pixels than the frame holds.
#include <vector>

#include "formatos/imagem/decodificadores.hpp"
#include "formatos/imagem/giflib.hpp"
#include "formatos/imagem/lzw_gif.hpp"

namespace tessel::formatos::imagem {
namespace {

// In the words of giflib's own messages.
constexpr const char* ERRO_CODIGO = "Image is defective, LZW code out of range";
constexpr const char* ERRO_PIXELS_A_MAIS = "Image is defective, superfluous pixels of image data";

}  // namespace

Decodificada decodificar_gif(Bytes bytes) {
  LeituraGif leitura{{bytes}};
  int erro = 0;
  const LeitorGif gif = abrir_gif(leitura, erro);
  if (!gif) return std::unexpected(texto_erro_gif(erro));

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
    // giflib has read the descriptor and the code-size byte, nothing more: the frame's codes
    // start where it stands. A code past the table before the last pixel, or codes that make
    // more pixels than the frame holds before their end code, are damage giflib decodes through
    // without a word.
    if (leitura.peca == 0 && leitura.lido > 0) {
      const ExameLzw lzw = examinar_lzw(bytes.subspan(leitura.lido), bytes[leitura.lido - 1]);
      const std::uint64_t area =
          std::uint64_t(std::max(quadro.Width, 0)) * std::uint64_t(std::max(quadro.Height, 0));
      if (lzw.codigo_invalido && lzw.pixels < area)
        return std::unexpected(std::string(ERRO_CODIGO));
      if (lzw.pixels > area) return std::unexpected(std::string(ERRO_PIXELS_A_MAIS));
    }
    linha.assign(static_cast<std::size_t>(std::max(quadro.Width, 1)), 0);
    int y = 0;
    for (; y < quadro.Height; ++y)
      if (DGifGetLine(gif.get(), linha.data(), quadro.Width) == GIF_ERROR) break;
    if (y < quadro.Height) break;
    ++lidos;
  }
  if (gif->Error != 0) return std::unexpected(texto_erro_gif(gif->Error));
  if (lidos == 0) return std::unexpected(texto_erro_gif(D_GIF_ERR_NO_IMAG_DSCR));
  Dimensoes dimensoes;
  dimensoes.largura = static_cast<std::uint64_t>(gif->SWidth);
  dimensoes.altura = static_cast<std::uint64_t>(gif->SHeight);
  return dimensoes;
}

}  // namespace tessel::formatos::imagem
