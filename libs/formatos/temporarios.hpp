// Our temporary files, named ".tessel-<16 hexadecimal digits>.tmp" in the folder of the file they
// become, and what clears them when a run does not end the ordinary way.
//
// - Each live one is listed in a process-wide table that a signal handler reads without locks or
//   allocation: on SIGTERM, SIGINT or SIGHUP the handler removes them all and the process then
//   ends of that signal as it would have.
// - Each live one is held under an exclusive flock by the process writing it. A file of that name
//   that nobody holds belongs to a run that ended without removing it (killed outright, power
//   lost): `limpar_temporarios_velhos` removes those whenever a folder is written again.
// - `cancelar_escritas` makes the writing of copies fail at once, so that a closing program does
//   not stay behind its window to finish a copy nobody will see.
//
// Signals are delivered to the whole process, so what answers them is process-wide; this and the
// guard of the read-only views are the only such state besides the catalog.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "formatos/original.hpp"

namespace tessel::formatos {

// A temporary file of ours, new in its folder: open for reading and writing, held under its flock
// and listed for the signal cleanup.
struct Temporario {
  Descritor descritor;
  std::string nome;
  int vaga = -1;  // see `lembrar_temporario`
};

// Creates one in the folder open as `pasta`, clearing stale ones there first. The error is errno.
std::expected<Temporario, int> criar_temporario(int pasta);

// Whether `nome` has the form of our temporary files.
bool nome_temporario(std::string_view nome);

// Lists a temporary file (its folder's descriptor, which must stay open while it is listed, and
// its name) for removal on a terminating signal. Gives the slot to hand back to
// `esquecer_temporario`, or -1 when the table is full (the file is then only cleared later, as a
// stale one).
int lembrar_temporario(int pasta, std::string_view nome);
void esquecer_temporario(int vaga);

// Installs the handler of SIGTERM, SIGINT and SIGHUP that removes the listed files. For programs
// that end on those signals (the command-line tool); the window program ends its loop instead and
// calls `cancelar_escritas`.
void instalar_limpeza_ao_sinal();

// Removes from the folder open as `pasta` every temporary file of ours that no live process holds.
void limpar_temporarios_velhos(int pasta);

// From now on every cancellable write fails with ECANCELED (false: writes go on again, for tests).
void cancelar_escritas(bool cancelar = true);
bool escritas_canceladas();

}  // namespace tessel::formatos
