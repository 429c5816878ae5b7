#include "formatos/midia/wav_formato.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "formatos/escritor_bytes.hpp"

namespace tessel::formatos::midia {
namespace {

constexpr std::uint32_t CODIGO_PCM = 1;
constexpr std::uint32_t CODIGO_REAL = 3;
constexpr std::uint64_t POS_CB = 16;
constexpr std::uint64_t POS_BITS_VALIDOS = 18;
constexpr std::uint64_t POS_GUID = 24;
constexpr std::uint16_t CB_EXTENSIVEL = 22;
// The twelve bytes after the code: Microsoft's media sub-type family, and the ambisonic one.
constexpr std::array<std::uint8_t, 12> BASE_MIDIA = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                                     0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
constexpr std::array<std::uint8_t, 12> BASE_AMBISONICA = {0x21, 0x07, 0xD3, 0x11, 0x86, 0x44,
                                                          0xC8, 0xC1, 0xCA, 0x00, 0x00, 0x00};
constexpr std::array<std::uint32_t, 16> TAXAS_USUAIS = {8000,   11025,  12000,  16000, 22050, 24000,
                                                        32000,  44100,  48000,  64000, 88200, 96000,
                                                        176400, 192000, 352800, 384000};
// How many samples the float test looks at, and the share of them that must look like float.
constexpr std::size_t AMOSTRAS_OLHADAS = 4096;
constexpr double PARECE_REAL = 0.9;
constexpr float MAIOR_REAL = 16.0F;
constexpr float MENOR_REAL = 1e-10F;

bool usual(std::uint32_t taxa) {
  return std::find(TAXAS_USUAIS.begin(), TAXAS_USUAIS.end(), taxa) != TAXAS_USUAIS.end();
}

bool extensivel(const FormatoWav& f) { return f.tag == TAG_EXTENSIVEL; }

// The sub-format's code when the body holds a whole sub-format of a known family.
std::optional<std::uint32_t> subformato(const FormatoWav& f) {
  const Bytes c = f.corpo;
  if (c.size() < CORPO_EXTENSIVEL || ler_le16(c, POS_CB).value_or(0) < CB_EXTENSIVEL)
    return std::nullopt;
  const Bytes cauda = c.subspan(POS_GUID + 4, 12);
  if (!std::equal(cauda.begin(), cauda.end(), BASE_MIDIA.begin()) &&
      !std::equal(cauda.begin(), cauda.end(), BASE_AMBISONICA.begin()))
    return std::nullopt;
  return ler_le32(c, POS_GUID);
}

// 32-bit samples that read as floats of a sound's range (and zeros) are float; integer samples
// read so are mostly denormal, huge or not numbers.
bool parece_real(Bytes amostras) {
  const std::size_t n = std::min(amostras.size() / 4, AMOSTRAS_OLHADAS);
  if (n == 0) return false;
  std::size_t reais = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t bits = *ler_le32(amostras, i * 4);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    const float a = std::fabs(v);
    if (bits == 0 || (std::isfinite(v) && a > MENOR_REAL && a <= MAIOR_REAL)) ++reais;
  }
  return static_cast<double>(reais) >= PARECE_REAL * static_cast<double>(n);
}

}  // namespace

std::uint32_t codigo_do_formato(const FormatoWav& f) {
  if (!extensivel(f)) return f.tag;
  return subformato(f).value_or(0);
}

bool formato_pcm(const FormatoWav& f) {
  const std::uint32_t c = codigo_do_formato(f);
  return c == CODIGO_PCM || c == CODIGO_REAL;
}

Subformato mendar_subformato(FormatoWav& f, Bytes amostras) {
  if (!extensivel(f) || subformato(f)) return Subformato::Intacto;
  // The code as stored, when the GUID reaches that far and it names PCM or float.
  const auto lido = f.corpo.size() >= POS_GUID + 4 ? ler_le32(f.corpo, POS_GUID) : std::nullopt;
  const bool legivel = lido == CODIGO_PCM || lido == CODIGO_REAL;
  std::uint32_t codigo = CODIGO_PCM;
  if (legivel) {
    codigo = *lido;
  } else if (f.bits == 64 || (f.bits == 32 && parece_real(amostras))) {
    codigo = CODIGO_REAL;
  }
  if (f.corpo.size() < CORPO_EXTENSIVEL) f.corpo.resize(CORPO_EXTENSIVEL, 0);
  gravar_le16(f.corpo, POS_CB, CB_EXTENSIVEL);
  const std::uint16_t validos = ler_le16(f.corpo, POS_BITS_VALIDOS).value_or(0);
  if (validos == 0 || validos > f.bits) gravar_le16(f.corpo, POS_BITS_VALIDOS, f.bits);
  gravar_le32(f.corpo, POS_GUID, codigo);
  std::copy(BASE_MIDIA.begin(), BASE_MIDIA.end(), f.corpo.begin() + POS_GUID + 4);
  return legivel ? Subformato::Corrigido : Subformato::Presumido;
}

std::optional<std::uint32_t> taxa_em_desacordo(const FormatoWav& f,
                                               std::uint16_t alinhamento_lido) {
  const std::uint32_t por_segundo = ler_le32(f.corpo, 8).value_or(0);
  if (!formato_pcm(f) || f.alinhamento == 0 ||
      por_segundo == std::uint64_t{f.alinhamento} * f.taxa ||
      por_segundo == std::uint64_t{alinhamento_lido} * f.taxa)
    return std::nullopt;
  const std::uint32_t pelos_bytes = por_segundo / f.alinhamento;
  if (por_segundo % f.alinhamento == 0 && usual(pelos_bytes) && !usual(f.taxa)) return pelos_bytes;
  return f.taxa;
}

}  // namespace tessel::formatos::midia
