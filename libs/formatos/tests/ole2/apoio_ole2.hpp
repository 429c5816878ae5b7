// What the legacy Office tests share: sound files made by LibreOffice (once per build folder),
// a small compound-file generator over libgsf, the olefile reading of a file, and damage.
#pragma once

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../apoio_arquivos.hpp"
#include "../apoio_leitura.hpp"
#include "formatos/leitor_bytes.hpp"
#include "formatos/ole2/registros.hpp"
#include "nucleo/hash.hpp"

namespace tessel::formatos::ole2::teste {

using formatos::teste::PastaTemporaria;
using Clsid = std::array<std::uint8_t, 16>;

inline std::string rodar(const std::string& linha, int* status = nullptr) {
  FILE* p = ::popen(linha.c_str(), "r");
  std::string saida;
  char bloco[4096];
  while (const std::size_t n = std::fread(bloco, 1, sizeof bloco, p)) saida.append(bloco, n);
  const int s = ::pclose(p);
  if (status) *status = WEXITSTATUS(s);
  return saida;
}

// The LibreOffice samples: texto.doc, planilha.xls, tres.xls, apresentacao.ppt, and the large
// grande.doc, grande.xls and grande.ppt (over 300 KB, main stream across a FAT sector), each set
// made once.
inline std::filesystem::path amostra(const std::string& nome) {
  const bool grande = nome.starts_with("grande.");
  const std::filesystem::path pasta =
      std::string(TESSEL_BINARIOS "/amostras_ole2") + (grande ? "_grandes" : "");
  if (!std::filesystem::is_directory(pasta)) {
    std::system(("/usr/bin/python3 '" TESSEL_FONTE "/libs/formatos/tests/ole2/amostras.py' '" +
                 pasta.string() + "'" + (grande ? " grandes" : ""))
                    .c_str());
  }
  return pasta / nome;
}

inline std::vector<std::uint8_t> bytes_de(const std::filesystem::path& caminho) {
  const std::string s = formatos::teste::ler(caminho);
  return {s.begin(), s.end()};
}

// olefile's strict reading of the bytes (JSON from ler_ole.py); null when it refused them.
inline nlohmann::json ler_com_olefile(const std::vector<std::uint8_t>& bytes) {
  PastaTemporaria pasta;
  const auto arquivo = pasta.gravar("x.bin", bytes);
  int status = 0;
  const std::string saida =
      rodar("/usr/bin/python3 '" TESSEL_FONTE "/libs/formatos/tests/ole2/ler_ole.py' '" +
                arquivo.string() + "' 2>/dev/null",
            &status);
  if (status != 0) return nullptr;
  return nlohmann::json::parse(saida);
}

// A CLSID as olefile writes it: the first three fields little-endian.
inline std::string clsid_texto(const Clsid& c) {
  char t[40];
  std::snprintf(t, sizeof t, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X",
                c[3], c[2], c[1], c[0], c[5], c[4], c[7], c[6], c[8], c[9], c[10], c[11], c[12],
                c[13], c[14], c[15]);
  return t;
}

inline std::string juntar(const std::vector<std::string>& caminho) {
  std::string t;
  for (const auto& n : caminho) t += (t.empty() ? "" : "/") + n;
  return t;
}

// The reading in olefile's JSON form, to compare with it.
inline nlohmann::json como_olefile(const LeituraOle2& l) {
  nlohmann::json j = {{"setor", l.versao == 4 ? 4096 : 512},
                      {"raiz", clsid_texto(l.clsid_raiz)},
                      {"armazens", nlohmann::json::object()},
                      {"fluxos", nlohmann::json::object()}};
  for (const auto& a : l.armazens) j["armazens"][juntar(a.caminho)] = clsid_texto(a.clsid);
  for (const auto& f : l.fluxos)
    j["fluxos"][juntar(f.caminho)] = {f.dados.size(), nucleo::sha256_bytes(f.dados)};
  return j;
}

// One object of a generated file: a storage or a stream, after its parent.
struct Objeto {
  std::vector<std::string> caminho;
  bool armazem = false;
  std::string dados;
  Clsid clsid{};
};

// A compound file written by libgsf exactly as described (names taken as they are).
inline std::vector<std::uint8_t> gerar(int versao, const Clsid& raiz_clsid,
                                       const std::vector<Objeto>& objetos) {
  gsf_init();
  GsfOutput* sink = gsf_output_memory_new();
  GsfOutfile* raiz = gsf_outfile_msole_new_full(sink, versao == 4 ? 4096 : 512, 64);
  gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(raiz), raiz_clsid.data());
  std::map<std::string, GsfOutfile*> armazens;
  std::vector<GsfOutfile*> ordem;
  for (const auto& o : objetos) {
    std::vector<std::string> pai(o.caminho.begin(), o.caminho.end() - 1);
    GsfOutfile* dono = pai.empty() ? raiz : armazens.at(juntar(pai));
    GsfOutput* filho = gsf_outfile_new_child(dono, o.caminho.back().c_str(), o.armazem);
    if (o.armazem) {
      gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(filho), o.clsid.data());
      armazens[juntar(o.caminho)] = GSF_OUTFILE(filho);
      ordem.push_back(GSF_OUTFILE(filho));
    } else {
      gsf_output_write(filho, o.dados.size(), reinterpret_cast<const guint8*>(o.dados.data()));
      gsf_output_close(filho);
      g_object_unref(filho);
    }
  }
  for (auto it = ordem.rbegin(); it != ordem.rend(); ++it) {
    gsf_output_close(GSF_OUTPUT(*it));
    g_object_unref(*it);
  }
  gsf_output_close(GSF_OUTPUT(raiz));
  const guint8* b = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink));
  std::vector<std::uint8_t> bytes(b, b + gsf_output_size(sink));
  g_object_unref(raiz);
  g_object_unref(sink);
  return bytes;
}

