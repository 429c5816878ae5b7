/*
 * Decodes a local file header in file order, fixed part, name, extra field, because each length
 * read places the next piece; the extra field is then searched for the zip64 sizes.
 */
#include "formatos/zip/registros.hpp"

namespace tessel::formatos::zip {

std::optional<Bytes> bloco_extra(Bytes extra, std::uint16_t id) {
  LeitorBytes leitor(extra);
  while (true) {
    const auto este = leitor.le16();
    const auto tamanho = leitor.le16();
    if (!este || !tamanho) return std::nullopt;
    const auto dados = leitor.trecho(*tamanho);
    if (!dados) return std::nullopt;
    // Every pass consumes at least the 4-byte block head, so the walk ends even on blocks of size
    // 0.
    if (*este == id) return dados;
  }
}

std::optional<CabecalhoLocal> ler_cabecalho_local(Bytes dados, std::uint64_t deslocamento,
                                                  bool conferir_assinatura) {
  const auto fixo = trecho_em(dados, deslocamento, TAMANHO_LOCAL);
  if (!fixo) return std::nullopt;
  LeitorBytes leitor(*fixo);
  // The reads below are dereferenced unchecked because together they take exactly the 30 bytes
  // already obtained: 4 + 2 + 4×2 + 3×4 + 2×2.
  const std::uint32_t assinatura = *leitor.le32();
  if (conferir_assinatura && assinatura != ASSINATURA_LOCAL) return std::nullopt;

  CabecalhoLocal c;
  leitor.pular(2);  // version needed
  c.flags = *leitor.le16();
  c.metodo = *leitor.le16();
  c.hora_dos = *leitor.le16();
  c.data_dos = *leitor.le16();
  c.crc = *leitor.le32();
  c.comprimido = *leitor.le32();
  c.descomprimido = *leitor.le32();
  const std::uint16_t tamanho_nome = *leitor.le16();
  c.tamanho_extra = *leitor.le16();

  const std::uint64_t pos_nome = deslocamento + TAMANHO_LOCAL;
  const auto nome = trecho_em(dados, pos_nome, tamanho_nome);
  if (!nome) return std::nullopt;
  c.nome_bruto.assign(nome->begin(), nome->end());

  const std::uint64_t pos_extra = pos_nome + tamanho_nome;
  if (c.tamanho_extra > 0) {
    if (const auto extra = trecho_em(dados, pos_extra, c.tamanho_extra))
      c.extra.assign(extra->begin(), extra->end());
  }
  // A header at 100 with an 8-byte name and a 20-byte extra field gives 158.
  c.inicio_dados = pos_extra + c.tamanho_extra;  // cannot wrap: pos_extra <= length < 2^64 - 2^16

  if ((c.comprimido == MARCA_ZIP64 || c.descomprimido == MARCA_ZIP64) && c.extra.size() >= 4) {
    // One marked size replaces both, so the block must hold two 64-bit values; a shorter one
    // leaves the 32-bit values standing.
    if (const auto bloco = bloco_extra(c.extra, ID_ZIP64); bloco && bloco->size() >= 16) {
      LeitorBytes z64(*bloco);
      // The block puts the uncompressed size first, the reverse of the fixed part.
      c.descomprimido = *z64.le64();
      c.comprimido = *z64.le64();
    }
  }
  return c;
}

}  // namespace tessel::formatos::zip
