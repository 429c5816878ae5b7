// Figures of the frame and of the diagnosis screen, worked out from the state alone.
import type { Argumentos } from "../catalogo/telas";
import { consertavel } from "../formatar";
import type { ArquivoExaminado, Parte, ResultadoDiagnostico } from "../ponte/registros";
import { TELAS, carregando, examinavel, type Estado, type EstadoExame } from "./estado";
import { conjuntosRelatorio, tituloRelatorio } from "./relatorio";

/** A message of the catalog with its arguments, to be formatted where it is shown. */
export interface Texto {
  id: string;
  args?: Argumentos;
}

export type PassoTrilho = "feito" | "atual" | "afazer";

export function passosTrilho(e: Estado): PassoTrilho[] {
  const a = TELAS.indexOf(e.tela);
  return TELAS.map((_, t) => (t < a ? "feito" : t === a ? "atual" : "afazer"));
}

/** The status line under the current step of the rail, or none. */
export function linhaTrilho(e: Estado): Texto | null {
  switch (e.tela) {
    case "arquivos":
      return e.itens.length > 0 ? { id: "arquivos-n", args: { n: e.itens.length } } : null;
    case "diagnostico": {
      const todos = [...e.exames.values()];
      const o = todos.length;
      const s = todos.filter((x) => x.estado === "ok" || x.estado === "erro").length;
      if (s < o) return { id: "trilho-examinando", args: { atual: s + 1, total: o } };
      const n = todos.filter((x) => x.estado === "ok" && consertavel(x.exame.diagnostico?.veredito)).length;
      return { id: "trilho-tem-conserto", args: { n, total: o } };
    }
    case "reparo": {
      const todos = [...e.reparos.values()];
      const l = todos.length;
      const u = todos.filter((x) => x.estado === "ok" || x.estado === "erro").length;
      return u < l ? { id: "trilho-andamento", args: { feitos: u, total: l } } : { id: "trilho-concluido" };
    }
    default:
      return null;
  }
}

/** The originals badge: number of listed files and the sum of their sizes, supported or not. */
export function totalOriginais(itens: ArquivoExaminado[]): { n: number; bytes: number } {
  return { n: itens.length, bytes: itens.reduce((s, a) => s + (Number.isFinite(a.tamanho) ? a.tamanho : 0), 0) };
}

// Files screen ---------------------------------------------------------------------------------

export function contagemArquivos(itens: ArquivoExaminado[]): { examinaveis: number; semConserto: number } {
  const examinaveis = itens.filter(examinavel).length;
  return { examinaveis, semConserto: itens.length - examinaveis };
}

/** `arq-tipos` counts the types beyond the ten named ones; 60 until `sobre` answers. */
export function tiposAlem(e: Estado): number {
  return e.sobre ? e.sobre.prontas - 10 : 60;
}

// Diagnosis screen -----------------------------------------------------------------------------

function estaPronto(x: EstadoExame): boolean {
  return x.estado === "ok" || x.estado === "erro";
}

export function diagnosticosProntos(e: Estado): boolean {
  return [...e.exames.values()].every(estaPronto);
}

/** The files of the list (each path once) that the diagnosis found repairable and `tambem` holds. */
function contarConsertaveis(e: Estado, tambem: (x: ResultadoDiagnostico) => boolean): number {
  const vistos = new Set<string>();
  let n = 0;
  for (const a of e.itens) {
    if (vistos.has(a.caminho)) continue;
    vistos.add(a.caminho);
    const x = e.exames.get(a.caminho);
    if (x?.estado === "ok" && consertavel(x.exame.diagnostico?.veredito) && tambem(x.exame)) n++;
  }
  return n;
}

/** The files of the list that the diagnosis found repairable. */
export function quantosParaReparar(e: Estado): number {
  return contarConsertaveis(e, () => true);
}

/** The repairable files whose copy would have nowhere to go: the folder beside them cannot be written. */
export function quantosSemLugar(e: Estado): number {
  return contarConsertaveis(e, (x) => Boolean(x.aviso_pasta));
}

