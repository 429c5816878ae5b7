#include "formatos/imagem/jpeg.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "formatos/imagem/comum.hpp"
#include "formatos/imagem/quantizacao_jpeg.hpp"
#include "formatos/nomes.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::imagem {
namespace {

using nucleo::traduzir;

// The start is searched only this far: a photo preceded by more than a megabyte of something
// else is not taken for one.
constexpr std::uint64_t LIMITE_BUSCA_INICIO = 1u << 20;
// The start of the image and one marker: anything shorter holds no photo.
constexpr std::uint64_t TAMANHO_MINIMO = 4;
// A run of zero bytes this long inside sequential scan data is taken for a zeroed stretch (a
// lost disk block) where the tables cannot decode it as flat blocks (see below).
constexpr std::uint64_t ZEROS_SUSPEITOS = 32;

constexpr std::uint8_t FF = 0xFF;
constexpr std::uint8_t SOI = 0xD8;
constexpr std::uint8_t EOI = 0xD9;
constexpr std::uint8_t SOS = 0xDA;
constexpr std::uint8_t DQT = 0xDB;
constexpr std::uint8_t DHT = 0xC4;
constexpr std::uint8_t DRI = 0xDD;
constexpr std::uint8_t DAC = 0xCC;

constexpr std::array<std::uint8_t, 3> INICIO = {FF, SOI, FF};
constexpr std::array<std::uint8_t, 2> FIM = {FF, EOI};
constexpr std::array<std::uint8_t, 1> SO_FF = {FF};

// Segments that carry a 2-byte length after their marker.
bool tem_tamanho(std::uint8_t c) {
  return (c >= 0xC0 && c <= 0xC7) || (c >= 0xC9 && c <= 0xCF) || (c >= 0xDA && c <= 0xEF) ||
         c == 0xFE;
}
// APPn and COM: optional blocks, checked strictly and dropped when damaged.
bool opcional(std::uint8_t c) { return (c >= 0xE0 && c <= 0xEF) || c == 0xFE; }
// Huffman-coded sequential frames (baseline and extended): in these every bit of the scan data
// is a Huffman code or a coefficient's amplitude, so a long run of zero bits must be codes.
bool quadro_sequencial(std::uint8_t c) { return c == 0xC0 || c == 0xC1; }
// Restart markers RST0 to RST7.
bool reinicio(std::uint8_t c) { return c >= 0xD0 && c <= 0xD7; }
// Frame headers: the picture's dimensions.
bool quadro(std::uint8_t c) {
  return (c >= 0xC0 && c <= 0xC3) || (c >= 0xC5 && c <= 0xC7) || (c >= 0xC9 && c <= 0xCB) ||
         (c >= 0xCD && c <= 0xCF);
}
// Bytes after FF that stay inside scan data: stuffing, fill and restart markers.
bool dentro_da_varredura(std::uint8_t c) {
  return c == 0x00 || c == FF || (c >= 0xD0 && c <= 0xD7);
}

// A marker code as two upper-case hexadecimal digits ("DA").
std::string hexa(std::uint8_t codigo) {
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02X", codigo);
  return hex;
}

// A plausible start of a segment: FF, a code with a length, and a length of at least 2.
bool ponto_sincronia(Bytes d, std::uint64_t q) {
  if (!cabe(q, 4, d.size()) || d[q] != FF || !tem_tamanho(d[q + 1])) return false;
  return *ler_be16(d, q + 2) >= 2;
}

std::optional<std::uint64_t> buscar_sincronia(Bytes d, std::uint64_t desde) {
  while (auto q = buscar(d, SO_FF, desde)) {
    if (ponto_sincronia(d, *q)) return q;
    desde = *q + 1;
  }
  return std::nullopt;
}

// The resynchronisation after a damaged APPn block. Such a block often holds a whole small
// picture (the thumbnail of an EXIF block): its segments are plausible sync points, and walking
// them would put the thumbnail in the photo's place, ending at its end marker. So every embedded
// picture met before the sync point is passed over up to its end marker.
std::optional<std::uint64_t> sincronizar_apos_bloco(Bytes d, std::uint64_t desde) {
  std::optional<std::uint64_t> q = buscar_sincronia(d, desde);
  for (;;) {
    const auto embutida = buscar(d, INICIO, desde);
    if (!embutida || (q && *q < *embutida)) return q;
    const auto fim = buscar(d, FIM, *embutida + 2);
    if (!fim) return q;  // a picture that never ends: nothing of the photo follows it
    desde = *fim + 2;
    if (q && *q < desde) q = buscar_sincronia(d, desde);
  }
}

// Huffman tables as decoders take them: a table class 0 (DC) or 1 (AC) and an index below 4, at
// most 256 codes, no more codes of each length than the lengths before leave room for (the
// code of all ones stays unused), DC values of at most 15, and the segment holding whole tables
// and nothing more. A table that breaks any of these stops every decoder.
// The all-zero code of a table is its first value (the codes are given out shortest first, in
// the order of the values). Where every AC table gives it to the end of block, zero bits decode
// as flat blocks, which optimised tables make of every plain area; an AC table whose all-zero
// code is anything else (the standard luminance table, among others) sets `zeros_sem_sentido`:
// hundreds of zero bits then cannot be the blocks of a real picture.
bool tabelas_huffman_validas(Bytes corpo, bool& zeros_sem_sentido) {
  constexpr std::size_t CONTAGENS = 16;
  while (!corpo.empty()) {
    if (corpo.size() < 1 + CONTAGENS) return false;
    const std::uint8_t classe_indice = corpo[0];
    if ((classe_indice >> 4) > 1 || (classe_indice & 0x0F) > 3) return false;
    std::uint64_t total = 0, codigo = 0;
    for (std::size_t comprimento = 1; comprimento <= CONTAGENS; ++comprimento) {
      total += corpo[comprimento];
      codigo += corpo[comprimento];
      if (codigo >= (1ull << comprimento)) return false;
      codigo <<= 1;
    }
    if (total > 256 || corpo.size() < 1 + CONTAGENS + total) return false;
    const Bytes valores = corpo.subspan(1 + CONTAGENS, static_cast<std::size_t>(total));
    if ((classe_indice >> 4) == 0 &&
        std::any_of(valores.begin(), valores.end(), [](std::uint8_t v) { return v > 15; }))
      return false;
    if ((classe_indice >> 4) == 1 && !valores.empty() && valores[0] != 0) zeros_sem_sentido = true;
    corpo = corpo.subspan(1 + CONTAGENS + static_cast<std::size_t>(total));
  }
  return true;
}

// The body (after the length) of the segments whose layout decoders check, as they check it: a
// frame header with its sides and each component's sampling factors (1 to 4) and table, a scan
// header whose length fits its component count (1 to 4), quantisation tables of 8 or 16 bits
// filling the segment, a restart interval of two bytes. Any other layout stops every decoder.
bool corpo_valido(std::uint8_t c, Bytes corpo) {
  if (quadro(c)) {
    // Samples of 8 bits: what every photo's decoder here reads (12-bit ones are refused too).
    if (corpo.size() < 6 || corpo[0] != 8) return false;
    const std::size_t componentes = corpo[5];
    if (componentes == 0 || corpo.size() != 6 + 3 * componentes) return false;
    // libjpeg takes no side of more than 65500 pixels.
    constexpr std::uint16_t MAIOR_LADO = 65500;
    const std::uint16_t altura = *ler_be16(corpo, 1), largura = *ler_be16(corpo, 3);
    if (altura == 0 || largura == 0 || altura > MAIOR_LADO || largura > MAIOR_LADO) return false;
    for (std::size_t k = 0; k < componentes; ++k) {
      const std::uint8_t h = corpo[7 + 3 * k] >> 4, v = corpo[7 + 3 * k] & 0x0F;
      if (h < 1 || h > 4 || v < 1 || v > 4 || corpo[8 + 3 * k] > 3) return false;
    }
    return true;
  }
  if (c == SOS) {
    return !corpo.empty() && corpo[0] >= 1 && corpo[0] <= 4 &&
           corpo.size() == 4 + 2 * std::size_t{corpo[0]};
  }
  if (c == DQT) {
    while (!corpo.empty()) {
      const std::size_t precisao = corpo[0] >> 4;
      if (precisao > 1 || (corpo[0] & 0x0F) > 3) return false;
      const std::size_t tamanho = 1 + 64 * (precisao + 1);
      if (corpo.size() < tamanho) return false;
      corpo = corpo.subspan(tamanho);
    }
    return true;
  }
  if (c == DRI) return corpo.size() == 2;
  // Arithmetic-coding conditions: pairs of a table (DC below 16, AC below 32) and a value; a DC
  // table's lower bound no greater than its upper one.
  if (c == DAC) {
    if (corpo.size() % 2 != 0) return false;
    for (std::size_t k = 0; k < corpo.size(); k += 2) {
      const std::uint8_t tabela = corpo[k], valor = corpo[k + 1];
      if (tabela >= 32 || (tabela < 16 && (valor & 0x0F) > (valor >> 4))) return false;
    }
  }
  return true;
}

// What goes into the output: ranges of the original, adjacent ones merged, and the few segments
// the engine writes itself (standard tables in place of lost ones).
class Copia {
 public:
  void copiar(std::uint64_t inicio, std::uint64_t fim) {
    if (fim <= inicio) return;
    if (!pecas_.empty() && !pecas_.back().proprios && pecas_.back().fim == inicio) {
      pecas_.back().fim = fim;
    } else {
      pecas_.push_back(Peca{inicio, fim, false, {}});
    }
  }
  // A piece of the engine's own bytes; its index, for `substituir`.
  std::size_t escrever(std::vector<std::uint8_t> bytes) {
    pecas_.push_back(Peca{0, 0, true, std::move(bytes)});
    return pecas_.size() - 1;
  }
  void substituir(std::size_t peca, std::vector<std::uint8_t> bytes) {
    pecas_[peca].bytes = std::move(bytes);
  }
  // Drops every FF at the end (fill bytes, or a marker cut after its first byte). The engine's
  // own segments end in no FF, and the search stops at them.
  void sem_ff_no_fim(Bytes d) {
    while (!pecas_.empty() && !pecas_.back().proprios) {
      auto& p = pecas_.back();
      while (p.fim > p.inicio && d[p.fim - 1] == FF) --p.fim;
      if (p.fim > p.inicio) return;
      pecas_.pop_back();
    }
  }
  void anexar_a(Saida& saida, Bytes d) const {
    for (const Peca& p : pecas_) {
      if (p.proprios) {
        saida.anexar(p.bytes);
      } else {
        saida.anexar_trecho(d.subspan(p.inicio, p.fim - p.inicio));
      }
    }
  }

