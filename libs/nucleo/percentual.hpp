// Percent-decoding ("%XX") of URI text: file URIs, our page's asset paths, package part names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessel::nucleo {

// Bytes that must never come out of an escape in a path: NUL would end it early and an encoded
// "/" would split one name in two.
inline constexpr std::string_view CORTAM_CAMINHO{"\0/", 2};

// Decodes every "%XX". A malformed escape, or one that decodes to a byte of `recusados`, makes
// the whole text invalid. Other bytes pass through unchanged.
std::optional<std::string> decodificar_percentual(std::string_view texto,
                                                  std::string_view recusados = {});

}  // namespace tessel::nucleo
