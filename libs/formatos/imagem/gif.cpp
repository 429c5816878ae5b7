#include "formatos/imagem/gif.hpp"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "formatos/imagem/comum.hpp"
#include "formatos/imagem/quadro_gif.hpp"
#include "formatos/nomes.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::imagem {
namespace {

using nucleo::traduzir;

constexpr std::uint64_t TAMANHO_CABECALHO = 13;
constexpr std::uint64_t TAMANHO_DESCRITOR = 10;  // the introducer counted
constexpr std::uint8_t EXTENSAO = 0x21;
constexpr std::uint8_t QUADRO = 0x2C;
constexpr std::uint8_t TRAILER = 0x3B;
constexpr std::uint8_t TEM_TABELA = 0x80;
constexpr std::uint8_t CONTROLE_GRAFICO = 0xF9;
// The frame checks' budget: pixels per byte of file, and a frame of 4096 x 4096 in any file.
constexpr std::uint64_t PIXELS_POR_BYTE = 128;
constexpr std::uint64_t PIXELS_SEMPRE = 1ull << 24;

// Size of the colour table that a flags byte announces.
std::uint64_t tabela_de_cores(std::uint8_t flags) {
  if ((flags & TEM_TABELA) == 0) return 0;
  return 3ull << ((flags & 0x07) + 1);
}

enum class Fim { Trailer, Lixo, SemMarca, QuadroCortado };

struct Caminhada : Exame {
  using Exame::Exame;

  Saida saida;
  std::uint64_t quadros = 0;         // complete frames whose every row decodes
  std::uint64_t estragados = 0;      // complete frames whose data breaks off inside, made whole
  std::uint64_t perdidos = 0;        // complete frames of which not one row decodes, left out
  std::uint64_t nao_conferidos = 0;  // copied as they are once the budget below ran out
  // Whole frames before the first damaged or lost one: the frames after it are drawn over what
  // it left on the screen, which is not what the file drew there.
  std::uint64_t inteiros_em_ordem = 0;
  bool algum_danificado = false;
  // A frame the end of the file cut before one of its rows: begun (its descriptor, or the
  // graphic control that comes before a frame), then lost.
  bool quadro_perdido_no_corte = false;
  // Pixels the frame checks may decode: a few hundred per byte of file, so a file of flat
  // frames packed at LZW's best costs its check in the repair, not minutes of examination.
  std::uint64_t orcamento = 0;
  std::uint64_t h = 0;  // end of the header and global colour table
  // The transparent index that the graphic control extension before the current frame sets.
  std::optional<std::uint8_t> transparente;

  // A complete extension ends after its 0 size byte; nothing when the data ends first.
  std::optional<std::uint64_t> fim_extensao(std::uint64_t l) const {
    for (std::uint64_t q = l + 2; q < n(); q += 1 + std::uint64_t{d[q]})
      if (d[q] == 0) return q + 1;
    return std::nullopt;
  }

  // A frame whose data the end of the file cuts: its sub-blocks as they stand leave decoders
  // short of pixels, so its rows are decoded as far as they go and the frame is encoded again
  // whole behind its own descriptor and colour table. The lost rows take the transparent index
  // when the frame has one, so the frame before shows through them; otherwise the screen's
  // background index, the colour a viewer paints where nothing was drawn. A frame of which not
  // even one row decodes is left out, as if the file had ended before it.
  std::optional<QuadroRefeito> refazer(std::uint64_t l, std::uint64_t codigo,
                                       std::uint64_t fim_dados,
                                       std::optional<std::uint64_t> linhas_sas = {}) const {
    return refazer_quadro(cabecalho(), d.subspan(l, fim_dados - l), d[codigo],
                          transparente.value_or(cabecalho()[11]), linhas_sas);
  }
  Bytes cabecalho() const {
    if (!tela_refeita.empty()) return tela_refeita;
    return d.first(static_cast<std::size_t>(std::min(h, n())));
  }
  // The header and global colour table made again, when the file's were zeroed.
  std::vector<std::uint8_t> tela_refeita;

  // A complete frame: copied when every row decodes; otherwise made whole like a cut frame,
  // from the rows that decode, so decoders take it. One that not even its first row decodes
  // is left out.
  void quadro_completo(std::uint64_t l, std::uint64_t codigo, std::uint64_t terminador) {
    const Bytes quadro = d.subspan(l, terminador - l);
    std::optional<std::uint64_t> linhas_sas;
    const EstadoQuadro estado = examinar_quadro(cabecalho(), quadro, orcamento, &linhas_sas);
    if (estado == EstadoQuadro::Inteiro || estado == EstadoQuadro::NaoConferido) {
      saida.anexar_trecho(d.subspan(l, terminador + 1 - l));
      ++quadros;
      if (!algum_danificado) ++inteiros_em_ordem;
      if (estado == EstadoQuadro::NaoConferido) ++nao_conferidos;
      return;
    }
    algum_danificado = true;
    const auto refeito = refazer(l, codigo, terminador, linhas_sas);
    if (!refeito) {
      ++perdidos;
      return;
    }
    saida.anexar_trecho(d.subspan(l, codigo - l));
    saida.anexar(refeito->dados);
    ++estragados;
  }