 private:
  struct Peca {
    std::uint64_t inicio, fim;  // a range of the original, unless `proprios`
    bool proprios;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Peca> pecas_;
};

struct Caminhada : Exame {
  using Exame::Exame;

  Copia copia;
  std::uint64_t g = 0;
  bool limpo = false;
  bool dqt = false, dht = false, sof = false;
  bool varredura = false;            // a scan header was taken: there is image data
  bool huffman_trocada = false;      // a damaged Huffman table left out: decoders use the standard
  bool quantizacao_trocada = false;  // a quantisation table lost: the standard one stands in
  bool zeros_sem_sentido = false;    // some AC table cannot code flat blocks as zero bits
  bool sequencial = false;           // the frame is Huffman-coded sequential
  bool zeros_na_varredura = false, reinicio_fora_de_ordem = false;
  std::vector<std::uint8_t> ids;                   // the frame's component identifiers
  std::vector<std::uint8_t> escaneados;            // those its scans have taken so far
  std::vector<std::uint8_t> tabelas_do_quadro;     // the quantisation table of each component
  std::array<bool, 4> quantizacao{};               // the tables defined so far
  std::array<bool, 4> huffman_dc{}, huffman_ac{};  // the Huffman tables defined so far
  std::uint8_t codigo_quadro = 0;                  // the frame header's marker code
  std::uint16_t largura = 0, altura = 0;
  bool cortada = false;
  bool segmento_estragado = false;  // the walk ended at a header no decoder takes
  std::uint64_t apos_fim = 0;       // after an end marker: where the input after it starts

