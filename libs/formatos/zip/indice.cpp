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
  LeitorBytes leitor(*bloco);
  for (std::uint64_t* campo : {&e.descomprimido, &e.comprimido, &e.deslocamento_local}) {
    if (*campo != MARCA_ZIP64) continue;
    const auto valor = leitor.le64();
    if (!valor) return;
    *campo = *valor;
  }
}

// The central entry at `Q`, and where the next one begins; nothing when it does not read.
std::optional<std::pair<EntradaCentral, std::uint64_t>> ler_entrada_central(Bytes dados,
                                                                            std::uint64_t Q) {
  const auto fixo = trecho_em(dados, Q, TAMANHO_CENTRAL);
  if (!fixo) return std::nullopt;
  LeitorBytes leitor(*fixo);
  if (leitor.le32() != ASSINATURA_CENTRAL) return std::nullopt;
  EntradaCentral e;
  e.versao_criador = *leitor.le16();
  leitor.pular(2);  // version needed
  e.flags = *leitor.le16();
  e.metodo = *leitor.le16();
  e.hora_dos = *leitor.le16();
  e.data_dos = *leitor.le16();
  e.crc = *leitor.le32();
  e.comprimido = *leitor.le32();
  e.descomprimido = *leitor.le32();
  const std::uint16_t n_nome = *leitor.le16();
  const std::uint16_t n_extra = *leitor.le16();
  const std::uint16_t n_comentario = *leitor.le16();
  leitor.pular(4);  // disk number, internal attributes
  e.atributos_externos = *leitor.le32();
  e.deslocamento_local = *leitor.le32();
  e.tamanho_extra = n_extra;

  const std::uint64_t pos_nome = Q + TAMANHO_CENTRAL;
  const auto nome = trecho_em(dados, pos_nome, n_nome);
  if (!nome) return std::nullopt;
  e.nome_bruto.assign(nome->begin(), nome->end());
  if (const auto extra = trecho_em(dados, pos_nome + n_nome, n_extra)) resolver_zip64(*extra, e);
  return std::pair{std::move(e), pos_nome + n_nome + n_extra + n_comentario};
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
  static constexpr auto ASSINATURA = bytes_assinatura(ASSINATURA_FIM);
  const auto achado = buscar_ultimo(dados.subspan(L - janela), ASSINATURA.span());
  if (!achado) return ix;
  const std::uint64_t P = (L - janela) + *achado;
  const auto fim = trecho_em(dados, P, TAMANHO_FIM);
  if (!fim) return ix;  // an earlier occurrence is not tried

  std::uint64_t declaradas = *ler_le16(*fim, 10);
  std::uint64_t tamanho_dir = *ler_le32(*fim, 12);
  std::uint64_t deslocamento_dir = *ler_le32(*fim, 16);
  std::uint64_t fim_dir = P;

  if (P >= TAMANHO_LOCALIZADOR64 &&
      ler_le32(dados, P - TAMANHO_LOCALIZADOR64) == ASSINATURA_LOCALIZADOR64) {
    const std::uint64_t Z = *ler_le64(dados, P - 12);
    if (ler_le32(dados, Z) == ASSINATURA_FIM64) {
      fim_dir = Z;
      declaradas = ler_le64(dados, Z + 32).value_or(declaradas);
      tamanho_dir = ler_le64(dados, Z + 40).value_or(tamanho_dir);
      deslocamento_dir = ler_le64(dados, Z + 48).value_or(deslocamento_dir);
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
    auto lida = ler_entrada_central(dados, Q);
    if (!lida) break;
    EntradaCentral& e = lida->first;
    e.deslocamento_local = somar_saturado(e.deslocamento_local, ix.prefixo);
    ix.entradas.push_back(std::move(e));
    Q = lida->second;
  }
  ix.estado = ix.entradas.size() == declaradas ? EstadoIndice::Inteiro : EstadoIndice::Incompleto;
  return ix;
}

}  // namespace tessel::formatos::zip
