// Identifying a file's type from its first mebibyte and its name.
//
// The three jobs identify each file once: the content decides the type when it is recognised,
// else the extension does, and the user is told when the file is empty, when its start is all
// zeros, or when the content says another type than the name.
#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formatos/identificacao/extensoes.hpp"
#include "formatos/original.hpp"

namespace tessel::formatos {

struct Identificacao {
  // Remarks already formatted in the language current at the identification, in this order: at
  // most one of `ident-vazio` and `ident-zerado`, then at most one `ident-outro-tipo`.
  std::vector<std::string> observacoes;
  // The file name's extension, ASCII capitals folded; absent when the name has none, empty when
  // the name ends with a dot.
  std::optional<std::string> extensao;
  // The type the content shows (a row of TABELA_EXTENSOES), also when the name disagrees;
  // nullptr when the content is not recognised.
  const InfoExtensao* detectado = nullptr;
};

// Reads at most the first TAMANHO_CABECA bytes of the regular file at `caminho` and identifies
// it. Folders, FIFOs, sockets and devices are refused at once (NaoEArquivo); a missing path is
// NaoEncontrado; an error while opening or reading is Leitura. The file is never changed.
std::expected<Identificacao, ErroOriginal> identificar_arquivo(
    const std::filesystem::path& caminho);

// The row that stands for the file's type: the detected row, else the row of the file's
// extension, else nullptr. The jobs choose the engine from this row's extension.
const InfoExtensao* linha_do_tipo(const Identificacao& identificacao);

// The extension of the path's last component (a trailing separator does not count): after its
// last dot, with ASCII capitals folded and ill-formed UTF-8 made U+FFFD. None when there is no
// name, no dot, or the dot starts the name.
std::optional<std::string> extensao_do_nome(const std::filesystem::path& caminho);

}  // namespace tessel::formatos
