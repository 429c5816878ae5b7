// Figures of the repair screen: stage reached, overall percentage, tasks and the lesson card.
import type { EntradaDiario, Parte } from "../ponte/registros";
import { ETAPAS_REPARO, idEtapa } from "../formatar";
import type { ArquivoExaminado } from "../ponte/registros";
import type { Estado, EstadoReparo } from "./estado";

const POSICAO = new Map<string, number>(ETAPAS_REPARO.map((e, i) => [e.palavra, i]));

/** The furthest of the five stages that any entry reached, or -1; entries need not arrive in order. */
export function etapaAlcancada(eventos: EntradaDiario[]): number {
  let u = -1;
  for (const e of eventos) {
    const p = POSICAO.get(e?.etapa);
    if (p !== undefined && p > u) u = p;
  }
  return u;
}

export type EstadoTarefa = "feita" | "andando" | "afazer";

export interface FigurasReparo {
  listados: ArquivoExaminado[];
  atual: ArquivoExaminado | null;
  reparoAtual: EstadoReparo | null;
  feitos: number;
  todosFeitos: boolean;
  etapa: number;
  percentual: number;
  ultimaMensagem: EntradaDiario | null;
  partes: Parte[];
  tarefas: EstadoTarefa[];
}

export function figurasReparo(e: Estado): FigurasReparo {
  const vistos = new Set<string>();
  const listados = e.itens.filter((a) => {
    if (!e.reparos.has(a.caminho) || vistos.has(a.caminho)) return false;
    vistos.add(a.caminho);
    return true;
  });
  const atual =
    listados.find((a) => e.reparos.get(a.caminho)?.estado === "reparando") ?? listados[listados.length - 1] ?? null;
  const reparoAtual = atual ? (e.reparos.get(atual.caminho) ?? null) : null;
  const feitos = listados.filter((a) => {
    const r = e.reparos.get(a.caminho);
    return r?.estado === "ok" || r?.estado === "erro";
  }).length;
  const todosFeitos = feitos === listados.length;
  const etapa = !reparoAtual ? -1 : reparoAtual.estado === "ok" ? 5 : etapaAlcancada(reparoAtual.eventos);
  const parcela = reparoAtual?.estado === "reparando" ? Math.max(0, etapa) / 5 : 0;
  const percentual = listados.length === 0 ? 0 : ((feitos + parcela) / listados.length) * 100;

  let ultimaMensagem: EntradaDiario | null = null;
  for (const ev of reparoAtual?.eventos ?? []) if (ev?.mensagem) ultimaMensagem = ev;

  const exame = atual ? e.exames.get(atual.caminho) : undefined;
  const partes = exame?.estado === "ok" ? (exame.exame.diagnostico?.partes ?? []) : [];

  const tarefas = ETAPAS_REPARO.map((_, t): EstadoTarefa => {
    if (reparoAtual?.estado === "erro" && t >= etapa) return "afazer";
    return t < etapa ? "feita" : t === etapa ? "andando" : "afazer";
  });

  return { listados, atual, reparoAtual, feitos, todosFeitos, etapa, percentual, ultimaMensagem, partes, tarefas };
}

/** The title of the lesson card. */
export function tituloLicao(reparo: EstadoReparo | null, ultima: EntradaDiario | null): string {
  if (reparo?.estado === "erro") return "rep-falhou";
  if (!ultima) return "licao-preparando";
  const id = idEtapa(ultima.etapa);
  return id && POSICAO.has(ultima.etapa) ? `licao-${id}` : "licao-trabalhando";
}

/** The legend of the lesson card: intact, kept damaged and rebuilt parts (lost ones in none). */
export function legendaPartes(partes: Parte[]): { integras: number; aproveitadas: number; refeitas: number } {
  let integras = 0;
  let aproveitadas = 0;
  let refeitas = 0;
  for (const p of partes) {
    if (p.estado === "Integro") integras++;
    else if (p.estado === "Parcial" || p.estado === "ComErros" || p.estado === "NaoConferido") aproveitadas++;
    else if (p.estado === "Gerado") refeitas++;
  }
  return { integras, aproveitadas, refeitas };
}

/** The bar of one queue row, in percent. A failed file's bar shows, in the danger colour, how far
 * it got before failing. */
export function barraFila(r: EstadoReparo | undefined): number {
  if (!r) return 0;
  if (r.estado === "ok") return 100;
  if (r.estado === "reparando" || r.estado === "erro") return (Math.max(0, etapaAlcancada(r.eventos)) / 5) * 100;
  return 0;
}