  // Stray bytes at g: on to the next sync point, or the walk ends cut. False when it ended.
  bool pular_lixo() {
    limpo = false;
    const auto q = buscar_sincronia(d, g);
    if (!q) return false;
    registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO,
              traduzir("jpeg-lixo-pulado", {{"tamanho", formatar_tamanho(*q - g)}}));
    g = *q;
    return true;
  }

  // Told once for the photo: a quantisation table zeroed or lost, the standard one in its place.
  void quantizacao_perdida() {
    limpo = false;
    if (quantizacao_trocada) return;
    quantizacao_trocada = true;
    anotar_problema(diag, diario, traduzir("jpeg-quantizacao-padrao"));
  }

  // The photo's own tables against the standard ones, and the segments written in place of
  // damaged ones (their lost entries filled once every table of the photo was seen).
  EscalaQuantizacao escala;
  std::vector<std::pair<std::size_t, std::vector<TabelaQuantizacao>>> tabelas_refeitas;

  // A DQT segment with a table of lost (zero) entries is written anew. A table every entry of
  // which is zero, for an identifier already defined, is what a zeroed stretch leaves of another
  // table (its identifier byte zeroed too): it is left out, and the table it was, still missing
  // at the scan, is supplied there.
  void copiar_quantizacao(std::uint64_t proximo) {
    const auto tabelas = ler_tabelas_quantizacao(d.subspan(g + 4, proximo - (g + 4)));
    for (const TabelaQuantizacao& t : tabelas) escala.observar(t);
    const bool estragado = std::any_of(tabelas.begin(), tabelas.end(),
                                       [](const TabelaQuantizacao& t) { return t.estragada(); });
    std::vector<TabelaQuantizacao> mantidas;
    for (const TabelaQuantizacao& t : tabelas) {
      if (t.zerada() && quantizacao[t.id]) continue;
      quantizacao[t.id] = true;
      mantidas.push_back(t);
    }
    if (!estragado) {
      copia.copiar(g, proximo);
      dqt = true;
      return;
    }
    quantizacao_perdida();
    if (mantidas.empty()) return;
    dqt = true;
    tabelas_refeitas.emplace_back(copia.escrever({}), std::move(mantidas));
  }

