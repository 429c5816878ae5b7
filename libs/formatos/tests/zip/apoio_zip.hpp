// Helpers of the zip engine's tests: the sound packages built once per run, a small in-memory
// zip builder for hand-made cases, damage recipes and an independent raw inflate.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "../apoio_arquivos.hpp"
#include "formatos/diario.hpp"
#include "formatos/zip/estrutura.hpp"

namespace tessel::formatos::teste {

using Dados = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty vector and no error, so callers that depend on the
// content check its size.
inline Dados ler_arquivo(const std::filesystem::path& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  return Dados(std::istreambuf_iterator<char>(f), {});
}

inline Dados bytes_de(std::string_view s) { return Dados(s.begin(), s.end()); }

// The sound packages of pacotes.py, built once per test run.
inline const std::filesystem::path& pasta_pacotes() {
  static PastaTemporaria pasta;
  // Static initialisation runs the script on the first call only, and pasta is declared first
  // because the script writes into it.
  static const bool feito = [] {
    const std::string comando = std::string("/usr/bin/python3 '") + TESSEL_FONTE +
                                "/libs/formatos/tests/zip/pacotes.py' '" +
                                pasta.caminho().string() + "'";
    return std::system(comando.c_str()) == 0;
  }();
  // Evaluated on each call, so a failed build is reported in each test that asks for a package and
  // not only in the first one.
  EXPECT_TRUE(feito) << "pacotes.py failed";
  return pasta.caminho();
}

inline Dados pacote(std::string_view nome) { return ler_arquivo(pasta_pacotes() / nome); }

// Where a sound archive's pieces lie, read plainly from its end record and directory.
struct Mapa {
  std::size_t inicio_diretorio = 0;
  struct Entrada {
    std::string nome;
    std::size_t local = 0;       // local header
    std::size_t dados = 0;       // first data byte
    std::size_t comprimido = 0;  // compressed size
    std::uint16_t metodo = 0;
  };
  std::vector<Entrada> entradas;
  // Gives the first entry with that name. A missing name fails the test but still returns the
  // first entry, so the map must not be empty.
  const Entrada& de(std::string_view nome) const {
    for (const auto& e : entradas) {
      if (e.nome == nome) return e;
    }
    ADD_FAILURE() << "no entry " << nome;
    return entradas.front();
  }
};

// Reads a sound archive plainly (zip64 records included) to know where to damage it.
inline Mapa mapear(const Dados& d) {
  Mapa m;
  // The end record takes 22 bytes when it has no comment. Starting there and stepping back finds
  // it behind a trailing comment too; the archive must contain one, since the search has no other
  // stop.
  std::size_t fim = d.size() - 22;
  while (ler_le32(d, fim).value() != 0x06054B50) --fim;
  std::uint64_t n = ler_le16(d, fim + 10).value();
  m.inicio_diretorio = ler_le32(d, fim + 16).value();
  // A zip64 archive has a 20-byte locator right before the end record. Its bytes 8 to 15, at fim -
  // 12, give the position of the zip64 end record, whose count and directory offset replace the
  // narrower ones.
  if (fim >= 20 && ler_le32(d, fim - 20).value() == 0x07064B50) {
    const std::size_t z = ler_le64(d, fim - 12).value();
    n = ler_le64(d, z + 32).value();
    m.inicio_diretorio = ler_le64(d, z + 48).value();
  }
  std::size_t q = m.inicio_diretorio;
  for (std::uint64_t i = 0; i < n; ++i) {
    Mapa::Entrada e;
    // Name, extra field and comment follow the 46 fixed bytes of a central header, and all three
    // lengths are needed to reach the next header.
    const std::size_t nn = ler_le16(d, q + 28).value(), ne = ler_le16(d, q + 30).value(),
                      nc = ler_le16(d, q + 32).value();
    e.nome.assign(d.begin() + q + 46, d.begin() + q + 46 + nn);
    e.metodo = ler_le16(d, q + 10).value();
    std::uint64_t u = ler_le32(d, q + 24).value(), c = ler_le32(d, q + 20).value(),
                  local = ler_le32(d, q + 42).value();
    for (std::size_t x = q + 46 + nn; x + 4 <= q + 46 + nn + ne;) {
      const std::size_t id = ler_le16(d, x).value(), tam = ler_le16(d, x + 2).value();
      if (id == 1) {
        std::size_t k = x + 4;
        // The zip64 field stores only the values whose 32-bit slot is all ones, in this fixed
        // order. With u = 100 and the other two saturated, c is read at x + 4 and local at x + 12.
        // u is not kept in the map, but it must be in the list so that k moves past its value.
        for (std::uint64_t* campo : {&u, &c, &local}) {
          if (*campo == 0xFFFFFFFF) {
            *campo = ler_le64(d, k).value();
            k += 8;
          }
        }
      }
      // The stored length leaves out the record's own 4-byte id and length.
      x += 4 + tam;
    }
    e.comprimido = c;
    e.local = local;
    // Uses the lengths in the local header, because its extra field may differ in size from the
    // central one. A header at 0 with a 9-byte name and no extra puts the data at 39.
    e.dados = e.local + 30 + ler_le16(d, e.local + 26).value() + ler_le16(d, e.local + 28).value();
    m.entradas.push_back(e);
    q += 46 + nn + ne + nc;
  }
  return m;
}

// Negative window bits select raw deflate, the form zip stores, with no zlib header or checksum.
// Damaged or cut input is not reported: the result is whatever was decoded before the stop.
inline Dados inflar_cru(const std::uint8_t* p, std::size_t n) {
  z_stream z{};
  inflateInit2(&z, -MAX_WBITS);
  Dados saida;
  std::uint8_t buf[65536];
  z.next_in = const_cast<std::uint8_t*>(p);
  z.avail_in = static_cast<uInt>(n);
  while (true) {
    z.next_out = buf;
    z.avail_out = sizeof buf;
    const int rc = inflate(&z, Z_NO_FLUSH);
    // Kept before rc is examined, because the call that ends the stream or hits an error may also
    // have produced output.
    saida.insert(saida.end(), buf, buf + (sizeof buf - z.avail_out));
    if (rc != Z_OK) break;
  }
  inflateEnd(&z);
  return saida;
}

inline Dados deflate_cru(const Dados& entrada) {
  z_stream z{};
  deflateInit2(&z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // deflateBound gives the worst-case size for this stream's settings, so it has to follow the
  // init call. With that much room a single Z_FINISH call completes, and the buffer is then cut to
  // the bytes written.
  Dados saida(deflateBound(&z, entrada.size()));
  z.next_in = const_cast<std::uint8_t*>(entrada.data());
  z.avail_in = static_cast<uInt>(entrada.size());
  z.next_out = saida.data();
  z.avail_out = static_cast<uInt>(saida.size());
  deflate(&z, Z_FINISH);
  saida.resize(z.total_out);
  deflateEnd(&z);
  return saida;
}

inline std::uint32_t crc_de(const Dados& d) {
  return static_cast<std::uint32_t>(crc32(0, d.data(), static_cast<uInt>(d.size())));
}

// A hand-made zip in memory: each entry's local header and data, then the directory and the end
// record. Sizes and CRC come from the data unless a test overrides them.
class ConstrutorZip {
 public:
  // The defaults describe an ordinary deflated entry. The declared CRC and sizes change only what
  // the headers and descriptor say, while the bytes written stay the same.
  struct Entrada {
    std::string nome;
    Dados conteudo;
    std::uint16_t metodo = 8;
    std::uint16_t flags = 0;
    bool descritor = false;  // streamed: sizes and CRC 0 in the local header, descriptor after
    bool assinatura_descritor = true;
    // When false, the header and data are written but the directory does not mention them.
    bool no_diretorio = true;
    Dados extra_local;
    std::optional<std::uint32_t> crc;            // declared CRC instead of the real one
    std::optional<std::uint32_t> comprimido;     // declared compressed size
    std::optional<std::uint32_t> descomprimido;  // declared uncompressed size
    Dados dados_brutos;  // when not empty, written instead of the encoded content
    // Hostile packages: the central entry differing from the local header, or no local header.
    std::optional<std::string> nome_local;        // name in the local header instead of `nome`
    std::optional<std::uint16_t> metodo_central;  // method in the central entry
    Dados extra_central;
    bool so_no_diretorio = false;  // no local header or data: the central entry only
    std::optional<std::uint32_t> deslocamento_central;  // local header offset it gives
  };

  // Entries are written in the order they are added; returning the builder allows chained calls.
  ConstrutorZip& com(Entrada e) {
    entradas_.push_back(std::move(e));
    return *this;
  }
  ConstrutorZip& com(std::string nome, std::string_view conteudo, std::uint16_t metodo = 8) {
    Entrada e;
    e.nome = std::move(nome);
    e.conteudo = bytes_de(conteudo);
    e.metodo = metodo;
    return com(std::move(e));
  }

  // Writes local headers and data first, then the directory from the offsets noted on the way. One
  // stored entry "a.txt" holding "texto" takes 30 + 5 + 5 = 40 bytes, so the directory starts at
  // 40, takes 46 + 5 = 51, and the 22-byte end record brings the total to 113.
  Dados montar(std::size_t* inicio_diretorio = nullptr) const {
    Dados z;
    struct Feito {
      std::size_t local;
      std::uint32_t crc, c, u;
    };
    std::vector<Feito> feitos;
    for (const auto& e : entradas_) {
      // Raw bytes win over the method, and a method other than 8 writes the content as it is. CRC
      // and uncompressed size still come from conteudo, so raw bytes can disagree with them.
      const Dados dados = !e.dados_brutos.empty() ? e.dados_brutos
                          : e.metodo == 8         ? deflate_cru(e.conteudo)
                                                  : e.conteudo;
      const std::uint32_t crc = e.crc.value_or(crc_de(e.conteudo));
      const std::uint32_t c = e.comprimido.value_or(static_cast<std::uint32_t>(dados.size()));
      const std::uint32_t u =
          e.descomprimido.value_or(static_cast<std::uint32_t>(e.conteudo.size()));
      const std::uint16_t flags = static_cast<std::uint16_t>(e.flags | (e.descritor ? 8 : 0));
      // Recorded before the skip below so that feitos keeps the same indexes as entradas_. An
      // entry with no local header therefore gets the offset where the next bytes will go.
      feitos.push_back({z.size(), crc, c, u});
      if (e.so_no_diretorio) continue;
      const std::string& nome_local = e.nome_local ? *e.nome_local : e.nome;
      put32(z, 0x04034B50);
      put16(z, 20);
      put16(z, flags);
      put16(z, e.metodo);
      put16(z, 0);
      put16(z, 0x21);
      put32(z, e.descritor ? 0 : crc);
      put32(z, e.descritor ? 0 : c);
      put32(z, e.descritor ? 0 : u);
      put16(z, static_cast<std::uint16_t>(nome_local.size()));
      put16(z, static_cast<std::uint16_t>(e.extra_local.size()));
      z.insert(z.end(), nome_local.begin(), nome_local.end());
      z.insert(z.end(), e.extra_local.begin(), e.extra_local.end());
      z.insert(z.end(), dados.begin(), dados.end());
      // The descriptor carries the values left at zero in the local header: 16 bytes with its
      // signature, 12 without.
      if (e.descritor) {
        if (e.assinatura_descritor) put32(z, 0x08074B50);
        put32(z, crc);
        put32(z, c);
        put32(z, u);
      }
    }
    const std::size_t inicio = z.size();
    if (inicio_diretorio != nullptr) *inicio_diretorio = inicio;
    std::uint16_t n = 0;
    for (std::size_t i = 0; i < entradas_.size(); ++i) {
      const auto& e = entradas_[i];
      if (!e.no_diretorio) continue;
      // Counts only the entries listed in the directory, since the end record must agree with what
      // was written there.
      ++n;
      const auto& f = feitos[i];
      put32(z, 0x02014B50);
      put16(z, 20);
      put16(z, 20);
      put16(z, static_cast<std::uint16_t>(e.flags | (e.descritor ? 8 : 0)));
      put16(z, e.metodo_central.value_or(e.metodo));
      put16(z, 0);
      put16(z, 0x21);
      put32(z, f.crc);
      put32(z, f.c);
      put32(z, f.u);
      put16(z, static_cast<std::uint16_t>(e.nome.size()));
      put16(z, static_cast<std::uint16_t>(e.extra_central.size()));
      put16(z, 0);
      put16(z, 0);
      put16(z, 0);
      put32(z, 0);
      put32(z, e.deslocamento_central.value_or(static_cast<std::uint32_t>(f.local)));
      z.insert(z.end(), e.nome.begin(), e.nome.end());
      z.insert(z.end(), e.extra_central.begin(), e.extra_central.end());
    }
    // Measured before the end record is appended, so it covers the central headers alone.
    const std::size_t tamanho = z.size() - inicio;
    put32(z, 0x06054B50);
    put16(z, 0);
    put16(z, 0);
    put16(z, n);
    put16(z, n);
    put32(z, static_cast<std::uint32_t>(tamanho));
    put32(z, static_cast<std::uint32_t>(inicio));
    put16(z, 0);
    return z;
  }

  // Zip fields are little-endian: put32 sends its low half first, so 0x04034B50 comes out as 50 4B
  // 03 04.
  static void put16(Dados& z, std::uint16_t v) {
    z.push_back(static_cast<std::uint8_t>(v));
    z.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  static void put32(Dados& z, std::uint32_t v) {
    put16(z, static_cast<std::uint16_t>(v));
    put16(z, static_cast<std::uint16_t>(v >> 16));
  }

 private:
  std::vector<Entrada> entradas_;
};

// Returns the first item with that name, or nullptr. The pointer leads into d, so the diagnosis
// must outlive it and cannot be a temporary.
inline const zip::ItemZip* achar_item(const zip::DiagnosticoZip& d, std::string_view nome) {
  for (const auto& i : d.itens) {
    if (i.nome == nome) return &i;
  }
  return nullptr;
}

// The log is dropped on return and no extension is given to the engine; a test that needs either
// calls motor_zip itself.
inline zip::DiagnosticoZip diagnosticar(const Dados& d) {
  Diario diario;
  return zip::motor_zip(d, diario);
}

}  // namespace tessel::formatos::teste
