/*
 * Writes a zip package front to back into a new file: local headers and data first, then the
 * central directory and end records, and last the publishing of the file. Appended bytes go
 * through one buffer; `deslocamento_` counts all of them and `inicio_buffer_` those already
 * flushed, so the two differ by the buffer's size. Each entry also leaves a record in memory, from
 * which `finalizar` builds the directory. `EscritaDeflate` compresses content into the same stream
 * of appends, and its totals can then be put into the header already written or into a descriptor
 * behind the data.
 */
#include "formatos/zip/escritor.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "formatos/zip/registros.hpp"

namespace tessel::formatos::zip {
namespace {

constexpr std::size_t TAMANHO_BUFFER = 1 << 20;
constexpr std::size_t SAIDA_DEFLATE = 32 * 1024;
constexpr std::uint64_t PEDACO_ZLIB = 1u << 30;  // zlib counts in 32-bit fields
constexpr std::uint16_t VERSAO_20 = 20;
constexpr std::uint16_t VERSAO_ZIP64 = 45;

// Little-endian, low byte first, as zip records require; `p32` and `p64` build on this by writing
// their low half first.
void p16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void p32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  p16(b, static_cast<std::uint16_t>(v));
  p16(b, static_cast<std::uint16_t>(v >> 16));
}
void p64(std::vector<std::uint8_t>& b, std::uint64_t v) {
  p32(b, static_cast<std::uint32_t>(v));
  p32(b, static_cast<std::uint32_t>(v >> 32));
}
void pbytes(std::vector<std::uint8_t>& b, std::span<const std::uint8_t> s) {
  b.insert(b.end(), s.begin(), s.end());
}

// `finalizar` uses the same threshold to choose which values go into the zip64 field. The two
// tests must stay equal, or a marker would stand without its 64-bit value.
std::uint32_t campo32(std::uint64_t v) {
  return v > LIMITE_32 ? MARCA_ZIP64 : static_cast<std::uint32_t>(v);
}

// A write may take fewer bytes than asked, so span and position advance together: of 100 bytes for
// position 500, a write of 60 leaves 40 for position 560.
std::expected<void, nucleo::ErroES> escrever_em(int fd, std::span<const std::uint8_t> bytes,
                                                std::uint64_t posicao) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(posicao));
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(nucleo::erro_do_sistema(errno));
    }
    // A write of nothing would repeat forever, so it ends as an I/O error.
    if (n == 0) return std::unexpected(nucleo::erro_do_sistema(EIO));
    bytes = bytes.subspan(static_cast<std::size_t>(n));
    posicao += static_cast<std::uint64_t>(n);
  }
  return {};
}

}  // namespace

EscritorZip::EscritorZip(ArquivoNovo arquivo) : arquivo_(std::move(arquivo)) {
  buffer_.reserve(TAMANHO_BUFFER);
}

std::expected<EscritorZip, nucleo::ErroES> EscritorZip::criar(
    const std::filesystem::path& destino) {
  auto arquivo = ArquivoNovo::criar(destino);
  if (!arquivo) return std::unexpected(arquivo.error());
  return EscritorZip(std::move(*arquivo));
}

std::expected<void, nucleo::ErroES> EscritorZip::esvaziar() {
  if (buffer_.empty()) return {};
  if (auto r = escrever_tudo(arquivo_.descritor(), buffer_); !r) return r;
  // Must come before the clear, which sets the size to 0.
  inicio_buffer_ += buffer_.size();
  buffer_.clear();
  return {};
}

std::expected<void, nucleo::ErroES> EscritorZip::escrever_dados(
    std::span<const std::uint8_t> bytes) {
  // The buffer never holds more than its 1,048,576 bytes, so the subtraction cannot wrap. With
  // 1,000,000 bytes held there is room for 48,576, and a piece of 50,000 flushes first.
  if (bytes.size() > TAMANHO_BUFFER - buffer_.size()) {
    if (auto r = esvaziar(); !r) return r;
  }
  // Writing past the buffer keeps the order of the bytes: a piece this large either exceeded the
  // room and caused the flush above, or found the buffer empty.
  if (bytes.size() >= TAMANHO_BUFFER) {
    if (auto r = escrever_tudo(arquivo_.descritor(), bytes); !r) return r;
    inicio_buffer_ += bytes.size();
  } else {
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
  }
  deslocamento_ += bytes.size();
  return {};
}

