// The later phases of the zip engine, run by `motor_zip` on the record it is building.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "formatos/diario.hpp"
#include "formatos/zip/estrutura.hpp"

namespace tessel::formatos::zip {

// Integro, ComErros or NaoConferido: the item's data read as they are.
bool e_sao(EstadoParte e);

// How good a state is, to choose between two readings of one item: Integro best, Perdido worst.
int posto(EstadoParte e);

// Counts what an examination decoded (`salvo` bytes); false once the package is past its budget
// (`estourou`).
bool dentro_do_orcamento(DiagnosticoZip& diag, std::uint64_t salvo);

// The entries of the directory by the offset of the local header they give, in directory order.
using PorDeslocamento = std::unordered_map<std::uint64_t, std::vector<std::size_t>>;
PorDeslocamento entradas_por_deslocamento(const Indice& ix);

// Every local header in the data, in file order, each examined into an item of `diag`; the
// directory's entries it meets are marked in `achadas`. Stops once past the budget.
void varrer(Bytes dados, const Indice& ix, std::vector<bool>& achadas, DiagnosticoZip& diag,
            Diario& diario, unsigned trabalhadores);

// The entries the scan did not meet (not marked in `achadas`), each examined from its local
// header when that names it, else from its central record at the data starts it may have.
// Stops once past the budget.
void pelo_indice(Bytes dados, const Indice& ix, const std::vector<bool>& achadas,
                 DiagnosticoZip& diag, Diario& diario, unsigned trabalhadores);

// Items of the scan that belong to another package (a block of another file inside this one's
// data) taken out and told once; the package's own Office folder noted.
void separar_estranhos(DiagnosticoZip& diag, const Indice& ix, Bytes dados, Diario& diario);
std::string texto_estranhos(const DiagnosticoZip& diag);

// Of the two names an item's header and central entry give it, the one the package's own lists
// of its parts bear out (before one item is kept per name: a reading renamed onto the name of a
// worse one replaces it).
void escolher_nomes(DiagnosticoZip& diag, Bytes dados);

// The other name of each item that has two added to its remark, after the passes that set
// remarks of their own: one of the two was damaged, and the answer accounts for both.
void anotar_outros_nomes(DiagnosticoZip& diag);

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

// Marks the parts that hold the document's content; the main part a damaged OpenDocument or
// Office package calls for and that is found nowhere is added to it as lost.
void marcar_principais(DiagnosticoZip& diag, std::string_view extensao);

// Damaged members whose size nothing they were read with gives (a header that defers its sizes
// to a data descriptor, a directory entry not matched to it) take the size the directory records
// for their name: what the package declares of them.
void tamanhos_do_indice(DiagnosticoZip& diag, const Indice& ix);

// Members the directory counts beyond those found (its entries unreadable, their headers not met
// by the scan): lost, each with a placeholder name, at the found members' average size.
void contar_nao_achados(DiagnosticoZip& diag);

// Counts, byte totals (bytes of members declared, and of them read whole under their own CRC),
// verdict and the conclusion's journal entry. A lost main part is journalled by name.
void concluir_zip(DiagnosticoZip& diag, Diario& diario);

}  // namespace tessel::formatos::zip
