// The Office package pass: cut XML parts closed, references to lost parts removed, and the parts
// without which Office refuses a package (workbook, content types, package relationships)
// rebuilt from what was found.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessel::formatos::zip {

// The value of attribute `nome` in an element's text (the first ` nome="` or, failing that,
// ` nome='`), with every XML entity decoded; nothing when absent, unclosed, or holding an entity
// that cannot be decoded.
std::optional<std::string> valor_atributo(std::string_view elemento, std::string_view nome);

// A relationship target resolved against the folder of its source part: "/" starts at the
// package root, "." and empty pieces are skipped, ".." climbs one folder.
std::string resolver_alvo(std::string_view base, std::string_view alvo);

// How a part name is compared with a reference to it: part names are URIs, compared without
// regard to ASCII case and with percent escapes decoded (UTF-8). Nothing when the escapes are
// malformed or do not decode to UTF-8.
std::optional<std::string> chave_de_parte(std::string_view nome);

// (N, name) of every "xl/worksheets/sheetN.xml" among `nomes`, sorted by N, then by name.
std::vector<std::pair<std::uint32_t, std::string>> numero_planilha(
    const std::vector<std::string>& nomes);

// The content type a rebuilt "[Content_Types].xml" gives a part by its name, or nothing.
// `com_macros`: the package holds a VBA project, so its main part is the macro-enabled kind.
std::optional<std::string_view> tipo_por_nome(std::string_view nome, bool com_macros);

// A rebuilt part, as the package pass makes it.
struct PecaRefeita {
  std::string nome;
  std::string conteudo;
  std::string descricao;  // translated
};

// Texts of the rebuilt parts (declaration, CR LF, then the elements with no other white space).
std::string texto_workbook(const std::vector<std::pair<std::uint32_t, std::string>>& planilhas);
std::string texto_rels_workbook(const std::vector<std::pair<std::uint32_t, std::string>>& planilhas,
                                const std::vector<std::string>& presentes);
std::string texto_content_types(const std::vector<std::string>& nomes);
std::string texto_rels_pacote(std::string_view principal, const std::vector<std::string>& nomes);
// An OpenDocument manifest: the package's media type `tipo`, then every part among `nomes` but
// the media type, the manifest's folder and folders.
std::string texto_manifesto_odf(std::string_view tipo, const std::vector<std::string>& nomes);

}  // namespace tessel::formatos::zip
