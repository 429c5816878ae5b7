#include "formatos/imagem/png.hpp"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "formatos/compressao.hpp"
#include "formatos/identificacao/deteccao.hpp"
#include "formatos/imagem/animacao_png.hpp"
#include "formatos/imagem/comum.hpp"
#include "formatos/imagem/pixels_png.hpp"
#include "formatos/nomes.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::imagem {
namespace {

using nucleo::traduzir;

constexpr std::array<std::uint8_t, 8> ASSINATURA = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
// What a text-mode transfer leaves of the signature: CR LF became LF.
constexpr std::array<std::uint8_t, 5> ASSINATURA_TEXTO = {0x89, 0x50, 0x4E, 0x47, 0x0A};
// After a damaged signature the header chunk is looked for only this far.
constexpr std::uint64_t LIMITE_BUSCA_IHDR = 4096;
constexpr std::uint64_t TAMANHO_IHDR = 13;
// The header chunk alone (length, type, 13 bytes of data, CRC): anything shorter holds no image.
constexpr std::uint64_t TAMANHO_MINIMO = 8 + TAMANHO_IHDR + 4;
// A chunk's length field holds at most 2^31 - 1.
constexpr std::uint64_t MAXIMO_BLOCO = 0x7FFFFFFF;

constexpr TipoPng tipo(const char (&t)[5]) {
  return {static_cast<std::uint8_t>(t[0]), static_cast<std::uint8_t>(t[1]),
          static_cast<std::uint8_t>(t[2]), static_cast<std::uint8_t>(t[3])};
}
constexpr TipoPng IHDR = tipo("IHDR");
constexpr TipoPng IDAT = tipo("IDAT");
constexpr TipoPng IEND = tipo("IEND");
// Chunk types that end a run of stray bytes (the header is not among them).
constexpr std::array<TipoPng, 6> ALVOS_LIXO = {IDAT,         IEND,         tipo("PLTE"),
                                               tipo("tRNS"), tipo("pHYs"), tipo("tEXt")};

bool letra(std::uint8_t b) { return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'); }

std::uint64_t multiplicar_saturado(std::uint64_t a, std::uint64_t b) {
  if (a != 0 && b > std::numeric_limits<std::uint64_t>::max() / a)
    return std::numeric_limits<std::uint64_t>::max();
  return a * b;
}

// Filter byte plus the bytes of `colunas` pixels of `bits` bits.
std::uint64_t bytes_linha(std::uint64_t colunas, std::uint64_t bits) {
  return (colunas * bits + 7) / 8 + 1;  // at most 2^32 × 2040 bits: no overflow
}

std::uint64_t teto(std::uint64_t total, std::uint64_t passo) { return (total + passo - 1) / passo; }

TipoPng tipo_em(Bytes d, std::uint64_t pos) { return {d[pos], d[pos + 1], d[pos + 2], d[pos + 3]}; }

std::uint32_t crc_de(const TipoPng& t, std::span<const Bytes> pedacos) {
  uLong crc = crc32_z(0, t.data(), t.size());
  // zlib takes a null buffer as a request for the starting value: empty pieces are skipped.
  for (const Bytes p : pedacos)
    if (!p.empty()) crc = crc32_z(crc, p.data(), p.size());
  return static_cast<std::uint32_t>(crc);
}

void anexar_be32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<std::uint8_t>(x >> s));
}

// One chunk whose data are ranges of the original: only its length, type and CRC are new bytes.
void anexar_bloco(Saida& saida, const TipoPng& t, std::span<const Bytes> pedacos,
                  std::uint64_t tamanho) {
  std::vector<std::uint8_t> cabeca;
  anexar_be32(cabeca, static_cast<std::uint32_t>(tamanho));
  cabeca.insert(cabeca.end(), t.begin(), t.end());
  saida.anexar(std::move(cabeca));
  for (const Bytes p : pedacos) saida.anexar_trecho(p);
  std::vector<std::uint8_t> crc;
  anexar_be32(crc, crc_de(t, pedacos));
  saida.anexar(std::move(crc));
}

// Bytes of at most one chunk's length from the front of `p`.
Bytes frente(Bytes p, std::uint64_t cabem) {
  return p.first(static_cast<std::size_t>(std::min<std::uint64_t>(p.size(), cabem)));
}

