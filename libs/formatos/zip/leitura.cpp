#include "formatos/zip/leitura.hpp"

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
namespace {

constexpr std::size_t BUFFER_SAIDA = 256 * 1024;
// zlib counts lengths in 32-bit fields: larger inputs are handed over in pieces of this size.
constexpr std::uint64_t PEDACO_ENTRADA = 1u << 30;

struct FluxoInflate {
  z_stream z{};
  bool aberto = false;
  FluxoInflate() { aberto = inflateInit2(&z, -MAX_WBITS) == Z_OK; }
  ~FluxoInflate() {
    if (aberto) inflateEnd(&z);
  }
  FluxoInflate(const FluxoInflate&) = delete;
  FluxoInflate& operator=(const FluxoInflate&) = delete;
};

std::string texto_invalido(std::string_view id) {
  return nucleo::traduzir("deflate-invalido", {{"erro", nucleo::traduzir(id)}});
}

// zlib's own words for what stopped it, as the catalog's sentence that the user reads.
std::string_view motivo_do_zlib(const char* msg) {
  static constexpr std::pair<std::string_view, std::string_view> MOTIVOS[] = {
      {"invalid distance too far back", "deflate-erro-distancia"},
      {"invalid stored block lengths", "deflate-erro-bloco-guardado"},
      {"invalid block type", "deflate-erro-tipo-bloco"},
      {"too many length or distance symbols", "deflate-erro-tabela"},
      {"invalid code lengths set", "deflate-erro-tabela"},
      {"invalid bit length repeat", "deflate-erro-tabela"},
      {"invalid code -- missing end-of-block", "deflate-erro-tabela"},
      {"invalid literal/lengths set", "deflate-erro-tabela"},
      {"invalid distances set", "deflate-erro-tabela"},
      {"invalid literal/length code", "deflate-erro-codigo"},
      {"invalid distance code", "deflate-erro-codigo"},
  };
  if (msg != nullptr) {
    for (const auto& [texto, id] : MOTIVOS) {
      if (texto == msg) return id;
    }
  }
  return "deflate-erro-generico";
}

std::expected<LeituraItem, nucleo::ErroES> ler_deflate(std::span<const std::uint8_t> entrada,
                                                       const Sumidouro& sumidouro) {
  LeituraItem r;
  FluxoInflate fluxo;
  if (!fluxo.aberto) {
    r.parada = ParadaLeitura::Erro;
    r.erro = texto_invalido("deflate-erro-generico");
    return r;
  }
  z_stream& z = fluxo.z;
  auto saida = std::make_unique<std::uint8_t[]>(BUFFER_SAIDA);
  std::fill_n(saida.get(), BUFFER_SAIDA, 0);
  std::uint64_t consumidos = 0;
  std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, nullptr, 0));

  while (true) {
    const std::uint64_t resta = entrada.size() - consumidos;
    const auto oferta = static_cast<uInt>(std::min(resta, PEDACO_ENTRADA));
    z.next_in = const_cast<Bytef*>(entrada.data() + consumidos);
    z.avail_in = oferta;
    z.next_out = saida.get();
    z.avail_out = static_cast<uInt>(BUFFER_SAIDA);
    const int rc = inflate(&z, Z_NO_FLUSH);
    const std::uint64_t usados = oferta - z.avail_in;
    const std::uint64_t produzidos = BUFFER_SAIDA - z.avail_out;
    consumidos += usados;
    r.lidos = consumidos;
    if (produzidos > 0) {
      const std::span<const std::uint8_t> pedaco(saida.get(), produzidos);
      crc = somar_crc(crc, pedaco);
      r.gerados += produzidos;
      r.crc = crc;
      if (auto ok = sumidouro(pedaco); !ok) return std::unexpected(std::move(ok.error()));
    }
    if (rc == Z_STREAM_END) {
      r.parada = ParadaLeitura::Fim;
      return r;
    }
    if (rc == Z_NEED_DICT) {
      r.parada = ParadaLeitura::Erro;
      r.erro = texto_invalido("deflate-erro-dicionario");
      return r;
    }
    if (rc == Z_DATA_ERROR || rc == Z_STREAM_ERROR || rc == Z_MEM_ERROR) {
      r.parada = ParadaLeitura::Erro;
      r.erro = texto_invalido(motivo_do_zlib(z.msg));
      return r;
    }
    if (usados > 0 || produzidos > 0) continue;
    if (consumidos == entrada.size()) {
      r.parada = ParadaLeitura::Cortado;
    } else {
      r.parada = ParadaLeitura::Erro;
      r.erro = nucleo::traduzir("deflate-parou");
    }
    return r;
  }
}

// The item's data as the read sees it: [inicio, fim) clipped to the data, empty when the range
// is reversed or lies past the end.
std::span<const std::uint8_t> trecho_do_item(Bytes dados, std::uint64_t inicio, std::uint64_t fim) {
  const std::uint64_t tamanho = dados.size();
  const std::uint64_t a = std::min(inicio, tamanho);
  std::uint64_t b = fim < a ? inicio : fim;
  b = std::min(b, tamanho);
  if (fim > inicio && inicio < tamanho && b > a) return dados.subspan(a, b - a);
  return {};
}

