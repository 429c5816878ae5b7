// Signs that a legacy Office file is protected by a password: its content is then encrypted, so
// neither a reader nor the rescue can show it without the password.
#include <algorithm>
#include <string_view>

#include "formatos/ole2/achados.hpp"
#include "formatos/ole2/protecao.hpp"
#include "formatos/ole2/texto.hpp"

namespace tessel::formatos::ole2 {
namespace {

// Word's file information block keeps its "encrypted" flag at this offset.
constexpr std::uint64_t FLAGS_FIB = 0x0A;
constexpr std::uint16_t FIB_CIFRADO = 0x0100;

// Streams that only protected files hold: a new-format document wrapped with its password, and
// the summary a protected presentation keeps apart.
constexpr std::string_view FLUXOS_CIFRADOS[] = {"EncryptedPackage", "EncryptionInfo",
                                                "EncryptedSummary"};

}  // namespace

bool protegido_por_senha(const LeituraOle2& leitura) {
  for (const FluxoOle2& f : leitura.fluxos) {
    if (f.caminho.size() != 1 || f.estado == EstadoParte::Perdido) continue;
    const std::string& nome = f.caminho[0];
    for (std::string_view c : FLUXOS_CIFRADOS)
      if (mesmo_nome_ascii(nome, c)) return true;
    if (mesmo_nome_ascii(nome, "WordDocument") &&
        (ler_le16(f.dados, FLAGS_FIB).value_or(0) & FIB_CIFRADO) != 0)
      return true;
    if ((mesmo_nome_ascii(nome, "Workbook") || mesmo_nome_ascii(nome, "Book")) &&
        biff_com_senha(f.dados))
      return true;
  }
  return false;
}

bool marcas_de_senha(Bytes dados) {
  for (std::string_view c : FLUXOS_CIFRADOS) {
    std::vector<std::uint8_t> agulha;
    for (char ch : c) agulha.insert(agulha.end(), {static_cast<std::uint8_t>(ch), 0});
    if (std::search(dados.begin(), dados.end(), agulha.begin(), agulha.end()) != dados.end())
      return true;
  }
  return false;
}

}  // namespace tessel::formatos::ole2