// The pixel data kept as it was, as IDAT chunks of ranges of the original: one, unless it
// passes what one chunk's length can hold.
void anexar_idat(Saida& saida, std::span<const Bytes> dados) {
  std::vector<Bytes> bloco;
  std::uint64_t tamanho = 0;
  bool algum = false;
  const auto fechar = [&] {
    anexar_bloco(saida, IDAT, bloco, tamanho);
    bloco.clear();
    tamanho = 0;
    algum = true;
  };
  for (Bytes p : dados) {
    while (!p.empty()) {
      const Bytes parte = frente(p, MAXIMO_BLOCO - tamanho);
      bloco.push_back(parte);
      tamanho += parte.size();
      p = p.subspan(parte.size());
      if (tamanho == MAXIMO_BLOCO) fechar();
    }
  }
  if (tamanho > 0 || !algum) fechar();
}

// A new pixel stream as IDAT chunks that own their bytes.
void anexar_idat_novo(Saida& saida, Bytes novo) {
  do {
    const Bytes parte = frente(novo, MAXIMO_BLOCO);
    std::vector<std::uint8_t> bloco;
    escrever_bloco_png(bloco, IDAT, parte);
    saida.anexar(std::move(bloco));
    novo = novo.subspan(parte.size());
  } while (!novo.empty());
}

constexpr TipoPng PLTE = {'P', 'L', 'T', 'E'};
constexpr TipoPng ACTL = {'a', 'c', 'T', 'L'};

struct Caminhada : Exame {
  using Exame::Exame;

  bool limpo = false;
  std::optional<Bytes> ihdr;
  std::vector<Bytes> pixels;  // the data of every IDAT chunk, in file order
  std::uint64_t bytes_pixels = 0;
  std::vector<BlocoPng> antes, depois;  // kept chunks before and after the first IDAT
  bool depois_do_idat = false;
  std::uint64_t crcs_errados = 0;
  // The first pixel-data chunk whose check failed: its data, and all after it, may be damaged
  // until the stream proves whole.
  std::optional<std::size_t> idat_suspeito;
  bool achou_iend = false;
  std::uint64_t fim_iend = 0;  // just past the end chunk (its CRC included), at most the end
  bool tem_paleta = false, paleta_a_mais = false;

  // Stray bytes at t: the position of the next known chunk, or nothing.
  std::optional<std::uint64_t> pular_lixo(std::uint64_t t) {
    limpo = false;
    for (std::uint64_t i = t + 5; i + 4 < n(); ++i) {
      const TipoPng achado = tipo_em(d, i);
      if (std::find(ALVOS_LIXO.begin(), ALVOS_LIXO.end(), achado) == ALVOS_LIXO.end()) continue;
      anotar_problema(diag, diario,
                      traduzir("png-lixo", {{"tamanho", formatar_tamanho((i - 4) - t)}}));
      return i - 4;
    }
    return std::nullopt;
  }

  void andar(std::uint64_t t) {
    while (cabe(t, 8, n())) {
      const std::uint64_t L = *ler_be32(d, t);
      const TipoPng t_bloco = tipo_em(d, t + 4);
      if (!std::all_of(t_bloco.begin(), t_bloco.end(), letra) || L > MAXIMO_BLOCO) {
        const auto proximo = pular_lixo(t);
        if (!proximo) return;
        t = *proximo;
        continue;
      }
      const Bytes dados = d.subspan(t + 8, std::min(L, n() - (t + 8)));
      const std::uint64_t seguinte = t + 12 + L;
      bool crc_certo = false;
      if (seguinte <= n()) {
        crc_certo = crc_de(t_bloco, std::span<const Bytes>(&dados, 1)) == *ler_be32(d, t + 8 + L);
        if (!crc_certo) ++crcs_errados;
      }
      if (t_bloco == IEND) {
        // An end chunk that holds data or fails its check stops decoders reading it (one
        // declaring a gigabyte makes them read on past the file): the copy gets a sound one.
        achou_iend = true;
        fim_iend = std::min(seguinte, n());
        if (L != 0 || !crc_certo) limpo = false;
        return;
      }
      if (t_bloco == IHDR) {
        ihdr = dados;
      } else if (t_bloco == IDAT) {
        if (seguinte <= n() && !crc_certo && !idat_suspeito) idat_suspeito = pixels.size();
        pixels.push_back(dados);
        bytes_pixels += dados.size();
        depois_do_idat = true;
      } else if (t_bloco == PLTE && (tem_paleta || depois_do_idat)) {
        // Decoders refuse a second palette, or one after the pixels: the first one stays.
        if (!paleta_a_mais) anotar_problema(diag, diario, traduzir("png-paleta-a-mais"));
        paleta_a_mais = true;
        limpo = false;
      } else if (t_bloco[0] >= 'A' && t_bloco[0] <= 'Z' && t_bloco != PLTE) {
        // A critical chunk no decoder knows makes every decoder refuse the image: left out.
        anotar_problema(diag, diario,
                        traduzir("png-bloco-critico",
                                 {{"bloco", std::string(t_bloco.begin(), t_bloco.end())}}));
        limpo = false;
      } else if (t_bloco == PLTE || crc_certo) {
        tem_paleta = tem_paleta || t_bloco == PLTE;
        (depois_do_idat ? depois : antes).push_back(BlocoPng{t_bloco, dados});
      } else {
        registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO,
                  traduzir("png-bloco-opcional",
                           {{"bloco", std::string(t_bloco.begin(), t_bloco.end())}}));
      }
      t = seguinte;
    }
  }
};

