#include "formatos/zip/registros.hpp"

#include <cstring>

namespace tessel::formatos {
namespace zip {

std::optional<std::uint64_t> achar(Bytes dados, std::uint64_t desde, Bytes agulha) {
  if (desde >= dados.size() || agulha.empty()) return std::nullopt;
  const void* achado =
      ::memmem(dados.data() + desde, dados.size() - desde, agulha.data(), agulha.size());
  if (achado == nullptr) return std::nullopt;
  return static_cast<std::uint64_t>(static_cast<const std::uint8_t*>(achado) - dados.data());
}

std::optional<Bytes> bloco_extra(Bytes extra, std::uint16_t id) {
  std::uint64_t pos = 0;
  while (cabe(pos, 4, extra.size())) {
    const std::uint16_t este = le16(extra, pos);
    const std::uint16_t tamanho = le16(extra, pos + 2);
    if (!cabe(pos + 4, tamanho, extra.size())) return std::nullopt;
    if (este == id) return extra.subspan(pos + 4, tamanho);
    pos += 4 + static_cast<std::uint64_t>(tamanho);
  }
  return std::nullopt;
}

}  // namespace zip

using namespace zip;

std::optional<CabecalhoLocal> ler_cabecalho_local(Bytes dados, std::uint64_t deslocamento,
                                                  bool conferir_assinatura) {
  const std::uint64_t tamanho = dados.size();
  if (!cabe(deslocamento, TAMANHO_LOCAL, tamanho)) return std::nullopt;
  if (conferir_assinatura && le32(dados, deslocamento) != ASSINATURA_LOCAL) return std::nullopt;

  const std::uint16_t tamanho_nome = le16(dados, deslocamento + 26);
  const std::uint16_t tamanho_extra = le16(dados, deslocamento + 28);
  const std::uint64_t pos_nome = deslocamento + TAMANHO_LOCAL;
  if (!cabe(pos_nome, tamanho_nome, tamanho)) return std::nullopt;

  CabecalhoLocal c;
  c.flags = le16(dados, deslocamento + 6);
  c.metodo = le16(dados, deslocamento + 8);
  c.hora_dos = le16(dados, deslocamento + 10);
  c.data_dos = le16(dados, deslocamento + 12);
  c.crc = le32(dados, deslocamento + 14);
  c.comprimido = le32(dados, deslocamento + 18);
  c.descomprimido = le32(dados, deslocamento + 22);
  c.tamanho_extra = tamanho_extra;
  const auto nome = dados.subspan(pos_nome, tamanho_nome);
  c.nome_bruto.assign(nome.begin(), nome.end());

  const std::uint64_t pos_extra = pos_nome + tamanho_nome;
  if (tamanho_extra > 0 && cabe(pos_extra, tamanho_extra, tamanho)) {
    const auto extra = dados.subspan(pos_extra, tamanho_extra);
    c.extra.assign(extra.begin(), extra.end());
  }
  c.inicio_dados = pos_extra + tamanho_extra;  // cannot wrap: pos_extra <= length < 2^64 - 2^16

  if ((c.comprimido == MARCA_ZIP64 || c.descomprimido == MARCA_ZIP64) && c.extra.size() >= 4) {
    if (const auto bloco = bloco_extra(c.extra, ID_ZIP64); bloco && bloco->size() >= 16) {
      c.descomprimido = le64(*bloco, 0);
      c.comprimido = le64(*bloco, 8);
    }
  }
  return c;
}

}  // namespace tessel::formatos
