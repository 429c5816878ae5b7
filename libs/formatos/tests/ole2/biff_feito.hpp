// Workbook streams written record by record, as producers other than LibreOffice write them:
// BIFF8 in a "Workbook" stream, and BIFF5/7 (byte strings in the workbook's code page) in a
// "Book" stream, with ROW records declaring each row's columns and cells row after row.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "apoio_ole2.hpp"

namespace tessel::formatos::ole2::teste {

using BytesBiff = std::vector<std::uint8_t>;

inline void biff_u16(BytesBiff& b, std::uint32_t v) {
  b.insert(b.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)});
}
inline void biff_u32(BytesBiff& b, std::uint32_t v) {
  biff_u16(b, v & 0xFFFF);
  biff_u16(b, v >> 16);
}
inline BytesBiff operator+(BytesBiff a, const BytesBiff& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
inline BytesBiff biff_registro(std::uint16_t tipo, const BytesBiff& corpo) {
  BytesBiff r;
  biff_u16(r, tipo);
  biff_u16(r, static_cast<std::uint32_t>(corpo.size()));
  r.insert(r.end(), corpo.begin(), corpo.end());
  return r;
}

struct PastaFeita {
  std::vector<std::uint8_t> arquivo;  // the compound file
  std::string fluxo;                  // "Workbook" or "Book"
  std::uint64_t celulas = 0;          // cells with a value
};

// One worksheet named "Folha" (Windows-1252 "Açúcar" labels in BIFF5) of `linhas` rows, each a
// text, an RK number and a NUMBER; the stream then lies in regular sectors.
inline PastaFeita pasta_feita(bool biff5, std::uint16_t linhas = 300) {
  const std::uint16_t versao = biff5 ? 0x0500 : 0x0600;
  auto bof = [&](std::uint16_t tipo) {
    BytesBiff c;
    biff_u16(c, versao);
    biff_u16(c, tipo);
    c.resize(biff5 ? 8 : 16, 0);
    return biff_registro(0x0809, c);
  };
  auto texto = [&](const std::string& latin1, bool com_tamanho_u16) {
    BytesBiff c;
    if (com_tamanho_u16) {
      biff_u16(c, static_cast<std::uint32_t>(latin1.size()));
    } else {
      c.push_back(static_cast<std::uint8_t>(latin1.size()));
    }
    if (!biff5) c.push_back(0);  // BIFF8: compressed characters
    c.insert(c.end(), latin1.begin(), latin1.end());
    return c;
  };
  BytesBiff globais = bof(5);
  BytesBiff cp;
  biff_u16(cp, 1252);
  globais = globais + biff_registro(0x0042, cp);
  BytesBiff folha;
  BytesBiff fim = biff_registro(0x000A, {});
  BytesBiff sheet_corpo;
  biff_u32(sheet_corpo, 0);  // fixed below
  sheet_corpo.insert(sheet_corpo.end(), {0, 0});
  const BytesBiff nome = texto("Folha", false);
  sheet_corpo.insert(sheet_corpo.end(), nome.begin(), nome.end());
  const std::size_t pos_sheet = globais.size() + 4;
  globais = globais + biff_registro(0x0085, sheet_corpo) + fim;
  const std::uint32_t inicio_folha = static_cast<std::uint32_t>(globais.size());
  for (int i = 0; i < 4; ++i)
    globais[pos_sheet + i] = static_cast<std::uint8_t>(inicio_folha >> (8 * i));

  folha = bof(0x10);
  BytesBiff dim;
  if (biff5) {
    biff_u16(dim, 0), biff_u16(dim, linhas), biff_u16(dim, 0), biff_u16(dim, 3), biff_u16(dim, 0);
  } else {
    biff_u32(dim, 0), biff_u32(dim, linhas), biff_u16(dim, 0), biff_u16(dim, 3), biff_u16(dim, 0);
  }
  folha = folha + biff_registro(0x0200, dim);
  PastaFeita feita;
  for (std::uint16_t l = 0; l < linhas; l = static_cast<std::uint16_t>(l + 32)) {
    const std::uint16_t ate = std::min<std::uint16_t>(linhas, static_cast<std::uint16_t>(l + 32));
    for (std::uint16_t r = l; r < ate; ++r) {
      BytesBiff row;
      biff_u16(row, r), biff_u16(row, 0), biff_u16(row, 3), biff_u16(row, 0xFF);
      row.resize(16, 0);
      folha = folha + biff_registro(0x0208, row);
    }
    for (std::uint16_t r = l; r < ate; ++r) {
      BytesBiff label;
      biff_u16(label, r), biff_u16(label, 0), biff_u16(label, 15);
      const BytesBiff t = texto(
          "A\xE7\xFA"
          "car " +
              std::to_string(r),
          true);
      label.insert(label.end(), t.begin(), t.end());
      BytesBiff rk;
      biff_u16(rk, r), biff_u16(rk, 1), biff_u16(rk, 15), biff_u32(rk, (std::uint32_t{r} << 2) | 2);
      BytesBiff numero;
      biff_u16(numero, r), biff_u16(numero, 2), biff_u16(numero, 15);
      const auto v = std::bit_cast<std::uint64_t>(r + 0.5);
      biff_u32(numero, static_cast<std::uint32_t>(v)),
          biff_u32(numero, static_cast<std::uint32_t>(v >> 32));
      folha = folha + biff_registro(0x0204, label) + biff_registro(0x027E, rk) +
              biff_registro(0x0203, numero);
      feita.celulas += 3;
    }
  }
  folha = folha + fim;
  const BytesBiff fluxo = globais + folha;
  feita.fluxo = biff5 ? "Book" : "Workbook";
  Clsid raiz{};
  raiz[0] = biff5 ? 0x10 : 0x20;
  raiz[1] = 0x08, raiz[2] = 0x02, raiz[8] = 0xC0, raiz[15] = 0x46;
  feita.arquivo = gerar(3, raiz,
                        {{{feita.fluxo}, false, std::string(fluxo.begin(), fluxo.end())},
                         {{"Notas"}, false, conteudo(300)}});
  return feita;
}

}  // namespace tessel::formatos::ole2::teste
