/*
 * Checks an animated PNG frame by frame and counts the good ones until the first failure. The file
 * is split into chunks that are views over its bytes; a first pass gathers the frame count and
 * colour chunks ahead of the pixel data, a later one follows the frame control and data chunks in
 * order. A frame's data is collected until the next control chunk or the end, wrapped as a still
 * PNG of its own and handed to the caller's decoder. The input must stay in place throughout,
 * since chunks, colours and frame data all point into it.
 */
#include "formatos/imagem/quadros_png.hpp"

#include <zlib.h>

#include <array>
#include <vector>

namespace tessel::formatos::imagem {
namespace {

using Tipo = std::array<std::uint8_t, 4>;
constexpr Tipo IHDR = {'I', 'H', 'D', 'R'}, PLTE = {'P', 'L', 'T', 'E'},
               TRNS = {'t', 'R', 'N', 'S'}, IDAT = {'I', 'D', 'A', 'T'},
               IEND = {'I', 'E', 'N', 'D'}, ACTL = {'a', 'c', 'T', 'L'},
               FCTL = {'f', 'c', 'T', 'L'}, FDAT = {'f', 'd', 'A', 'T'};
constexpr std::array<std::uint8_t, 8> ASSINATURA = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// The 26 bytes of a frame control chunk include the sequence number at its start, so the size
// comes at offset 4 and the position at offset 12.
constexpr std::uint64_t TAMANHO_IHDR = 13, TAMANHO_ACTL = 8, TAMANHO_FCTL = 26;
// An animation control chunk announcing no frame, or more than this, is no animation: readers
// show the still picture.
constexpr std::uint64_t MAIS_QUADROS = 0x80000000;

struct Bloco {
  Tipo tipo{};
  Bytes dados;
  bool crc_certo = false;
};

std::uint32_t crc_de(const Tipo& t, Bytes dados) {
  uLong crc = crc32_z(0, t.data(), t.size());
  if (!dados.empty()) crc = crc32_z(crc, dados.data(), dados.size());
  return static_cast<std::uint32_t>(crc);
}

// The chunks in file order up to the end chunk, or up to the first that does not fit.
std::vector<Bloco> blocos(Bytes d) {
  std::vector<Bloco> v;
  for (std::uint64_t t = ASSINATURA.size(); cabe(t, 12, d.size());) {
    const std::uint64_t L = *ler_be32(d, t);
    if (!cabe(t + 8, L + 4, d.size())) break;
    Bloco b{{d[t + 4], d[t + 5], d[t + 6], d[t + 7]}, d.subspan(t + 8, L), false};
    b.crc_certo = crc_de(b.tipo, b.dados) == *ler_be32(d, t + 8 + L);
    v.push_back(b);
    if (b.tipo == IEND) break;
    t += 12 + L;
  }
  return v;
}

void anexar_be32(std::vector<std::uint8_t>& v, std::uint64_t x) {
  for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<std::uint8_t>(x >> s));
}

// Joins the pieces into a single chunk: the length is their sum, and one CRC runs over the type
// and then the pieces in order.
void anexar_bloco(std::vector<std::uint8_t>& v, const Tipo& t, std::span<const Bytes> pedacos) {
  std::uint64_t tamanho = 0;
  for (const Bytes p : pedacos) tamanho += p.size();
  anexar_be32(v, tamanho);
  v.insert(v.end(), t.begin(), t.end());
  uLong crc = crc32_z(0, t.data(), t.size());
  for (const Bytes p : pedacos) {
    v.insert(v.end(), p.begin(), p.end());
    // zlib restarts the CRC when given a null buffer, which an empty view may hold, so empty
    // pieces are skipped.
    if (!p.empty()) crc = crc32_z(crc, p.data(), p.size());
  }
  anexar_be32(v, crc);
}

// One frame as a PNG of its own: the picture's header at the frame's size, the chunks its
// colours need, its data as the pixel data.
std::vector<std::uint8_t> png_do_quadro(Bytes ihdr, std::uint32_t largura, std::uint32_t altura,
                                        std::span<const Bytes> cores,
                                        std::span<const Bytes> dados) {
  std::vector<std::uint8_t> v(ASSINATURA.begin(), ASSINATURA.end());
  std::vector<std::uint8_t> h;
  anexar_be32(h, largura);
  anexar_be32(h, altura);
  // Bit depth, colour type, compression, filter and interlace come from the picture, because an
  // animation's frames share them; only the size differs.
  h.insert(h.end(), ihdr.begin() + 8, ihdr.begin() + TAMANHO_IHDR);
  const Bytes cabecalho(h);
  anexar_bloco(v, IHDR, std::span<const Bytes>(&cabecalho, 1));
  // The list alternates type and data, so it is walked two entries at a time.
  for (std::size_t i = 0; i + 1 < cores.size(); i += 2) {
    const Tipo t =
        cores[i].size() == 4 ? Tipo{cores[i][0], cores[i][1], cores[i][2], cores[i][3]} : Tipo{};
    anexar_bloco(v, t, cores.subspan(i + 1, 1));
  }
  anexar_bloco(v, IDAT, dados);
  anexar_bloco(v, IEND, {});
  return v;
}

}  // namespace

