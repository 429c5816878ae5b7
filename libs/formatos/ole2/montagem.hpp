// The rebuild of a compound file from what was read out of a damaged one: the same version, the
// root's and every storage's CLSID, every stream not lost with the bytes saved. A writer lays
// the new file out from scratch in memory, so only the content of the original survives.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "formatos/ole2/registros.hpp"

namespace tessel::formatos::ole2 {

// The longest name the format holds, in UTF-16 units (its field keeps one more for the zero).
inline constexpr int MAX_UNIDADES_NOME = 31;

// The bytes of the new file, or the writer's message.
std::expected<std::vector<std::uint8_t>, std::string> montar_conteiner(const LeituraOle2& leitura);

// One name as the writer takes it: without U+0000 (which would end it), "!", "/", ":" and "\"
// (which the format forbids), at
// most 31 UTF-16 units (a pair never split), "_" when nothing is left.
std::string limpar_nome(std::string_view nome);

// The names of one storage's children made unique as the format compares them (without
// regard to case), in order: the first keeps its cleaned name, a later one of the same name
// gets "_2", "_3"... with its name cut so that the whole still fits in 31 units.
std::vector<std::string> nomes_unicos(const std::vector<std::string>& limpos);

}  // namespace tessel::formatos::ole2
