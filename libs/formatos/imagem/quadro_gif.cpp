#include "formatos/imagem/quadro_gif.hpp"

#include <algorithm>

#include "formatos/imagem/giflib.hpp"
#include "formatos/imagem/lzw_gif.hpp"

namespace tessel::formatos::imagem {
namespace {

// About 2^28 pixels, more than any frame a GIF is seen with (16384 x 16384).
constexpr std::uint64_t MAXIMO_PIXELS = 1ull << 28;

int escrever(GifFileType* gif, const GifByteType* bytes, int n) {
  auto* destino = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  destino->insert(destino->end(), bytes, bytes + n);
  return n;
}

// The decoder over one frame alone, closed as if it were whole (it stops at the row where the
// data runs out), with the frame's descriptor read. Nothing when the descriptor is unusable or
// the frame too large to check.
struct LeituraQuadro {
  static constexpr std::uint8_t FECHO[] = {0x00, 0x3B};
  LeituraGif leitura;
  LeitorGif leitor;
  GifImageDesc desc{};

  LeituraQuadro(Bytes cabecalho, Bytes quadro) : leitura{{cabecalho, quadro, Bytes(FECHO)}} {
    int erro = 0;
    leitor = abrir_gif(leitura, erro);
    GifRecordType tipo = UNDEFINED_RECORD_TYPE;
    if (!leitor || DGifGetRecordType(leitor.get(), &tipo) == GIF_ERROR ||
        tipo != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(leitor.get()) == GIF_ERROR) {
      leitor.reset();
      return;
    }
    desc = leitor->Image;
    // Rows are decoded (and lost ones encoded) pixel by pixel: a few bytes that declare a huge
    // frame must not cost minutes of work and megabytes of filler.
    if (desc.Width <= 0 || desc.Height <= 0 ||
        std::uint64_t(desc.Width) * std::uint64_t(desc.Height) > MAXIMO_PIXELS)
      leitor.reset();
  }
  bool ler(std::vector<GifPixelType>& linha) {
    return DGifGetLine(leitor.get(), linha.data(), desc.Width) != GIF_ERROR;
  }
};

// What a frame's codes say of its rows: giflib decodes on through a code past the table and
// hands out garbage, so only the rows before such a code count as decoded (every row when there
// is none). Codes that make more pixels than the frame holds before their end code are damage
// too, though every row decodes: no encoder writes them, careful readers warn of "superfluous
// pixels", and the pixels after the damage may be wrong.
struct DanoLzw {
  std::uint64_t linhas = 0;
  bool pixels_a_mais = false;
};
DanoLzw dano_lzw(Bytes quadro, const GifImageDesc& desc) {
  constexpr std::size_t DESCRITOR = 10;
  const std::uint8_t flags = quadro.size() >= DESCRITOR ? quadro[9] : 0;
  const std::size_t tabela = (flags & 0x80) != 0 ? 3u << ((flags & 0x07) + 1) : 0;
  const std::uint64_t altura = static_cast<std::uint64_t>(desc.Height);
  const std::uint64_t area = altura * static_cast<std::uint64_t>(desc.Width);
  if (quadro.size() <= DESCRITOR + tabela) return {altura, false};
  const ExameLzw lzw =
      examinar_lzw(quadro.subspan(DESCRITOR + tabela + 1), quadro[DESCRITOR + tabela]);
  if (lzw.pixels > area) return {altura, true};
  if (!lzw.codigo_invalido) return {altura, false};
  return {std::min(altura, lzw.pixels / static_cast<std::uint64_t>(desc.Width)), false};
}

}  // namespace

EstadoQuadro examinar_quadro(Bytes cabecalho, Bytes quadro, std::uint64_t& orcamento,
                             std::optional<std::uint64_t>* linhas_sas) {
  LeituraQuadro q(cabecalho, quadro);
  if (!q.leitor) return EstadoQuadro::Ilegivel;
  const std::uint64_t pixels = std::uint64_t(q.desc.Width) * std::uint64_t(q.desc.Height);
  if (pixels > orcamento) return EstadoQuadro::NaoConferido;
  orcamento -= pixels;
  // A code past the table is damage: the frame decodes only up to it, as if cut there.
  const DanoLzw dano = dano_lzw(quadro, q.desc);
  const std::uint64_t linhas = dano.linhas;
  if (linhas_sas != nullptr) *linhas_sas = linhas;
  std::vector<GifPixelType> linha(static_cast<std::size_t>(q.desc.Width));
  for (int y = 0; y < q.desc.Height; ++y) {
    if (static_cast<std::uint64_t>(y) >= linhas || !q.ler(linha))
      return y == 0 ? EstadoQuadro::Ilegivel : EstadoQuadro::Quebrado;
  }
  // Every row decodes, but what comes after the damage is not proven: the frame is kept whole
  // and its rows encoded anew, so the copy's codes are clean.
  return dano.pixels_a_mais ? EstadoQuadro::Quebrado : EstadoQuadro::Inteiro;
}

std::optional<QuadroRefeito> refazer_quadro(Bytes cabecalho, Bytes quadro,
                                            std::uint8_t tamanho_codigo, std::uint8_t preenchimento,
                                            std::optional<std::uint64_t> linhas_sas) {
  LeituraQuadro q(cabecalho, quadro);
  if (!q.leitor) return std::nullopt;
  const GifImageDesc desc = q.desc;

  // The encoder writes a screen, which is thrown away, then the frame without a colour table of
  // its own: the frame keeps its original descriptor and table, and the code size comes from the
  // screen's table, sized to the original code size.
  std::vector<std::uint8_t> saida;
  int erro = 0;
  EscritorGif escritor(EGifOpen(&saida, escrever, &erro));
  if (!escritor) return std::nullopt;
  const int bits = std::clamp<int>(tamanho_codigo, 1, 8);
  const std::unique_ptr<ColorMapObject, LiberarCoresGif> cores(
      GifMakeMapObject(1 << bits, nullptr));
  if (!cores ||
      EGifPutScreenDesc(escritor.get(), 0xFFFF, 0xFFFF, bits, 0, cores.get()) == GIF_ERROR)
    return std::nullopt;
  saida.clear();
  if (EGifPutImageDesc(escritor.get(), 0, 0, desc.Width, desc.Height, desc.Interlace, nullptr) ==
      GIF_ERROR)
    return std::nullopt;
  // What the encoder wrote is its descriptor, then the code-size byte; the original descriptor
  // stays.
  if (saida.empty()) return std::nullopt;
  saida.erase(saida.begin(), saida.end() - 1);

  // Rows come out of the decoder and go into the encoder in the order they are stored, the
  // interlaced passes included, so a lost row of an interlaced frame is filled where it belongs.
  std::vector<GifPixelType> linha(static_cast<std::size_t>(desc.Width));
  std::uint64_t lidas = 0;
  bool cortou = false;
  const std::uint64_t sas = linhas_sas ? *linhas_sas : dano_lzw(quadro, desc).linhas;
  for (int y = 0; y < desc.Height; ++y) {
    if (!cortou && (static_cast<std::uint64_t>(y) >= sas || !q.ler(linha))) {
      if (lidas == 0) return std::nullopt;
      cortou = true;
    }
    if (cortou)
      std::fill(linha.begin(), linha.end(), preenchimento);
    else
      ++lidas;
    if (EGifPutLine(escritor.get(), linha.data(), desc.Width) == GIF_ERROR) return std::nullopt;
  }
  escritor.reset();  // closing writes a trailer, which the engine writes itself
  if (saida.empty() || saida.back() != 0x3B) return std::nullopt;
  saida.pop_back();
  return QuadroRefeito{std::move(saida), lidas, static_cast<std::uint64_t>(desc.Height)};
}

}  // namespace tessel::formatos::imagem