// Returns where the header begins, for `corrigir_cabecalho` and `registro_central`. Without
// `zip64` the sizes are cut to 32 bits, so the caller must ask for it before writing an entry that
// may outgrow them.
std::expected<std::uint64_t, nucleo::ErroES> EscritorZip::cabecalho_local(
    const ModeloEntrada& m, std::uint16_t metodo, std::uint32_t crc, std::uint64_t comprimido,
    std::uint64_t descomprimido, bool zip64) {
  std::vector<std::uint8_t> c;
  c.reserve(TAMANHO_LOCAL + m.nome_bruto.size() + 20 + m.extra.size());
  p32(c, ASSINATURA_LOCAL);
  p16(c, zip64 ? VERSAO_ZIP64 : VERSAO_20);
  p16(c, m.flags);
  p16(c, metodo);
  p16(c, m.hora_dos);
  p16(c, m.data_dos);
  p32(c, crc);
  p32(c, zip64 ? MARCA_ZIP64 : static_cast<std::uint32_t>(comprimido));
  p32(c, zip64 ? MARCA_ZIP64 : static_cast<std::uint32_t>(descomprimido));
  p16(c, static_cast<std::uint16_t>(m.nome_bruto.size()));
  p16(c, static_cast<std::uint16_t>(m.extra.size() + (zip64 ? 20 : 0)));
  pbytes(c, m.nome_bruto);
  // The 20 bytes are 2 of ID, 2 of length and two 8-byte sizes, uncompressed first. The field goes
  // before the model's own extra data because `corrigir_cabecalho` looks for it right after the
  // name.
  if (zip64) {
    p16(c, ID_ZIP64);
    p16(c, 16);
    p64(c, descomprimido);
    p64(c, comprimido);
  }
  pbytes(c, m.extra);
  const std::uint64_t posicao = deslocamento_;
  if (auto r = escrever_dados(c); !r) return std::unexpected(r.error());
  return posicao;
}

// Belongs directly after the entry's data. `zip64` must match the header's, since it decides
// between 8-byte and 4-byte sizes. The compressed size comes first here, the reverse of the zip64
// field.
std::expected<void, nucleo::ErroES> EscritorZip::descritor(std::uint32_t crc,
                                                           std::uint64_t comprimido,
                                                           std::uint64_t descomprimido,
                                                           bool zip64) {
  std::vector<std::uint8_t> d;
  p32(d, ASSINATURA_DESCRITOR);
  p32(d, crc);
  if (zip64) {
    p64(d, comprimido);
    p64(d, descomprimido);
  } else {
    p32(d, static_cast<std::uint32_t>(comprimido));
    p32(d, static_cast<std::uint32_t>(descomprimido));
  }
  return escrever_dados(d);
}

// Overwrites fields without changing any length, so `tamanho_nome` and `zip64` must be those the
// header was written with. With `zip64` the 32-bit sizes keep their markers.
std::expected<void, nucleo::ErroES> EscritorZip::corrigir_cabecalho(
    std::uint64_t posicao, std::size_t tamanho_nome, std::uint32_t crc, std::uint64_t comprimido,
    std::uint64_t descomprimido, bool zip64) {
  // CRC and 32-bit sizes at offset 14; with the zip64 field, the 64-bit sizes in its data.
  std::vector<std::uint8_t> campos;
  p32(campos, crc);
  if (!zip64) {
    p32(campos, static_cast<std::uint32_t>(comprimido));
    p32(campos, static_cast<std::uint32_t>(descomprimido));
  }
  std::vector<std::uint8_t> tamanhos64;
  p64(tamanhos64, descomprimido);
  p64(tamanhos64, comprimido);
  // The last 4 skip the field's ID and length. For a header at 1000 with an 8-byte name, the sizes
  // start at 1000 + 30 + 8 + 4 = 1042.
  const std::uint64_t pos64 = posicao + TAMANHO_LOCAL + tamanho_nome + 4;

  // A header still in the buffer is patched there; one already on disk is written in place,
  // without moving the position of the appends.
  auto colocar = [&](std::span<const std::uint8_t> b,
                     std::uint64_t em) -> std::expected<void, nucleo::ErroES> {
    if (em >= inicio_buffer_) {
      std::copy(b.begin(), b.end(),
                buffer_.begin() + static_cast<std::ptrdiff_t>(em - inicio_buffer_));
      return {};
    }
    if (em + b.size() > inicio_buffer_) {
      // Straddles the flushed part and the buffer: flush first, then write it in place.
      if (auto r = esvaziar(); !r) return r;
    }
    return escrever_em(arquivo_.descritor(), b, em);
  };
  if (auto r = colocar(campos, posicao + 14); !r) return r;
  if (zip64) return colocar(tamanhos64, pos64);
  return {};
}

