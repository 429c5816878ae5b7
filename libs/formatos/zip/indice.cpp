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

// Whether the local header at `pos` names the entry.
bool nomeia(Bytes dados, std::uint64_t pos, const EntradaCentral& e) {
  const auto cabecalho = ler_cabecalho_local(dados, pos, true);
  return cabecalho && cabecalho->nome_bruto == e.nome_bruto;
}

bool central_em(Bytes dados, std::uint64_t pos) {
  return ler_le32(dados, pos) == ASSINATURA_CENTRAL;
}

// Where the walk of the directory begins and by how much every offset it gives is off. The
// directory ends where the end record (or the zip64 one) begins, so it really begins its size
// before that; the offset it was written with differs by the bytes found in front of the zip, or
// inserted or deleted before the directory. Where the two places disagree, the one that holds a
// central header is taken, the real one first.
struct InicioDiretorio {
  std::uint64_t inicio = 0;
  std::int64_t desvio = 0;
};

InicioDiretorio inicio_diretorio(Bytes dados, std::uint64_t fim_dir, std::uint64_t tamanho_dir,
                                 std::uint64_t deslocamento_dir) {
  const std::uint64_t real = subtrair_ou_zero(fim_dir, tamanho_dir);
  // Differences past what an offset into the data can be are no shift: the fields are damaged.
  const auto diferenca = [&](std::uint64_t a, std::uint64_t b) {
    return a >= b ? static_cast<std::int64_t>(std::min<std::uint64_t>(a - b, INT64_MAX))
                  : -static_cast<std::int64_t>(std::min<std::uint64_t>(b - a, INT64_MAX));
  };
  if (real >= deslocamento_dir || real == fim_dir) {
    if (real != deslocamento_dir && !central_em(dados, real) && central_em(dados, deslocamento_dir))
      return {deslocamento_dir, 0};
    return {real, real >= deslocamento_dir ? diferenca(real, deslocamento_dir) : 0};
  }
  // Bytes deleted before the directory: taken only when a central header is really there.
  if (central_em(dados, real) && !central_em(dados, deslocamento_dir))
    return {real, diferenca(real, deslocamento_dir)};
  return {deslocamento_dir, 0};
}

// Each entry's local header offset moved by the directory's shift. Bytes inserted or deleted
// inside the items move only the items after them: an entry whose header is found at its
// recorded offset, and not at the moved one, is taken where it was recorded.
void situar_entradas(Bytes dados, Indice& ix) {
  // The first item in the file stays where it was recorded when the bytes were inserted further
  // on: then nothing lies in front of the zip.
  std::optional<std::uint64_t> primeiro;
  bool primeiro_movido = true;
  for (auto& e : ix.entradas) {
    const std::uint64_t gravado = e.deslocamento_local;
    // A header recorded before the deleted bytes' length cannot have moved back past the start.
    const std::uint64_t apagados =
        ix.desvio < 0 ? static_cast<std::uint64_t>(-(ix.desvio + 1)) + 1 : 0;
    const std::uint64_t movido =
        ix.desvio >= 0        ? somar_saturado(gravado, static_cast<std::uint64_t>(ix.desvio))
        : gravado >= apagados ? gravado - apagados
                              : gravado;
    e.deslocamento_local = movido;
    if (ix.desvio != 0 && !nomeia(dados, movido, e) && nomeia(dados, gravado, e))
      e.deslocamento_local = gravado;
    if (!primeiro || gravado < *primeiro) {
      primeiro = gravado;
      primeiro_movido = e.deslocamento_local == movido;
    }
  }
  if (!primeiro_movido) ix.prefixo = 0;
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

  const InicioDiretorio comeco = inicio_diretorio(dados, fim_dir, tamanho_dir, deslocamento_dir);
  ix.prefixo = comeco.desvio > 0 ? static_cast<std::uint64_t>(comeco.desvio) : 0;
  ix.desvio = comeco.desvio;
  ix.declaradas = declaradas;
  ix.inicio_diretorio = comeco.inicio;

  // Walk the directory; the number of entries is never reserved in advance, since it was read
  // from the file: each entry is added as it is read. An entry that does not read, or inside
  // which another entry begins (its lengths were damaged, or bytes were deleted or inserted
  // there), is passed over to the next central header: the entries after it still name the
  // package's items. Past the declared number the walk goes on only over entries that follow
  // one another up to the directory's end.
  static constexpr auto CENTRAL = bytes_assinatura(ASSINATURA_CENTRAL);
  const Bytes diretorio = dados.first(fim_dir);
  std::uint64_t Q = comeco.inicio;
  bool saltou = false;
  while (Q < fim_dir) {
    if (ix.entradas.size() >= declaradas && !central_em(dados, Q)) break;
    auto lida = ler_entrada_central(dados, Q);
    if (lida && (lida->second == fim_dir || central_em(dados, lida->second) ||
                 ix.entradas.size() + 1 >= declaradas)) {
      ix.entradas.push_back(std::move(lida->first));
      Q = lida->second;
      continue;
    }
    saltou = true;
    const auto proxima = buscar(diretorio, CENTRAL.span(), Q + 4);
    if (lida && (!proxima || *proxima >= lida->second)) {
      // Damaged bytes follow the entry: it stands.
      ix.entradas.push_back(std::move(lida->first));
    }
    if (!proxima) break;
    Q = *proxima;
  }
  ix.estado = ix.entradas.size() == declaradas && !saltou ? EstadoIndice::Inteiro
                                                          : EstadoIndice::Incompleto;
  situar_entradas(dados, ix);
  return ix;
}

}  // namespace tessel::formatos::zip
