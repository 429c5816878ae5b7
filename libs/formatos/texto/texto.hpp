// The text engine: plain text, CSV, JSON, XML, SVG, HTML, RTF and the rest of the text family.
// UTF-16 and Windows-1252 become UTF-8, zeroed stretches go, and JSON, XML, HTML and RTF texts
// cut in the middle are closed; its repair step checks JSON and RTF results before writing them.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <string_view>

#include "formatos/diario.hpp"
#include "formatos/motores.hpp"
#include "formatos/validacao.hpp"

namespace tessel::formatos::texto {

enum class TipoTexto : std::uint8_t { Json, Xml, Html, Rtf, Outro };

// The kind of text by the original's lower-case extension: json; xml and svg; htm and html; rtf;
// anything else (txt, csv...).
TipoTexto tipo_texto(std::string_view extensao);

// Brace depth at the end of an RTF text: escaped braces do not count, and a text that closes
// more than it opened has depth 0.
std::uint64_t profundidade_rtf(std::span<const std::uint8_t> texto);

// Diagnoses the text and gives its repaired bytes; ranges of `bytes` stand in the output, so the
// output must not outlive them. Never fails.
ResultadoMotor motor_texto(std::span<const std::uint8_t> bytes, std::string_view extensao,
                           Diario& diario);

// The independent check of a repaired text: a JSON result must read as one JSON value and an RTF
// result must close every brace.
Validacao conferir_texto(const Saida& saida, TipoTexto tipo);

// The repair step: the engine, the check (journaled), and the result written as a new file.
std::expected<ResultadoPasso, ErroPasso> passo_texto(std::span<const std::uint8_t> bytes,
                                                     std::string_view extensao,
                                                     const std::filesystem::path& saida,
                                                     Diario& diario);

}  // namespace tessel::formatos::texto