// Writes nothing yet: name and extra data are copied and kept until `finalizar`. CRC and sizes
// must be final by now, as the record is not corrected later.
void EscritorZip::registro_central(const ModeloEntrada& m, std::uint16_t metodo, std::uint32_t crc,
                                   std::uint64_t comprimido, std::uint64_t descomprimido,
                                   std::uint64_t posicao) {
  RegistroCentral r;
  r.nome_bruto.assign(m.nome_bruto.begin(), m.nome_bruto.end());
  r.extra.assign(m.extra.begin(), m.extra.end());
  r.comprimido = comprimido;
  r.descomprimido = descomprimido;
  r.deslocamento_local = posicao;
  r.crc = crc;
  r.atributos_externos = m.atributos_externos;
  r.flags = m.flags;
  r.metodo = metodo;
  r.hora_dos = m.hora_dos;
  r.data_dos = m.data_dos;
  r.versao_criador = m.versao_criador;
  registros_.push_back(std::move(r));
}

// Stores the data uncompressed (method 0), so both sizes are equal and known before the header is
// written. The CRC is taken from the caller, not computed. The directory record comes last, so an
// entry whose write failed is not listed.
std::expected<void, nucleo::ErroES> EscritorZip::gravar_item_zip(
    const ModeloEntrada& m, std::uint32_t crc, std::span<const std::uint8_t> dados) {
  const bool zip64 = dados.size() > LIMITE_32;
  auto posicao = cabecalho_local(m, 0, crc, dados.size(), dados.size(), zip64);
  if (!posicao) return std::unexpected(posicao.error());
  if (auto r = escrever_dados(dados); !r) return r;
  registro_central(m, 0, crc, dados.size(), dados.size(), *posicao);
  return {};
}

std::expected<void, nucleo::ErroES> EscritorZip::finalizar() {
  const std::uint64_t inicio = deslocamento_;
  for (const auto& r : registros_) {
    std::vector<std::uint8_t> z64;
    // The order is fixed by the format, and only values too big for their 32-bit field are
    // present; readers tell which by the markers. A small entry at offset 5 GiB gets 8 bytes of
    // data, making a 12-byte field.
    for (const std::uint64_t v : {r.descomprimido, r.comprimido, r.deslocamento_local}) {
      if (v > LIMITE_32) p64(z64, v);
    }
    std::vector<std::uint8_t> c;
    p32(c, ASSINATURA_CENTRAL);
    p16(c, r.versao_criador);
    p16(c, z64.empty() ? VERSAO_20 : VERSAO_ZIP64);
    p16(c, r.flags);
    p16(c, r.metodo);
    p16(c, r.hora_dos);
    p16(c, r.data_dos);
    p32(c, r.crc);
    p32(c, campo32(r.comprimido));
    p32(c, campo32(r.descomprimido));
    p16(c, static_cast<std::uint16_t>(r.nome_bruto.size()));
    p16(c, static_cast<std::uint16_t>((z64.empty() ? 0 : 4 + z64.size()) + r.extra.size()));
    p16(c, 0);  // comment
    p16(c, 0);  // disk
    p16(c, 0);  // internal attributes
    p32(c, r.atributos_externos);
    p32(c, campo32(r.deslocamento_local));
    pbytes(c, r.nome_bruto);
    if (!z64.empty()) {
      p16(c, ID_ZIP64);
      p16(c, static_cast<std::uint16_t>(z64.size()));
      pbytes(c, z64);
    }
    pbytes(c, r.extra);
    if (auto e = escrever_dados(c); !e) return e;
  }
  const std::uint64_t n = registros_.size();
  const std::uint64_t tamanho = deslocamento_ - inicio;
  std::vector<std::uint8_t> fim;
  // A count of 65,535 already needs the zip64 record, because 0xFFFF in the 16-bit field is itself
  // the marker.
  if (inicio > LIMITE_32 || n > 0xFFFE || tamanho > LIMITE_32) {
    const std::uint64_t posicao64 = deslocamento_;
    p32(fim, ASSINATURA_FIM64);
    // Counts what follows this field in the record: 2 + 2 + 4 + 4 + 4 × 8 = 44.
    p64(fim, 44);
    p16(fim, VERSAO_ZIP64);
    p16(fim, VERSAO_ZIP64);
    p32(fim, 0);
    p32(fim, 0);
    p64(fim, n);
    p64(fim, n);
    p64(fim, tamanho);
    p64(fim, inicio);
    p32(fim, ASSINATURA_LOCALIZADOR64);
    p32(fim, 0);
    p64(fim, posicao64);
    p32(fim, 1);
  }
  // Saturates instead of wrapping: 70,000 entries give 65,535, which sends readers to the zip64
  // record.
  const auto n16 = static_cast<std::uint16_t>(std::min<std::uint64_t>(n, 0xFFFF));
  p32(fim, ASSINATURA_FIM);
  p16(fim, 0);
  p16(fim, 0);
  p16(fim, n16);
  p16(fim, n16);
  p32(fim, tamanho >= 0xFFFFFFFF ? 0xFFFFFFFF : static_cast<std::uint32_t>(tamanho));
  p32(fim, inicio >= 0xFFFFFFFF ? 0xFFFFFFFF : static_cast<std::uint32_t>(inicio));
  p16(fim, 0);
  if (auto e = escrever_dados(fim); !e) return e;
  // Without this flush before publishing, the file would lack whatever is still in the buffer, the
  // end record included.
  if (auto e = esvaziar(); !e) return e;
  return arquivo_.publicar();
}

