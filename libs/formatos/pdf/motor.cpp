// The order of the engine's phases over one file.
#include "formatos/pdf/motor.hpp"

#include "formatos/nomes.hpp"
#include "formatos/pdf/cripto.hpp"
#include "formatos/pdf/fases.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::pdf {
namespace {

// At most this many objects with problems are journalled one by one.
constexpr std::uint64_t OBJETOS_NO_DIARIO = 20;

}  // namespace

ResultadoMotor motor_pdf(Bytes dados, Diario& diario) {
  using nucleo::traduzir;
  ResultadoMotor r;
  Diagnostico& diag = r.diagnostico;
  diag = novo_diagnostico("pdf", dados.size());
  ExamePdf exame;
  registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO,
            traduzir("pdf-examinando", {{"tamanho", formatar_tamanho(dados.size())}}));

  // Another PDF after the document's end is another file: the document is what comes before it.
  if (const auto fim = fim_do_documento(dados)) {
    exame.outro_documento = dados.size() - *fim;
    dados = dados.first(*fim);
  }
  conferir_cabecalho(dados, exame, diag, diario);
  if (exame.outro_documento > 0) {
    anotar_problema(
        diag, diario,
        traduzir("pdf-outro-documento", {{"tamanho", formatar_tamanho(exame.outro_documento)}}));
  }
  if (const auto startxref = conferir_final(dados, diag, diario)) {
    conferir_xref(dados, *startxref, exame, diag, diario);
  }

  auto lista = varrer_objetos(dados);
  if (const auto alheios = separar_alheios(lista, exame)) {
    exame.problemas_varredura += alheios;
    anotar_problema(diag, diario, traduzir("pdf-objetos-alheios", {{"n", alheios}}));
  }
  estender_pelo_comprimento(dados, lista, exame);
  for (const auto& o : lista) {
    if (o.estado != EstadoParte::Integro) ++exame.problemas_varredura;
  }
  registrar(
      diario, Nivel::info, ETAPA_DIAGNOSTICO,
      traduzir("pdf-varredura", {{"n", lista.size()}, {"problemas", exame.problemas_varredura}}));
  const TrailerPdf trailer = achar_trailer(dados);
  exame.criptografado = buscar(dados, bytes_de_texto("/Encrypt")).has_value();
  if (exame.criptografado) {
    registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO, traduzir("pdf-criptografado"));
    // With an empty user password the object streams can still be read; they are written back
    // as they are, and the objects in them stay where they were.
    if (const auto chave = chave_do_arquivo(trailer, lista)) {
      abrir_pacotes(lista, diag, diario, &*chave);
    } else if (trailer.encrypt) {
      // Nothing of it can be read or checked without the password: a copy would only claim more
      // than anyone could confirm.
      concluir(diag, diario, Veredito::Irrecuperavel, traduzir("pdf-senha"));
      return r;
    }
  } else {
    abrir_pacotes(lista, diag, diario);
  }
  // An object of an object stream that did not read whole is damage the scan of the body cannot
  // see: the file is not sound.
  for (const auto& o : lista) {
    if (o.pacote && o.estado != EstadoParte::Integro) ++exame.problemas_varredura;
  }
  std::uint64_t no_diario = 0;
  for (const auto& o : lista) {
    if (o.estado == EstadoParte::Integro) continue;
    if (no_diario++ == OBJETOS_NO_DIARIO) break;
    registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO,
              traduzir("pdf-objeto-problema", {{"num", o.num}, {"obs", o.obs}}));
  }

  acertar_comprimentos(dados, lista);
  const auto linearizadas = paginas_linearizadas(lista, dados.size());
  auto embutidos = varrer_embutidos(dados, lista);
  for (const auto& o : lista) exame.numeros_achados.insert(o.num);
  const bool achou_objetos = !lista.empty();
  MapaObjetos mapa = montar_mapa(std::move(lista), exame.criptografado);
  if (completar_com_embutidos(mapa, std::move(embutidos), exame) > 0) {
    ++exame.problemas_varredura;
  }
  if (mapa.empty()) {
    // Say why: nothing at all, no trace of a PDF, or objects none of which can be used.
    const char* motivo = dados.empty()                               ? "pdf-vazio"
                         : !exame.cabecalho_achado && !achou_objetos ? "pdf-nao-e-pdf"
                                                                     : "pdf-nada";
    concluir(diag, diario, Veredito::Irrecuperavel, traduzir(motivo));
    return r;
  }
  auto doc = montar_documento(mapa, trailer, dados.size(), exame, diag, diario);
  if (!doc) return r;
  if (exame.arvore_refeita) {
    contar_conteudos_orfaos(mapa, !exame.criptografado, *doc);
    if (linearizadas) contar_paginas_declaradas(*linearizadas, dados.size(), *doc);
  }
  tapar_buracos(mapa, diag, diario);
  descrever_paginas(mapa, *doc, dados.size(), !exame.criptografado, diag, diario);
  somar_bytes(mapa, diag);
  r.saida = escrever_pdf(mapa, exame, doc->catalogo, trailer);
  concluir_pdf(exame, *doc, diag, diario);
  return r;
}

}  // namespace tessel::formatos::pdf