// A raw deflate stream decoded by ISA-L (about twice zlib's speed here), the output dropped and
// its CRC-32 counted by the decoder. Gives the counts only when the stream ended cleanly; any
// other outcome is left to zlib, whose stop texts and counts the journal keeps.
std::optional<LeituraItem> inflar_rapido(std::span<const std::uint8_t> entrada) {
  // The decoder's state holds its tables and history (tens of KiB): one per read, on the heap.
  auto estado = std::make_unique<inflate_state>();
  isal_inflate_init(estado.get());
  estado->crc_flag = ISAL_GZIP_NO_HDR;
  auto saida = std::make_unique<std::uint8_t[]>(BUFFER_SAIDA);
  std::uint64_t consumidos = 0, gerados = 0;
  // ISA-L counts in 32 bits: input is offered in pieces and the output counted here.
  std::uint64_t oferecidos = 0;
  while (true) {
    if (estado->avail_in == 0 && oferecidos < entrada.size()) {
      const auto oferta = static_cast<std::uint32_t>(
          std::min<std::uint64_t>(entrada.size() - oferecidos, PEDACO_ENTRADA));
      estado->next_in = const_cast<std::uint8_t*>(entrada.data() + oferecidos);
      estado->avail_in = oferta;
      oferecidos += oferta;
    }
    estado->next_out = saida.get();
    estado->avail_out = static_cast<std::uint32_t>(BUFFER_SAIDA);
    const std::uint32_t antes_in = estado->avail_in;
    const int rc = isal_inflate(estado.get());
    const std::uint64_t produzidos = BUFFER_SAIDA - estado->avail_out;
    gerados += produzidos;
    if (rc != ISAL_DECOMP_OK) return std::nullopt;
    if (estado->block_state == ISAL_BLOCK_FINISH) {
      // The decoder reads ahead into a bit buffer and keeps what it read past the stream's end:
      // the whole bytes still in that buffer were not part of the stream. Bytes it set aside
      // at a piece's boundary are not accounted so simply; such a stream is left to zlib.
      if (estado->tmp_in_size != 0 || estado->read_in_length < 0) return std::nullopt;
      const std::uint64_t adiante = static_cast<std::uint64_t>(estado->read_in_length) / 8;
      consumidos = oferecidos - estado->avail_in;
      if (adiante > consumidos) return std::nullopt;
      consumidos -= adiante;
      LeituraItem r;
      r.parada = ParadaLeitura::Fim;
      r.lidos = consumidos;
      r.gerados = gerados;
      r.crc = estado->crc;
      return r;
    }
    if (produzidos == 0 && antes_in == estado->avail_in && oferecidos == entrada.size())
      return std::nullopt;  // the input ran out inside the stream
  }
}

}  // namespace

std::uint32_t somar_crc(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
  // ISA-L's CRC-32 is zlib's (the same polynomial, start and end), about four times faster here.
  if (bytes.empty()) return crc;
  return crc32_gzip_refl(crc, bytes.data(), bytes.size());
}

std::optional<LeituraItem> ler_deflate_rapido(Bytes dados, std::uint64_t inicio,
                                              std::uint64_t fim) {
  return inflar_rapido(trecho_do_item(dados, inicio, fim));
}

LeituraItem ler_item_descartando(Bytes dados, std::uint16_t metodo, std::uint64_t inicio,
                                 std::uint64_t fim, bool completo) {
  auto r = ler_item_deflate(
      dados, metodo, inicio, fim, completo,
      [](std::span<const std::uint8_t>) -> std::expected<void, nucleo::ErroES> { return {}; });
  // A sink that never fails never ends the read with an error.
  return std::move(*r);
}

std::expected<LeituraItem, nucleo::ErroES> ler_item_deflate(Bytes dados, std::uint16_t metodo,
                                                            std::uint64_t inicio, std::uint64_t fim,
                                                            bool completo,
                                                            const Sumidouro& sumidouro) {
  const std::span<const std::uint8_t> entrada = trecho_do_item(dados, inicio, fim);

  LeituraItem r;
  r.crc = static_cast<std::uint32_t>(crc32(0, nullptr, 0));
  switch (metodo) {
    case 0: {
      if (!entrada.empty()) {
        if (auto ok = sumidouro(entrada); !ok) return std::unexpected(std::move(ok.error()));
      }
      r.crc = somar_crc(r.crc, entrada);
      r.parada = completo ? ParadaLeitura::Fim : ParadaLeitura::Cortado;
      r.lidos = r.gerados = entrada.size();
      return r;
    }
    case 8: return ler_deflate(entrada, sumidouro);
    default:
      r.parada = ParadaLeitura::MetodoNaoSuportado;
      r.lidos = entrada.size();
      return r;
  }
}

std::optional<LeituraMemoria> ler_item_memoria(Bytes dados, std::uint16_t metodo,
                                               std::uint64_t inicio, std::uint64_t fim,
                                               bool completo, std::uint64_t limite) {
  LeituraMemoria m;
  auto leitura = ler_item_deflate(
      dados, metodo, inicio, fim, completo,
      [&](std::span<const std::uint8_t> pedaco) -> std::expected<void, nucleo::ErroES> {
        if (pedaco.size() > limite - m.bytes.size()) return std::unexpected(nucleo::ErroES{});
        m.bytes.insert(m.bytes.end(), pedaco.begin(), pedaco.end());
        return {};
      });
  if (!leitura) return std::nullopt;
  m.leitura = std::move(*leitura);
  return m;
}

}  // namespace tessel::formatos::zip