export function cabecalhoDiagnostico(e: Estado): Texto {
  const todos = [...e.exames.values()];
  const total = todos.length;
  if (!todos.every(estaPronto)) return { id: "diag-examinando" };
  const para = quantosParaReparar(e);
  const saudaveis = todos.filter((x) => x.estado === "ok" && x.exame.diagnostico?.veredito === "Saudavel").length;
  if (total > 0 && para === total) return { id: "diag-consertar-todos", args: { n: total } };
  if (para > 0 && para < total) return { id: "diag-consertar-alguns", args: { n: para, total } };
  // With nothing diagnosed there is nothing healthy to announce either.
  if (total > 0 && para === 0 && saudaveis === total) return { id: "diag-saudaveis", args: { n: total } };
  return { id: "diag-nada" };
}

/** The row an arrow, Home or End key moves the selection to, or null for any other key. */
export function destinoTecla(tecla: string, itens: ArquivoExaminado[], selecionado: string | null): string | null {
  if (itens.length === 0) return null;
  const i = itens.findIndex((a) => a.caminho === selecionado);
  let j: number;
  switch (tecla) {
    case "ArrowDown":
      j = i < 0 ? 0 : Math.min(itens.length - 1, i + 1);
      break;
    case "ArrowUp":
      j = i < 0 ? 0 : Math.max(0, i - 1);
      break;
    case "Home":
      j = 0;
      break;
    case "End":
      j = itens.length - 1;
      break;
    default:
      return null;
  }
  return itens[j].caminho;
}

export interface Figura {
  rotulo: string;
  valor: { numero: number } | { porcento: number } | { texto: string };
  dica: string;
}

/** The four figures of a diagnosis panel. */
export function figurasDiagnostico(partes: Parte[], percentual: number | null): Figura[] {
  const n = partes.length;
  const i = partes.filter((p) => p.estado === "Integro").length;
  const g = partes.filter((p) => p.estado === "Gerado").length;
  const p = n - i - g;
  const terceira: Figura =
    g > 0 && p === 0
      ? { rotulo: "met-refazer", valor: { numero: g }, dica: "met-pecas" }
      : { rotulo: "met-problema", valor: { numero: p }, dica: "met-partes-u" };
  const quarta: Figura =
    percentual === null || !Number.isFinite(percentual)
      ? { rotulo: "met-dados", valor: { texto: "met-ate-corte" }, dica: "met-restou" }
      : { rotulo: "met-dados", valor: { porcento: percentual }, dica: "met-recuperaveis" };
  return [
    { rotulo: "met-partes", valor: { numero: n }, dica: "met-partes-h" },
    { rotulo: "met-integras", valor: { numero: i }, dica: "met-integras-h" },
    terceira,
    quarta,
  ];
}

/** The parts table draws at most this many rows; the figures count them all. */
export const MAX_LINHAS_PARTES = 500;

// What the page says to screen readers ----------------------------------------------------------

/** Counts announced while work runs move in tenths of the whole: a thousand files give ten
 * announcements, not a thousand. */
function emDecimos(feitos: number, total: number): number {
  const passo = Math.max(1, Math.ceil(total / 10));
  return feitos - (feitos % passo);
}

/**
 * The text of the page's one polite status region: the examination under way and its outcome, the
 * diagnoses' progress and their summary, the repairs' progress and their end, and the report.
 * None while there is nothing to say.
 */
export function textoStatus(e: Estado): Texto[] {
  switch (e.tela) {
    case "arquivos": {
      if (carregando(e)) return [{ id: "arq-identificando" }];
      if (e.itens.length === 0) return [];
      const { examinaveis, semConserto } = contagemArquivos(e.itens);
      const textos: Texto[] = [{ id: "arq-vamos-abrir", args: { n: examinaveis } }];
      if (semConserto > 0) textos.push({ id: "arq-sem-conserto", args: { n: semConserto } });
      return textos;
    }
    case "diagnostico": {
      const todos = [...e.exames.values()];
      const s = todos.filter(estaPronto).length;
      if (s < todos.length) {
        return [{ id: "trilho-examinando", args: { atual: emDecimos(s, todos.length) + 1, total: todos.length } }];
      }
      return [cabecalhoDiagnostico(e)];
    }
    case "reparo": {
      const todos = [...e.reparos.values()];
      const u = todos.filter((x) => x.estado === "ok" || x.estado === "erro").length;
      if (u < todos.length) return [{ id: "trilho-andamento", args: { feitos: emDecimos(u, todos.length), total: todos.length } }];
      return [{ id: "rep-concluido" }];
    }
    case "relatorio":
      return [tituloRelatorio(conjuntosRelatorio(e))];
  }
}