// The pixel data as a new zlib stream: its first min(validos, esperado) bytes, the rest up to
// `esperado` bytes zeros. The original's compressed blocks before the last boundary within them
// are kept as they are, and only the bytes after it are compressed again; when that tail was too
// long to hold, the stream is inflated again and every byte compressed. Data that inflated to
// many times what the file holds is mostly runs, and is compressed by runs.
std::vector<std::uint8_t> refazer_fluxo(std::span<const Bytes> pixels, bool zlib,
                                        const ExamePixels& exame, std::uint64_t esperado,
                                        std::uint64_t bytes_arquivo) {
  const std::uint64_t uteis = std::min(exame.validos, esperado);
  CompressorPng compressor(uteis / 16 > bytes_arquivo + (1u << 20));
  if (exame.cauda_completa) {
    compressor.continuar_de(pixels, zlib ? 2 : 0, exame.fronteira);
    compressor.adicionar(exame.cauda);
    compressor.adicionar_zeros(esperado - uteis);
    return compressor.terminar();
  }
  std::uint64_t faltam = uteis;
  inflar_em_fluxo(pixels, zlib, [&](Bytes pedaco) {
    const std::uint64_t k = std::min<std::uint64_t>(pedaco.size(), faltam);
    compressor.adicionar(pedaco.first(static_cast<std::size_t>(k)));
    faltam -= k;
    return faltam > 0;
  });
  compressor.adicionar_zeros(esperado - uteis + faltam);
  return compressor.terminar();
}

}  // namespace

void escrever_bloco_png(std::vector<std::uint8_t>& destino, const TipoPng& t, Bytes dados) {
  anexar_be32(destino, static_cast<std::uint32_t>(dados.size()));
  destino.insert(destino.end(), t.begin(), t.end());
  destino.insert(destino.end(), dados.begin(), dados.end());
  anexar_be32(destino, crc_de(t, std::span<const Bytes>(&dados, 1)));
}

