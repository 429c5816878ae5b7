// Output names, size and percentage text: what the user sees on disk and on screen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tessel::formatos {

// The first free path in `pasta`: "base.ext", then "base (2).ext", "base (3).ext"... (no dot
// when `extensao` is empty). A name is taken when anything exists under it, a dangling link
// included; any failure to read its metadata counts as free. Creates nothing.
std::filesystem::path caminho_livre(const std::filesystem::path& pasta, std::string_view base,
                                    std::string_view extensao);

// The name that follows `caminho` in the numbering of `caminho_livre`: "x.txt" gives "x (2).txt",
// "x (2).txt" gives "x (3).txt", "relatorio" gives "relatorio (2)". The extension is what follows
// the last dot, unless that dot starts the name or a blank follows it. For a file whose name was
// taken between choosing it and creating it.
std::filesystem::path nome_seguinte(const std::filesystem::path& caminho);

// The name of a repaired copy: `caminho_livre` of "stem (sufixo)" and the extension.
std::filesystem::path caminho_saida(const std::filesystem::path& pasta, std::string_view stem,
                                    std::string_view sufixo, std::string_view extensao);

// Lower-case extension of the last component ("IMG.JPG" → "jpg"; ".gitignore", "x", "x." →
// ""); only ASCII letters are lowered; bytes that are not UTF-8 become U+FFFD.
std::string extensao_minuscula(const std::filesystem::path& caminho);

// "1023 B", "1,2 KB", "1.2 KB" (point in en, ja and ar; comma elsewhere), KB to TB.
std::string formatar_tamanho(std::uint64_t bytes);
// The same in a given language code (the one above reads the current language).
std::string formatar_tamanho_em(std::string_view idioma, std::uint64_t bytes);

// A percentage as a whole number without the sign ("37"), rounded to the nearest, halfway to
// the even number.
std::string texto_pct(double valor);

}  // namespace tessel::formatos
