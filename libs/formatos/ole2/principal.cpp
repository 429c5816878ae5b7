/*
 * Judges whether the main stream of a Word, Excel or PowerPoint document still holds together, and
 * reads a Word text through its piece table. For Word, tabela_do_word names the table stream the
 * header points to; its bytes go to word_se_le, which refuses at the first inconsistency, or to
 * texto_pelas_pecas, which follows the same path but passes over pieces it can't read. The Excel
 * check walks the records once and leaves the shared strings to sst_do_fluxo_inteira. The
 * PowerPoint check goes from the current-user stream back through the saved edits. No state is
 * kept between calls.
 */
#include "formatos/ole2/principal.hpp"

#include <unicode/uchar.h>

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "formatos/ole2/achados.hpp"

namespace tessel::formatos::ole2 {
namespace {

bool so_zeros(Bytes dados, std::uint64_t desde) {
  return desde >= dados.size() || std::all_of(dados.begin() + static_cast<std::ptrdiff_t>(desde),
                                              dados.end(), [](std::uint8_t b) { return b == 0; });
}

// Word's file information block (Word 97 and later).
constexpr std::uint16_t IDENT_WORD = 0xA5EC;
constexpr std::uint16_t NFIB_97 = 0xC1;
constexpr std::uint64_t FLAGS_FIB = 0x0A;
constexpr std::uint16_t FIB_CIFRADO = 0x0100;
constexpr std::uint16_t FIB_TABELA_1 = 0x0200;
constexpr std::uint64_t CCP_TEXTO = 0x4C;
constexpr std::uint64_t FC_CLX = 0x1A2;
constexpr std::uint64_t LCB_CLX = 0x1A6;
constexpr std::uint32_t PECA_COMPRIMIDA = 0x40000000;

// Codes Word never writes in its text, nor any text: control codes it gives no meaning, code
// points no character has, halves of pairs alone. Junk read as text shows them, text does not.
bool codigo_impossivel(std::uint32_t c, bool largo) {
  // Codes 0x13 to 0x15 pass, as Word marks its fields with them.
  if (c == 0x00 || (c >= 0x10 && c <= 0x12) || (c >= 0x16 && c <= 0x1D)) return true;
  if (!largo) return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
  if (c >= 0xD800 && c <= 0xDFFF) return false;  // judged in pairs by the caller
  return u_charType(static_cast<UChar32>(c)) == U_UNASSIGNED ||
         u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_NONCHARACTER_CODE_POINT);
}

// Whether the pieces' text reads as text: a few odd codes pass, a cluster of them (a sector of
// other data in the middle of the text) does not.
bool texto_das_pecas_plausivel(Bytes documento, Bytes cps, Bytes pcds, std::uint64_t n) {
  // word_se_le has already checked that each piece ends after it starts and fits in the stream;
  // the unchecked reads below rely on it.
  constexpr std::uint64_t JANELA = 256, MAX_RUINS = 2;
  std::uint64_t total = 0, ruins = 0;
  // Pieces may point at the same bytes again and again; stopping once as many characters were
  // judged as the stream has bytes bounds the work.
  for (std::uint64_t i = 0; i < n && total < documento.size(); ++i) {
    const std::uint32_t inicio = ler_le32(cps, 4 * i).value();
    const std::uint32_t fim = ler_le32(cps, 4 * (i + 1)).value();
    const std::uint32_t fc = ler_le32(pcds, 8 * i + 2).value();
    const bool comprimida = (fc & PECA_COMPRIMIDA) != 0;
    const std::uint64_t base = comprimida ? (fc & ~PECA_COMPRIMIDA) / 2 : fc;
    const std::uint64_t n_car = std::min<std::uint64_t>(fim - inicio, documento.size() - total);
    std::uint32_t anterior_alto = 0;  // a high surrogate waiting for its low half
    for (std::uint64_t k = 0; k < n_car; ++k, ++total) {
      // The count starts over every 256 characters, running on across pieces. Odd codes at 10 and
      // 300 pass; at 10 and 200 they don't.
      if (total % JANELA == 0) ruins = 0;
      const std::uint32_t c = comprimida ? documento[static_cast<std::size_t>(base + k)]
                                         : ler_le16(documento, base + 2 * k).value();
      bool ruim = codigo_impossivel(c, !comprimida);
      if (!comprimida) {
        const bool alto = c >= 0xD800 && c <= 0xDBFF, baixo = c >= 0xDC00 && c <= 0xDFFF;
        // Bad when a low half has no high one before it, or a high one isn't followed by a low:
        // D83D DE00 passes, D83D 0041 is marked at 0041.
        if ((anterior_alto != 0) != baixo) ruim = true;
        anterior_alto = alto ? c : 0;
      }
      if (ruim && ++ruins >= MAX_RUINS) return false;
    }
  }
  return true;
}

// BIFF records of a workbook stream.
constexpr std::uint16_t REG_BOF = 0x0809;
constexpr std::uint16_t REG_EOF = 0x000A;
constexpr std::uint16_t REG_BOUNDSHEET = 0x0085;
constexpr std::uint16_t MAX_CORPO_BIFF = 0x2020;
constexpr std::uint16_t SUBFLUXO_PLANILHA = 0x0010;
// Records that hold cells, row first: a worksheet writes them row after row.
constexpr std::uint16_t REGISTROS_DE_CELULA[] = {0x0006, 0x00BD, 0x00BE, 0x00FD, 0x0201,
                                                 0x0203, 0x0204, 0x0205, 0x027E};

// PowerPoint records.
constexpr std::uint16_t REG_USUARIO_ATUAL = 0x0FF6;
constexpr std::uint32_t USUARIO_SEM_SENHA = 0xE391C05F;
constexpr std::uint16_t REG_EDICAO = 0x0FF5;
constexpr std::uint16_t REG_DIRETORIO_PERSISTENTE = 0x1772;
constexpr std::uint64_t MAX_EDICOES = 10'000;

bool tipo_powerpoint(std::uint16_t tipo) {
  return (tipo >= 0x03E8 && tipo <= 0x2F14) || (tipo >= 0xF000 && tipo <= 0xF2FF);
}

// The record of type `tipo` (any known type when 0) whose header is at `pos`, when it fits.
std::optional<Bytes> registro_ppt(Bytes documento, std::uint64_t pos, std::uint16_t tipo) {
  const auto t = ler_le16(documento, pos + 2);
  const auto n = ler_le32(documento, pos + 4);
  if (!t || !n || (tipo != 0 ? *t != tipo : !tipo_powerpoint(*t))) return std::nullopt;
  return trecho_em(documento, pos + 8, *n);
}

}  // namespace

