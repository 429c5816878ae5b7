// The end records and the central directory of a zip container.
#include <algorithm>

#include "formatos/zip/estrutura.hpp"

namespace tessel::formatos::zip {
namespace {

constexpr std::uint64_t JANELA_FIM =
    TAMANHO_FIM + 0xFFFF;  // the end record and its longest comment

std::uint64_t subtrair_ou_zero(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : 0; }

// Sizes and offset of a central entry that its zip64 block replaces: each 32-bit field that holds
// 0xFFFFFFFF takes the next 8 bytes of the block, when they are there.
void resolver_zip64(Bytes extra, EntradaCentral& e) {
  if (extra.size() < 4) return;
  const auto bloco = bloco_extra(extra, ID_ZIP64);
  if (!bloco) return;
  std::uint64_t cursor = 0;
  for (std::uint64_t* campo : {&e.descomprimido, &e.comprimido, &e.deslocamento_local}) {
    if (*campo != MARCA_ZIP64) continue;
    if (cabe(cursor, 8, bloco->size())) *campo = le64(*bloco, cursor);
    cursor += 8;
  }
}

}  // namespace

std::uint64_t contar_final_zerado(Bytes dados) {
  const auto ultimo =
      std::find_if(dados.rbegin(), dados.rend(), [](std::uint8_t b) { return b != 0; });
  return static_cast<std::uint64_t>(ultimo - dados.rbegin());
}

Indice ler_indice(Bytes dados) {
  Indice ix;
  const std::uint64_t L = dados.size();
  const std::uint64_t janela = std::min(L, JANELA_FIM);
  static constexpr auto ASSINATURA = bytes_de(ASSINATURA_FIM);
  const auto trecho = dados.subspan(L - janela);
  const auto it = std::find_end(trecho.begin(), trecho.end(), ASSINATURA.b, ASSINATURA.b + 4);
  if (it == trecho.end()) return ix;
  const std::uint64_t P = (L - janela) + static_cast<std::uint64_t>(it - trecho.begin());
  if (!cabe(P, TAMANHO_FIM, L)) return ix;  // an earlier occurrence is not tried

  std::uint64_t declaradas = le16(dados, P + 10);
  std::uint64_t tamanho_dir = le32(dados, P + 12);
  std::uint64_t deslocamento_dir = le32(dados, P + 16);
  std::uint64_t fim_dir = P;

  if (P >= TAMANHO_LOCALIZADOR64 &&
      le32(dados, P - TAMANHO_LOCALIZADOR64) == ASSINATURA_LOCALIZADOR64) {
    const std::uint64_t Z = le64(dados, P - 12);
    if (cabe(Z, 4, L) && le32(dados, Z) == ASSINATURA_FIM64) {
      fim_dir = Z;
      if (cabe(Z, 40, L)) declaradas = le64(dados, Z + 32);
      if (cabe(Z, 48, L)) tamanho_dir = le64(dados, Z + 40);
      if (cabe(Z, 56, L)) deslocamento_dir = le64(dados, Z + 48);
    }
  }

  const std::uint64_t inicio_real = subtrair_ou_zero(fim_dir, tamanho_dir);
  ix.prefixo = subtrair_ou_zero(inicio_real, deslocamento_dir);
  ix.declaradas = declaradas;

  // Walk the directory; the number of entries is never reserved in advance, since it was read
  // from the file: each entry is added as it is read.
  const auto inicio = somar(deslocamento_dir, ix.prefixo);
  ix.inicio_diretorio = inicio.value_or(UINT64_MAX);
  std::uint64_t Q = ix.inicio_diretorio;
  while (inicio && ix.entradas.size() < declaradas) {
    if (!cabe(Q, TAMANHO_CENTRAL, L) || le32(dados, Q) != ASSINATURA_CENTRAL) break;
    const std::uint16_t n_nome = le16(dados, Q + 28);
    const std::uint16_t n_extra = le16(dados, Q + 30);
    const std::uint16_t n_comentario = le16(dados, Q + 32);
    const std::uint64_t pos_nome = Q + TAMANHO_CENTRAL;
    if (!cabe(pos_nome, n_nome, L)) break;

    EntradaCentral e;
    e.versao_criador = le16(dados, Q + 4);
    e.flags = le16(dados, Q + 8);
    e.metodo = le16(dados, Q + 10);
    e.hora_dos = le16(dados, Q + 12);
    e.data_dos = le16(dados, Q + 14);
    e.crc = le32(dados, Q + 16);
    e.comprimido = le32(dados, Q + 20);
    e.descomprimido = le32(dados, Q + 24);
    e.atributos_externos = le32(dados, Q + 38);
    e.deslocamento_local = le32(dados, Q + 42);
    e.tamanho_extra = n_extra;
    const auto nome = dados.subspan(pos_nome, n_nome);
    e.nome_bruto.assign(nome.begin(), nome.end());
    if (cabe(pos_nome + n_nome, n_extra, L))
      resolver_zip64(dados.subspan(pos_nome + n_nome, n_extra), e);
    e.deslocamento_local = somar_saturado(e.deslocamento_local, ix.prefixo);
    ix.entradas.push_back(std::move(e));
    Q = pos_nome + n_nome + n_extra + n_comentario;
  }
  ix.estado = ix.entradas.size() == declaradas ? EstadoIndice::Inteiro : EstadoIndice::Incompleto;
  return ix;
}

}  // namespace tessel::formatos::zip