// Gives nothing when the file does not open with a valid header or announces no animation.
// Otherwise the result holds the expected and good counts, with an error text if checking stopped
// early.
std::optional<QuadrosPng> conferir_quadros_png(Bytes d, const DecodificarPng& decodificar) {
  const std::vector<Bloco> lista = blocos(d);
  if (lista.empty() || lista[0].tipo != IHDR || lista[0].dados.size() != TAMANHO_IHDR)
    return std::nullopt;
  const Bytes ihdr = lista[0].dados;
  const std::uint64_t tela_l = *ler_be32(ihdr, 0), tela_a = *ler_be32(ihdr, 4);

  // What comes before the pixels: the animation control, the colours, whether the picture is
  // the first frame.
  std::optional<std::uint64_t> declarados;
  std::vector<Bytes> cores;  // type, data, type, data...
  for (std::size_t i = 1; i < lista.size() && lista[i].tipo != IDAT; ++i) {
    const Bloco& b = lista[i];
    if (b.tipo == ACTL && !declarados && b.dados.size() >= TAMANHO_ACTL) {
      const std::uint64_t n = *ler_be32(b.dados, 0);
      // The first acceptable count wins; a rejected one leaves the search open for a later control
      // chunk.
      if (n > 0 && n <= MAIS_QUADROS) declarados = n;
    } else if (b.tipo == PLTE || b.tipo == TRNS) {
      static constexpr Tipo PLTE_ = PLTE, TRNS_ = TRNS;
      // These views point at static arrays, so they stay valid after the loop.
      cores.push_back(Bytes(b.tipo == PLTE ? PLTE_ : TRNS_));
      cores.push_back(b.dados);
    }
  }
  if (!declarados) return std::nullopt;
  QuadrosPng q{*declarados, 0, std::nullopt};
  // A picture no frame control chunk precedes stands outside the animation, one more picture
  // before its frames (the caller decoded it).
  bool quadro_antes = false;
  for (std::size_t i = 1; i < lista.size() && lista[i].tipo != IDAT; ++i)
    quadro_antes = quadro_antes || lista[i].tipo == FCTL;
  if (!quadro_antes) {
    // Three announced frames plus a separate picture make four expected, with one already counted.
    q.declarados += 1;
    q.inteiros = 1;
  }
  const auto falhar = [&](std::string erro) {
    q.erro = std::move(erro);
    return q;
  };

  // Every frame control and data chunk, in order, with the sequence numbers they carry.
  std::uint64_t sequencia = 0;
  struct Quadro {
    std::uint32_t largura = 0, altura = 0;
    bool imagem = false;  // its data is the picture's own
    std::vector<Bytes> dados;
  };
  std::optional<Quadro> atual;
  // Ends the open frame and counts it if good; returns the error text, or nothing on success or
  // when no frame is open. The frame is cleared first, so a second call cannot count it twice.
  const auto fechar = [&]() -> std::optional<std::string> {
    if (!atual) return std::nullopt;
    Quadro qd = std::move(*atual);
    atual.reset();
    if (!qd.imagem) {
      if (qd.dados.empty()) return std::string("APNG frame without data");
      const std::vector<std::uint8_t> png =
          png_do_quadro(ihdr, qd.largura, qd.altura, cores, qd.dados);
      const Decodificada r = decodificar(png);
      if (!r) return r.error();
      // A decoder warning fails the frame just as an error does.
      if (r->aviso) return *r->aviso;
    }
    ++q.inteiros;
    return std::nullopt;
  };
  bool depois_da_imagem = false;
  for (std::size_t k = 1; k < lista.size() && q.inteiros < q.declarados; ++k) {
    const Bloco& b = lista[k];
    if (b.tipo == IDAT) {
      depois_da_imagem = true;
      continue;
    }
    if (b.tipo == IEND) break;
    if (b.tipo != FCTL && b.tipo != FDAT) continue;
    if (!b.crc_certo) return falhar("APNG chunk with a bad CRC");
    // Control and data chunks share one numbering from 0 without gaps: control 0, control 1, data
    // 2, data 3, control 4.
    if (b.dados.size() < 4 || *ler_be32(b.dados, 0) != sequencia)
      return falhar("APNG contains frame sequence errors");
    ++sequencia;
    if (b.tipo == FDAT) {
      // Frame data needs an open frame that does not take its pixels from the picture itself.
      if (!atual || atual->imagem) return falhar("APNG contains frame sequence errors");
      // The sequence number is dropped, leaving compressed data that can be joined as ordinary
      // pixel data.
      atual->dados.push_back(b.dados.subspan(4));
      continue;
    }
    if (auto erro = fechar()) return falhar(std::move(*erro));
    // Closing the previous frame may reach the expected count; this further control chunk then
    // opens nothing.
    if (q.inteiros >= q.declarados) break;
    if (b.dados.size() < TAMANHO_FCTL) return falhar("APNG contains truncated fcTL chunk");
    // Held in 64 bits so that offset plus size cannot wrap and pass the bounds test below.
    const std::uint64_t l = *ler_be32(b.dados, 4), a = *ler_be32(b.dados, 8);
    const std::uint64_t x = *ler_be32(b.dados, 12), y = *ler_be32(b.dados, 16);
    if (l == 0 || a == 0 || x + l > tela_l || y + a > tela_a)
      return falhar("APNG contains invalid frames");
    atual =
        Quadro{static_cast<std::uint32_t>(l), static_cast<std::uint32_t>(a), !depois_da_imagem, {}};
    // A frame that uses the picture's own data must cover the whole canvas.
    if (atual->imagem && (l != tela_l || a != tela_a || x != 0 || y != 0))
      return falhar("APNG contains invalid frames");
  }
  // The last frame has no control chunk after it to close it.
  if (auto erro = fechar()) return falhar(std::move(*erro));
  if (q.inteiros < q.declarados) q.erro = "No more images in APNG file";
  return q;
}

}  // namespace tessel::formatos::imagem