EscritaDeflate::EscritaDeflate(EscritorZip& escritor)
    : escritor_(escritor), saida_(std::make_unique<std::uint8_t[]>(SAIDA_DEFLATE)) {
  // Negative window bits give raw deflate, without zlib's header and checksum, as zip entries hold
  // it. A constructor cannot return an error, so a failed start is kept in `aberto_` and reported
  // by `escrever` and `terminar`.
  aberto_ = deflateInit2(&z_, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
  crc_ = static_cast<std::uint32_t>(crc32(0, nullptr, 0));
}

EscritaDeflate::~EscritaDeflate() {
  if (aberto_) deflateEnd(&z_);
}

std::expected<void, nucleo::ErroES> EscritaDeflate::passo(int flush) {
  while (true) {
    z_.next_out = saida_.get();
    z_.avail_out = static_cast<uInt>(SAIDA_DEFLATE);
    const int rc = deflate(&z_, flush);
    if (rc == Z_STREAM_ERROR) return std::unexpected(nucleo::ErroES{0, "corrupt deflate stream"});
    const std::size_t n = SAIDA_DEFLATE - z_.avail_out;
    if (n > 0) {
      if (auto r = escritor_.escrever_dados({saida_.get(), n}); !r) return r;
      comprimidos_ += n;
    }
    // When finishing, only the stream's end counts. Otherwise all input must be taken and the
    // output not full, since a full one may hide more. This test must precede the next: if the
    // last round filled the output exactly, deflate now reports Z_BUF_ERROR with nothing written,
    // which is a normal end.
    if (flush == Z_FINISH ? rc == Z_STREAM_END : (z_.avail_in == 0 && z_.avail_out != 0)) return {};
    if (rc == Z_BUF_ERROR && n == 0)
      return std::unexpected(nucleo::ErroES{0, "corrupt deflate stream"});
  }
}

std::expected<void, nucleo::ErroES> EscritaDeflate::escrever(std::span<const std::uint8_t> bytes) {
  if (!aberto_) return std::unexpected(nucleo::ErroES{0, "corrupt deflate stream"});
  while (!bytes.empty()) {
    const auto n = static_cast<uInt>(std::min<std::uint64_t>(bytes.size(), PEDACO_ZLIB));
    // The CRC covers the uncompressed bytes, in the same pieces deflate gets: 2.5 GiB go in as 1,
    // 1 and 0.5 GiB.
    crc_ = static_cast<std::uint32_t>(crc32(crc_, bytes.data(), n));
    descomprimidos_ += n;
    z_.next_in = const_cast<Bytef*>(bytes.data());
    z_.avail_in = n;
    if (auto r = passo(Z_NO_FLUSH); !r) return r;
    bytes = bytes.subspan(n);
  }
  return {};
}

// Flushes what deflate still holds, so the compressed total is complete only after this. No
// `escrever` may follow, as the stream has ended.
std::expected<std::uint64_t, nucleo::ErroES> EscritaDeflate::terminar() {
  if (!aberto_) return std::unexpected(nucleo::ErroES{0, "corrupt deflate stream"});
  z_.next_in = nullptr;
  z_.avail_in = 0;
  if (auto r = passo(Z_FINISH); !r) return std::unexpected(r.error());
  return comprimidos_;
}

}  // namespace tessel::formatos::zip
