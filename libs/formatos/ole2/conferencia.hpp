// The independent checks of the legacy Office step's outputs, made on the bytes in memory
// before anything is written: a compound-file reader that shares no code with the engine, and
// a zip reader that opens a rescued package's central directory.
#pragma once

#include <cstdint>

#include "formatos/leitor_bytes.hpp"
#include "formatos/validacao.hpp"

namespace tessel::formatos::ole2 {

// libgsf opens the file and reads every stream, at any depth, to its end in reads of at most
// 8 KiB; a stream counts when it ends without an error or a warning of the reader.
Validacao validar_conteiner(Bytes dados);

// libzip opens the archive and reads its central directory (no entry is inflated). Opened:
// `partes_esperadas` (at least 1) parts, all read when the index names at least one entry.
Validacao validar_pacote(Bytes dados, std::uint64_t partes_esperadas);

}  // namespace tessel::formatos::ole2
