// The share of a damaged package is measured in bytes of members: what the package declares, and
// of it what was read whole under the members' own CRC-32. Damaged packages made at run time from
// the sound ones (what transfers and disks do to them), repaired; Python's zip reader judges the
// copy against the sound package, and the diagnosis must say what the repair says.
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "apoio_zip.hpp"
#include "formatos/validacao.hpp"
#include "formatos/zip/entrada.hpp"
#include "formatos/zip/resumo.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
namespace {

using namespace teste;
namespace fs = std::filesystem;

enum class Transferencia { SeteBits, LfParaCrLf, BlocoZerado, Buracos };

// A 7-bit transfer clears every high bit; a text-mode one puts a CR before every LF; a disk loses
// one 4 KiB block near the middle (zeros), or three 1 KiB pieces.
Dados estragar(const Dados& sao, Transferencia t) {
  Dados d;
  switch (t) {
    case Transferencia::SeteBits:
      for (const std::uint8_t b : sao) d.push_back(b & 0x7F);
      return d;
    case Transferencia::LfParaCrLf:
      for (std::size_t i = 0; i < sao.size(); ++i) {
        if (sao[i] == '\n' && (i == 0 || sao[i - 1] != '\r')) d.push_back('\r');
        d.push_back(sao[i]);
      }
      return d;
    case Transferencia::BlocoZerado: {
      d = sao;
      const std::size_t inicio = sao.size() * 45 / 100 / 1024 * 1024;
      std::fill_n(d.begin() + static_cast<std::ptrdiff_t>(inicio),
                  std::min<std::size_t>(4096, sao.size() - inicio), 0);
      return d;
    }
    case Transferencia::Buracos: {
      d = sao;
      for (const std::size_t k : {3u, 7u, 11u}) {
        const std::size_t inicio = sao.size() * k / 16 / 1024 * 1024;
        std::fill_n(d.begin() + static_cast<std::ptrdiff_t>(inicio),
                    std::min<std::size_t>(1024, sao.size() - inicio), 0);
      }
      return d;
    }
  }
  return d;
}

// Python's zip reader: the share of the sound package's member bytes that the copy holds
// identical (members it reads with a good CRC on both sides).
double fracao_na_copia(const fs::path& sao, const fs::path& copia) {
  PastaTemporaria pasta;
  const fs::path saida = pasta.caminho() / "fracao.txt";
  const std::string comando =
      "/usr/bin/python3 -c \"import sys, zipfile\n"
      "def membros(c):\n m = {}\n try:\n  z = zipfile.ZipFile(c)\n except Exception:\n  return m\n"
      " for i in z.infolist():\n  try:\n   m[i.filename] = z.read(i)\n  except Exception:\n"
      "   pass\n return m\n"
      "a, b = membros(sys.argv[1]), membros(sys.argv[2])\n"
      "t = sum(len(v) for v in a.values())\n"
      "print(sum(len(v) for n, v in a.items() if b.get(n) == v) / t)\" '" +
      sao.string() + "' '" + copia.string() + "' > '" + saida.string() + "'";
  EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
  double fracao = -1;
  std::ifstream(saida) >> fracao;
  return fracao;
}

// The names of the local headers a plain search finds in the data that are names of the sound
// package's members.
std::set<std::string> nomes_locais(const Dados& d, const Mapa& sao) {
  std::set<std::string> nomes;
  for (std::size_t p = 0; p + 30 <= d.size(); ++p) {
    if (d[p] != 'P' || d[p + 1] != 'K' || d[p + 2] != 3 || d[p + 3] != 4) continue;
    const std::size_t n = d[p + 26] | (d[p + 27] << 8);
    if (p + 30 + n > d.size()) continue;
    const std::string nome(d.begin() + static_cast<std::ptrdiff_t>(p + 30),
                           d.begin() + static_cast<std::ptrdiff_t>(p + 30 + n));
    for (const auto& e : sao.entradas) {
      if (e.nome == nome) nomes.insert(nome);
    }
  }
  return nomes;
}

struct Caso {
  const char* pacote;
  Transferencia dano;
  Contagem contagem;
};

using T = Transferencia;
// Contagem: integros, com_erros, parciais, perdidos, nao_conferidos, refeitos.
const Caso CASOS[] = {
    // The stored member keeps its bytes but not its CRC; the deflated ones break.
    {"simples.zip", T::SeteBits, {1, 1, 0, 2, 0, 0}},
    {"zip64.zip", T::SeteBits, {0, 0, 2, 2, 0, 0}},
    {"zip64.zip", T::LfParaCrLf, {1, 1, 2, 0, 0, 0}},
    {"simples.zip", T::LfParaCrLf, {1, 1, 2, 0, 0, 0}},
    {"texto.odt", T::LfParaCrLf, {2, 0, 1, 1, 0, 0}},
    {"docx.ct-primeiro.docx", T::LfParaCrLf, {3, 1, 0, 5, 0, 0}},
    // The transfer moves every header after the first LF: the directory's offsets no longer mark
    // out where its members' data lie, and a member found by the scan is the package's own.
    {"apresentacao.pptx", T::LfParaCrLf, {2, 0, 7, 5, 0, 2}},
    {"pptx.ct-primeiro.pptx", T::LfParaCrLf, {2, 0, 0, 6, 0, 0}},
    {"simples.zip", T::BlocoZerado, {3, 1, 0, 0, 0, 0}},
    {"zip64.zip", T::BlocoZerado, {3, 1, 0, 0, 0, 0}},
    {"docx.ct-primeiro.docx", T::BlocoZerado, {5, 1, 1, 2, 0, 0}},
    {"docx.ct-primeiro.docx", T::Buracos, {7, 2, 0, 0, 0, 0}},
    {"simples.zip", T::Buracos, {2, 2, 0, 0, 0, 0}},
    {"apresentacao.pptx", T::Buracos, {8, 0, 2, 4, 0, 0}},
};

TEST(MedidaZip, DanosDeTransferenciaEDeDisco) {
  for (const auto& c : CASOS) {
    SCOPED_TRACE(std::string(c.pacote) + " / " + std::to_string(static_cast<int>(c.dano)));
    PastaTemporaria pasta;
    const Dados sao = pacote(c.pacote);
    const Dados danificado = estragar(sao, c.dano);
    const std::string extensao = fs::path(c.pacote).extension().string();
    const fs::path original = pasta.gravar("original" + extensao, danificado);
    const fs::path inteiro = pasta.gravar("sao" + extensao, sao);

    Diario diario;
    auto passo = passo_zip(original, pasta / "saida", diario, {});
    ASSERT_TRUE(passo.has_value()) << passo.error().texto;
    acatar_validacao(passo->diagnostico, passo->validacao, diario);
    const Diagnostico& d = passo->diagnostico;
    // Every member whose header is still there is in the answer: none is taken for another
    // file's.
    for (const auto& nome : nomes_locais(danificado, mapear(sao))) {
      EXPECT_TRUE(std::any_of(d.partes.begin(), d.partes.end(),
                              [&](const Parte& p) { return p.nome == nome; }))
          << nome << " is not in the answer";
    }
    EXPECT_EQ(d.contagem, c.contagem)
        << d.contagem.integros << " " << d.contagem.com_erros << " " << d.contagem.parciais << " "
        << d.contagem.perdidos << " " << d.contagem.nao_conferidos << " " << d.contagem.refeitos;

    // The share is what was read whole over what was declared: members under a wrong CRC, cut
    // ones and lost ones are in the declared bytes only.
    ASSERT_TRUE(d.medida.has_value());
    std::uint64_t declarado = 0, lido = 0;
    for (const Parte& p : d.partes) {
      if (p.estado == EstadoParte::Gerado) continue;
      const std::uint64_t v = p.tamanho_esperado.value_or(p.recuperado);
      declarado += p.estado == EstadoParte::Integro ? std::max(v, p.recuperado) : v;
      if (p.estado == EstadoParte::Integro) lido += std::max(v, p.recuperado);
      // Every member that failed is named, with what failed.
      if (p.estado == EstadoParte::ComErros) {
        EXPECT_NE(p.observacao.find(nucleo::traduzir("zip-obs-crc-diferente")), std::string::npos)
            << p.nome;
      }
    }
    // Of the members read whole, the lists of parts rewritten without the lost ones are not
    // counted: the copy does not hold them as they were.
    EXPECT_LE(d.medida->lido, lido);
    const auto pct = percentual_recuperado(d);
    if (d.medida->declarado) {
      EXPECT_EQ(*d.medida->declarado, declarado);
      ASSERT_TRUE(pct.has_value());
      // Python's reader finds as much of the sound package in the copy as the answer says (the
      // only difference: the lines of lost parts taken out of the lists of parts).
      const double fracao = fracao_na_copia(inteiro, passo->saida);
      EXPECT_LE(*pct / 100.0, fracao + 0.05);
      EXPECT_GE(*pct / 100.0, fracao - 0.05);
    }

    // The diagnosis makes the repair's examination and says what the repair says.
    Diario diario_diagnostico;
    const Diagnostico dd = diagnosticar_zip(danificado, extensao.substr(1), diario_diagnostico);
    EXPECT_EQ(dd.achados, d.achados);
    EXPECT_EQ(dd.veredito, d.veredito);
    EXPECT_EQ(dd.resumo, d.resumo);
    EXPECT_EQ(dd.medida, d.medida);
    ASSERT_EQ(dd.partes.size(), d.partes.size());
    for (std::size_t i = 0; i < d.partes.size(); ++i) {
      EXPECT_EQ(dd.partes[i].nome, d.partes[i].nome);
      EXPECT_EQ(dd.partes[i].estado, d.partes[i].estado);
    }
    EXPECT_EQ(percentual_recuperado(dd), pct);
  }
}

// A package the check cannot confirm whole (an encrypted member, which the check cannot read) is
// called partial by the diagnosis as by the repair.
TEST(MedidaZip, ODiagnosticoPassaPelaConferenciaDoReparo) {
  PastaTemporaria pasta;
  const Dados senha = pacote("senha.zip");
  const fs::path original = pasta.gravar("senha.zip", senha);
  Diario diario;
  auto passo = passo_zip(original, pasta / "saida", diario, {});
  ASSERT_TRUE(passo.has_value());
  Diario outro;
  const Diagnostico d = diagnosticar_zip(senha, "zip", outro);
  EXPECT_EQ(passo->diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  EXPECT_EQ(d.veredito, passo->diagnostico.veredito);
  EXPECT_EQ(d.achados, passo->diagnostico.achados);
  EXPECT_FALSE(percentual_recuperado(d).has_value());  // nothing of it was read
  // Nothing of the diagnosis's own package is left behind, and its writing is not journalled.
  for (const auto& e : outro.entradas) EXPECT_NE(e.etapa, ETAPA_REPARO);
}

// A sound package stays sound, whole and at 100 %, in the diagnosis as in the repair.
TEST(MedidaZip, PacoteSaoInteiro) {
  for (const char* nome : {"simples.zip", "zip64.zip", "docx.ct-primeiro.docx", "texto.odt"}) {
    SCOPED_TRACE(nome);
    Diario diario;
    const Diagnostico d =
        diagnosticar_zip(pacote(nome), fs::path(nome).extension().string().substr(1), diario);
    EXPECT_EQ(d.veredito, Veredito::Saudavel);
    ASSERT_TRUE(d.medida && d.medida->declarado);
    EXPECT_EQ(d.medida->lido, *d.medida->declarado);
    EXPECT_EQ(percentual_recuperado(d), 100.0);
  }
}

}  // namespace
}  // namespace tessel::formatos::zip
