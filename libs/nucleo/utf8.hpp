// Text from file names and file bytes made fit to show and to write as JSON.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessel::nucleo {

// `bytes` as valid UTF-8: every ill-formed sequence (each maximal invalid subpart) becomes
// U+FFFD; valid text comes back unchanged.
std::string texto_utf8(std::string_view bytes);

// A path as text: its bytes as `texto_utf8` gives them.
std::string texto_caminho(const std::filesystem::path& caminho);

}  // namespace tessel::nucleo
