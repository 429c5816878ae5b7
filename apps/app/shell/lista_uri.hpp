// Files dropped on the window arrive as a text/uri-list: one URI a line, "#" lines are comments.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace tessel::app {

// The local path of a "file:" URI (empty host or "localhost"), percent-decoded; nothing for any
// other URI, a remote host, a relative path, a fragment or query, or a malformed escape.
std::optional<std::filesystem::path> caminho_de_uri(std::string_view uri);

// The local paths of a uri-list, in its order; lines that are not local file URIs are skipped.
std::vector<std::filesystem::path> caminhos_da_lista_uri(std::string_view texto);

}  // namespace tessel::app