  Fim quadro_cortado(std::uint64_t l, std::uint64_t codigo, std::uint64_t fim_dados) {
    const auto refeito = refazer(l, codigo, fim_dados);
    if (!refeito) {
      registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO, nucleo::traduzir("gif-quadro-descartado"));
      quadro_perdido_no_corte = true;
      return Fim::SemMarca;
    }
    saida.anexar_trecho(d.subspan(l, codigo - l));
    saida.anexar(refeito->dados);
    return Fim::QuadroCortado;
  }

  Fim andar(std::uint64_t l) {
    while (l < n()) {
      const std::uint8_t byte = d[l];
      if (byte == TRAILER) return Fim::Trailer;
      if (byte == EXTENSAO) {
        const auto fim = fim_extensao(l);
        if (!fim) {
          quadro_perdido_no_corte =
              quadro_perdido_no_corte || (l + 1 < n() && d[l + 1] == CONTROLE_GRAFICO);
          return Fim::SemMarca;
        }
        saida.anexar_trecho(d.subspan(l, *fim - l));
        // A frame follows a graphic control.
        quadro_perdido_no_corte = quadro_perdido_no_corte || d[l + 1] == CONTROLE_GRAFICO;
        if (d[l + 1] == CONTROLE_GRAFICO && d[l + 2] >= 4 && *fim >= l + 8)
          transparente =
              (d[l + 3] & 0x01) != 0 ? std::optional<std::uint8_t>(d[l + 6]) : std::nullopt;
        l = *fim;
        continue;
      }
      if (byte != QUADRO) return Fim::Lixo;
      quadro_perdido_no_corte = true;  // until the frame is read
      if (!cabe(l, TAMANHO_DESCRITOR, n())) return Fim::SemMarca;
      const std::uint64_t codigo = l + TAMANHO_DESCRITOR + tabela_de_cores(d[l + 9]);
      std::uint64_t i = codigo + 1;
      if (i > n()) return Fim::SemMarca;
      quadro_perdido_no_corte = false;
      bool completo = false;
      while (i < n()) {
        const std::uint64_t c = d[i];
        if (c == 0) {
          completo = true;
          break;
        }
        if (i + 1 + c > n()) break;  // a sub-block running past the end
        i += 1 + c;
      }
      if (!completo) return quadro_cortado(l, codigo, i);
      quadro_completo(l, codigo, i);
      transparente.reset();
      l = i + 1;
    }
    return Fim::SemMarca;
  }
};

// A logical screen descriptor and global colour table zeroed (a lost disk block at the start of
// the file) leave the frames whole: each names its own place and size, and many carry their own
// colour table. The screen is made again from them: as wide and tall as the frames reach, and,
// where a frame has no table of its own, a global table of greys (its true colours are lost).
// Taken only where every byte of the descriptor is zero and nothing but zeros, no more than the
// largest table, stands between it and the first block.
struct TelaRefeita {
  std::vector<std::uint8_t> cabecalho;  // signature, descriptor and global table
  std::uint64_t primeiro_bloco = 0;
  bool cinza = false;  // some frame takes its colours from the grey table
};

