// The end of the package the data begin with, when other bytes follow it: another file appended
// (a second package, the same file twice) or zeros that pad the file to a disk block. The package
// is whole up to its own end record, whose directory lies right in front of it and whose offsets
// count from the data's first byte.
#include <algorithm>

#include "formatos/zip/estrutura.hpp"
#include "formatos/zip/tipo_pacote.hpp"

namespace tessel::formatos::zip {
namespace {

// Where the package whose end record is at `P` ends, when that record closes a package that
// begins at the data's first byte: its directory (or its zip64 end record's) ends right where the
// record, or the zip64 record, begins, and a central header is where the directory says.
std::optional<std::uint64_t> fecha_pacote_do_inicio(Bytes dados, std::uint64_t P) {
  const auto fim = trecho_em(dados, P, TAMANHO_FIM);
  if (!fim) return std::nullopt;
  const std::uint64_t entradas = *ler_le16(*fim, 10);
  std::uint64_t tamanho_dir = *ler_le32(*fim, 12);
  std::uint64_t deslocamento_dir = *ler_le32(*fim, 16);
  const std::uint64_t comentario = *ler_le16(*fim, 20);
  std::uint64_t fim_dir = P;
  if (P >= TAMANHO_LOCALIZADOR64 &&
      ler_le32(dados, P - TAMANHO_LOCALIZADOR64) == ASSINATURA_LOCALIZADOR64) {
    const std::uint64_t Z = *ler_le64(dados, P - 12);
    if (Z < P && ler_le32(dados, Z) == ASSINATURA_FIM64) {
      const auto tamanho = ler_le64(dados, Z + 40);
      const auto deslocamento = ler_le64(dados, Z + 48);
      if (!tamanho || !deslocamento) return std::nullopt;
      fim_dir = Z;
      tamanho_dir = *tamanho;
      deslocamento_dir = *deslocamento;
    }
  }
  if (entradas == 0 || deslocamento_dir >= fim_dir || fim_dir - deslocamento_dir != tamanho_dir)
    return std::nullopt;
  if (ler_le32(dados, deslocamento_dir) != ASSINATURA_CENTRAL) return std::nullopt;
  return somar(P + TAMANHO_FIM, comentario);
}

}  // namespace

std::optional<std::uint64_t> fim_do_primeiro_pacote(Bytes dados) {
  if (ler_le32(dados, 0) != ASSINATURA_LOCAL) return std::nullopt;
  static constexpr auto ASSINATURA = bytes_assinatura(ASSINATURA_FIM);
  for (auto P = buscar(dados, ASSINATURA.span(), 0); P;
       P = buscar(dados, ASSINATURA.span(), *P + 1)) {
    const auto fim = fecha_pacote_do_inicio(dados, *P);
    if (!fim || *fim > dados.size()) continue;
    if (*fim == dados.size()) return std::nullopt;  // nothing follows the package
    return fim;
  }
  return std::nullopt;
}

std::optional<Anexo> classificar_anexo(Bytes dados, std::uint64_t inicio) {
  Anexo a;
  a.inicio = inicio;
  const Bytes resto = dados.subspan(std::min<std::uint64_t>(inicio, dados.size()));
  a.tamanho = resto.size();
  if (std::all_of(resto.begin(), resto.end(), [](std::uint8_t b) { return b == 0; })) {
    a.tipo = TipoAnexo::Zeros;
  } else if (ler_le32(resto, 0) == ASSINATURA_LOCAL) {
    a.tipo = TipoAnexo::Pacote;
    a.extensao = std::string(tipo_pelos_cabecalhos(resto));
  } else {
    return std::nullopt;
  }
  return a;
}

}  // namespace tessel::formatos::zip