inline Clsid clsid_de(std::uint8_t semente) {
  Clsid c;
  for (std::size_t i = 0; i < c.size(); ++i) c[i] = static_cast<std::uint8_t>(semente + 17 * i);
  return c;
}

// Text of `n` bytes that does not repeat within a sector.
inline std::string conteudo(std::size_t n, char base = 'a') {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(base + (i * 7 + i / 26) % 26));
  return s;
}

// Damage.
inline void escrever_le32(std::vector<std::uint8_t>& b, std::size_t pos, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[pos + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t pos) {
  return ler_le32(b, pos).value();
}
inline std::size_t tamanho_setor(const std::vector<std::uint8_t>& b) {
  return b[30] == 12 ? 4096 : 512;
}
inline std::size_t posicao_setor(const std::vector<std::uint8_t>& b, std::uint32_t s) {
  return (s + 1) * tamanho_setor(b);
}
inline void zerar_setor(std::vector<std::uint8_t>& b, std::uint32_t s) {
  const std::size_t p = posicao_setor(b, s);
  std::fill(b.begin() + static_cast<std::ptrdiff_t>(p),
            b.begin() + static_cast<std::ptrdiff_t>(p + tamanho_setor(b)), 0);
}

// The offset of the directory entry named `nome` (ASCII, whole name), searched at entry
// boundaries.
inline std::size_t entrada(const std::vector<std::uint8_t>& b, const std::string& nome) {
  std::vector<std::uint8_t> agulha;
  for (char c : nome) agulha.insert(agulha.end(), {static_cast<std::uint8_t>(c), 0});
  agulha.insert(agulha.end(), {0, 0});
  for (std::size_t p = 512; p + 128 <= b.size(); p += 128)
    if (std::equal(agulha.begin(), agulha.end(), b.begin() + static_cast<std::ptrdiff_t>(p)))
      return p;
  ADD_FAILURE() << nome;
  return 0;
}

}  // namespace tessel::formatos::ole2::teste

namespace tessel::formatos::ole2::teste {

// What LibreOffice makes of the bytes (given the extension `tipo`) with an export filter: each
// output file's name and text.
inline std::map<std::string, std::string> converter_com_libreoffice(
    const std::vector<std::uint8_t>& bytes, const std::string& tipo, const std::string& filtro) {
  PastaTemporaria pasta;
  const auto entrada = pasta.gravar("entrada." + tipo, bytes);
  const auto saida = pasta / "saida";
  std::filesystem::create_directories(saida);
  rodar("soffice -env:UserInstallation=file://" + (pasta / "perfil").string() +
        " --headless --convert-to '" + filtro + "' --outdir '" + saida.string() + "' '" +
        entrada.string() + "' >/dev/null 2>&1");
  std::map<std::string, std::string> textos;
  for (const auto& e : std::filesystem::directory_iterator(saida))
    textos[e.path().filename().string()] = formatos::teste::ler(e.path());
  return textos;
}

inline constexpr const char* FILTRO_TEXTO = "txt:Text";
// Every sheet to its own CSV file, UTF-8, values as shown.
inline constexpr const char* FILTRO_CSV =
    "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1";

inline bool lentos_pedidos() {
  const char* v = std::getenv("TESSEL_LENTOS");
  return v != nullptr && std::string_view(v) == "1";
}

}  // namespace tessel::formatos::ole2::teste

// GTEST_SKIP only leaves the function it is written in: it must stand in the test itself.
#define SO_LENTOS_OLE2()                                \
  if (!tessel::formatos::ole2::teste::lentos_pedidos()) \
  GTEST_SKIP() << "set TESSEL_LENTOS=1 (ctest -L slow)"

namespace tessel::formatos::ole2::teste {

// The file with its directory sectors (from the header's first one to the end, where
// LibreOffice puts them) zeroed.
inline std::vector<std::uint8_t> sem_diretorio(std::vector<std::uint8_t> b) {
  std::fill(b.begin() + static_cast<std::ptrdiff_t>(posicao_setor(b, le32(b, 48))), b.end(), 0);
  return b;
}

}  // namespace tessel::formatos::ole2::teste