  // Before a scan: the quantisation tables its frame's components name and no segment defined.
  // Where the photo shows damage before it (a table zeroed, stray bytes where a segment was, a
  // block dropped) or other tables were defined, those tables were lost, and the standard ones
  // at the photo's scale go in front of the scan so that its picture decodes. A photo with no
  // table at all and no other sign of damage keeps the refusal of a photo without tables.
  void suprir_quantizacao() {
    if (!sof || (!dqt && limpo)) return;
    std::vector<TabelaQuantizacao> faltam;
    for (const std::uint8_t t : tabelas_do_quadro) {
      if (t >= quantizacao.size() || quantizacao[t]) continue;
      quantizacao[t] = true;
      faltam.push_back(tabela_perdida(t));
    }
    if (faltam.empty()) return;
    dqt = true;
    quantizacao_perdida();
    tabelas_refeitas.emplace_back(copia.escrever({}), std::move(faltam));
  }
  void escrever_tabelas_refeitas() {
    for (const auto& [peca, tabelas] : tabelas_refeitas)
      copia.substituir(peca, segmento_quantizacao(tabelas, escala.valor()));
  }

  // A damaged APPn or COM block with declared length L: dropped, then resynchronised.
  bool retirar_bloco(std::uint8_t c, std::uint16_t L) {
    const std::string nome = nome_bloco_jpeg(c);
    anotar_problema(diag, diario, traduzir("jpeg-bloco-estragado", {{"bloco", nome}}));
    diag.partes.push_back(Parte{nome, EstadoParte::Perdido, L, 0, traduzir("jpeg-obs-retirado")});
    limpo = false;
    if (!cabe(g, 4, n())) return false;
    const auto q = sincronizar_apos_bloco(d, g + 4);
    if (!q) return false;
    g = *q;
    return true;
  }

