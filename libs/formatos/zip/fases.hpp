// The later phases of the zip engine, run by `motor_zip` on the record it is building.
#pragma once

#include <string_view>

#include "formatos/diario.hpp"
#include "formatos/zip/estrutura.hpp"

namespace tessel::formatos::zip {

// Cut or damaged XML and relationship parts cut back to what still reads as XML and closed, so
// that a reader can parse what is left of them.
void fechar_xml_cortados(DiagnosticoZip& diag, Bytes dados, Diario& diario);

// References to lost parts removed and the package parts Office needs rebuilt (Office documents
// only).
void reparar_pacote_office(DiagnosticoZip& diag, Bytes dados, Diario& diario);

// The media type and the manifest an OpenDocument package needs written back from what was
// found; `extensao` (the original's, lower case, without the dot) tells the type when nothing
// inside does.
void reparar_pacote_odf(DiagnosticoZip& diag, Bytes dados, std::string_view extensao,
                        Diario& diario);

// Counts, byte totals, verdict and the conclusion's journal entry.
void concluir_zip(DiagnosticoZip& diag, Diario& diario);

}  // namespace tessel::formatos::zip