std::optional<TelaRefeita> refazer_tela(Bytes d) {
  constexpr std::uint64_t MAIOR_TABELA = 3 * 256;
  const auto zero = [](std::uint8_t b) { return b == 0; };
  if (!std::all_of(d.begin() + 6, d.begin() + TAMANHO_CABECALHO, zero)) return std::nullopt;
  std::uint64_t l = TAMANHO_CABECALHO;
  while (l < d.size() && d[l] == 0) ++l;
  if (l >= d.size() || l - TAMANHO_CABECALHO > MAIOR_TABELA || (d[l] != EXTENSAO && d[l] != QUADRO))
    return std::nullopt;
  TelaRefeita t;
  t.primeiro_bloco = l;
  // The frames' reach, walking the blocks by their sizes only.
  std::uint64_t largura = 0, altura = 0, quadros = 0;
  const auto pular_sub_blocos = [&](std::uint64_t q) -> std::optional<std::uint64_t> {
    for (; q < d.size(); q += 1 + std::uint64_t{d[q]})
      if (d[q] == 0) return q + 1;
    return std::nullopt;
  };
  while (l < d.size() && (d[l] == EXTENSAO || d[l] == QUADRO)) {
    if (d[l] == EXTENSAO) {
      const auto fim = pular_sub_blocos(l + 2);
      if (!fim) break;
      l = *fim;
      continue;
    }
    if (!cabe(l, TAMANHO_DESCRITOR, d.size())) break;
    largura = std::max<std::uint64_t>(largura, *ler_le16(d, l + 1) + *ler_le16(d, l + 5));
    altura = std::max<std::uint64_t>(altura, *ler_le16(d, l + 3) + *ler_le16(d, l + 7));
    ++quadros;
    if ((d[l + 9] & TEM_TABELA) == 0) t.cinza = true;
    const auto fim = pular_sub_blocos(l + TAMANHO_DESCRITOR + tabela_de_cores(d[l + 9]) + 1);
    if (!fim) break;
    l = *fim;
  }
  if (quadros == 0) return std::nullopt;
  largura = std::min<std::uint64_t>(largura, 0xFFFF);
  altura = std::min<std::uint64_t>(altura, 0xFFFF);
  t.cabecalho.assign(d.begin(), d.begin() + 6);
  for (const std::uint64_t v : {largura, altura}) {
    t.cabecalho.push_back(static_cast<std::uint8_t>(v));
    t.cabecalho.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  // 256 greys, 8 bits of colour resolution; background 0, no aspect ratio.
  t.cabecalho.insert(t.cabecalho.end(), {static_cast<std::uint8_t>(t.cinza ? 0xF7 : 0), 0, 0});
  if (t.cinza)
    for (int i = 0; i < 256; ++i)
      t.cabecalho.insert(t.cabecalho.end(), 3, static_cast<std::uint8_t>(i));
  return t;
}

// The signature is searched this far in: what a saved HTTP reply or a recovery tool leaves
// before an image is smaller than this.
constexpr std::uint64_t LIMITE_BUSCA_INICIO = 1u << 20;

// Where the image starts: the first signature in the head ("GIF8" then "7a" or "9a").
std::optional<std::uint64_t> inicio_gif(Bytes d) {
  const Bytes cabeca = d.first(static_cast<std::size_t>(
      std::min<std::uint64_t>(d.size(), LIMITE_BUSCA_INICIO + TAMANHO_CABECALHO)));
  for (std::uint64_t desde = 0;;) {
    const auto p = buscar(cabeca, bytes_de_texto("GIF8"), desde);
    if (!p || *p > LIMITE_BUSCA_INICIO) return std::nullopt;
    if (comeca_com(cabeca, *p, bytes_de_texto("GIF87a")) ||
        comeca_com(cabeca, *p, bytes_de_texto("GIF89a")))
      return p;
    desde = *p + 1;
  }
}

}  // namespace

ResultadoMotor motor_gif(Bytes bytes, Diario& diario) {
  return examinar_gif(bytes, diario).resultado;
}