  // The entropy-coded data after a scan header, up to the next real marker. False when the
  // data runs to the end of the file. Restart markers come in the order 0 to 7 and again: one
  // out of order means data lost or damaged between them.
  bool copiar_varredura(std::uint64_t s) {
    std::uint64_t desde = s;
    std::uint8_t proximo_reinicio = 0;
    while (auto q = buscar(d, SO_FF, desde)) {
      if (*q + 1 >= n()) break;
      const std::uint8_t c = d[*q + 1];
      if (!dentro_da_varredura(c)) {
        conferir_varredura(s, *q);
        copia.copiar(s, *q);
        g = *q;
        return true;
      }
      if (reinicio(c)) {
        if (c - 0xD0 != proximo_reinicio && !reinicio_fora_de_ordem) {
          anotar_problema(diag, diario, traduzir("jpeg-reinicio-fora-de-ordem"));
          reinicio_fora_de_ordem = true;
        }
        proximo_reinicio = static_cast<std::uint8_t>((c - 0xD0 + 1) % 8);
      }
      desde = *q + 1;
    }
    conferir_varredura(s, n());
    copia.copiar(s, n());
    return false;
  }

  // A zeroed stretch in sequential scan data [s, fim), told once for the photo. Without tables
  // of its own the photo uses the standard ones, where zeros make no flat block.
  void conferir_varredura(std::uint64_t s, std::uint64_t fim) {
    if (!sequencial || zeros_na_varredura || (dht && !zeros_sem_sentido)) return;
    std::uint64_t seguidos = 0;
    for (std::uint64_t i = s; i < fim; ++i) {
      seguidos = d[i] == 0 ? seguidos + 1 : 0;
      if (seguidos < ZEROS_SUSPEITOS) continue;
      while (i + 1 < fim && d[i + 1] == 0) ++i, ++seguidos;
      anotar_problema(diag, diario,
                      traduzir("jpeg-varredura-zeros", {{"tamanho", formatar_tamanho(seguidos)}}));
      zeros_na_varredura = true;
      return;
    }
  }
  // Every component of a scan header (whose layout was checked) is one the frame declared, and
  // its table selectors are below 4. A sequential frame takes each component in one scan only:
  // a scan after all of them were taken is one no decoder expects.
  bool componentes_do_quadro(Bytes corpo) const {
    // Every component of the frame needs its quantisation table by the first scan.
    for (const std::uint8_t t : tabelas_do_quadro)
      if (!quantizacao[t]) return false;
    for (std::size_t k = 0; k < corpo[0]; ++k) {
      const std::uint8_t id = corpo[1 + 2 * k], tabelas = corpo[2 + 2 * k];
      // libjpeg looks for it among the frame's first four components, once per scan.
      const auto achado = std::find(ids.begin(), ids.end(), id);
      if (achado == ids.end() || achado - ids.begin() >= 4) return false;
      for (std::size_t j = 0; j < k; ++j)
        if (corpo[1 + 2 * j] == id) return false;
      if ((tabelas >> 4) > 3 || (tabelas & 0x0F) > 3) return false;
      if (!tabelas_huffman_definidas(corpo, tabelas)) return false;
    }
    return !progressivo() || progressao_valida(corpo);
  }
  bool progressivo() const {
    return codigo_quadro == 0xC2 || codigo_quadro == 0xC6 || codigo_quadro == 0xCA ||
           codigo_quadro == 0xCE;
  }
  // The spectral band and bit positions of a progressive scan, as decoders demand them: a DC
  // scan takes the DC coefficient alone, an AC band lies within the 63 AC coefficients and
  // belongs to one component, a refinement pass goes down one bit, and no pass below bit 13.
  static bool progressao_valida(Bytes corpo) {
    const std::size_t fim = 1 + 2 * std::size_t{corpo[0]};
    const std::uint8_t ss = corpo[fim], se = corpo[fim + 1];
    const std::uint8_t ah = corpo[fim + 2] >> 4, al = corpo[fim + 2] & 0x0F;
    const bool banda = ss == 0 ? se == 0 : ss <= se && se <= 63 && corpo[0] == 1;
    return banda && (ah == 0 || al + 1 == ah) && al <= 13;
  }
  // Sequential decoders stand the standard tables in for Huffman tables 0 and 1 when a file
  // leaves them out, but have none for 2 and 3: a scan that uses one of those never defined stops
  // them. A sequential scan uses both tables of each component; a progressive one the DC table in
  // its first DC pass and the AC table in its AC passes; a lossless one the DC table only.
  bool tabelas_huffman_definidas(Bytes corpo, std::uint8_t tabelas) const {
    const bool aritmetico = codigo_quadro >= 0xC9;
    if (aritmetico) return true;
    const std::uint8_t dc = tabelas >> 4, ac = tabelas & 0x0F;
    const std::size_t fim = 1 + 2 * std::size_t{corpo[0]};
    const std::uint8_t inicio_espectral = corpo[fim];
    const std::uint8_t aproximacao_alta = corpo[fim + 2] >> 4;
    const bool sem_perdas = codigo_quadro == 0xC3 || codigo_quadro == 0xC7;
    const bool usa_dc =
        sem_perdas || !progressivo() || (inicio_espectral == 0 && aproximacao_alta == 0);
    const bool usa_ac = !sem_perdas && (!progressivo() || inicio_espectral > 0);
    // The progressive decoder has no standard tables to stand in.
    const bool padrao = !progressivo();
    const auto definida = [padrao](const std::array<bool, 4>& t, std::uint8_t i) {
      return (padrao && i < 2) || t[i];
    };
    return (!usa_dc || definida(huffman_dc, dc)) && (!usa_ac || definida(huffman_ac, ac));
  }
  void marcar_escaneados(Bytes corpo) {
    for (std::size_t k = 0; k < corpo[0]; ++k) {
      const std::uint8_t id = corpo[1 + 2 * k];
      if (std::find(escaneados.begin(), escaneados.end(), id) == escaneados.end())
        escaneados.push_back(id);
    }
  }
  bool varredura_estragada() const { return zeros_na_varredura || reinicio_fora_de_ordem; }

