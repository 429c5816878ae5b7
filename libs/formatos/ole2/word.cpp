// The main text of a Word 97-2003 document found by its file information block: one run of
// characters from offset 0x800, as long as the block's count of main-text characters says.
#include <unicode/uchar.h>

#include "formatos/ole2/achados.hpp"
#include "formatos/ole2/texto.hpp"

namespace tessel::formatos::ole2 {
namespace {

constexpr std::uint64_t PASSO_FIB = 512;
constexpr std::uint64_t INICIO_TEXTO = 0x800;
// In bytes, so at most 200 two-byte units are sampled.
constexpr std::uint64_t AMOSTRA = 400;

// Windows-1252 for 0x80-0x9F; the five bytes it leaves unassigned keep their own number.
constexpr char16_t CP1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Typographic dashes and curly quotes are not good characters, as only ASCII punctuation is
// listed; digits pass through their numeric type.
bool bom(char32_t c) {
  const bool pontuacao = (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) ||
                         (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7E);
  const auto u = static_cast<UChar32>(c);
  return c == 0x20 || pontuacao || u_isUAlphabetic(u) ||
         u_getIntPropertyValue(u, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

}  // namespace

// Text between 0x13 and 0x14 is a field's instruction and is dropped, while its result is kept:
// 0x13 P 0x14 3 0x15 leaves "3". Paragraph marks and dropped codes enter neither count.
std::vector<std::string> paragrafos_dos_codigos(const std::vector<char32_t>& codigos,
                                                std::uint64_t& bons, std::uint64_t& total) {
  std::vector<std::string> paragrafos;
  std::string atual;
  std::uint64_t profundidade = 0;
  bons = total = 0;
  for (const char32_t c : codigos) {
    if (c == 0x13) {
      ++profundidade;
    } else if (c == 0x14 || c == 0x15) {
      // The 0x15 that closes a field normally arrives with the depth already at 0; without the
      // test the unsigned counter would wrap and hide all later text.
      if (profundidade > 0) --profundidade;
    } else if (profundidade > 0) {
      continue;
    } else if (c == 0x07 || c == 0x09) {
      atual += '\t';
      // Tabs weigh against the text, being counted in `total` but not in `bons`.
      ++total;
    } else if (c == 0x0B || c == 0x0C || c == 0x0D) {
      paragrafos.push_back(std::move(atual));
      atual.clear();
    } else if (c == 0x1E) {
      atual += '-';
      ++total;
    } else if (c < 0x20 || (c >= 0xD800 && c <= 0xDFFF)) {
      continue;
    } else {
      anexar_utf8(atual, c);
      ++total;
      if (bom(c)) ++bons;
    }
  }
  if (!atual.empty()) paragrafos.push_back(std::move(atual));
  return paragrafos;
}

// Works on finished paragraphs, so the hyphen written for 0x1E counts here although `bons` leaves
// it out.
std::uint64_t caracteres_de_texto(const std::vector<std::string>& paragrafos) {
  std::uint64_t n = 0;
  for (const auto& p : paragrafos)
    for (const char32_t c : utf8_para_pontos(p))
      if (bom(c)) ++n;
  return n;
}

// Looks only at multiples of 512, skipping the first block, and takes the first match. The
// signature alone could occur by chance, hence the version range as well.
std::optional<std::uint64_t> achar_fib(Bytes dados) {
  for (std::uint64_t p = PASSO_FIB; cabe(p, 4, dados.size()); p += PASSO_FIB) {
    const std::uint16_t versao = ler_le16(dados, p + 2).value();
    if (ler_le16(dados, p) == 0xA5EC && versao >= 101 && versao <= 511) return p;
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> extrair_texto_word(Bytes fluxo) {
  const std::uint32_t ccp = ler_le32(fluxo, 76).value_or(0);
  // This test must precede the subtraction, which would wrap on a shorter stream.
  if (fluxo.size() < INICIO_TEXTO || ccp == 0) return std::nullopt;
  const std::uint64_t d = fluxo.size() - INICIO_TEXTO;
  const std::uint64_t m = std::min(d, AMOSTRA);
  std::uint64_t zeros = 0;
  for (std::uint64_t k = 0; k < m / 2; ++k)
    if (fluxo[INICIO_TEXTO + 1 + 2 * k] == 0) ++zeros;
  // Latin text in UTF-16 has zero high bytes. More than 70% must be zero: with 200 pairs, 141 pass
  // and 140 do not.
  const bool utf16 = zeros * 10 > (m / 2) * 7;

  // The declared count is cut to what the stream holds, in units of the chosen width, so the reads
  // below stay inside it.
  const std::uint64_t n =
      utf16 ? std::min<std::uint64_t>(ccp, d / 2) : std::min<std::uint64_t>(ccp, d);
  std::vector<char32_t> codigos;
  codigos.reserve(static_cast<std::size_t>(n));
  for (std::uint64_t i = 0; i < n; ++i) {
    if (utf16) {
      codigos.push_back(ler_le16(fluxo, INICIO_TEXTO + 2 * i).value());
    } else {
      const std::uint8_t b = fluxo[INICIO_TEXTO + i];
      codigos.push_back(b >= 0x80 && b <= 0x9F ? CP1252[b - 0x80] : b);
    }
  }

  std::uint64_t bons = 0, total = 0;
  auto paragrafos = paragrafos_dos_codigos(codigos, bons, total);
  // At least 85% must be good: 80 letters with 20 tabs are refused. Zero needs its own test, since
  // 0 < 0 would let empty text through.
  if (total == 0 || bons * 100 < total * 85) return std::nullopt;
  return paragrafos;
}

}  // namespace tessel::formatos::ole2
