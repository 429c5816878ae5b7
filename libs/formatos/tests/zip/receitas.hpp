// Damage recipes applied to the sound packages, shared by the reading and the repair tests.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "apoio_zip.hpp"

namespace tessel::formatos::teste {

enum class Dano {
  Nenhum,
  CortarDentro,     // truncate in the middle of `alvo`'s data
  ZerarFinal,       // zero from the central directory to the end
  ZerarDentro,      // 4 KiB of zeros inside `alvo`'s data, 1000 bytes after its start
  Prefixo,          // 512 bytes of other data in front
  ZerarCabecalho,   // zero `alvo`'s local header (name and extra included)
  CortarDiretorio,  // cut the file where the central directory begins
  VirarByte,        // flip one byte in the middle of `alvo`'s data
};

struct Receita {
  const char* nome;
  const char* pacote;
  Dano dano;
  const char* alvo;
  zip::EstadoIndice indice;
  Veredito veredito;
  // Expected state of some items, by name; items not listed here are not checked.
  std::map<std::string, EstadoParte> estados;
  // Names that must not be among the items (lost before the scan could see them).
  std::vector<std::string> ausentes;
};

inline Dados aplicar(const Dados& sao, Dano dano, const char* alvo) {
  Dados d = sao;
  const Mapa m = mapear(sao);
  switch (dano) {
    case Dano::Nenhum: break;
    case Dano::CortarDentro: {
      const auto& e = m.de(alvo);
      d.resize(e.dados + e.comprimido / 2);
      break;
    }
    case Dano::ZerarFinal:
      std::fill(d.begin() + static_cast<std::ptrdiff_t>(m.inicio_diretorio), d.end(), 0);
      break;
    case Dano::ZerarDentro: {
      const auto& e = m.de(alvo);
      std::fill_n(d.begin() + static_cast<std::ptrdiff_t>(e.dados + 1000), 4096, 0);
      break;
    }
    case Dano::Prefixo: {
      Dados junto(512);
      for (std::size_t i = 0; i < junto.size(); ++i)
        junto[i] = static_cast<std::uint8_t>(i * 37 + 11);
      d.insert(d.begin(), junto.begin(), junto.end());
      break;
    }
    case Dano::ZerarCabecalho: {
      const auto& e = m.de(alvo);
      std::fill(d.begin() + static_cast<std::ptrdiff_t>(e.local),
                d.begin() + static_cast<std::ptrdiff_t>(e.dados), 0);
      break;
    }
    case Dano::CortarDiretorio: d.resize(m.inicio_diretorio); break;
    case Dano::VirarByte: {
      const auto& e = m.de(alvo);
      d[e.dados + e.comprimido / 2] ^= 0x5A;
      break;
    }
  }
  return d;
}

using E = EstadoParte;
using V = Veredito;
using I = zip::EstadoIndice;

inline std::vector<Receita> receitas() {
  return {
      // Sound packages: nothing lost, nothing rebuilt.
      {"docx sao (tipos primeiro)",
       "docx.ct-primeiro.docx",
       Dano::Nenhum,
       "",
       I::Inteiro,
       V::Saudavel,
       {},
       {}},
      {"docx sao (tipos por ultimo)",
       "docx.ct-ultimo.docx",
       Dano::Nenhum,
       "",
       I::Inteiro,
       V::Saudavel,
       {},
       {}},
      {"xlsx sao", "xlsx.ct-primeiro.xlsx", Dano::Nenhum, "", I::Inteiro, V::Saudavel, {}, {}},
      {"pptx sao", "pptx.ct-ultimo.pptx", Dano::Nenhum, "", I::Inteiro, V::Saudavel, {}, {}},
      {"odt sao", "texto.odt", Dano::Nenhum, "", I::Inteiro, V::Saudavel, {}, {}},
      {"epub sao", "livro.epub", Dano::Nenhum, "", I::Inteiro, V::Saudavel, {}, {}},
      {"zip sao", "simples.zip", Dano::Nenhum, "", I::Inteiro, V::Saudavel, {}, {}},
      // Truncated inside the main XML part.
      {"docx cortado no documento (tipos primeiro)",
       "docx.ct-primeiro.docx",
       Dano::CortarDentro,
       "word/document.xml",
       I::Ausente,
       V::ParcialmenteRecuperavel,
       {{"[Content_Types].xml", E::Integro},
        {"word/document.xml", E::Parcial},
        {"_rels/.rels", E::Gerado}},
       {"word/styles.xml"}},
      {"docx cortado no documento (tipos por ultimo)",
       "docx.ct-ultimo.docx",
       Dano::CortarDentro,
       "word/document.xml",
       I::Ausente,
       V::ParcialmenteRecuperavel,
       {{"[Content_Types].xml", E::Gerado},
        {"word/document.xml", E::Parcial},
        {"_rels/.rels", E::Gerado}},
       {"word/styles.xml"}},
      {"xlsx cortado na planilha",
       "xlsx.ct-ultimo.xlsx",
       Dano::CortarDentro,
       "xl/worksheets/sheet1.xml",
       I::Ausente,
       V::ParcialmenteRecuperavel,
       {{"xl/workbook.xml", E::Integro},
        {"xl/worksheets/sheet1.xml", E::Parcial},
        {"[Content_Types].xml", E::Gerado},
        {"_rels/.rels", E::Gerado}},
       {"xl/worksheets/sheet2.xml"}},
      {"odt cortado no conteudo",
       "texto.odt",
       Dano::CortarDentro,
       "content.xml",
       I::Ausente,
       V::ParcialmenteRecuperavel,
       {{"mimetype", E::Integro}, {"content.xml", E::Parcial}},
       {"styles.xml"}},
      {"zip cortado no texto",
       "simples.zip",
       Dano::CortarDentro,
       "leia.txt",
       I::Ausente,
       V::ParcialmenteRecuperavel,
       {{"leia.txt", E::Parcial}},
       {"dados/numeros.csv"}},
      // The tail zeroed over the central directory.
      {"docx com final zerado",
       "docx.ct-ultimo.docx",
       Dano::ZerarFinal,
       "",
       I::Ausente,
       V::Reparavel,
       {{"word/document.xml", E::Integro}, {"[Content_Types].xml", E::Integro}},
       {}},
      {"epub com final zerado",
       "livro.epub",
       Dano::ZerarFinal,
       "",
       I::Ausente,
       V::Reparavel,
       {{"mimetype", E::Integro}},
       {}},
      // 4 KiB zeroed inside a deflated item.
      {"docx com trecho zerado",
       "docx.ct-primeiro.docx",
       Dano::ZerarDentro,
       "word/document.xml",
       I::Inteiro,
       V::ParcialmenteRecuperavel,
       {{"word/document.xml", E::Parcial}, {"word/styles.xml", E::Integro}},
       {}},
      {"zip com trecho zerado",
       "simples.zip",
       Dano::ZerarDentro,
       "dados/numeros.csv",
       I::Inteiro,
       V::ParcialmenteRecuperavel,
       {{"dados/numeros.csv", E::Parcial}, {"leia.txt", E::Integro}},
       {}},
      // Other data in front.
      {"xlsx com prefixo",
       "xlsx.ct-primeiro.xlsx",
       Dano::Prefixo,
       "",
       I::Inteiro,
       V::Reparavel,
       {{"xl/workbook.xml", E::Integro}},
       {}},
      {"zip com prefixo",
       "cli.zip",
       Dano::Prefixo,
       "",
       I::Inteiro,
       V::Reparavel,
       {{"leia.txt", E::Integro}},
       {}},
      // A zeroed local header, the directory intact (Info-ZIP's local and central extras differ).
      {"zip com cabecalho zerado",
       "cli-extra.zip",
       Dano::ZerarCabecalho,
       "dados/numeros.csv",
       I::Inteiro,
       V::Reparavel,
       {{"dados/numeros.csv", E::Integro}, {"leia.txt", E::Integro}},
       {}},
      {"docx com cabecalho zerado",
       "docx.ct-primeiro.docx",
       Dano::ZerarCabecalho,
       "word/styles.xml",
       I::Inteiro,
       V::Reparavel,
       {{"word/styles.xml", E::Integro}},
       {}},
      // Data descriptors, the directory cut away.
      {"descritores sem diretorio",
       "descritores.zip",
       Dano::CortarDiretorio,
       "",
       I::Ausente,
       V::Reparavel,
       {{"leia.txt", E::Integro},
        {"dados/guardado.bin", E::Integro},
        {"dados/vazio.txt", E::Integro},
        {"dados/numeros.csv", E::Integro}},
       {}},
      // A flipped byte in a stored item.
      {"docx com imagem alterada",
       "docx.ct-primeiro.docx",
       Dano::VirarByte,
       "word/media/image 1.png",
       I::Inteiro,
       V::ParcialmenteRecuperavel,
       {{"word/media/image 1.png", E::ComErros}},
       {}},
      {"zip com byte trocado",
       "simples.zip",
       Dano::VirarByte,
       "dados/guardado.bin",
       I::Inteiro,
       V::ParcialmenteRecuperavel,
       {{"dados/guardado.bin", E::ComErros}},
       {}},
      // Encrypted, zip64, code page 437, duplicate names.
      // Entries that cannot be checked without the password: whole, never "healthy".
      {"zip com senha",
       "senha.zip",
       Dano::Nenhum,
       "",
       I::Inteiro,
       V::Reparavel,
       {{"leia.txt", E::NaoConferido}, {"dados/guardado.bin", E::NaoConferido}},
       {}},
      {"zip com senha sem diretorio",
       "senha.zip",
       Dano::CortarDiretorio,
       "",
       I::Ausente,
       V::Reparavel,
       {{"leia.txt", E::NaoConferido}, {"dados/guardado.bin", E::NaoConferido}},
       {}},
      {"zip64",
       "zip64.zip",
       Dano::Nenhum,
       "",
       I::Inteiro,
       V::Saudavel,
       {{"leia.txt", E::Integro}, {"dados/guardado.bin", E::Integro}},
       {}},
      {"zip64 com final zerado",
       "zip64.zip",
       Dano::ZerarFinal,
       "",
       I::Ausente,
       V::Reparavel,
       {{"leia.txt", E::Integro}, {"dados/numeros.csv", E::Integro}},
       {}},
      {"nome em cp437",
       "cp437.zip",
       Dano::Nenhum,
       "",
       I::Inteiro,
       V::Saudavel,
       {{"caf\xC3\xA9.txt", E::Integro}, {"b.txt", E::Integro}},
       {}},
      {"nomes repetidos",
       "duplicado.zip",
       Dano::Nenhum,
       "",
       I::Inteiro,
       V::Saudavel,
       {{"nota.txt", E::Integro}, {"outro.txt", E::Integro}},
       {}},
  };
}

}  // namespace tessel::formatos::teste