  // A segment other than APPn and COM, walked by its length. False when the walk ends.
  bool segmento(std::uint8_t c, std::uint16_t L, std::uint64_t proximo) {
    if (L < 2 || proximo > n()) return false;
    // A scan before any frame header has no picture to belong to, nor one of components the
    // frame does not have.
    const Bytes corpo = d.subspan(g + 4, proximo - (g + 4));
    if (c == SOS && corpo_valido(c, corpo)) suprir_quantizacao();
    // A second frame header is one no decoder takes either.
    if (!corpo_valido(c, corpo) || (quadro(c) && sof) ||
        (c == SOS && !(sof && componentes_do_quadro(corpo))) ||
        (c == SOS && sequencial && !ids.empty() && escaneados.size() >= ids.size())) {
      // Nothing after a broken header decodes: the photo is kept up to it.
      anotar_problema(diag, diario, traduzir("jpeg-segmento-estragado", {{"codigo", hexa(c)}}));
      segmento_estragado = true;
      return false;
    }
    if (c == DHT &&
        !tabelas_huffman_validas(d.subspan(g + 4, proximo - (g + 4)), zeros_sem_sentido)) {
      // Left out whole: where a table is missing, decoders take the standard table of its kind,
      // the one most cameras and encoders use. A picture coded with other tables decodes with
      // wrong colours and shapes, so the photo is not called whole.
      anotar_problema(diag, diario, traduzir("jpeg-huffman-estragada"));
      huffman_trocada = true;
      limpo = false;
      g = proximo;
      return true;
    }
    if (c == DHT) {
      dht = true;
      for (std::uint64_t k = g + 4; k < proximo;) {
        (d[k] >> 4 == 0 ? huffman_dc : huffman_ac)[d[k] & 0x0F] = true;
        std::uint64_t valores = 0;
        for (std::uint64_t i = 1; i <= 16; ++i) valores += d[k + i];
        k += 17 + valores;
      }
    }
    if (c == DQT) {
      copiar_quantizacao(proximo);
      g = proximo;
      return true;
    }
    if (quadro(c)) {
      sof = true;
      codigo_quadro = c;
      sequencial = quadro_sequencial(c);
      ids.clear();
      escaneados.clear();
      tabelas_do_quadro.clear();
      for (std::uint64_t k = g + 10; k + 2 < proximo; k += 3) {
        ids.push_back(d[k]);
        tabelas_do_quadro.push_back(d[k + 2]);
      }
      altura = ler_be16(d, g + 5).value_or(0);
      largura = ler_be16(d, g + 7).value_or(0);
    }
    copia.copiar(g, proximo);
    if (c == SOS) {
      varredura = true;
      marcar_escaneados(corpo);
      return copiar_varredura(proximo);
    }
    g = proximo;
    return true;
  }

