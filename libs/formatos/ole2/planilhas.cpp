// Spreadsheet cells read from the BIFF5/7 or BIFF8 records of a workbook stream found in the raw
// bytes.
#include <unicode/ucnv.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <unordered_set>
#include <utility>

#include "formatos/ole2/achados.hpp"
#include "formatos/ole2/texto.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::ole2 {
namespace {

constexpr std::uint8_t BOF_GLOBAIS[] = {0x09, 0x08, 0x10, 0x00, 0x00, 0x06, 0x05, 0x00};
constexpr std::uint8_t BOF_PLANILHA[] = {0x09, 0x08, 0x10, 0x00, 0x00, 0x06, 0x10, 0x00};
// BIFF5/7 (Excel 5 to 95, a "Book" stream): the same records, 8-byte start records.
constexpr std::uint8_t BOF_GLOBAIS_5[] = {0x09, 0x08, 0x08, 0x00, 0x00, 0x05, 0x05, 0x00};
constexpr std::uint8_t BOF_PLANILHA_5[] = {0x09, 0x08, 0x08, 0x00, 0x00, 0x05, 0x10, 0x00};
constexpr std::uint16_t VERSAO_BIFF8 = 0x0600;
constexpr std::uint16_t PAGINA_PADRAO = 1252;
constexpr std::uint16_t PAGINA_UTF16 = 1200;
constexpr std::uint64_t PASSO_BUSCA = 64;
constexpr std::uint16_t MAX_CORPO = 0x2020;
// Caps only the memory reserved up front, as the count comes from the file and could ask for
// billions of entries. A longer table still loads, growing as its strings are read.
constexpr std::size_t RESERVA_MAXIMA_SST = 1'000'000;

enum : std::uint16_t {
  REG_LACUNA = 0x0000,  // not a record: where the walk crossed a damaged stretch
  REG_FORMULA = 0x0006,
  REG_EOF = 0x000A,
  REG_CONTINUE = 0x003C,
  REG_CODEPAGE = 0x0042,
  REG_BOUNDSHEET = 0x0085,
  REG_MULRK = 0x00BD,
  REG_MULBLANK = 0x00BE,
  REG_RSTRING = 0x00D6,
  REG_SST = 0x00FC,
  REG_LABELSST = 0x00FD,
  REG_DIMENSIONS = 0x0200,
  REG_BLANK = 0x0201,
  REG_NUMBER = 0x0203,
  REG_LABEL = 0x0204,
  REG_BOOLERR = 0x0205,
  REG_STRING = 0x0207,
  REG_ROW = 0x0208,
  REG_RK = 0x027E,
  REG_BOF = 0x0809,
};

// Records every workbook writer puts in its streams, often several in a row: where a run of
// them starts again after a damaged stretch, the walk goes on.
constexpr std::uint16_t REGISTROS_COMUNS[] = {
    0x0006, 0x000A, 0x000C, 0x000D, 0x000F, 0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015,
    0x0017, 0x0018, 0x001D, 0x0022, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B,
    0x003C, 0x003D, 0x0040, 0x0042, 0x0055, 0x005F, 0x007D, 0x0080, 0x0081, 0x0083, 0x0084,
    0x0085, 0x008C, 0x0092, 0x009C, 0x00A0, 0x00A1, 0x00BD, 0x00BE, 0x00C1, 0x00D6, 0x00D7,
    0x00E0, 0x00E5, 0x00FC, 0x00FD, 0x00FF, 0x0031, 0x0200, 0x0201, 0x0203, 0x0204, 0x0205,
    0x0207, 0x0208, 0x020B, 0x0225, 0x023E, 0x027E, 0x0293, 0x041E, 0x04BC, 0x0809};
constexpr int REGISTROS_PARA_RETOMAR = 3;
constexpr std::uint16_t SUBFLUXO_PLANILHA = 0x0010;

// The body is a view into the stream, not a copy, so the stream's bytes must outlive each Registro
// taken from them.
struct Registro {
  std::uint16_t tipo;
  Bytes corpo;
};

std::uint32_t le32_ou(Bytes d, std::uint64_t pos, std::uint32_t padrao) {
  return ler_le32(d, pos).value_or(padrao);
}

// The shared strings, split by BIFF8 over the SST record and the CONTINUE records after it.
class LeitorSst {
 public:
  explicit LeitorSst(std::vector<Bytes> pedacos) : pedacos_(std::move(pedacos)) {}

