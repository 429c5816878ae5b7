// Output names, size and percentage text: what the user sees on disk and on screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "formatos/diario.hpp"

namespace tessel::formatos {

// The longest file name, in bytes, that the file systems in use take for one component.
inline constexpr std::size_t LIMITE_NOME = 255;

// The length of the longest start of `texto` that takes at most `maximo` bytes and ends on a
// character boundary (never inside a UTF-8 sequence).
std::size_t corte_em_caractere(std::string_view texto, std::size_t maximo);

// A file name made to fit: "<inicio><resto>", " (N)" from the second number on, then ".ext" when
// the extension is not empty. When the whole would pass LIMITE_NOME bytes less `folga`, `inicio`
// alone is cut (on a character boundary) just enough, so the marker in `resto`, the number and
// the extension stay whole. `encurtado` says whether `inicio` lost anything.
struct NomeCurto {
  std::string nome;
  bool encurtado = false;
};
NomeCurto nome_que_cabe(std::string_view inicio, std::string_view resto, std::uint64_t numero,
                        std::string_view extensao, std::size_t folga = 0);

// A path chosen free, and whether its name had to be shortened to fit.
struct NomeLivre {
  std::filesystem::path caminho;
  bool encurtado = false;
};

// The first free path in `pasta` among the names `nome_que_cabe` gives for the numbers 1, 2, 3...
// A name is taken when anything exists under it, a dangling link included; any failure to read
// its metadata counts as free. Creates nothing.
NomeLivre caminho_livre_curto(const std::filesystem::path& pasta, std::string_view inicio,
                              std::string_view resto, std::string_view extensao);

// The first free path in `pasta`: "base.ext", then "base (2).ext", "base (3).ext"... (no dot
// when `extensao` is empty), the base shortened when the name would not fit.
std::filesystem::path caminho_livre(const std::filesystem::path& pasta, std::string_view base,
                                    std::string_view extensao);

// The name that follows `caminho` in the numbering of `caminho_livre`: "x.txt" gives "x (2).txt",
// "x (2).txt" gives "x (3).txt", "relatorio" gives "relatorio (2)". The extension is what follows
// the last dot, unless that dot starts the name or a blank follows it. For a file whose name was
// taken between choosing it and creating it. A name that would pass LIMITE_NOME bytes less
// `folga` is shortened on a character boundary before its last " (...)" marker.
std::filesystem::path nome_seguinte(const std::filesystem::path& caminho, std::size_t folga = 0);

// The name of a repaired copy: the first free "stem (sufixo).ext", "stem (sufixo) (2).ext"...;
// a stem too long for the file system is shortened, the marker and the extension kept.
NomeLivre caminho_saida(const std::filesystem::path& pasta, std::string_view stem,
                        std::string_view sufixo, std::string_view extensao);

// Journals (level aviso, at `etapa`) that the name of `caminho` was shortened to fit the file
// system, naming what it became.
void anotar_nome_encurtado(Diario& diario, std::string_view etapa,
                           const std::filesystem::path& caminho);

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
