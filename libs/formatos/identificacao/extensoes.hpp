// The built-in table of known file types and the choice of a repair engine for a type.
//
// Every type the program knows is one row of `TABELA_EXTENSOES`: its extension, its description
// in Brazilian Portuguese and its format family. Types without an engine are still recognised
// and described, so the user is told what the file is and that it cannot be repaired yet.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessel::formatos {

// Format family of a type, in the order of the catalog messages `familia-zip` ... `familia-fonte`.
enum class Familia : std::uint8_t {
  Zip = 0,
  Ole2 = 1,
  Pdf = 2,
  Texto = 3,
  Imagem = 4,
  Audio = 5,
  Video = 6,
  Compactado = 7,
  Cad = 8,
  Fotoraw = 9,
  Emailbanco = 10,
  Fonte = 11,
};

inline constexpr std::size_t QUANTIDADE_FAMILIAS = 12;

// The family's short name ("zip", "ole2", ... "fonte").
std::string_view nome_familia(Familia familia);
// The id of the family's display name in the catalog ("familia-zip" ...).
std::string_view mensagem_familia(Familia familia);

// Repair engine. "No engine" is an empty std::optional<Motor>, never a value of its own.
enum class Motor : std::uint8_t {
  Zip = 0,
  Pdf = 1,
  Ole2 = 2,
  Wav = 3,
  Mp3 = 4,
  Mp4 = 5,
  Jpeg = 6,
  Png = 7,
  Gif = 8,
  Bmp = 9,
  Texto = 10,
};

inline constexpr std::size_t QUANTIDADE_MOTORES = 11;

// The engine's short name ("zip", "pdf", "ole2", ... "texto").
std::string_view nome_motor(Motor motor);
// The id of the engine's display name in the catalog ("motor-zip" ...).
std::string_view mensagem_motor(Motor motor);

// One known type: extension without a dot in ASCII small letters, pt-BR description, family.
struct InfoExtensao {
  std::string_view extensao;
  std::string_view descricao;
  Familia familia;
};

inline constexpr std::size_t QUANTIDADE_EXTENSOES = 136;

// The 136 known types in their fixed order, every extension once. Never changes at run time.
extern const std::array<InfoExtensao, QUANTIDADE_EXTENSOES> TABELA_EXTENSOES;

// The row of an extension text, or nullptr. Leading dots are skipped and ASCII capitals folded;
// an empty rest or a compound extension such as "tar.gz" matches nothing.
const InfoExtensao* buscar_extensao(std::string_view texto);

// The engine that handles the type of this extension text, or none.
std::optional<Motor> escolher_motor(std::string_view extensao);

// The description shown for a type: the catalog's `tipo-<extensao>` in the current language, or
// the row's built-in pt-BR description when the catalog has no such message.
std::string descricao_tipo(const InfoExtensao& linha);

}  // namespace tessel::formatos