std::optional<std::vector<std::string>> texto_pelas_pecas(Bytes documento,
                                                          std::optional<Bytes> tabela) {
  // Windows-1252 for the 8-bit pieces' 0x80-0x9F.
  constexpr char16_t CP1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  if (ler_le16(documento, 0) != IDENT_WORD || ler_le16(documento, 2).value_or(0) < NFIB_97 ||
      (ler_le16(documento, FLAGS_FIB).value_or(0) & FIB_CIFRADO) != 0)
    return std::nullopt;
  const auto ccp = ler_le32(documento, CCP_TEXTO);
  const auto fc = ler_le32(documento, FC_CLX), lcb = ler_le32(documento, LCB_CLX);
  if (!tabela || !ccp || !fc || !lcb) return std::nullopt;
  const auto clx = trecho_em(*tabela, *fc, *lcb);
  if (!clx) return std::nullopt;
  // Entries marked 0x01 come before the piece table and are passed over: 1 byte of mark, 2 of
  // length, then the body, so a length of 10 moves p by 13. If the length is cut off, p still
  // moves by 3 and the loop ends.
  std::uint64_t p = 0;
  while (p < clx->size() && (*clx)[p] == 0x01) p += 3 + ler_le16(*clx, p + 1).value_or(0);
  if (p >= clx->size() || (*clx)[p] != 0x02) return std::nullopt;
  const auto lcb_plc = ler_le32(*clx, p + 1);
  const auto plc = lcb_plc ? trecho_em(*clx, p + 5, *lcb_plc) : std::nullopt;
  // n pieces take n + 1 character positions of 4 bytes and n descriptors of 8, which makes 12n + 4
  // bytes: 28 bytes hold 2 pieces, the first 12 bytes being positions. Under 16 there is no room
  // for one piece.
  if (!plc || plc->size() < 16 || (plc->size() - 4) % 12 != 0) return std::nullopt;
  const std::uint64_t n = (plc->size() - 4) / 12;
  const Bytes cps = plc->first(static_cast<std::size_t>(4 * (n + 1)));
  const Bytes pcds = plc->subspan(static_cast<std::size_t>(4 * (n + 1)));
  // Never more codes than the stream has bytes: counts read from the file size nothing.
  std::vector<char32_t> codigos;
  for (std::uint64_t i = 0; i < n && codigos.size() < *ccp; ++i) {
    const std::uint32_t inicio = ler_le32(cps, 4 * i).value();
    const std::uint32_t fim = ler_le32(cps, 4 * (i + 1)).value();
    if (fim <= inicio) continue;
    const std::uint32_t f = ler_le32(pcds, 8 * i + 2).value();
    const bool comprimida = (f & PECA_COMPRIMIDA) != 0;
    // For an 8-bit piece the offset is stored doubled, under the flag bit: 0x40001000 means byte
    // 0x800. For a wide piece it is the byte offset itself.
    const std::uint64_t base = comprimida ? (f & ~PECA_COMPRIMIDA) / 2 : f;
    const std::uint64_t largura = comprimida ? 1 : 2;
    for (std::uint64_t k = 0; k < fim - inicio && codigos.size() < *ccp; ++k) {
      const std::uint64_t pos = base + largura * k;
      if (!cabe(pos, largura, documento.size())) break;
      if (comprimida) {
        const std::uint8_t b = documento[static_cast<std::size_t>(pos)];
        // Byte 0x93 takes entry 19, the quotation mark U+201C. Outside 0x80-0x9F, Windows-1252 and
        // Unicode share the same numbers.
        codigos.push_back(b >= 0x80 && b <= 0x9F ? CP1252[b - 0x80] : b);
      } else {
        codigos.push_back(ler_le16(documento, pos).value());
      }
    }
  }
  std::uint64_t bons = 0, total = 0;
  return paragrafos_dos_codigos(codigos, bons, total);
}

