#include "formatos/imagem/pixels_png.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>

#include "formatos/fluxo_zlib.hpp"
#include "formatos/imagem/png.hpp"

namespace tessel::formatos::imagem {
namespace {

// The five filter types a row may start with.
constexpr std::uint8_t MAIOR_FILTRO = 4;

constexpr std::array<std::uint8_t, 2> CABECALHO_ZLIB = {0x78, 0x9C};
constexpr std::uint32_t BASE_ADLER = 65521;

// The repeated block of zeros, and below how many zeros the run is simply compressed.
constexpr std::size_t BLOCO_ZEROS = 1u << 20;
constexpr std::uint64_t RUN_CURTA = 4 * BLOCO_ZEROS;
constexpr std::array<std::uint8_t, 64 * 1024> ZEROS{};

using zlib::Deflador;
using zlib::em_pedaco;
using zlib::Inflador;

// BLOCO_ZEROS zero bytes as deflate blocks that refer to nothing before them and end on a byte
// boundary (a sync flush), so copies of them can follow any byte-aligned deflate data.
const std::vector<std::uint8_t>& bloco_de_zeros() {
  static const std::vector<std::uint8_t> bloco = [] {
    std::vector<std::uint8_t> b;
    Deflador d(zlib::JANELA_CRUA, Z_RLE);
    std::size_t resta = BLOCO_ZEROS;
    bool ok = true;
    while (ok && resta > 0) {
      const std::size_t k = std::min(resta, ZEROS.size());
      resta -= k;
      ok = d.deflar(Bytes(ZEROS.data(), k), resta == 0 ? Z_SYNC_FLUSH : Z_NO_FLUSH, b);
    }
    if (!ok) b.clear();
    return b;
  }();
  return bloco;
}

// The tail after the last boundary is held; past this it is not, and the rebuild inflates the
// stream again instead (a crafted block may inflate to gigabytes).
constexpr std::size_t MAXIMO_CAUDA = 64u << 20;
constexpr std::size_t BUFFER_INFLAR = 64 * 1024;
// inflate() sets these in `data_type` at a block boundary, and for the final block.
constexpr int FIM_DE_BLOCO = 128;
constexpr int ULTIMO_BLOCO = 64;

std::uint32_t somar_adler(std::uint32_t adler, Bytes dados) {
  return dados.empty() ? adler
                       : static_cast<std::uint32_t>(adler32_z(adler, dados.data(), dados.size()));
}

}  // namespace

FiltrosPng::FiltrosPng(std::uint32_t largura, std::uint32_t altura, std::uint64_t bits_pixel,
                       bool entrelacada) {
  for (const auto& [linhas, bytes] : linhas_png(largura, altura, bits_pixel, entrelacada))
    passadas_.push_back(Passada{linhas, bytes});
}

bool FiltrosPng::receber(Bytes pedaco) {
  while (!pedaco.empty() && !quebrou_) {
    if (passada_ >= passadas_.size()) {  // past the promised size: nothing to check
      validos_ += pedaco.size();
      return true;
    }
    const Passada& p = passadas_[passada_];
    if (linha_ >= p.linhas) {
      ++passada_;
      linha_ = 0;
      continue;
    }
    if (na_linha_ == 0 && pedaco[0] > MAIOR_FILTRO) {
      quebrou_ = true;
      break;
    }
    const std::uint64_t k = std::min<std::uint64_t>(pedaco.size(), p.bytes_linha - na_linha_);
    validos_ += k;
    na_linha_ += k;
    pedaco = pedaco.subspan(static_cast<std::size_t>(k));
    if (na_linha_ == p.bytes_linha) {
      na_linha_ = 0;
      ++linha_;
    }
  }
  return !quebrou_;
}

ExamePixels examinar_pixels(std::span<const Bytes> partes, bool zlib, FiltrosPng filtros,
                            std::uint64_t esperado, std::size_t suspeita) {
  ExamePixels e;
  Inflador inflador(zlib);
  if (!inflador.iniciado) return e;
  z_stream& z = inflador.z;
  e.fronteira.entrada = zlib ? CABECALHO_ZLIB.size() : 0;
  std::uint32_t adler = 1;
  std::vector<std::uint8_t> buffer(BUFFER_INFLAR);
  std::size_t proxima = 0;
  Bytes atual;
  bool suspeita_lida = false;
  // The last call filled the buffer: output of the input already taken may still be pending,
  // and is drained before the next piece goes in (so it is told apart from that piece's).
  bool cheio = false;
  for (;;) {
    while (atual.empty() && !cheio && proxima < partes.size()) {
      if (proxima == suspeita && !suspeita_lida) {
        e.antes_da_suspeita = e.produzido;
        suspeita_lida = true;
      }
      atual = partes[proxima++];
    }
    if (atual.empty() && !cheio) break;
    const bool com_entrada = !atual.empty();
    z.next_in = com_entrada ? const_cast<Bytef*>(atual.data()) : nullptr;
    z.avail_in = em_pedaco(atual.size());
    const uInt entrada = z.avail_in;
    z.next_out = buffer.data();
    z.avail_out = static_cast<uInt>(buffer.size());
    const int estado = inflate(&z, Z_BLOCK);
    const std::size_t lidos = entrada - z.avail_in;
    const std::size_t saidos = buffer.size() - z.avail_out;
    cheio = z.avail_out == 0;
    atual = atual.subspan(lidos);
    if (saidos > 0) {
      const std::uint64_t antes = e.produzido;
      e.produzido += saidos;
      const Bytes pedaco(buffer.data(), saidos);
      filtros.receber(pedaco);
      // The bytes of this piece that decode and that the image promised.
      const std::uint64_t limite = std::min(filtros.validos(), esperado);
      if (limite > antes) {
        const Bytes uteis = pedaco.first(static_cast<std::size_t>(limite - antes));
        // A zlib stream's decoder sums its output already; a raw one's is summed here.
        if (!zlib) adler = somar_adler(adler, uteis);
        if (e.cauda_completa && e.cauda.size() + uteis.size() <= MAXIMO_CAUDA)
          e.cauda.insert(e.cauda.end(), uteis.begin(), uteis.end());
        else
          e.cauda_completa = false;
      }
      if (filtros.quebrou()) break;
    }
    if ((z.data_type & FIM_DE_BLOCO) != 0 && (z.data_type & ULTIMO_BLOCO) == 0 &&
        z.total_out <= std::min(filtros.validos(), esperado)) {
      e.fronteira = Fronteira{z.total_in, z.data_type & 7, z.total_out,
                              zlib ? static_cast<std::uint32_t>(z.adler) : adler};
      e.cauda.clear();
      e.cauda_completa = true;
    }
    if (estado == Z_STREAM_END) {
      e.chegou_ao_fim = true;
      break;
    }
    if (estado != Z_OK && estado != Z_BUF_ERROR) break;
    if (lidos == 0 && saidos == 0 && com_entrada) break;
  }
  if (!suspeita_lida) e.antes_da_suspeita = e.produzido;
  e.validos = filtros.validos();
  e.quebrou = filtros.quebrou();
  if (e.quebrou) e.chegou_ao_fim = false;
  return e;
}

struct CompressorPng::Estado {
  explicit Estado(bool rapido) : deflador(zlib::JANELA_CRUA, rapido ? Z_RLE : Z_DEFAULT_STRATEGY) {
    saida.assign(CABECALHO_ZLIB.begin(), CABECALHO_ZLIB.end());
  }
  Deflador deflador;
  std::vector<std::uint8_t> saida;
  bool falhou = !deflador.iniciado;
  std::uint32_t a = 1, b = 0;  // the Adler-32 of everything so far, in its two halves