  // Passes over used-up and empty slices before reading, so a number may start in one slice and
  // end in the next. Once nothing is left, each further call gives nullopt.
  std::optional<std::uint8_t> byte() {
    while (indice_ < pedacos_.size() && posicao_ >= pedacos_[indice_].size()) {
      ++indice_;
      posicao_ = 0;
    }
    if (indice_ >= pedacos_.size()) return std::nullopt;
    return pedacos_[indice_][posicao_++];
  }
  std::optional<std::uint16_t> u16() {
    const auto a = byte(), b = byte();
    if (!a || !b) return std::nullopt;
    return static_cast<std::uint16_t>(*a | (*b << 8));
  }
  std::optional<std::uint32_t> u32() {
    const auto a = u16(), b = u16();
    if (!a || !b) return std::nullopt;
    return static_cast<std::uint32_t>(*a | (static_cast<std::uint32_t>(*b) << 16));
  }
  bool pular(std::uint64_t n) {
    while (n > 0) {
      if (indice_ >= pedacos_.size()) return false;
      const std::uint64_t aqui =
          pedacos_[indice_].size() - std::min(posicao_, pedacos_[indice_].size());
      if (aqui == 0) {
        ++indice_;
        posicao_ = 0;
        continue;
      }
      const std::uint64_t k = std::min(aqui, n);
      posicao_ += static_cast<std::size_t>(k);
      n -= k;
    }
    return true;
  }
  // The current slice is used up (a string's characters go on in the next, behind an option
  // byte of their own).
  bool pedaco_acabou() const {
    return indice_ >= pedacos_.size() || posicao_ >= pedacos_[indice_].size();
  }
  // Whether every byte of every slice was read.
  bool no_fim() const {
    for (std::size_t i = indice_; i < pedacos_.size(); ++i)
      if (pedacos_[i].size() > (i == indice_ ? posicao_ : 0)) return false;
    return true;
  }