namespace {

// A header every decoder takes: sides from 1 to 2^31 - 1, a bit depth the colour type allows,
// and the only compression and filter methods there are. libpng refuses any other outright.
bool ihdr_valido(Bytes h) {
  constexpr std::uint32_t MAIOR_LADO = 0x7FFFFFFF;
  const std::uint32_t largura = *ler_be32(h, 0);
  const std::uint32_t altura = *ler_be32(h, 4);
  if (largura == 0 || altura == 0 || largura > MAIOR_LADO || altura > MAIOR_LADO) return false;
  const std::uint8_t p = h[8];
  bool profundidade = false;
  switch (h[9]) {
    case 0: profundidade = p == 1 || p == 2 || p == 4 || p == 8 || p == 16; break;
    case 3: profundidade = p == 1 || p == 2 || p == 4 || p == 8; break;
    case 2:
    case 4:
    case 6: profundidade = p == 8 || p == 16; break;
    default: break;
  }
  return profundidade && h[10] == 0 && h[11] == 0 && h[12] <= 1;
}

// The width the pixel data itself gives, when the header's does not fit it: the stream is whole
// (it ends, and its check value is right) but inflates to another size than the header promises,
// and at one other width for the header's height every row starts with a filter byte decoders
// take and the data ends exactly at the last row. A header whose width was changed by a byte
// shows the picture skewed, so the data's own layout is the better witness. (A whole stream
// short of the header's rows at its width is taken for a picture cut before it was compressed,
// and one longer than them for extra data decoders pass over.) Only for pictures without
// interlacing, whose rows follow each other.
// `fluxo`: the examination at the header's layout, which inflated the whole stream unless a bad
// row stopped it (then the stream is inflated once more to count it).
std::optional<std::uint32_t> largura_dos_dados(std::span<const Bytes> pixels, bool zlib,
                                               const ExamePixels& fluxo, std::uint32_t largura,
                                               std::uint32_t altura, std::uint64_t bits,
                                               std::uint64_t esperado) {
  FluxoInflado total{fluxo.produzido, fluxo.chegou_ao_fim};
  if (fluxo.quebrou) total = inflar_em_fluxo(pixels, zlib, [](Bytes) { return true; });
  if (!total.chegou_ao_fim || total.produzido == esperado || total.produzido == 0 ||
      total.produzido % altura != 0 || total.produzido / altura < 2)
    return std::nullopt;
  // The widths whose rows take that many bytes; the nearest to the header's.
  const std::uint64_t dados = total.produzido / altura - 1;
  const std::uint64_t maior = dados * 8 / bits, menor = ((dados - 1) * 8) / bits + 1;
  const std::uint64_t nova = std::clamp<std::uint64_t>(largura, menor, maior);
  constexpr std::uint64_t MAIOR_LADO = 0x7FFFFFFF;
  if (nova < 1 || nova > MAIOR_LADO || nova == largura || bytes_linha(nova, bits) != dados + 1)
    return std::nullopt;
  FiltrosPng filtros(static_cast<std::uint32_t>(nova), altura, bits, false);
  inflar_em_fluxo(pixels, zlib, [&](Bytes pedaco) { return filtros.receber(pedaco); });
  if (filtros.quebrou() || filtros.validos() != total.produzido) return std::nullopt;
  return static_cast<std::uint32_t>(nova);
}

// Bytes after the end chunk belong to no image: zeros a disk's cluster or a transfer padded the
// file with, another file's data (an image appended, the same image twice), or something else.
// Told here; the copy ends at the end chunk.
void anotar_sobra(Diagnostico& diag, Diario& diario, Bytes sobra) {
  const std::string tamanho = formatar_tamanho(sobra.size());
  if (std::all_of(sobra.begin(), sobra.end(), [](std::uint8_t b) { return b == 0; })) {
    anotar_problema(diag, diario, traduzir("png-zeros-fim", {{"tamanho", tamanho}}));
    return;
  }
  const auto tipo = detectar_tipo(sobra, std::nullopt);
  const InfoExtensao* linha = tipo ? buscar_extensao(*tipo) : nullptr;
  if (linha != nullptr && linha->familia != Familia::Texto) {
    std::string nome(linha->extensao);
    std::transform(nome.begin(), nome.end(), nome.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    anotar_problema(diag, diario,
                    traduzir("png-outro-arquivo", {{"tamanho", tamanho}, {"tipo", nome}}));
    return;
  }
  anotar_problema(diag, diario, traduzir("png-dados-depois", {{"tamanho", tamanho}}));
}

void escrever_be32(std::array<std::uint8_t, 13>& v, std::size_t pos, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v[pos + i] = static_cast<std::uint8_t>(x >> (24 - 8 * i));
}

}  // namespace

std::uint64_t bits_pixel_png(std::uint8_t profundidade, std::uint8_t tipo_cor) {
  std::uint64_t canais = 1;
  switch (tipo_cor) {
    case 2: canais = 3; break;
    case 4: canais = 2; break;
    case 6: canais = 4; break;
    default: break;
  }
  return profundidade * canais;
}

std::vector<std::pair<std::uint64_t, std::uint64_t>> linhas_png(std::uint32_t largura,
                                                                std::uint32_t altura,
                                                                std::uint64_t bits,
                                                                bool entrelacada) {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> passadas;
  if (!entrelacada) {
    if (largura != 0) passadas.emplace_back(altura, bytes_linha(largura, bits));
    return passadas;
  }
  struct Passada {
    std::uint64_t x0, y0, dx, dy;
  };
  static constexpr Passada ADAM7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  for (const Passada& p : ADAM7) {
    const std::uint64_t colunas = largura > p.x0 ? teto(largura - p.x0, p.dx) : 0;
    const std::uint64_t linhas = altura > p.y0 ? teto(altura - p.y0, p.dy) : 0;
    if (colunas == 0) continue;
    passadas.emplace_back(linhas, bytes_linha(colunas, bits));
  }
  return passadas;
}

std::uint64_t tamanho_esperado_png(std::uint32_t largura, std::uint32_t altura,
                                   std::uint8_t profundidade, std::uint8_t tipo_cor,
                                   std::uint8_t entrelacamento) {
  std::uint64_t total = 0;
  for (const auto& [linhas, bytes] :
       linhas_png(largura, altura, bits_pixel_png(profundidade, tipo_cor), entrelacamento == 1))
    total = somar_saturado(total, multiplicar_saturado(linhas, bytes));
  return total;
}

ResultadoMotor motor_png(Bytes d, Diario& diario) {
  const std::uint64_t N = d.size();
  Diagnostico diag = novo_diagnostico("png", N);
  registrar_examinando(diario, "png-examinando", N);

  if (curto_demais(diag, diario, N, TAMANHO_MINIMO)) return {std::move(diag), {}};
  Caminhada c{d, diag, diario};
  std::uint64_t t = ASSINATURA.size();
  if (comeca_com(d, 0, ASSINATURA)) {
    c.limpo = true;
  } else {
    anotar_problema(
        diag, diario,
        traduzir(comeca_com(d, 0, ASSINATURA_TEXTO) ? "png-modo-texto" : "png-assinatura"));
    static constexpr std::array<std::uint8_t, 4> LETRAS_IHDR = IHDR;
    if (const auto p = buscar(d.first(std::min(N, LIMITE_BUSCA_IHDR)), LETRAS_IHDR))
      t = *p < 4 ? 0 : *p - 4;
  }
  c.andar(t);

  if (c.crcs_errados > 0) {
    anotar_problema(diag, diario, traduzir("png-crc", {{"n", c.crcs_errados}}));
    c.limpo = false;
  }
  if (!c.ihdr || c.ihdr->size() < TAMANHO_IHDR) {
    anotar_problema(diag, diario, traduzir("png-sem-ihdr"));
    concluir(diag, diario, Veredito::Irrecuperavel, traduzir("png-concl-sem-ihdr"));
    return {std::move(diag), {}};
  }
  const Bytes h = *c.ihdr;
  if (!ihdr_valido(h)) {
    anotar_problema(diag, diario, traduzir("png-ihdr-invalido"));
    concluir(diag, diario, Veredito::Irrecuperavel, traduzir("png-concl-sem-ihdr"));
    return {std::move(diag), {}};
  }
  // Pixels that are palette indexes mean nothing without a palette before them (1 to 256
  // colours of 3 bytes): decoders refuse such an image, and no colour can be guessed.
  const auto paleta = [](const BlocoPng& b) {
    return b.tipo == PLTE && !b.dados.empty() && b.dados.size() % 3 == 0 &&
           b.dados.size() <= 3 * 256;
  };
  if (h[9] == 3 && std::none_of(c.antes.begin(), c.antes.end(), paleta)) {
    anotar_problema(diag, diario, traduzir("png-sem-paleta"));
    concluir(diag, diario, Veredito::Irrecuperavel, traduzir("png-concl-sem-paleta"));
    return {std::move(diag), {}};
  }
  std::uint32_t largura = *ler_be32(h, 0);
  const std::uint32_t altura = *ler_be32(h, 4);
  std::uint64_t W = tamanho_esperado_png(largura, altura, h[8], h[9], h[12]);
  std::array<std::uint8_t, TAMANHO_IHDR> ihdr_saida{};
  std::copy_n(h.begin(), TAMANHO_IHDR, ihdr_saida.begin());

  if (c.bytes_pixels == 0) {
    concluir(diag, diario, Veredito::Irrecuperavel, traduzir("png-sem-pixels"));
    return {std::move(diag), {}};
  }
  // Inflated once, counted and its rows' filter bytes checked: the inflated data is never held
  // (a few bytes may inflate to gigabytes), only its tail after the last block boundary.
  const std::uint64_t bits = bits_pixel_png(h[8], h[9]);
  const std::size_t suspeito = c.idat_suspeito.value_or(SEM_SUSPEITA);
  const auto examinar = [&](bool com_cabecalho) {
    return examinar_pixels(c.pixels, com_cabecalho, FiltrosPng(largura, altura, bits, h[12] == 1),
                           W, suspeito);
  };
  bool zlib = true;
  ExamePixels fluxo = examinar(zlib);
  if (fluxo.produzido == 0 && !fluxo.chegou_ao_fim) {
    zlib = false;
    fluxo = examinar(zlib);
  }
  // Data that does not fill the header's layout exactly, though its stream is whole: the
  // header's width is what is wrong when the data has a width of its own that fits it.
  if (h[12] == 0 && (fluxo.quebrou || (fluxo.chegou_ao_fim && fluxo.produzido != W))) {
    if (const auto nova = largura_dos_dados(c.pixels, zlib, fluxo, largura, altura, bits, W)) {
      largura = *nova;
      W = tamanho_esperado_png(largura, altura, h[8], h[9], h[12]);
      escrever_be32(ihdr_saida, 0, largura);
      anotar_problema(
          diag, diario,
          traduzir("png-dimensoes-corrigidas", {{"dims", texto_dimensoes(largura, altura)}}));
      c.limpo = false;
      fluxo = examinar(zlib);
    }
  }
  // Data damaged inside takes the road of cut data: what decodes is the rows before the first
  // one whose filter byte no decoder takes.
  const std::uint64_t out = fluxo.validos;
  // Pixel data without its zlib wrapper decodes nowhere: the file cannot stay as it is, and
  // the data is written again as a zlib stream.
  if (!zlib) c.limpo = false;

  if (!c.achou_iend) {
    anotar_problema(diag, diario, traduzir("png-sem-fim"));
    c.limpo = false;
  }

  const std::string dims = texto_dimensoes(largura, altura);
  Parte imagem{traduzir("parte-imagem", {{"dims", dims}}), EstadoParte::Integro, std::nullopt,
               c.bytes_pixels, ""};
  if (multiplicar_saturado(out, 100) < W) {
    anotar_problema(diag, diario, traduzir("png-estragado-comeco"));
    concluir(diag, diario, Veredito::Irrecuperavel, traduzir("png-concl-nada"));
    return {std::move(diag), {}};
  }
  // A pixel-data chunk that failed its check is damage in the data until the stream proves
  // whole (it ends where it should, with the right check value): only the rows inflated before
  // that chunk are trusted, though the rows after are kept as far as they decode.
  const std::uint64_t confiaveis =
      c.idat_suspeito && !fluxo.chegou_ao_fim ? std::min(out, fluxo.antes_da_suspeita) : out;
  const bool curta = out < W;
  const bool suspeita = confiaveis < std::min(out, W);
  __extension__ using U128 = unsigned __int128;
  if (curta || suspeita) {
    const auto linhas = static_cast<std::uint64_t>(U128{suspeita ? confiaveis : out} * altura / W);
    const nucleo::Argumentos args{{"linhas", linhas}, {"total", altura}};
    anotar_problema(diag, diario,
                    traduzir(suspeita ? "png-dados-estragados" : "png-cortada", args));
    c.limpo = false;
    imagem.estado = EstadoParte::Parcial;
    imagem.observacao = traduzir("obs-linhas", args);
  } else if (!fluxo.chegou_ao_fim) {
    // Every pixel is there, but the stream does not end as it should (a wrong check value, or
    // bytes damaged past the last row): written again, the copy ends as decoders expect.
    registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO, traduzir("png-fim-comprimido"));
    c.limpo = false;
  }
  // An animation is checked frame by frame: frames lost (cut off, damaged) leave the copy
  // with those before them, and its control chunk counts what it holds.
  const AnimacaoPng animacao = examinar_animacao(c.antes, c.depois, !curta && !suspeita,
                                                 LeiautePng{largura, altura, h[8], h[9], h[12]});
  const bool quadros_perdidos = animacao.perdeu_quadros();
  // Rows of the picture's own data read whole (all of them unless it was cut or damaged).
  const std::uint64_t linhas_imagem =
      curta || suspeita ? static_cast<std::uint64_t>(U128{suspeita ? confiaveis : out} * altura / W)
                        : altura;
  // Without its control chunk the animation keeps only the still picture.
  const std::uint64_t mantidos =
      animacao.sem_controle ? (curta || suspeita ? 0 : 1) : animacao.inteiros;
  const std::uint64_t anunciados = animacao.sem_controle ? animacao.imagens() : animacao.total();
  if (quadros_perdidos) {
    const nucleo::Argumentos args{{"n", mantidos}, {"total", anunciados}};
    anotar_problema(diag, diario, traduzir("png-quadros-perdidos", args));
    c.limpo = false;
    if (!curta && !suspeita) {
      // Measured in frames: those the copy holds whole over those the file announces.
      imagem = Parte{traduzir("png-parte-animacao", {{"dims", dims}}), EstadoParte::Parcial,
                     anunciados, mantidos, traduzir("png-obs-quadros", args)};
    }
  }
  // Measured in rows of the picture, so many for each picture a reader shows: the picture's
  // own rows read whole, and each other frame kept whole.
  diag.medida = Medida{multiplicar_saturado(animacao.imagens(), altura),
                       linhas_imagem + multiplicar_saturado(animacao.quadros_proprios(), altura)};
  diag.partes.push_back(std::move(imagem));
  const Bytes sobra = c.achou_iend ? d.subspan(c.fim_iend) : Bytes{};
  if (!sobra.empty()) anotar_sobra(diag, diario, sobra);