  void deflar(Bytes dados, int descarga) {
    if (!falhou) falhou = !deflador.deflar(dados, descarga, saida);
  }
  void zeros(std::uint64_t n) {
    while (n > 0 && !falhou) {
      const auto k = static_cast<std::size_t>(std::min<std::uint64_t>(n, ZEROS.size()));
      deflar(Bytes(ZEROS.data(), k), Z_NO_FLUSH);
      n -= k;
    }
  }
};

CompressorPng::CompressorPng(bool rapido) : estado_(std::make_unique<Estado>(rapido)) {}
CompressorPng::~CompressorPng() = default;

void CompressorPng::continuar_de(std::span<const Bytes> partes, std::uint64_t inicio,
                                 const Fronteira& fronteira) {
  Estado& e = *estado_;
  // The whole bytes go as they are; the last one's used low bits are put in front of what the
  // compressor writes next.
  const bool parcial = fronteira.bits_livres > 0 && fronteira.entrada > inicio;
  const std::uint64_t inteiros = parcial ? fronteira.entrada - 1 : fronteira.entrada;
  std::uint64_t pos = 0;  // where the piece starts in the stream
  std::uint8_t ultimo = 0;
  for (const Bytes p : partes) {
    const std::uint64_t de = std::max(pos, inicio);
    const std::uint64_t ate = std::min<std::uint64_t>(pos + p.size(), inteiros);
    if (ate > de)
      e.saida.insert(e.saida.end(), p.begin() + static_cast<std::ptrdiff_t>(de - pos),
                     p.begin() + static_cast<std::ptrdiff_t>(ate - pos));
    if (parcial && inteiros >= pos && inteiros < pos + p.size()) ultimo = p[inteiros - pos];
    pos += p.size();
  }
  const int usados = 8 - fronteira.bits_livres;
  if (parcial && deflatePrime(&e.deflador.z, usados, ultimo & ((1 << usados) - 1)) != Z_OK)
    e.falhou = true;
  e.a = fronteira.adler & 0xFFFF;
  e.b = fronteira.adler >> 16;
}

void CompressorPng::adicionar(Bytes dados) {
  if (dados.empty()) return;
  Estado& e = *estado_;
  const uLong adler = adler32_z((uLong{e.b} << 16) | e.a, dados.data(), dados.size());
  e.a = adler & 0xFFFF;
  e.b = static_cast<std::uint32_t>(adler >> 16);
  e.deflar(dados, Z_NO_FLUSH);
}

void CompressorPng::adicionar_zeros(std::uint64_t n) {
  Estado& e = *estado_;
  // Zeros leave the sum of bytes alone and add it to the second half once per byte.
  e.b = static_cast<std::uint32_t>((e.b + (n % BASE_ADLER) * e.a) % BASE_ADLER);
  if (n >= RUN_CURTA && !e.falhou) {
    const std::vector<std::uint8_t>& bloco = bloco_de_zeros();
    if (bloco.empty()) {
      e.falhou = true;
      return;
    }
    // What came before ends on a byte boundary; the copies follow; the compressor starts
    // afresh so that nothing after them refers back across them.
    e.deflar({}, Z_SYNC_FLUSH);
    const std::uint64_t copias = n / BLOCO_ZEROS;
    e.saida.reserve(e.saida.size() + copias * bloco.size());
    for (std::uint64_t i = 0; i < copias; ++i)
      e.saida.insert(e.saida.end(), bloco.begin(), bloco.end());
    if (deflateReset(&e.deflador.z) != Z_OK) e.falhou = true;
    zeros_repetidos_ += copias * BLOCO_ZEROS;
    n -= copias * BLOCO_ZEROS;
  }
  e.zeros(n);
}

std::vector<std::uint8_t> CompressorPng::terminar() {
  Estado& e = *estado_;
  e.deflar({}, Z_FINISH);
  if (e.falhou) return {};
  const std::uint32_t adler = (e.b << 16) | e.a;
  for (int s = 24; s >= 0; s -= 8) e.saida.push_back(static_cast<std::uint8_t>(adler >> s));
  return std::move(e.saida);
}

}  // namespace tessel::formatos::imagem
