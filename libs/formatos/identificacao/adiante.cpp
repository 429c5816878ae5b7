#include "formatos/identificacao/adiante.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "formatos/leitor_bytes.hpp"
#include "formatos/midia/quadro_mp3.hpp"

namespace tessel::formatos {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view CABECALHO_PDF = "%PDF-";
// A PDF's first object follows its header within a few lines.
constexpr std::size_t JANELA_OBJETO_PDF = 1024;
constexpr std::string_view ASSINATURA_OLE2 = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv;
constexpr std::size_t ORDEM_OLE2 = 28;  // the byte-order mark FE FF of a compound-file header
constexpr std::string_view LOCAL_ZIP = "PK\x03\x04"sv;
// Methods a zip writer uses: stored, deflate, deflate64, bzip2, lzma, zstd, xz, ppmd, aes.
constexpr std::array<std::uint16_t, 9> METODOS_ZIP = {0, 8, 9, 12, 14, 93, 95, 98, 99};
constexpr std::uint16_t MAIOR_VERSAO_ZIP = 63;
constexpr std::uint16_t MAIOR_NOME_ZIP = 1024;
// Frames in a row that make sound: a stray header among other bytes rarely has three agreeing
// followers.
constexpr int QUADROS_SEGUIDOS = 4;

bool digito(std::uint8_t c) { return c >= '0' && c <= '9'; }

bool pdf_em(Bytes h, std::size_t p) {
  // "%PDF-" and a version, at the start of a line, with an object soon after.
  const std::size_t v = p + CABECALHO_PDF.size();
  if (v + 3 > h.size() || !digito(h[v]) || h[v + 1] != '.' || !digito(h[v + 2])) return false;
  if (p > 0 && h[p - 1] != '\n' && h[p - 1] != '\r') return false;
  const Bytes depois = h.subspan(v, std::min(JANELA_OBJETO_PDF, h.size() - v));
  return buscar(depois, bytes_de_texto(" obj")).has_value();
}

bool ole2_em(Bytes h, std::size_t p) {
  return ler_le16(h, p + ORDEM_OLE2) == std::uint16_t{0xFFFE};
}

bool zip_em(Bytes h, std::size_t p) {
  const auto versao = ler_le16(h, p + 4);
  const auto metodo = ler_le16(h, p + 8);
  const auto nome = ler_le16(h, p + 26);
  return versao && metodo && nome && *versao <= MAIOR_VERSAO_ZIP &&
         std::ranges::find(METODOS_ZIP, *metodo) != METODOS_ZIP.end() && *nome > 0 &&
         *nome <= MAIOR_NOME_ZIP;
}

bool corrida_mp3(Bytes h, std::size_t p) {
  const auto primeiro = midia::cabecalho_quadro_mp3(h, p);
  if (!primeiro || primeiro->camada != 3) return false;
  std::uint64_t pos = p + primeiro->tamanho;
  for (int n = 1; n < QUADROS_SEGUIDOS; ++n) {
    const auto q = midia::cabecalho_quadro_mp3(h, pos);
    if (!q || !midia::concordam(*primeiro, *q)) return false;
    pos += q->tamanho;
  }
  return pos <= h.size();
}

}  // namespace

std::optional<std::size_t> estrutura_adiante(std::span<const std::uint8_t> cabeca) {
  // The three signatures start with '%', 0xD0 and 'P': one pass over the bytes that can start one.
  for (std::size_t p = 0; p < cabeca.size(); ++p) {
    switch (cabeca[p]) {
      case '%':
        if (comeca_com(cabeca, p, bytes_de_texto(CABECALHO_PDF)) && pdf_em(cabeca, p)) return p;
        break;
      case 0xD0:
        if (comeca_com(cabeca, p, bytes_de_texto(ASSINATURA_OLE2)) && ole2_em(cabeca, p)) return p;
        break;
      case 'P':
        if (comeca_com(cabeca, p, bytes_de_texto(LOCAL_ZIP)) && zip_em(cabeca, p)) return p;
        break;
      default: break;
    }
  }
  return std::nullopt;
}

bool quadros_mp3_adiante(std::span<const std::uint8_t> cabeca) {
  for (std::size_t p = 0; p < cabeca.size(); ++p) {
    if (cabeca[p] == 0xFF && corrida_mp3(cabeca, p)) return true;
  }
  return false;
}

}  // namespace tessel::formatos