// The header's flag tells which table stream goes with this text, so the table handed to
// word_se_le or texto_pelas_pecas has to be the stream of this name.
const char* tabela_do_word(Bytes documento) {
  return (ler_le16(documento, FLAGS_FIB).value_or(0) & FIB_TABELA_1) != 0 ? "1Table" : "0Table";
}

bool word_se_le(Bytes documento, std::optional<Bytes> tabela) {
  if (ler_le16(documento, 0) != IDENT_WORD) return false;
  const std::uint16_t flags = ler_le16(documento, FLAGS_FIB).value_or(0);
  // Encrypted content cannot be followed; older versions keep their text without a piece table
  // at these offsets.
  if ((flags & FIB_CIFRADO) != 0 || ler_le16(documento, 2).value_or(0) < NFIB_97) return true;
  const auto ccp = ler_le32(documento, CCP_TEXTO);
  const auto fc = ler_le32(documento, FC_CLX), lcb = ler_le32(documento, LCB_CLX);
  if (!tabela || !ccp || !fc || !lcb) return false;
  const auto clx = trecho_em(*tabela, *fc, *lcb);
  if (!clx) return false;
  std::uint64_t p = 0;
  while (p < clx->size() && (*clx)[p] == 0x01) p += 3 + ler_le16(*clx, p + 1).value_or(0);
  if (p >= clx->size() || (*clx)[p] != 0x02) return false;
  const auto lcb_plc = ler_le32(*clx, p + 1);
  const auto plc = lcb_plc ? trecho_em(*clx, p + 5, *lcb_plc) : std::nullopt;
  if (!plc || plc->size() < 16 || (plc->size() - 4) % 12 != 0) return false;
  const std::uint64_t n = (plc->size() - 4) / 12;
  const Bytes cps = plc->first(static_cast<std::size_t>(4 * (n + 1)));
  const Bytes pcds = plc->subspan(static_cast<std::size_t>(4 * (n + 1)));
  // The positions must start at 0 and reach the length of the main text, and the loop asks each
  // piece to end after its start. Together they make the pieces cover the text in order, without a
  // gap.
  if (ler_le32(cps, 0) != 0u || ler_le32(cps, 4 * n).value() < *ccp) return false;
  for (std::uint64_t i = 0; i < n; ++i) {
    const std::uint32_t inicio = ler_le32(cps, 4 * i).value();
    const std::uint32_t fim = ler_le32(cps, 4 * (i + 1)).value();
    if (fim <= inicio) return false;
    const std::uint32_t f = ler_le32(pcds, 8 * i + 2).value();
    const bool comprimida = (f & PECA_COMPRIMIDA) != 0;
    const std::uint64_t base = comprimida ? (f & ~PECA_COMPRIMIDA) / 2 : f;
    // Computed in 64 bits: twice a large 32-bit length could wrap and seem to fit.
    const std::uint64_t bytes = comprimida ? fim - inicio : 2ull * (fim - inicio);
    if (!cabe(base, bytes, documento.size())) return false;
  }
  return texto_das_pecas_plausivel(documento, cps, pcds, n);
}