ResultadoGif examinar_gif(Bytes original, Diario& diario) {
  const std::uint64_t total = original.size();
  Diagnostico diag = novo_diagnostico("gif", total);
  registrar_examinando(diario, "gif-examinando", total);
  if (curto_demais(diag, diario, total, TAMANHO_CABECALHO)) return {{std::move(diag), {}}};
  const auto inicio = inicio_gif(original);
  if (!inicio || total - *inicio < TAMANHO_CABECALHO) {
    concluir(diag, diario, Veredito::Irrecuperavel, traduzir("gif-comeco"));
    return {{std::move(diag), {}}};
  }
  // Bytes before the signature are left out of the copy, which starts at the image.
  if (*inicio > 0) {
    anotar_problema(diag, diario,
                    traduzir("gif-lixo-antes", {{"tamanho", formatar_tamanho(*inicio)}}));
  }
  const Bytes d = original.subspan(static_cast<std::size_t>(*inicio));
  const std::uint64_t N = d.size();

  Caminhada c(d, diag, diario);
  c.h = TAMANHO_CABECALHO + tabela_de_cores(d[10]);
  c.orcamento = PIXELS_POR_BYTE * N + PIXELS_SEMPRE;
  const auto tela = refazer_tela(d);
  if (tela) {
    c.h = tela->primeiro_bloco;
    c.tela_refeita = tela->cabecalho;
    c.saida.anexar(tela->cabecalho);
  } else {
    c.saida.anexar_trecho(d.first(static_cast<std::size_t>(std::min(N, c.h))));
  }
  const Fim fim = c.andar(c.h);
  c.saida.anexar({TRAILER});

  const Bytes cabecalho = c.cabecalho();
  const std::string dims = texto_dimensoes(*ler_le16(cabecalho, 6), *ler_le16(cabecalho, 8));
  const nucleo::Argumentos quadros{{"n", c.quadros}, {"dims", dims}};
  // Measured in frames: a frame cut off, whole or in part, comes off the share.
  const bool perdeu_no_corte = fim == Fim::SemMarca && c.quadro_perdido_no_corte;
  if (c.quadros > 0) {
    diag.partes.push_back(Parte{traduzir("gif-parte-quadros", quadros), EstadoParte::Integro,
                                c.quadros, c.quadros, ""});
  }
  if (c.estragados > 0) {
    diag.partes.push_back(Parte{traduzir("gif-parte-estragados", {{"n", c.estragados}}),
                                EstadoParte::Parcial, std::nullopt, 0,
                                traduzir("gif-obs-estragados")});
  }
  if (fim == Fim::QuadroCortado) {
    diag.partes.push_back(Parte{traduzir("gif-parte-ultimo"), EstadoParte::Parcial, 1, 0,
                                traduzir("gif-obs-cortado")});
  }
  if (perdeu_no_corte) {
    diag.partes.push_back(Parte{traduzir("gif-parte-ultimo"), EstadoParte::Perdido, 1, 0,
                                traduzir("gif-obs-descartado")});
  }
  diag.bytes_esperados = total;
  diag.bytes_recuperados = c.saida.tamanho();

  if (c.nao_conferidos > 0) {
    registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO,
              traduzir("gif-quadros-nao-conferidos", {{"n", c.nao_conferidos}}));
  }
  if (c.estragados > 0)
    anotar_problema(diag, diario, traduzir("gif-quadros-estragados", {{"n", c.estragados}}));
  if (c.perdidos > 0)
    anotar_problema(diag, diario, traduzir("gif-quadros-perdidos", {{"n", c.perdidos}}));
  if (fim != Fim::Trailer)
    anotar_problema(diag, diario, traduzir(fim == Fim::Lixo ? "gif-lixo" : "gif-sem-fim"));
  // A screen without width or height shows nothing, however sound its frames: readers take the
  // screen's size for the picture's.
  const bool tela_vazia = *ler_le16(cabecalho, 6) == 0 || *ler_le16(cabecalho, 8) == 0;
  if (tela) {
    anotar_problema(
        diag, diario,
        traduzir(tela->cinza ? "gif-tela-refeita-cinza" : "gif-tela-refeita", {{"dims", dims}}));
  }
  if (tela_vazia) anotar_problema(diag, diario, traduzir("gif-tela-vazia"));

  // Measured in rows of the screen, so many for each frame: the frames whole before the first
  // damaged or lost one. What the file holds is known only when its end marker was reached: a
  // file cut, or with junk where a block should start, may have held more frames.
  const std::uint64_t H = *ler_le16(cabecalho, 8);
  const std::uint64_t todos = c.quadros + c.estragados + c.perdidos +
                              (fim == Fim::QuadroCortado || perdeu_no_corte ? 1 : 0);
  // A screen made again is not the file's: its size, background and (for frames without
  // colours of their own) colours are guesses, so no frame shows as the file drew it.
  const std::uint64_t lidos = tela_vazia || tela ? 0 : c.inteiros_em_ordem;
  diag.medida = Medida{fim == Fim::Trailer ? std::optional<std::uint64_t>(todos * H) : std::nullopt,
                       lidos * H};

  // Healthy only when every frame decodes whole and nothing else was wrong.
  const std::uint64_t danificados = c.estragados + c.perdidos;
  if (fim == Fim::QuadroCortado) {
    concluir(diag, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("gif-concl-parcial", {{"n", c.quadros}}));
  } else if (c.quadros + c.estragados == 0) {
    concluir(diag, diario, Veredito::Irrecuperavel, traduzir("gif-concl-nada"));
  } else if (perdeu_no_corte) {
    concluir(diag, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("gif-concl-perdido-no-corte", quadros));
  } else if (danificados > 0) {
    concluir(diag, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("gif-concl-estragados", {{"n", c.quadros}, {"estragados", danificados}}));
  } else if (tela) {
    concluir(diag, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("gif-concl-tela-refeita", quadros));
  } else if (tela_vazia) {
    concluir(diag, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("gif-concl-tela-vazia", quadros));
  } else if (fim != Fim::Trailer) {
    // Whatever stood after the cut or the junk is lost: whether frames did, no one can say.
    concluir(diag, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("gif-concl-sem-fim", quadros));
  } else if (*inicio == 0) {
    concluir(diag, diario, Veredito::Saudavel, traduzir("gif-concl-saudavel", quadros));
  } else {
    concluir(diag, diario, Veredito::Reparavel, traduzir("gif-concl-reparavel", quadros));
  }
  return {{std::move(diag), std::move(c.saida)}, c.nao_conferidos};
}

}  // namespace tessel::formatos::imagem