  // The rebuilt file: signature, header, the chunks before the pixels, the pixels, the chunks
  // after them, the end.
  Saida refeito;
  std::vector<std::uint8_t> cabeca(ASSINATURA.begin(), ASSINATURA.end());
  escrever_bloco_png(cabeca, IHDR, ihdr_saida);
  refeito.anexar(std::move(cabeca));
  const auto anexar_lista = [&](const std::vector<BlocoPng>& lista, const std::vector<bool>& fora) {
    for (std::size_t i = 0; i < lista.size(); ++i) {
      const BlocoPng& b = lista[i];
      if (quadros_perdidos && fora[i]) continue;
      if (quadros_perdidos && b.tipo == ACTL) {
        // No frame kept: a still picture, without the animation's chunks.
        if (animacao.inteiros == 0) continue;
        std::vector<std::uint8_t> bloco;
        escrever_bloco_png(bloco, ACTL, controle_com_quadros(b.dados, animacao.inteiros));
        refeito.anexar(std::move(bloco));
        continue;
      }
      anexar_bloco(refeito, b.tipo, std::span<const Bytes>(&b.dados, 1), b.dados.size());
    }
  };
  anexar_lista(c.antes, animacao.fora_antes);
  if (c.crcs_errados == 0 && !curta && fluxo.chegou_ao_fim && zlib) {
    anexar_idat(refeito, c.pixels);
  } else {
    anexar_idat_novo(refeito, refazer_fluxo(c.pixels, zlib, fluxo, W, N));
  }
  anexar_lista(c.depois, animacao.fora_depois);
  std::vector<std::uint8_t> fim;
  escrever_bloco_png(fim, IEND, {});
  refeito.anexar(std::move(fim));