  // Walks from g until an end marker (false `cortada`) or a cut.
  void andar() {
    for (;;) {
      if (g + 1 >= n()) break;
      if (d[g] != FF) {
        if (pular_lixo()) continue;
        break;
      }
      const std::uint8_t c = d[g + 1];
      if (c == FF) {
        ++g;
        continue;
      }
      if (tem_tamanho(c)) {
        const std::uint16_t L = cabe(g, 4, n()) ? *ler_be16(d, g + 2) : 0;
        const std::uint64_t proximo = g + 2 + L;
        if (opcional(c)) {
          if (L < 2 || proximo >= n() || d[proximo] != FF) {
            if (retirar_bloco(c, L)) continue;
            break;
          }
          copia.copiar(g, proximo);
          g = proximo;
          continue;
        }
        if (segmento(c, L, proximo)) continue;
        break;
      }
      if (c == EOI) {
        apos_fim = g + 2;
        return;
      }
      if (pular_lixo()) continue;
      break;
    }
    cortada = true;
  }
};

}  // namespace

std::string nome_bloco_jpeg(std::uint8_t codigo) {
  switch (codigo) {
    case 0xE0: return traduzir("jpeg-bloco-jfif");
    case 0xE1: return traduzir("jpeg-bloco-exif");
    case 0xE2: return traduzir("jpeg-bloco-icc");
    case 0xED: return traduzir("jpeg-bloco-photoshop");
    case 0xFE: return traduzir("jpeg-bloco-comentario");
    default: break;
  }
  if (codigo >= 0xE3 && codigo <= 0xEF) return traduzir("jpeg-bloco-app", {{"n", codigo - 0xE0}});
  return traduzir("jpeg-bloco-outro", {{"codigo", hexa(codigo)}});
}

ResultadoMotor motor_jpeg(Bytes d, Diario& diario) { return examinar_jpeg(d, diario).resultado; }

