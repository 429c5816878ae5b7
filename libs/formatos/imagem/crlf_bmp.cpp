#include "formatos/imagem/crlf_bmp.hpp"

namespace tessel::formatos::imagem {
namespace {

constexpr std::uint64_t POS_TAMANHO_ARQUIVO = 2;
constexpr std::uint64_t CABECALHO_ARQUIVO = 14;
constexpr std::uint8_t CR = 0x0D, LF = 0x0A;

}  // namespace

std::optional<std::vector<std::uint8_t>> desfazer_crlf_bmp(Bytes d) {
  if (d.size() < CABECALHO_ARQUIVO) return std::nullopt;
  // A file whose size field gives its length was not lengthened.
  if (*ler_le32(d, POS_TAMANHO_ARQUIVO) == d.size()) return std::nullopt;
  std::vector<std::uint8_t> v;
  v.reserve(d.size());
  // An original 0D 0A became 0D 0D 0A: only the carriage return right before each line feed
  // was added.
  for (std::uint64_t i = 0; i < d.size(); ++i)
    if (!(d[i] == CR && i + 1 < d.size() && d[i + 1] == LF)) v.push_back(d[i]);
  if (v.size() == d.size() || v.size() < CABECALHO_ARQUIVO ||
      *ler_le32(v, POS_TAMANHO_ARQUIVO) != v.size())
    return std::nullopt;
  return v;
}

}  // namespace tessel::formatos::imagem
