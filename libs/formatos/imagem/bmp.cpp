#include "formatos/imagem/bmp.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "formatos/identificacao/deteccao.hpp"
#include "formatos/imagem/comum.hpp"
#include "formatos/imagem/crlf_bmp.hpp"
#include "formatos/nomes.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::imagem {
namespace {

using nucleo::traduzir;

// The file header and the fields up to the height: less than this holds no bitmap.
constexpr std::uint64_t TAMANHO_MINIMO = 26;
constexpr std::uint64_t CABECALHO_ARQUIVO = 14;
constexpr std::array<std::uint32_t, 6> CABECALHOS = {12, 40, 52, 56, 108, 124};
constexpr std::uint32_t OS2 = 12;
// The fields rewritten all lie in the first bytes: signature, file size, pixel offset, image size.
constexpr std::uint64_t POS_TAMANHO_ARQUIVO = 2;
constexpr std::uint64_t POS_OFFSET = 10;
constexpr std::uint64_t POS_ALTURA = 22;
constexpr std::uint64_t POS_TAMANHO_IMAGEM = 34;
constexpr std::uint64_t POS_CORES_USADAS = 46;
constexpr std::uint64_t CABECA_REESCRITA = 50;
constexpr std::uint64_t MAXIMO_32 = std::numeric_limits<std::uint32_t>::max();
// Compression codes: 0 none, 1 and 2 run-length, 3 colour masks, 4 JPEG, 5 PNG, 6 masks with
// alpha. Beyond them no decoder knows how the pixels are stored.
constexpr std::uint64_t MAIOR_COMPRESSAO = 6;
constexpr std::uint64_t COMPRESSAO_RLE8 = 1;
constexpr std::uint64_t COMPRESSAO_RLE4 = 2;
constexpr std::uint64_t COMPRESSAO_JPEG = 4;
constexpr std::uint64_t COMPRESSAO_PNG = 5;
// Bits per pixel a bitmap can have (0 only when the pixels are an embedded JPEG or PNG).
constexpr std::array<std::uint64_t, 7> BITS_VALIDOS = {1, 2, 4, 8, 16, 24, 32};

// How many zero bytes a cut bitmap may be grown back by: a file loses a share of its rows, not
// thousands of times what it holds. Beyond this the header's size is what is wrong.
constexpr std::uint64_t FATOR_CRESCIMENTO = 64;
constexpr std::uint64_t FOLGA_CRESCIMENTO = 64ull << 20;
constexpr std::uint64_t limite_crescimento(std::uint64_t pixels_presentes) {
  return FATOR_CRESCIMENTO * pixels_presentes + FOLGA_CRESCIMENTO;
}

// Zero rows are appended as ranges of this block: a bitmap declared gigabytes large but cut
// after its header costs no memory.
constexpr std::size_t BLOCO_ZEROS = 1u << 20;
constexpr std::array<std::uint8_t, BLOCO_ZEROS> ZEROS{};

void escrever_le32(std::vector<std::uint8_t>& v, std::uint64_t pos, std::uint64_t valor) {
  if (!cabe(pos, 4, v.size())) return;
  for (int i = 0; i < 4; ++i) v[pos + i] = static_cast<std::uint8_t>(valor >> (8 * i));
}

void anexar_zeros(Saida& saida, std::uint64_t n) {
  while (n > 0) {
    const auto parte = static_cast<std::size_t>(std::min<std::uint64_t>(n, BLOCO_ZEROS));
    saida.anexar_trecho(std::span<const std::uint8_t>(ZEROS.data(), parte));
    n -= parte;
  }
}

// Whether a 4-bit run-length stream from `pos` stays inside a picture of `largura` x `altura`
// pixels as FFmpeg walks it: a run or copied stretch that leaves its row, a copy longer than the
// data left, or a move past the row's end or below the last row with data still to come stops
// it, and it refuses the picture; so does data that ends inside the picture without the
// end-of-bitmap code. One pass.
bool rle4_dentro(Bytes d, std::uint64_t pos, std::uint64_t largura, std::uint64_t altura) {
  std::uint64_t x = 0, linhas = 0;  // rows finished or moved past
  while (linhas < altura && x <= largura) {
    if (pos >= d.size()) return false;
    const std::uint8_t n = d[pos];
    const std::uint8_t v = pos + 1 < d.size() ? d[pos + 1] : 0;
    pos += 2;
    if (n > 0) {  // a run of n pixels; the last pair may reach one pixel past an odd row
      if (x + n > largura + 1) return false;
      x += n;
    } else if (v == 0) {  // end of row
      ++linhas;
      x = 0;
    } else if (v == 1) {  // end of bitmap
      return true;
    } else if (v == 2) {  // a move right and down
      if (pos < d.size()) x += d[pos];
      if (pos + 1 < d.size()) linhas += d[pos + 1];
      pos += 2;
    } else {  // v pixels copied, padded to a 16-bit boundary
      const std::uint64_t bytes = (v + 1) / 2;
      if (x + 2 * bytes - (v & 1) > largura || pos + bytes > d.size()) return false;
      x += v;
      pos += bytes + (bytes & 1);
    }
  }
  return pos >= d.size();
}

// Whether run-length data of 8 or more bits per pixel from `pos` is what FFmpeg takes: a copied
// stretch longer than the data left, a move past the row's end or below the last row, or an
// end of row after the last one not followed by the end-of-bitmap code stops it. Data that ends
// without that code is taken. One pass.
bool rle_largo_dentro(Bytes d, std::uint64_t pos, std::uint64_t largura, std::uint64_t altura,
                      std::uint64_t bits) {
  const std::uint64_t bytes_pixel = bits / 8;
  std::uint64_t x = 0, linhas = 0;  // rows finished or moved past
  while (pos < d.size()) {
    const std::uint8_t n = d[pos];
    const std::uint8_t v = pos + 1 < d.size() ? d[pos + 1] : 0;
    pos += 2;
    if (n > 0) {  // a run: n pixels of one value
      pos += bytes_pixel - 1;
      x += n;
    } else if (v == 0) {  // end of row
      if (++linhas >= altura) return cabe(pos, 2, d.size()) && *ler_be16(d, pos) == 1;
      x = 0;
    } else if (v == 1) {  // end of bitmap
      return true;
    } else if (v == 2) {  // a move right and down
      x += pos < d.size() ? d[pos] : 0;
      linhas += pos + 1 < d.size() ? d[pos + 1] : 0;
      pos += 2;
      if (linhas >= altura || x >= largura) return false;
    } else {  // v pixels copied; 8-bit stretches padded to a 16-bit boundary
      const std::uint64_t bytes = v * bytes_pixel;
      if (pos + bytes > d.size()) return false;
      pos += bytes + (bits == 8 ? (v & 1) : 0);
      x += v;
    }
  }
  return true;
}

// Run-length data of 4 or 8 bits per pixel walked as careful readers walk it: the picture is
// whole when the codes fill every row before the end-of-bitmap code. Data that ends first, an
// end-of-bitmap code before the last row, a run or copied stretch that passes its row's end, or a
// move out of the picture is damage: readers refuse the picture ("not enough image data") or
// draw the pixels after it in the wrong places. One pass.
struct ExameRle {
  bool inteiro = false;
  std::uint64_t linhas = 0;  // rows finished before the damage
  std::uint64_t corte = 0;   // where the codes of those rows end
};

ExameRle examinar_rle(Bytes d, std::uint64_t pos, std::uint64_t largura, std::uint64_t altura,
                      std::uint64_t bits) {
  ExameRle e;
  e.corte = pos;
  std::uint64_t x = 0, linhas = 0;
  const auto fim_de_linha = [&](std::uint64_t depois) {
    ++linhas;
    x = 0;
    e.linhas = linhas;
    e.corte = depois;
  };
  while (cabe(pos, 2, d.size())) {
    const std::uint8_t n = d[pos], v = d[pos + 1];
    pos += 2;
    if (n > 0) {  // a run of n pixels
      if (x + n > largura) return e;
      x += n;
    } else if (v == 0) {  // end of row
      if (linhas >= altura) return e;
      // A row left empty: readers disagree on it (FFmpeg moves down a row, PIL does not), and a
      // stretch of zeros where runs stood reads as a string of them.
      if (x == 0) return e;
      fim_de_linha(pos);
    } else if (v == 1) {  // end of bitmap: whole only once every row is there
      e.inteiro = linhas >= altura || (linhas + 1 == altura && x == largura);
      return e;
    } else if (v == 2) {  // a move right and down
      if (!cabe(pos, 2, d.size())) return e;
      x += d[pos];
      linhas += d[pos + 1];
      pos += 2;
      if (linhas >= altura || x >= largura) return e;
    } else {  // v pixels copied, padded to a 16-bit boundary
      const std::uint64_t bytes = bits == 4 ? (v + 1) / 2 : v;
      if (x + v > largura || pos + bytes > d.size()) return e;
      x += v;
      pos += bytes + (bytes & 1);
    }
  }
  // The data ended: whole only when the last row was finished and no more were declared.
  e.inteiro = linhas >= altura;
  return e;
}

// The rows after `linhas` filled with the palette's first colour, in runs of at most 255
// pixels, an end-of-row code between rows, then the end-of-bitmap code. FFmpeg's 4-bit decoder
// stops at the end of the last row and takes any code after it for data left over: with every
// row already there, nothing follows.
std::vector<std::uint8_t> rle_preencher(std::uint64_t largura, std::uint64_t linhas,
                                        std::uint64_t altura, std::uint64_t bits) {
  std::vector<std::uint8_t> v;
  if (linhas >= altura && bits == 4) return v;
  for (std::uint64_t y = linhas; y < altura; ++y) {
    if (y > linhas) v.insert(v.end(), {0, 0});
    for (std::uint64_t x = 0; x < largura; x += 255) {
      v.push_back(static_cast<std::uint8_t>(std::min<std::uint64_t>(255, largura - x)));
      v.push_back(0);
    }
  }
  v.insert(v.end(), {0, 1});
  return v;
}

// Bytes after the length the header declares: zeros a disk's cluster or a transfer padded the
// file with, or another file's data, are told and left out (the picture is whole); anything else
// is taken for bytes inserted somewhere in the pixels, which shift every pixel after them.
enum class Sobra { Nenhuma, Zeros, OutroArquivo, Inseridos };

Sobra tipo_da_sobra(Bytes sobra) {
  if (sobra.empty()) return Sobra::Nenhuma;
  if (std::all_of(sobra.begin(), sobra.end(), [](std::uint8_t b) { return b == 0; }))
    return Sobra::Zeros;
  const auto tipo = detectar_tipo(sobra, std::nullopt);
  const InfoExtensao* linha = tipo ? buscar_extensao(*tipo) : nullptr;
  if (linha != nullptr && linha->familia != Familia::Texto) return Sobra::OutroArquivo;
  return Sobra::Inseridos;
}

// Where the rows lie, for the share.
struct Leiaute {
  std::uint64_t offset = 0, linha = 0, largura = 0, altura = 0, bits = 0;
  bool rle = false;
  std::uint64_t declarado = 0;  // the file-size field
};

// What the examination found, for the share.
struct Achados {
  bool cortada = false, altura_corrigida = false, tamanho_certo = false, rle_estragado = false,
       embutida = false, inseridos = false;
};

// Bytes inserted somewhere after the pixels' start shift every row after them. Where each
// added byte could be a carriage return a text-mode transfer put before a line feed, the first
// such pair is the first place one can be: the rows that end before it are proven. Nothing when
// the added bytes are not of that kind (their place cannot be told).
std::optional<std::uint64_t> linhas_antes_da_insercao(Bytes d, const Leiaute& l) {
  constexpr std::uint8_t CR = 0x0D, LF = 0x0A;
  if (l.offset >= d.size() || l.declarado >= d.size()) return std::nullopt;
  std::optional<std::uint64_t> primeiro;
  std::uint64_t pares = 0;
  for (std::uint64_t i = l.offset; i + 1 < d.size(); ++i) {
    if (d[i] != CR || d[i + 1] != LF) continue;
    if (!primeiro) primeiro = i;
    ++pares;
  }
  if (!primeiro || pares < d.size() - l.declarado) return std::nullopt;
  if (l.rle) return examinar_rle(d.first(*primeiro), l.offset, l.largura, l.altura, l.bits).linhas;
  return l.linha == 0 ? 0 : (*primeiro - l.offset) / l.linha;
}

// The share in rows: those the copy holds whole over those the header declares.
Medida medida_bmp(Bytes d, const Leiaute& l, const Achados& a, std::uint64_t linhas_no_arquivo,
                  std::optional<std::uint64_t> linhas_rle) {
  // A height that had to be guessed is the rows the file holds; whole only when the file's own
  // size says nothing is missing.
  if (a.altura_corrigida)
    return Medida{a.tamanho_certo ? std::optional(linhas_no_arquivo) : std::nullopt,
                  linhas_no_arquivo};
  std::uint64_t lidas = l.altura;
  if (a.cortada) lidas = linhas_no_arquivo;
  if (linhas_rle) lidas = *linhas_rle;
  // Damaged runs draw the rows after the damage wrong, and no reader here decodes an embedded
  // picture.
  if ((a.rle_estragado && !linhas_rle) || a.embutida) lidas = 0;
  if (a.inseridos) {
    const auto provadas = linhas_antes_da_insercao(d, l);
    if (!provadas) return Medida{std::nullopt, 0};
    lidas = std::min(lidas, *provadas);
  }
  return Medida{l.altura, std::min(lidas, l.altura)};
}

// `tamanho`: the original's length, which `d` differs from when a text-mode transfer was undone
// (`crlf`: the carriage returns taken out).
ResultadoMotor examinar_bmp(Bytes d, Diario& diario, std::uint64_t tamanho, std::uint64_t crlf) {
  const std::uint64_t N = d.size();
  Diagnostico diag = novo_diagnostico("bmp", tamanho);
  registrar_examinando(diario, "bmp-examinando", tamanho);
  if (crlf > 0) {
    anotar_problema(diag, diario, traduzir("bmp-crlf", {{"tamanho", formatar_tamanho(crlf)}}));
  }
  const auto sem_saida = [&](std::string conclusao) {
    concluir(diag, diario, Veredito::Irrecuperavel, std::move(conclusao));
    return ResultadoMotor{std::move(diag), {}};
  };
  if (curto_demais(diag, diario, N, TAMANHO_MINIMO)) return {std::move(diag), {}};
  const std::uint32_t D = *ler_le32(d, 14);
  if (std::find(CABECALHOS.begin(), CABECALHOS.end(), D) == CABECALHOS.end())
    return sem_saida(traduzir("bmp-cabecalho"));

  // The head that may be rewritten is copied; the rest stays a range of the original.
  std::vector<std::uint8_t> cabeca(d.begin(), d.begin() + std::min(N, CABECA_REESCRITA));
  bool limpo = comeca_com(d, 0, bytes_de_texto("BM"));
  bool limpo_planos = true;

  std::int64_t largura = 0;
  std::int64_t altura_lida = 0;  // negative for a top-down bitmap
  std::uint64_t bits = 0, compressao = 0;
  std::optional<std::uint32_t> cores_usadas;
  if (D == OS2) {
    largura = *ler_le16(d, 18);
    altura_lida = *ler_le16(d, 20);
    bits = *ler_le16(d, 24);
  } else {
    largura = static_cast<std::int32_t>(*ler_le32(d, 18));
    altura_lida = static_cast<std::int32_t>(*ler_le32(d, 22));
    if (N > 29) bits = *ler_le16(d, 28);
    if (N >= 34) compressao = *ler_le32(d, 30);
    if (N >= 50) cores_usadas = *ler_le32(d, 46);
  }
  const std::uint64_t altura = static_cast<std::uint64_t>(std::llabs(altura_lida));

  // Fields no bitmap can hold: no decoder draws such a picture, and no value can be guessed.
  // FFmpeg takes no picture whose sides, each grown by 128, span 2^28 pixels or more. (For
  // uncompressed pixels the height is set right below from the rows the file holds.)
  constexpr std::uint64_t MARGEM = 128, MAIOR_AREA = (1ull << 28) - 1;
  const bool grande_demais =
      compressao != 0 && compressao != 3 && largura > 0 &&
      (static_cast<std::uint64_t>(largura) + MARGEM) * (altura + MARGEM) >= MAIOR_AREA;
  if (largura <= 0 || altura == 0 || grande_demais) {
    return sem_saida(
        traduzir("bmp-dimensoes-invalidas", {{"largura", largura}, {"altura", altura_lida}}));
  }
  if (compressao > MAIOR_COMPRESSAO)
    return sem_saida(traduzir("bmp-compressao-invalida", {{"codigo", compressao}}));
  // FFmpeg reads run-length data of 4, 8, 24 or 32 bits per pixel only, and no bitmap of 2
  // bits per pixel.
  if ((compressao == COMPRESSAO_RLE8 || compressao == COMPRESSAO_RLE4) &&
      (bits == 1 || bits == 2 || bits == 16))
    return sem_saida(traduzir("bmp-rle-bits", {{"bits", bits}}));
  if (bits == 2) return sem_saida(traduzir("bmp-bits-sem-leitor", {{"bits", bits}}));
  if (std::find(BITS_VALIDOS.begin(), BITS_VALIDOS.end(), bits) == BITS_VALIDOS.end() &&
      !(bits == 0 && (compressao == COMPRESSAO_JPEG || compressao == COMPRESSAO_PNG)))
    return sem_saida(traduzir("bmp-bits-invalidos", {{"bits", bits}}));

  // One colour plane, always: FFmpeg refuses any other count as an invalid header.
  const std::uint64_t pos_planos = D == OS2 ? 22 : 26;
  if (N >= pos_planos + 2 && *ler_le16(d, pos_planos) != 1) {
    anotar_problema(diag, diario, traduzir("bmp-planos"));
    cabeca[pos_planos] = 1;
    cabeca[pos_planos + 1] = 0;
    limpo_planos = false;
  }

  if (!limpo) {
    anotar_problema(diag, diario, traduzir("bmp-assinatura"));
    cabeca[0] = 'B';
    cabeca[1] = 'M';
  }
  limpo = limpo && limpo_planos && crlf == 0;

  // The palette: never more entries than the bits per pixel can index.
  std::uint64_t paleta = 0;
  if (bits < 9) {
    const std::uint64_t possiveis = 1ull << bits;
    // More colours than the bits can index: decoders take the palette whole, and FFmpeg says
    // the header is wrong. The field becomes 0, which means exactly that palette.
    if (D >= 40 && cores_usadas && *cores_usadas > possiveis) {
      anotar_problema(diag, diario,
                      traduzir("bmp-cores-demais", {{"cores", *cores_usadas}, {"bits", bits}}));
      escrever_le32(cabeca, POS_CORES_USADAS, 0);
      limpo = false;
    }
    const std::uint64_t entradas = cores_usadas && *cores_usadas != 0
                                       ? std::min<std::uint64_t>(*cores_usadas, possiveis)
                                       : possiveis;
    paleta = entradas * (D == OS2 ? 3 : 4);
  } else if (compressao == 3 && D == 40) {
    paleta = 12;  // the three colour masks
  }

  std::uint64_t offset = *ler_le32(d, POS_OFFSET);
  const std::uint64_t minimo = CABECALHO_ARQUIVO + D + paleta;
  if (offset < minimo || offset >= N) {
    anotar_problema(diag, diario, traduzir("bmp-posicao"));
    escrever_le32(cabeca, POS_OFFSET, minimo);
    limpo = false;
    offset = minimo;
  }
  // Run-length data cannot be grown back with blank rows: with none of it, nothing is left.
  if ((compressao == COMPRESSAO_RLE8 || compressao == COMPRESSAO_RLE4) && offset >= N)
    return sem_saida(traduzir("bmp-cabecalho"));

  std::string dims = texto_dimensoes(largura, altura);
  bool cortada = false;
  bool altura_corrigida = false;
  std::uint64_t linhas = 0;
  std::uint64_t extensao = 0;
  std::uint64_t bytes_pixels = 0;  // what the header's sizes give the uncompressed pixels
  if (compressao == 0 || compressao == 3) {
    const std::uint64_t linha = (static_cast<std::uint64_t>(largura) * bits + 31) / 32 * 4;
    // Sizes the format's 32-bit fields cannot hold belong to no real bitmap: the header lies.
    if (linha > MAXIMO_32 / altura) return sem_saida(traduzir("bmp-cabecalho"));
    std::uint64_t S = linha * altura;
    if (offset + S > MAXIMO_32) return sem_saida(traduzir("bmp-cabecalho"));
    const std::uint64_t disponivel = N > offset ? N - offset : 0;
    if (disponivel < S) {
      linhas = disponivel / linha;
      if (offset + S - N > limite_crescimento(disponivel)) {
        // Far more rows declared than the file could ever have lost: the height is what is
        // damaged. It becomes the rows the file holds; none at all leaves nothing to show.
        const nucleo::Argumentos args{{"linhas", linhas}, {"total", altura}};
        if (linhas == 0) return sem_saida(traduzir("bmp-altura-impossivel", {{"total", altura}}));
        anotar_problema(diag, diario, traduzir("bmp-altura-corrigida", args));
        altura_corrigida = true;
        limpo = false;
        const std::int64_t nova = altura_lida < 0 ? -static_cast<std::int64_t>(linhas)
                                                  : static_cast<std::int64_t>(linhas);
        if (D == OS2) {
          cabeca[20] = static_cast<std::uint8_t>(nova);
          cabeca[21] = static_cast<std::uint8_t>(nova >> 8);
        } else {
          escrever_le32(cabeca, POS_ALTURA, static_cast<std::uint64_t>(nova));
        }
        S = linha * linhas;
        dims = texto_dimensoes(largura, linhas);
      } else {
        cortada = true;
        anotar_problema(diag, diario,
                        traduzir("bmp-cortada", {{"linhas", linhas}, {"total", altura}}));
        extensao = offset + S - N;
        limpo = false;
      }
    }
    if (D >= 40 && N >= POS_TAMANHO_IMAGEM + 4) {
      const std::uint32_t declarado = *ler_le32(d, POS_TAMANHO_IMAGEM);
      if (declarado != 0 && declarado != S) escrever_le32(cabeca, POS_TAMANHO_IMAGEM, S);
    }
    bytes_pixels = S;
  }

  // Runs that leave their row: the pixels after them are lost to every decoder. FFmpeg reads
  // the runs of a 4-bit bitmap as 4-bit runs whichever run-length code the header names.
  const bool rle = compressao == COMPRESSAO_RLE8 || compressao == COMPRESSAO_RLE4;
  const auto L = static_cast<std::uint64_t>(largura);
  // Runs of 4 or 8 bits that do not fill the picture (cut, or damaged inside) take the road of
  // cut data: the rows before the damage are kept, and the rest are filled with runs of the
  // first colour, so every reader takes the copy whole.
  std::optional<ExameRle> rle_incompleto;
  if (rle && (bits == 4 || bits == 8)) {
    const ExameRle e = examinar_rle(d, offset, L, altura, bits);
    if (!e.inteiro) rle_incompleto = e;
  }
  const bool rle_estragado =
      rle_incompleto ||
      (rle && (bits == 4 ? !rle4_dentro(d, offset, L, altura)
                         : bits >= 8 && !rle_largo_dentro(d, offset, L, altura, bits)));
  if (rle_incompleto) {
    anotar_problema(
        diag, diario,
        traduzir("bmp-rle-incompleto", {{"linhas", rle_incompleto->linhas}, {"total", altura}}));
    limpo = false;
  } else if (rle_estragado) {
    anotar_problema(diag, diario, traduzir("bmp-rle-estragado"));
    limpo = false;
  }

  // Damaged runs are kept up to the end of the last whole row, then the filled rows follow.
  std::vector<std::uint8_t> preenchimento;
  std::uint64_t fim_copia = N;
  if (rle_incompleto) {
    fim_copia = std::max(rle_incompleto->corte, std::min(N, CABECA_REESCRITA));
    preenchimento = rle_preencher(L, rle_incompleto->linhas, altura, bits);
    if (D >= 40 && N >= POS_TAMANHO_IMAGEM + 4 && *ler_le32(d, POS_TAMANHO_IMAGEM) != 0)
      escrever_le32(cabeca, POS_TAMANHO_IMAGEM, fim_copia - offset + preenchimento.size());
  }
  // A file longer than its header's own sizes declare, every size agreeing: the bytes past
  // the declared length were added to it.
  const std::uint64_t declarado = *ler_le32(d, POS_TAMANHO_ARQUIVO);
  // Run-length data declares its own size in the image-size field, when it fills that field.
  const std::uint64_t tamanho_rle =
      rle && D >= 40 && N >= POS_TAMANHO_IMAGEM + 4 ? *ler_le32(d, POS_TAMANHO_IMAGEM) : 0;
  const bool tamanhos_concordam = (compressao == 0 || compressao == 3)
                                      ? !cortada && declarado >= offset + bytes_pixels
                                      : rle && declarado >= offset + tamanho_rle;
  Sobra sobra = Sobra::Nenhuma;
  if (tamanhos_concordam && declarado < N && declarado > CABECA_REESCRITA) {
    const Bytes resto = d.subspan(declarado);
    sobra = tipo_da_sobra(resto);
    const std::string t = formatar_tamanho(resto.size());
    anotar_problema(diag, diario,
                    traduzir(sobra == Sobra::Zeros          ? "bmp-zeros-fim"
                             : sobra == Sobra::OutroArquivo ? "bmp-outro-arquivo"
                                                            : "bmp-bytes-inseridos",
                             {{"tamanho", t}}));
    limpo = false;
    // Run-length rows already cut at the damage keep that cut.
    if (!rle_incompleto) fim_copia = declarado;
  }
  const std::uint64_t total = fim_copia + extensao + preenchimento.size();
  // A bitmap whose file-size field gives its length was not cut since it was written.
  const bool tamanho_certo = declarado == N;
  if (!cortada && !rle_incompleto && !tamanho_certo && sobra == Sobra::Nenhuma) {
    anotar_problema(diag, diario, traduzir("bmp-tamanho"));
    limpo = false;
  }
  escrever_le32(cabeca, POS_TAMANHO_ARQUIVO, total);

  Saida saida(std::move(cabeca));
  if (fim_copia > CABECA_REESCRITA)
    saida.anexar_trecho(d.subspan(CABECA_REESCRITA, fim_copia - CABECA_REESCRITA));
  anexar_zeros(saida, extensao);
  saida.anexar(std::move(preenchimento));

  Parte imagem{traduzir("parte-imagem", {{"dims", dims}}), EstadoParte::Integro, std::nullopt,
               total, ""};
  if (cortada) {
    imagem.estado = EstadoParte::Parcial;
    imagem.observacao = traduzir("obs-linhas", {{"linhas", linhas}, {"total", altura}});
  }
  if (rle_incompleto) {
    imagem.observacao =
        traduzir("obs-linhas", {{"linhas", rle_incompleto->linhas}, {"total", altura}});
  }
  // With a height that had to be guessed, the rows after the last one the file holds may be
  // lost: whole only when the file's own size field says nothing is missing.
  const bool inseridos = sobra == Sobra::Inseridos;
  const bool incompleta =
      cortada || (altura_corrigida && !tamanho_certo) || rle_estragado || inseridos;
  // Bytes inserted at a place unknown: the pixels after it are shifted, and which are right
  // cannot be told.
  if (inseridos) {
    imagem.estado = EstadoParte::Parcial;
    imagem.observacao = traduzir("bmp-obs-deslocados");
  }
  if ((altura_corrigida && !tamanho_certo) || rle_estragado) imagem.estado = EstadoParte::Parcial;
  // A JPEG or PNG picture held inside a bitmap: copied as it is, but no reader here decodes
  // it, so the copy cannot be called sound or repaired.
  const bool embutida = compressao == COMPRESSAO_JPEG || compressao == COMPRESSAO_PNG;
  if (embutida) {
    anotar_problema(diag, diario, traduzir("bmp-embutida"));
    imagem.estado = EstadoParte::NaoConferido;
  }
  diag.partes.push_back(std::move(imagem));
  diag.medida =
      medida_bmp(d,
                 {offset, (static_cast<std::uint64_t>(largura) * bits + 31) / 32 * 4, L, altura,
                  bits, rle, declarado},
                 {cortada, altura_corrigida, tamanho_certo, rle_estragado, embutida, inseridos},
                 linhas, rle_incompleto ? std::optional(rle_incompleto->linhas) : std::nullopt);
  diag.bytes_esperados = total;
  diag.bytes_recuperados = std::min(total, N);
  diag.tamanho = tamanho;
  if (embutida && !incompleta) {
    concluir(diag, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("bmp-concl-embutida", {{"dims", dims}}));
  } else if (limpo) {
    concluir(diag, diario, Veredito::Saudavel, traduzir("imagem-concl-saudavel", {{"dims", dims}}));
  } else if (incompleta) {
    concluir(diag, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("bmp-concl-parcial", {{"dims", dims}}));
  } else {
    concluir(diag, diario, Veredito::Reparavel,
             traduzir("imagem-concl-reparavel", {{"dims", dims}}));
  }
  return {std::move(diag), std::move(saida)};
}

}  // namespace

ResultadoMotor motor_bmp(Bytes d, Diario& diario) {
  if (const auto antes = desfazer_crlf_bmp(d)) {
    // The examination refers to the bitmap undone, which lives only here: its copy owns bytes.
    ResultadoMotor r = examinar_bmp(*antes, diario, d.size(), d.size() - antes->size());
    if (r.saida.vazia()) return r;
    return {std::move(r.diagnostico), Saida(r.saida.contigua())};
  }
  return examinar_bmp(d, diario, d.size(), 0);
}

}  // namespace tessel::formatos::imagem