bool excel_se_le(Bytes workbook) {
  std::unordered_set<std::uint64_t> bofs;
  std::vector<std::uint32_t> planilhas;  // where the globals say each sheet starts
  std::uint64_t p = 0, profundidade = 0, fim = 0;
  bool primeiro = true;
  bool em_planilha = false;  // inside a worksheet's own records (not a chart within it)
  std::uint16_t linha = 0;   // the last cell's row in this worksheet
  while (p + 4 <= workbook.size()) {
    const std::uint16_t tipo = ler_le16(workbook, p).value();
    const std::uint16_t n = ler_le16(workbook, p + 2).value();
    if (tipo < 0x0001 || tipo > 0x1100 || n > MAX_CORPO_BIFF || !cabe(p + 4, n, workbook.size()))
      break;
    if (primeiro && tipo != REG_BOF) return false;
    primeiro = false;
    if (tipo == REG_BOF) {
      bofs.insert(p);
      ++profundidade;
      // A chart inside a sheet has its own BOF at depth 2, which turns the row check off; the next
      // worksheet's BOF turns it on again.
      em_planilha = profundidade == 1 && n >= 4 && ler_le16(workbook, p + 6) == SUBFLUXO_PLANILHA;
      linha = 0;
    } else if (tipo == REG_EOF) {
      if (profundidade == 0) return false;
      em_planilha = false;
      // The end of the last outermost substream closed so far. What comes after it must be zeros,
      // so records outside a BOF and EOF pair make the check fail.
      if (--profundidade == 0) fim = p + 4 + n;
    } else if (em_planilha && n >= 2 &&
               std::find(std::begin(REGISTROS_DE_CELULA), std::end(REGISTROS_DE_CELULA), tipo) !=
                   std::end(REGISTROS_DE_CELULA)) {
      // Cells from elsewhere in the stream (a sector written over) break the order of rows.
      const std::uint16_t esta = ler_le16(workbook, p + 4).value();
      if (esta < linha) return false;
      linha = esta;
    } else if (tipo == REG_BOUNDSHEET && n >= 4 && profundidade == 1 && bofs.size() == 1) {
      planilhas.push_back(ler_le32(workbook, p + 4).value());
    }
    p += 4 + n;
  }
  if (primeiro || profundidade != 0 || fim == 0) return false;
  // Each sheet offset in the globals must be the place of a BOF met in the walk, so a sheet that
  // was moved or overwritten fails here.
  for (const std::uint32_t pos : planilhas)
    if (!bofs.contains(pos)) return false;
  return so_zeros(workbook, fim) && sst_do_fluxo_inteira(workbook);
}

bool powerpoint_se_le(Bytes documento, std::optional<Bytes> usuario) {
  if (!so_zeros(documento, alcance_powerpoint(documento))) return false;
  // Without the current-user stream there is no way into the edits, so the walk over the records
  // decides alone.
  if (!usuario) return true;
  if (ler_le16(*usuario, 2) != REG_USUARIO_ATUAL) return false;
  // With another value here, or a stream too short to hold one, the edits aren't followed and the
  // document passes.
  if (ler_le32(*usuario, 12) != USUARIO_SEM_SENHA) return true;
  std::unordered_set<std::uint64_t> vistas;
  std::uint64_t edicao = ler_le32(*usuario, 16).value_or(0);
  // Each edit points to the one before it. A place seen already ends the loop without failing the
  // document, and so does the cap on edits.
  for (std::uint64_t k = 0; k < MAX_EDICOES && vistas.insert(edicao).second; ++k) {
    const auto atomo = registro_ppt(documento, edicao, REG_EDICAO);
    if (!atomo || atomo->size() < 20) return false;
    const auto diretorio =
        registro_ppt(documento, ler_le32(*atomo, 12).value(), REG_DIRETORIO_PERSISTENTE);
    if (!diretorio) return false;
    for (std::uint64_t q = 0; q + 4 <= diretorio->size();) {
      // The top 12 bits give how many offsets follow: 0x00300001 >> 20 = 3, so the next group
      // starts 4 + 3 * 4 = 16 bytes on.
      const std::uint32_t quantos = ler_le32(*diretorio, q).value() >> 20;
      q += 4;
      for (std::uint32_t i = 0; i < quantos; ++i, q += 4) {
        const auto pos = ler_le32(*diretorio, q);
        // Each offset must lead to a whole record of a PowerPoint type; which one doesn't matter,
        // hence the 0.
        if (!pos || !registro_ppt(documento, *pos, 0)) return false;
      }
    }
    edicao = ler_le32(*atomo, 8).value();
    if (edicao == 0) break;
  }
  return true;
}

}  // namespace tessel::formatos::ole2
