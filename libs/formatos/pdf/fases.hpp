// The phases of one run of the PDF engine, in the order `motor_pdf` calls them, on the state it
// keeps (ExamePdf, the object list and map, the trailer values).
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "formatos/diagnostico.hpp"
#include "formatos/diario.hpp"
#include "formatos/motores.hpp"
#include "formatos/pdf/objetos.hpp"

namespace tessel::formatos::pdf {

// --- Structure checks (diagnosis only: nothing here reaches the output) ---

// "%PDF-" in the first MiB: the version, and whether it is at offset 0.
void conferir_cabecalho(Bytes dados, ExamePdf& exame, Diagnostico& diag, Diario& diario);

// The last "startxref" of the last 2048 bytes, the "%%EOF" after it, and the number it gives.
std::optional<std::uint64_t> conferir_final(Bytes dados, Diagnostico& diag, Diario& diario);

// One cross-reference section: the in-use entries it lists (number, offset) and its /Prev.
struct SecaoXref {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> entradas;
  std::optional<std::uint64_t> prev;
};
// A classic table read just after its "xref", or a cross-reference stream at `pos`.
std::optional<SecaoXref> ler_tabela_classica(Bytes dados, std::uint64_t pos);
std::optional<SecaoXref> ler_fluxo_xref(Bytes dados, std::uint64_t pos);

// Whether object `num` stands at `pos` exactly ("num gen obj").
bool entrada_certa(Bytes dados, std::uint64_t num, std::uint64_t pos);

// Walks the chain from `startxref` through /Prev and checks every entry against the bytes.
void conferir_xref(Bytes dados, std::uint64_t startxref, ExamePdf& exame, Diagnostico& diag,
                   Diario& diario);

// Where the file's first document ends when another whole PDF (a "%PDF-" header of its own) follows
// one of its "%%EOF" markers; nothing when the file holds one document, incremental updates
// included.
std::optional<std::uint64_t> fim_do_documento(Bytes dados);

// --- Object inventory ---

// Every object header of the file read, in file order; stream data is not searched again.
std::vector<ObjetoPdf> varrer_objetos(Bytes dados);

// Objects the scan found where the cross-reference chain, read whole, knows every place and lists
// none: between two places it shows right, at an offset it does not list. One whose number the
// file lists and holds where the chain's newest word on it says is a stray copy; one whose number
// the file does not list belongs to another file (a block of another PDF written over this one).
// Both are taken out of `lista`; the count of the second kind is returned.
std::uint64_t separar_alheios(std::vector<ObjetoPdf>& lista, const ExamePdf& exame);

// A stream the chain places where it says, whose declared /Length (a number, or the number object
// it names) ends inside the room the chain gives it but past the `endstream` the scan stopped at:
// another object's bytes were written inside it. Its data is the declared one, as readers take it,
// written as it stands and counted as damaged. Returns how many.
std::uint64_t estender_pelo_comprimento(Bytes dados, std::vector<ObjetoPdf>& lista,
                                        const ExamePdf& exame);

// Objects whose headers lie inside the data of a stream the scan read whole: a section of the file
// moved into another object's place leaves them there, out of the scan's sight.
std::vector<ObjetoPdf> varrer_embutidos(Bytes dados, const std::vector<ObjetoPdf>& lista);

// Of those, the ones the map lacks and the document still names (directly or through another one
// taken) go into the map; a number the chain, read whole, does not list is another file's. Returns
// how many.
std::uint64_t completar_com_embutidos(MapaObjetos& mapa, std::vector<ObjetoPdf> embutidos,
                                      const ExamePdf& exame);

// The pages a linearized file says it holds (/N of its linearization dictionary), when the file is
// not longer than that dictionary says it is (/L): an update appended after it could have changed
// the pages.
std::optional<std::uint64_t> paginas_linearizadas(const std::vector<ObjetoPdf>& lista,
                                                  std::uint64_t tamanho);

struct ChaveArquivo;
// Opens the object streams among `lista` and appends the objects they hold; the streams of a
// protected file are decrypted with `chave` first.
void abrir_pacotes(std::vector<ObjetoPdf>& lista, Diagnostico& diag, Diario& diario,
                   const ChaveArquivo* chave = nullptr);

// A stream whose /Length is an indirect reference was delimited by its `endstream`, and the end of
// line before that taken off; where the number the reference names lands on that same
// `endstream`, it is the data's true length (a stream may end in a CR or LF byte of its own).
void acertar_comprimentos(Bytes dados, std::vector<ObjetoPdf>& lista);

// One object per number (the last in the file wins; an unreadable one never beats a readable
// one), then the objects the new file must not carry left out.
MapaObjetos montar_mapa(std::vector<ObjetoPdf> lista, bool criptografado);

// --- Document rebuild ---

TrailerPdf achar_trailer(Bytes dados);

// A made object: plain body, generation 0, state Gerado.
ObjetoPdf objeto_gerado(std::uint64_t num, std::string corpo, std::string obs);

struct Documento {
  std::optional<std::uint64_t> catalogo;
  std::vector<std::uint64_t> paginas;
  // The pages the surviving tree names that the file no longer holds: for each, how many pages of
  // `paginas` stood before it (ascending).
  std::vector<std::uint64_t> perdidas;
  // Lost pages that stand in their place in `paginas` as blank pages.
  std::uint64_t em_branco = 0;
};
// Catalog and page tree, rebuilt when broken; nothing when there is no page at all.
std::optional<Documento> montar_documento(MapaObjetos& mapa, const TrailerPdf& trailer,
                                          std::uint64_t tamanho_arquivo, ExamePdf& exame,
                                          Diagnostico& diag, Diario& diario);

// A rebuilt tree cannot say how many pages were lost with its old nodes; content streams no object
// cites any longer are the pages they drew: each one, beyond the losses the surviving tree
// counted, is a page lost at the end.
void contar_conteudos_orfaos(const MapaObjetos& mapa, bool decodificar, Documento& doc);

// A rebuilt tree that holds fewer pages than the file said it had (a linearized file's own count):
// the rest are pages lost at the end. No file names more pages than it has bytes for.
void contar_paginas_declaradas(std::uint64_t declaradas, std::uint64_t tamanho_arquivo,
                               Documento& doc);

// Referenced objects that are missing become "null" objects.
void tapar_buracos(MapaObjetos& mapa, Diagnostico& diag, Diario& diario);

// One part per page, and the byte totals. Describing the pages decodes their content streams
// (unless `decodificar` is false: a protected file) within the reading budgets: a stream whose data
// breaks off or unpacks past its cap becomes a cut stream, and a page past the budgets is not
// read (NaoConferido).
void descrever_paginas(MapaObjetos& mapa, const Documento& doc, std::uint64_t tamanho_arquivo,
                       bool decodificar, Diagnostico& diag, Diario& diario);
void somar_bytes(const MapaObjetos& mapa, Diagnostico& diag);

// Verdict and conclusion.
void concluir_pdf(const ExamePdf& exame, const Documento& doc, Diagnostico& diag, Diario& diario);

// --- Writer ---

// The new file: header, every object once in ascending number, one cross-reference table and
// the trailer. Unchanged bodies are ranges of `dados`' view.
Saida escrever_pdf(const MapaObjetos& mapa, const ExamePdf& exame,
                   std::optional<std::uint64_t> catalogo, const TrailerPdf& trailer);

}  // namespace tessel::formatos::pdf