 private:
  std::vector<Bytes> pedacos_;
  std::size_t indice_ = 0;
  std::size_t posicao_ = 0;
};

// Reads one string: character count, option byte, optional sizes, characters, then the formatting
// data. Strings have no index here, so the next one is found only by reading this one to its end.
// After nullopt the position means nothing, and both callers stop.
std::optional<std::string> ler_texto_sst(LeitorSst& l) {
  const auto cch = l.u16();
  const auto opcoes = l.byte();
  if (!cch || !opcoes) return std::nullopt;
  // The formatting runs and the extension lie after the characters, but their sizes come before
  // them, so the bytes to pass over are summed here. With 2 runs and a 10-byte extension that is 4
  // * 2 + 10 = 18.
  std::uint64_t pular = 0;
  if (*opcoes & 0x08) {
    const auto runs = l.u16();
    if (!runs) return std::nullopt;
    pular += 4ull * *runs;
  }
  if (*opcoes & 0x04) {
    const auto ext = l.u32();
    if (!ext) return std::nullopt;
    pular += *ext;
  }
  bool largo = (*opcoes & 0x01) != 0;
  std::vector<std::uint16_t> unidades;
  for (std::uint16_t i = 0; i < *cch; ++i) {
    // Checked before each character, since the string can go on in the next slice with another
    // width: wide characters may turn to single bytes there, or the reverse. Without this the new
    // option byte would be read as a character and all after it would shift.
    if (l.pedaco_acabou()) {
      const auto nova = l.byte();
      if (!nova) return std::nullopt;
      largo = (*nova & 0x01) != 0;
    }
    if (largo) {
      const auto u = l.u16();
      if (!u) return std::nullopt;
      unidades.push_back(*u);
    } else {
      const auto b = l.byte();
      if (!b) return std::nullopt;
      unidades.push_back(*b);
    }
  }
  if (!l.pular(pular)) return std::nullopt;
  return utf16_para_utf8(unidades);
}

// Whether the shared strings fill their records exactly: as many strings as the table says,
// each whole, and no byte left over. A sector written over strings breaks their lengths.
bool sst_inteira(std::vector<Bytes> pedacos) {
  LeitorSst l(std::move(pedacos));
  const auto total = l.u32();
  const auto unicas = l.u32();
  if (!total || !unicas) return false;
  for (std::uint32_t i = 0; i < *unicas; ++i)
    if (!ler_texto_sst(l)) return false;
  return l.no_fim();
}

// Keeps what can be read: at the first string that breaks off, the ones before it are returned.
// Cells refer to strings by index, so leaving out a single string and going on would give later
// cells the wrong text.
std::vector<std::string> ler_sst(std::vector<Bytes> pedacos) {
  LeitorSst l(std::move(pedacos));
  const auto total = l.u32();
  const auto unicas = l.u32();
  const std::uint32_t u = total && unicas ? *unicas : 0;
  std::vector<std::string> textos;
  textos.reserve(std::min<std::size_t>(u, RESERVA_MAXIMA_SST));
  for (std::uint32_t i = 0; i < u; ++i) {
    auto t = ler_texto_sst(l);
    if (!t) break;
    textos.push_back(std::move(*t));
  }
  return textos;
}

// An RK number packs a value into 32 bits. Bit 1 says the upper 30 bits are a signed integer, else
// they are the top bits of a double; bit 0 asks for a division by 100. So 49383 (12345 * 4 + 3)
// gives 12345 / 100 = 123.45, and 0x3FF00000 gives 1.0.
double valor_rk(std::uint32_t r) {
  double v = (r & 0x02) != 0
                 ? static_cast<double>(static_cast<std::int32_t>(r) >> 2)
                 : std::bit_cast<double>(static_cast<std::uint64_t>(r & 0xFFFFFFFC) << 32);
  if (r & 0x01) v /= 100;
  return v;
}

// Walks the records from the start, handing each to `f`; gives where the walk stopped.
template <typename F>
std::uint64_t percorrer_registros(Bytes fluxo, F&& f) {
  std::uint64_t p = 0;
  if (fluxo.size() < 4) return p;
  while (p + 4 <= fluxo.size()) {
    const std::uint16_t tipo = ler_le16(fluxo, p).value_or(0);
    const std::uint16_t n = ler_le16(fluxo, p + 2).value_or(0);
    // A header that can't be a record ends the walk, with p left on it. Type 0 is refused here, so
    // zeroed bytes stop the walk and no record from the stream can be mistaken for REG_LACUNA.
    if (tipo < 0x0001 || tipo > 0x1100 || n > MAX_CORPO || !cabe(p + 4, n, fluxo.size())) break;
    f(Registro{tipo, fluxo.subspan(static_cast<std::size_t>(p + 4), n)});
    p += 4 + n;
  }
  return p;
}

std::vector<Registro> ler_registros(Bytes fluxo) {
  std::vector<Registro> registros;
  percorrer_registros(fluxo, [&](Registro r) { registros.push_back(r); });
  return registros;
}

// The record at `p` when it is a common one that fits.
std::optional<std::uint64_t> registro_comum_em(Bytes fluxo, std::uint64_t p) {
  const auto tipo = ler_le16(fluxo, p), n = ler_le16(fluxo, p + 2);
  if (!tipo || !n || *n > MAX_CORPO || !cabe(p + 4, *n, fluxo.size()) ||
      std::find(std::begin(REGISTROS_COMUNS), std::end(REGISTROS_COMUNS), *tipo) ==
          std::end(REGISTROS_COMUNS))
    return std::nullopt;
  return p + 4 + *n;
}

// Whether a run of common records starts at `p` (or runs to the stream's end).
bool retoma_em(Bytes fluxo, std::uint64_t p) {
  for (int k = 0; k < REGISTROS_PARA_RETOMAR; ++k) {
    // Fewer than three records are enough when they end exactly where the stream does. At k = 0
    // nothing has matched yet, so being at the end proves nothing.
    if (k > 0 && p == fluxo.size()) return true;
    const auto seguinte = registro_comum_em(fluxo, p);
    if (!seguinte) return false;
    p = *seguinte;
  }
  return true;
}

bool so_zeros_desde(Bytes fluxo, std::uint64_t p) {
  return std::all_of(fluxo.begin() + static_cast<std::ptrdiff_t>(p), fluxo.end(),
                     [](std::uint8_t b) { return b == 0; });
}

// The records from the start, walking over damaged stretches (zeros, a sector of something
// else) to where a run of common records starts again; `lacunas` counts the stretches. Zeros up
// to the stream's end are padding, not a stretch.
std::vector<Registro> ler_registros_com_lacunas(Bytes fluxo, std::uint64_t& lacunas) {
  std::vector<Registro> registros;
  lacunas = 0;
  std::uint64_t p = 0;
  while (p < fluxo.size()) {
    p += percorrer_registros(fluxo.subspan(static_cast<std::size_t>(p)),
                             [&](Registro r) { registros.push_back(r); });
    if (p >= fluxo.size() || so_zeros_desde(fluxo, p)) break;
    ++lacunas;
    registros.push_back(Registro{REG_LACUNA, {}});
    // The search goes byte by byte, since a damaged stretch can end anywhere within a record.
    // Where retoma_em agrees, percorrer_registros accepts at least one record, so each turn of the
    // outer loop moves forward.
    std::uint64_t q = p + 1;
    while (q + 4 <= fluxo.size() && !retoma_em(fluxo, q)) ++q;
    if (q + 4 > fluxo.size()) break;
    p = q;
  }
  return registros;
}

// Bytes of a text in the workbook's code page (BIFF5/7 strings).
std::string decodificar_pagina(Bytes bytes, std::uint16_t pagina) {
  if (pagina == PAGINA_UTF16) return decodificar_trecho(bytes, bytes.size() / 2, true);
  UErrorCode erro = U_ZERO_ERROR;
  const std::string nome = pagina == 32768 ? "macintosh" : "cp" + std::to_string(pagina);
  UConverter* conversor = ucnv_open(nome.c_str(), &erro);
  if (U_FAILURE(erro) || conversor == nullptr) {
    erro = U_ZERO_ERROR;
    conversor = ucnv_open("cp1252", &erro);
    if (U_FAILURE(erro) || conversor == nullptr)
      return decodificar_trecho(bytes, bytes.size(), false);
  }
  const std::unique_ptr<UConverter, decltype(&ucnv_close)> dono(conversor, ucnv_close);
  std::vector<std::uint16_t> unidades;
  const char* p = reinterpret_cast<const char*>(bytes.data());
  const char* fim = p + bytes.size();
  while (p < fim) {
    erro = U_ZERO_ERROR;
    const char* antes = p;
    UChar32 c = ucnv_getNextUChar(conversor, &p, fim, &erro);
    // A byte sequence the converter rejects becomes U+FFFD and reading goes on. If the converter
    // didn't move, one byte is skipped by hand, or the loop would never end.
    if (U_FAILURE(erro)) {
      c = 0xFFFD;
      if (p == antes) ++p;
    }
    if (c >= 0x10000) {
      // Beyond U+FFFF a character takes two UTF-16 units: for U+1F600 the rest is 0xF600, giving
      // 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
      unidades.push_back(static_cast<std::uint16_t>(0xD800 + ((c - 0x10000) >> 10)));
      unidades.push_back(static_cast<std::uint16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      unidades.push_back(static_cast<std::uint16_t>(c));
    }
  }
  return utf16_para_utf8(unidades);
}

bool eh_celula(std::uint16_t tipo) {
  switch (tipo) {
    case REG_FORMULA:
    case REG_MULRK:
    case REG_RSTRING:
    case REG_LABELSST:
    case REG_NUMBER:
    case REG_LABEL:
    case REG_BOOLERR:
    case REG_RK: return true;
    default: return false;
  }
}

// Builds the sheets in one pass over a workbook's records. registro() keeps the state between
// records: a worksheet's BOF opens a sheet, cell records fill it, and EOF or the next worksheet's
// BOF closes it into prontas_. Text cells look up textos_ as they are read, so the shared strings
// must come before the sheets or be set with fixar_textos(). Call processar() first, then
// planilhas() on an rvalue, as it moves the sheets out.
class Pasta {
 public:
  void processar(const std::vector<Registro>& registros) {
    for (std::size_t i = 0; i < registros.size(); ++i) {
      const Registro& r = registros[i];
      if (r.tipo == REG_SST) {
        std::vector<Bytes> pedacos{r.corpo};
        while (i + 1 < registros.size() && registros[i + 1].tipo == REG_CONTINUE)
          pedacos.push_back(registros[++i].corpo);
        // The table's first number counts the cells that use it across the workbook, not its
        // distinct strings; planilhas() compares it with the labels kept.
        sst_total_ = std::max<std::uint64_t>(sst_total_, le32_ou(r.corpo, 0, 0));
        textos_ = ler_sst(std::move(pedacos));
        continue;
      }
      registro(r);
    }
    terminar();
  }

  // Sets the texts alone: sst_total_ stays as it was, so planilhas() doesn't count unused texts of
  // this table as lost cells.
  void fixar_textos(std::vector<std::string> textos) { textos_ = std::move(textos); }

  std::vector<PlanilhaResgatada> planilhas() && {
    // Cells declared where nothing is kept: sheets left without a cell, and texts the shared
    // string table counts that no kept cell uses. They are lost from the first sheet a damaged
    // stretch crossed (else the first sheet).
    std::uint64_t sem_lugar = sst_total_ > labelsst_ ? sst_total_ - labelsst_ : 0;
    std::vector<PlanilhaResgatada> com_celulas;
    std::optional<std::size_t> alvo;
    for (std::size_t i = 0; i < prontas_.size(); ++i) {
      auto& p = prontas_[i];
      if (p.celulas.empty()) {
        sem_lugar += p.celulas_declaradas;
        continue;
      }
      // The target is an index into com_celulas, taken before the push: the place this sheet is
      // about to get. With sheets A, B and C, where B is empty and C has the stretch, it is 1, not
      // 2.
      if (!alvo && lacuna_em_[i]) alvo = com_celulas.size();
      com_celulas.push_back(std::move(p));
    }
    // With 100 uses counted, 90 labels kept and an empty sheet that declares 20 cells, 10 + 20 =
    // 30 are added to one sheet. When no sheet has cells the sum is dropped, as there is no sheet
    // to carry it.
    if (!com_celulas.empty()) com_celulas[alvo.value_or(0)].celulas_declaradas += sem_lugar;
    return com_celulas;
  }

 private:
  void terminar() {
    if (aberta_) {
      // What the sheet's records declare: the columns each ROW record spans, less the blank
      // cells (formatting without a value), else the DIMENSIONS rectangle.
      // A damaged stretch inside the sheet may have taken ROW records with its cells: the
      // rectangle then bounds what was there.
      std::uint64_t declaradas = vaos_ > brancos_ ? vaos_ - brancos_ : 0;
      if (vaos_ == 0 || com_lacuna_) declaradas = std::max(declaradas, area_);
      // Never below the cells read: two rows of 5 columns with 3 blanks declare 10 - 3 = 7, but 8
      // cells found make it 8.
      aberta_->celulas_declaradas = std::max<std::uint64_t>(declaradas, aberta_->celulas.size());
      prontas_.push_back(std::move(*aberta_));
      lacuna_em_.push_back(com_lacuna_);
    }
    aberta_.reset();
    vaos_ = brancos_ = area_ = 0;
    com_lacuna_ = false;
  }

  void comecar() {
    // The new sheet's place in order, counting the one still open, which terminar() is about to
    // move into prontas_. Sheets take the BOUNDSHEET names by this index; when the list is too
    // short, the third sheet gets the default name with n = 3.
    const std::size_t i = prontas_.size() + (aberta_ ? 1 : 0);
    PlanilhaResgatada nova;
    nova.nome =
        i < nomes_.size() ? nomes_[i] : nucleo::traduzir("ole2-planilha-padrao", {{"n", i + 1}});
    terminar();
    aberta_ = std::make_unique<PlanilhaResgatada>(std::move(nova));
  }

  void celula(Bytes c, CelulaResgatada valor) {
    celula_em(ler_le16(c, 0).value_or(0), ler_le16(c, 2).value_or(0), std::move(valor));
  }
  // A sheet of a package ends at column XFD: a cell past it would make the package invalid.
  void celula_em(std::uint16_t linha, std::uint16_t coluna, CelulaResgatada valor) {
    if (coluna > ULTIMA_COLUNA) return;
    aberta_->celulas[{linha, coluna}] = std::move(valor);
  }

  void registro(const Registro& r) {
    const Bytes c = r.corpo;
    const std::size_t n = c.size();
    switch (r.tipo) {
      case REG_LACUNA:
        com_lacuna_ = aberta_ != nullptr;
        apos_lacuna_ = true;
        return;
      case REG_EOF: terminar(); return;
      case REG_CODEPAGE:
        if (n >= 2) pagina_ = ler_le16(c, 0).value();
        return;
      case REG_BOUNDSHEET:
        if (biff5_ && n >= 7) {
          nomes_.push_back(
              decodificar_pagina(c.subspan(7, std::min<std::size_t>(c[6], n - 7)), pagina_));
        } else if (!biff5_ && n >= 9) {
          nomes_.push_back(decodificar_trecho(c.subspan(8), c[6], (c[7] & 1) != 0));
        }
        return;
      case REG_BOF:
        if (n >= 4) biff5_ = ler_le16(c, 0).value() < VERSAO_BIFF8;
        if (n >= 4 && ler_le16(c, 2) == SUBFLUXO_PLANILHA) comecar();
        return;
      default: break;
    }
    // Cells right after a damaged stretch that took their sheet's start: the sheet goes on.
    if (!aberta_ && apos_lacuna_ && eh_celula(r.tipo)) {
      comecar();
      // Set after comecar(), which calls terminar() and so clears the mark.
      com_lacuna_ = true;
    }
    // ROW records and cells keep the mark, so a stretch followed by rows first and cells later
    // still reopens its sheet. Other records that get this far clear it.
    if (!eh_celula(r.tipo) && r.tipo != REG_ROW) apos_lacuna_ = false;
    if (!aberta_) return;
    switch (r.tipo) {
      case REG_ROW:
        if (n >= 6) {
          const std::uint16_t primeira = ler_le16(c, 2).value(), apos = ler_le16(c, 4).value();
          if (apos > primeira) vaos_ += apos - primeira;
        }
        break;
      case REG_BLANK: ++brancos_; break;
      case REG_MULBLANK:
        if (n >= 6) brancos_ += (n - 6) / 2;
        break;
      case REG_DIMENSIONS:
        if (n >= 14 && !biff5_) {
          const std::uint32_t l0 = ler_le32(c, 0).value(), l1 = ler_le32(c, 4).value();
          const std::uint16_t c0 = ler_le16(c, 8).value(), c1 = ler_le16(c, 10).value();
          area_ = l1 > l0 && c1 > c0
                      ? static_cast<std::uint64_t>(l1 - l0) * static_cast<std::uint64_t>(c1 - c0)
                      : 0;
        } else if (n >= 8 && biff5_) {
          const std::uint16_t l0 = ler_le16(c, 0).value(), l1 = ler_le16(c, 2).value();
          const std::uint16_t c0 = ler_le16(c, 4).value(), c1 = ler_le16(c, 6).value();
          area_ = l1 > l0 && c1 > c0
                      ? static_cast<std::uint64_t>(l1 - l0) * static_cast<std::uint64_t>(c1 - c0)
                      : 0;
        }
        break;
      case REG_NUMBER:
        if (n >= 14) celula(c, std::bit_cast<double>(ler_le64(c, 6).value()));
        break;
      case REG_RK:
        if (n >= 10) celula(c, valor_rk(le32_ou(c, 6, 0)));
        break;
      case REG_MULRK:
        if (n >= 12) {
          const std::uint16_t linha = ler_le16(c, 0).value(), primeira = ler_le16(c, 2).value();
          // Each cell takes 6 bytes, a 2-byte format index and a 4-byte RK value, and the other 6
          // hold the row and the first and last columns. An 18-byte body has (18 - 6) / 6 = 2
          // cells, with their values at 6 and 12.
          for (std::size_t i = 0; i < (n - 6) / 6; ++i) {
            celula_em(linha, static_cast<std::uint16_t>(primeira + i),
                      valor_rk(le32_ou(c, 6 + 6 * i, 0)));
          }
        }
        break;
      case REG_LABELSST:
        // An index outside the table gives no cell and isn't counted in labelsst_, so it stays
        // among the uses planilhas() finds missing.
        if (n >= 10 && le32_ou(c, 6, 0) < textos_.size()) {
          celula(c, textos_[le32_ou(c, 6, 0)]);
          ++labelsst_;
        }
        break;
      case REG_LABEL:
      case REG_RSTRING:
        if (biff5_ && n >= 8) {
          const std::size_t cch = std::min<std::size_t>(ler_le16(c, 6).value(), n - 8);
          celula(c, decodificar_pagina(c.subspan(8, cch), pagina_));
        } else if (!biff5_ && n >= 9) {
          celula(c, decodificar_trecho(c.subspan(9), ler_le16(c, 6).value(), (c[8] & 1) != 0));
        }
        break;
      case REG_BOOLERR:
        if (n >= 8 && c[7] == 0) celula(c, c[6] != 0);
        break;
      case REG_FORMULA:
        if (n >= 14) {
          // Unless its last two bytes are both 0xFF, the 8-byte result is a double. Otherwise byte
          // 6 gives the kind: 1 is a boolean, held in byte 8, and 0 a text, which comes in a later
          // STRING record, so only the cell's place is kept here. Other kinds give no cell.
          if (c[12] != 0xFF || c[13] != 0xFF) {
            celula(c, std::bit_cast<double>(ler_le64(c, 6).value()));
          } else if (c[6] == 1) {
            celula(c, c[8] != 0);
          } else if (c[6] == 0) {
            pendente_ = {ler_le16(c, 0).value(), ler_le16(c, 2).value()};
          }
        }
        break;
      case REG_STRING:
        if (biff5_ && n >= 2 && pendente_) {
          const std::size_t cch = std::min<std::size_t>(ler_le16(c, 0).value(), n - 2);
          celula_em(pendente_->first, pendente_->second,
                    decodificar_pagina(c.subspan(2, cch), pagina_));
        } else if (!biff5_ && n >= 3 && pendente_) {
          celula_em(pendente_->first, pendente_->second,
                    decodificar_trecho(c.subspan(3), ler_le16(c, 0).value(), (c[2] & 1) != 0));
        }
        // One STRING uses up the place, so a second can't overwrite the cell. A record too short
        // for its own header leaves the place waiting.
        if (n >= (biff5_ ? 2u : 3u)) pendente_.reset();
        break;
      default: break;
    }
  }

  std::vector<std::string> nomes_;
  std::vector<std::string> textos_;
  std::vector<PlanilhaResgatada> prontas_;
  // On the heap: held in a std::optional, GCC 12 at -O2 takes the sheet moved in for one that may
  // be uninitialized (a false -Wmaybe-uninitialized).
  std::unique_ptr<PlanilhaResgatada> aberta_;
  std::optional<std::pair<std::uint16_t, std::uint16_t>> pendente_;
  bool biff5_ = false;
  std::uint16_t pagina_ = PAGINA_PADRAO;
  std::uint64_t vaos_ = 0, brancos_ = 0, area_ = 0;
  bool com_lacuna_ = false;
  bool apos_lacuna_ = false;
  std::vector<bool> lacuna_em_;  // by finished sheet: a damaged stretch crossed it
  std::uint64_t sst_total_ = 0, labelsst_ = 0;
};

}  // namespace

// Collects a stream from the place of its first byte, with no directory entry: the place gives a
// sector number, and the allocation table the sectors after it. When the place can't be a sector's
// start, or the chain gives no more than one sector, the rest of the file from there is returned
// instead, which holds the stream if it was stored in one run.
std::vector<std::uint8_t> ler_fluxo_achado(Bytes dados, std::uint64_t deslocamento) {
  auto cauda = [&] {
    if (deslocamento >= dados.size()) return std::vector<std::uint8_t>{};
    return std::vector<std::uint8_t>(dados.begin() + static_cast<std::ptrdiff_t>(deslocamento),
                                     dados.end());
  };
  const std::uint32_t ss = dados.size() >= 32 && ler_le16(dados, 30) == 12 ? 4096 : 512;
  if (deslocamento < ss || deslocamento % ss != 0) return cauda();
  const std::uint32_t k =
      dados.size() < 48 ? 109 : std::min<std::uint32_t>(ler_le32(dados, 44).value_or(109), 109);
  std::vector<std::optional<std::uint64_t>> blocos;
  for (std::uint32_t i = 0; i < k; ++i) {
    const auto e = ler_le32(dados, 76 + 4ull * i);
    // The whole sector must lie in the file. The header takes the room of one sector, so sector e
    // covers (e + 1) * ss to (e + 2) * ss: with 512 bytes, sector 0 is at 512 to 1024. An entry
    // that fails keeps its slot as nullopt, so the later ones keep their index.
    const bool valido =
        e && *e < DIFSECT && (static_cast<std::uint64_t>(*e) + 2) * ss <= dados.size();
    blocos.push_back(valido
                         ? std::optional<std::uint64_t>((static_cast<std::uint64_t>(*e) + 1) * ss)
                         : std::nullopt);
  }
  const TabelaSetores fat(dados, ss / 4, std::move(blocos));
  std::vector<std::uint8_t> bytes;
  std::unordered_set<std::uint64_t> visitados;
  for (std::uint64_t s = deslocamento / ss - 1; s < fat.tamanho();) {
    // A damaged table can point back into the chain; a sector met twice ends it, or the loop would
    // never stop.
    if (!visitados.insert(s).second) break;
    const std::uint64_t inicio = (s + 1) * ss;
    if (inicio >= dados.size()) break;
    const std::uint64_t fim = std::min<std::uint64_t>(inicio + ss, dados.size());
    bytes.insert(bytes.end(), dados.begin() + static_cast<std::ptrdiff_t>(inicio),
                 dados.begin() + static_cast<std::ptrdiff_t>(fim));
    if (fat[s] >= DIFSECT) break;
    s = fat[s];
  }
  return bytes.size() > ss ? bytes : cauda();
}

// `contagem` counts characters, not bytes, and may ask for more than there are: it is clipped, and
// an odd last byte of UTF-16 is dropped. In the narrow form each byte stands for the code point of
// the same number.
std::string decodificar_trecho(Bytes bytes, std::uint64_t contagem, bool utf16) {
  std::vector<std::uint16_t> unidades;
  if (utf16) {
    for (std::uint64_t i = 0; i < std::min<std::uint64_t>(contagem, bytes.size() / 2); ++i)
      unidades.push_back(ler_le16(bytes, 2 * i).value());
    return utf16_para_utf8(unidades);
  }
  std::string texto;
  for (std::uint64_t i = 0; i < std::min<std::uint64_t>(contagem, bytes.size()); ++i)
    anexar_utf8(texto, bytes[static_cast<std::size_t>(i)]);
  return texto;
}

// Only records before the first EOF count, which keeps the search to the first substream.
// percorrer_registros has no early stop, so `fim` makes the callback ignore the rest.
bool biff_com_senha(Bytes fluxo) {
  constexpr std::uint16_t REG_FILEPASS = 0x002F;
  bool senha = false, fim = false;
  percorrer_registros(fluxo, [&](const Registro& r) {
    if (fim) return;
    if (r.tipo == REG_FILEPASS) senha = true;
    if (r.tipo == REG_EOF) fim = true;
  });
  return senha;
}

bool sst_do_fluxo_inteira(Bytes fluxo) {
  const std::vector<Registro> registros = ler_registros(fluxo);
  for (std::size_t i = 0; i < registros.size(); ++i) {
    if (registros[i].tipo != REG_SST) continue;
    std::vector<Bytes> pedacos{registros[i].corpo};
    while (i + 1 < registros.size() && registros[i + 1].tipo == REG_CONTINUE)
      pedacos.push_back(registros[++i].corpo);
    if (!sst_inteira(std::move(pedacos))) return false;
  }
  return true;
}

std::uint64_t alcance_biff(Bytes fluxo) {
  return percorrer_registros(fluxo, [](const Registro&) {});
}

std::vector<PlanilhaResgatada> resgatar_planilhas(Bytes dados) {
  // Steps of 64 meet each 512- or 4096-byte sector start. The first workbook start found settles
  // the result, even if it gives no sheets.
  for (std::uint64_t p = 512; cabe(p, sizeof BOF_GLOBAIS, dados.size()); p += PASSO_BUSCA) {
    if (!comeca_com(dados, p, BOF_GLOBAIS) && !comeca_com(dados, p, BOF_GLOBAIS_5)) continue;
    return planilhas_com_lacunas(ler_fluxo_achado(dados, p));
  }
  // When the workbook's start is gone with the file's head, the first worksheet left, wherever
  // it starts: its cells hold without the globals (its shared strings are lost with them).
  if (dados.size() > 512) {
    auto bof = std::search(dados.begin() + 512, dados.end(), std::begin(BOF_PLANILHA),
                           std::end(BOF_PLANILHA));
    if (bof == dados.end())
      bof = std::search(dados.begin() + 512, dados.end(), std::begin(BOF_PLANILHA_5),
                        std::end(BOF_PLANILHA_5));
    if (bof != dados.end())
      return planilhas_com_lacunas(
          ler_fluxo_achado(dados, static_cast<std::uint64_t>(bof - dados.begin())));
  }
  return {};
}

std::vector<PlanilhaResgatada> planilhas_com_lacunas(Bytes fluxo) {
  std::uint64_t lacunas = 0;
  Pasta pasta;
  pasta.processar(ler_registros_com_lacunas(fluxo, lacunas));
  return std::move(pasta).planilhas();
}

// For a stream whose start is gone: one that still begins with a record gives an empty result. The
// shared strings and the worksheets are looked for separately, since either can be left without
// the other.
std::vector<PlanilhaResgatada> planilhas_apos_cabeca_perdida(Bytes fluxo) {
  if (alcance_biff(fluxo) > 0) return {};
  // The first shared-string table whose strings fill its records, found by its type; a few
  // tries at most, each as long as the table.
  constexpr std::size_t MAX_TENTATIVAS = 64;
  std::vector<std::string> textos;
  std::size_t tentativas = 0;
  for (std::uint64_t p = 0; p + 4 <= fluxo.size() && textos.empty() && tentativas < MAX_TENTATIVAS;
       ++p) {
    if (ler_le16(fluxo, p) != REG_SST) continue;
    std::vector<Bytes> pedacos;
    for (std::uint64_t q = p; q + 4 <= fluxo.size();) {
      const std::uint16_t tipo = ler_le16(fluxo, q).value();
      const std::uint16_t n = ler_le16(fluxo, q + 2).value();
      if ((pedacos.empty() ? tipo != REG_SST : tipo != REG_CONTINUE) || n > MAX_CORPO ||
          !cabe(q + 4, n, fluxo.size()))
        break;
      pedacos.push_back(fluxo.subspan(static_cast<std::size_t>(q + 4), n));
      q += 4 + n;
    }
    if (pedacos.empty()) continue;
    ++tentativas;
    // The check gets a copy of the slices and ler_sst the vector itself, so the check must come
    // first. An intact table with no strings leaves textos empty, and the search goes on.
    if (sst_inteira(pedacos)) textos = ler_sst(std::move(pedacos));
  }
  auto bof =
      std::search(fluxo.begin(), fluxo.end(), std::begin(BOF_PLANILHA), std::end(BOF_PLANILHA));
  if (bof == fluxo.end())
    bof = std::search(fluxo.begin(), fluxo.end(), std::begin(BOF_PLANILHA_5),
                      std::end(BOF_PLANILHA_5));
  if (bof == fluxo.end()) return {};
  Pasta pasta;
  // Has to come before processar(): the walk starts at a worksheet, and its LABELSST cells look up
  // their texts as they are read. A table met later in the walk replaces these.
  pasta.fixar_textos(std::move(textos));
  std::uint64_t lacunas = 0;
  pasta.processar(ler_registros_com_lacunas(
      fluxo.subspan(static_cast<std::size_t>(bof - fluxo.begin())), lacunas));
  return std::move(pasta).planilhas();
}

// Unlike planilhas_com_lacunas(), reads only up to the first header that can't be a record, so
// sheets behind a damaged stretch are not returned.
std::vector<PlanilhaResgatada> planilhas_do_fluxo(Bytes fluxo) {
  Pasta pasta;
  pasta.processar(ler_registros(fluxo));
  return std::move(pasta).planilhas();
}

}  // namespace tessel::formatos::ole2