ResultadoJpeg examinar_jpeg(Bytes d, Diario& diario) {
  const std::uint64_t N = d.size();
  Diagnostico diag = novo_diagnostico("jpeg", N);
  registrar_examinando(diario, "jpeg-examinando", N);

  if (curto_demais(diag, diario, N, TAMANHO_MINIMO))
    return {{std::move(diag), {}}, false, std::nullopt};
  const auto inicio = buscar(d.first(std::min(N, LIMITE_BUSCA_INICIO)), INICIO);
  if (!inicio) {
    anotar_problema(diag, diario, traduzir("jpeg-sem-comeco"));
    concluir(diag, diario, Veredito::Irrecuperavel, traduzir("jpeg-concl-sem-comeco"));
    return {{std::move(diag), {}}, false, std::nullopt};
  }
  if (*inicio > 0) {
    anotar_problema(diag, diario,
                    traduzir("jpeg-lixo-antes", {{"tamanho", formatar_tamanho(*inicio)}}));
  }

  Caminhada c{d, diag, diario};
  c.limpo = *inicio == 0;
  c.g = *inicio + 2;
  c.andar();

  if (!c.dqt || !c.sof) {
    anotar_problema(diag, diario, traduzir("jpeg-sem-tabelas"));
    concluir(diag, diario, Veredito::Irrecuperavel, traduzir("jpeg-concl-sem-tabelas"));
    return {{std::move(diag), {}}, false, std::nullopt};
  }
  // Tables and a frame header, then the end marker with no scan between: no decoder finds a
  // picture to show. (A walk cut before any scan keeps the partial road of cut photos.)
  if (!c.varredura && !c.cortada) {
    anotar_problema(diag, diario, traduzir("jpeg-sem-varredura"));
    concluir(diag, diario, Veredito::Irrecuperavel, traduzir("jpeg-concl-sem-varredura"));
    return {{std::move(diag), {}}, false, std::nullopt};
  }
  if (!c.dht) registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO, traduzir("jpeg-sem-huffman"));

  Saida saida(std::vector<std::uint8_t>{FF, SOI});
  c.escrever_tabelas_refeitas();
  c.copia.sem_ff_no_fim(d);
  c.copia.anexar_a(saida, d);
  saida.anexar({FF, EOI});
  if (!c.cortada) {
    const Bytes resto = d.subspan(c.apos_fim);
    if (std::all_of(resto.begin(), resto.end(), [](std::uint8_t b) { return b == 0; })) {
      if (!resto.empty()) {
        registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO,
                  traduzir("jpeg-zeros-fim", {{"tamanho", formatar_tamanho(resto.size())}}));
      }
    } else {
      saida.anexar_trecho(resto);
    }
  }

  // What the decoder finds wrong in the copy: a code no table holds, data that stops at a
  // marker in the middle of the scan, rows the data cannot hold, or a refusal. The warnings that
  // a cut photo's closing draws are expected of a photo found cut.
  const std::vector<std::uint8_t> copia = saida.contigua();
  Decodificada decodificada = decodificar_jpeg(copia);
  // The decoder says nothing of Huffman codes read wrong that still reach the last block; the
  // DC terms they shift tell it, where the photo keeps its own quantisation tables.
  if (decodificada && !decodificada->aviso && !decodificada->linhas_lidas &&
      !c.quantizacao_trocada && dc_fora_do_alcance(copia)) {
    decodificada->aviso = std::string(AVISO_DC_FORA);
    decodificada->so_avisos_de_corte = false;
  }
  const bool decodificador_viu_dano =
      !decodificada || decodificada->linhas_lidas ||
      (decodificada->aviso && !(c.cortada && decodificada->so_avisos_de_corte));
  if (decodificador_viu_dano && !c.varredura_estragada() && !c.huffman_trocada &&
      !c.quantizacao_trocada)
    anotar_problema(diag, diario, traduzir("jpeg-varredura-estragada"));

  const std::string dims = texto_dimensoes(c.largura, c.altura);
  Parte foto{traduzir("parte-foto", {{"dims", dims}}), EstadoParte::Integro, std::nullopt,
             saida.tamanho(), ""};
  Veredito veredito;
  std::string conclusao;
  if (c.cortada) {
    if (!c.segmento_estragado) anotar_problema(diag, diario, traduzir("jpeg-cortada"));
    foto.estado = EstadoParte::Parcial;
    foto.observacao = traduzir("jpeg-obs-baixo");
    veredito = Veredito::ParcialmenteRecuperavel;
    conclusao = traduzir("jpeg-concl-parcial", {{"dims", dims}});
  } else if (c.quantizacao_trocada) {
    foto.estado = EstadoParte::Parcial;
    foto.observacao = traduzir("jpeg-obs-quantizacao");
    veredito = Veredito::ParcialmenteRecuperavel;
    conclusao = traduzir("jpeg-concl-quantizacao", {{"dims", dims}});
  } else if (c.huffman_trocada) {
    foto.estado = EstadoParte::Parcial;
    foto.observacao = traduzir("jpeg-obs-huffman");
    veredito = Veredito::ParcialmenteRecuperavel;
    conclusao = traduzir("jpeg-concl-huffman", {{"dims", dims}});
  } else if (c.varredura_estragada() || decodificador_viu_dano) {
    foto.estado = EstadoParte::Parcial;
    foto.observacao = traduzir("jpeg-obs-varredura");
    veredito = Veredito::ParcialmenteRecuperavel;
    conclusao = traduzir("jpeg-concl-varredura", {{"dims", dims}});
  } else if (c.limpo) {
    veredito = Veredito::Saudavel;
    conclusao = traduzir("jpeg-concl-saudavel", {{"dims", dims}});
  } else {
    veredito = Veredito::Reparavel;
    conclusao = traduzir("jpeg-concl-reparavel", {{"dims", dims}});
  }
  diag.partes.insert(diag.partes.begin(), std::move(foto));
  diag.bytes_esperados = N;
  diag.bytes_recuperados = saida.tamanho();
  concluir(diag, diario, veredito, std::move(conclusao));
  return {{std::move(diag), std::move(saida)}, c.cortada, std::move(decodificada)};
}

}  // namespace tessel::formatos::imagem
