// Signs that a legacy Office file is protected by a password.
#pragma once

#include "formatos/ole2/registros.hpp"

namespace tessel::formatos::ole2 {

// A stream only protected files hold, Word's "encrypted" flag, or a workbook's password record.
bool protegido_por_senha(const LeituraOle2& leitura);

// The names of the streams only protected files hold, anywhere in the raw bytes.
bool marcas_de_senha(Bytes dados);

}  // namespace tessel::formatos::ole2