  Veredito veredito = Veredito::Reparavel;
  std::string conclusao;
  if (c.limpo && sobra.empty()) {
    veredito = Veredito::Saudavel;
    conclusao = traduzir("imagem-concl-saudavel", {{"dims", dims}});
  } else if (curta || suspeita) {
    veredito = Veredito::ParcialmenteRecuperavel;
    conclusao = traduzir("png-concl-parcial", {{"dims", dims}});
  } else if (quadros_perdidos) {
    veredito = Veredito::ParcialmenteRecuperavel;
    conclusao =
        traduzir("png-concl-quadros", {{"n", mantidos}, {"total", anunciados}, {"dims", dims}});
  } else {
    conclusao = traduzir("imagem-concl-reparavel", {{"dims", dims}});
  }
  diag.bytes_esperados = N;
  diag.bytes_recuperados = refeito.tamanho();
  concluir(diag, diario, veredito, std::move(conclusao));
  if (!c.limpo) return {std::move(diag), std::move(refeito)};
  // Nothing had to change up to the end chunk: the original as it is, to that chunk's end.
  Saida original;
  original.anexar_trecho(d.first(static_cast<std::size_t>(c.fim_iend)));
  return {std::move(diag), std::move(original)};
}

}  // namespace tessel::formatos::imagem
