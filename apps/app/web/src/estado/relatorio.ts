// The sets of the report screen, worked out from the state in list order.
import { finalDoCaminho } from "../formatar";
import type { ArquivoExaminado, ItemResumo, ResultadoReparo } from "../ponte/registros";
import type { Aviso, Estado } from "./estado";

export interface Salvo {
  arquivo: ArquivoExaminado;
  feito: ResultadoReparo;
  parcial: boolean;
  /** The independent reader refused the copy, or read fewer of its parts than it counted. */
  naoConferido: boolean;
}

export interface Falhado {
  arquivo: ArquivoExaminado;
  erro: string;
  /** The journal's last word on the original, when its check at the end failed (gone, changed). */
  original?: string;
}

/** A file that was not repaired and could not be: why, when a reason was given. */
export interface NaoSalvo {
  arquivo: ArquivoExaminado;
  /** The examination's or the diagnosis's error; absent when the diagnosis found nothing to save. */
  erro?: string;
}

/** Why a file was left as it is: sound, of a type with no repair yet, or of a type not known. */
export type MotivoDeixado = "saudavel" | "sem-motor" | "desconhecido";

export interface Deixado {
  arquivo: ArquivoExaminado;
  motivo: MotivoDeixado;
}

export interface ConjuntosRelatorio {
  salvos: Salvo[];
  /** Copies whose check passed, in whole or in part. */
  completos: Salvo[];
  parciais: Salvo[];
  /** Copies written although their check failed: neither repaired completely nor in part. */
  naoConferidos: Salvo[];
  /** Files found beyond repair: unreadable, diagnosis failed or found nothing to save. */
  naoSalvos: NaoSalvo[];
  /** Files whose repair was tried and failed, with the reason: not the same news as "beyond
   * repair", since the diagnosis said they could be saved. */
  falhados: Falhado[];
  /** Files left as they are: healthy, not repairable in this version, or of an unknown type. */
  deixados: Deixado[];
  /** Every original that was checked at the end was found unchanged, and none went missing. */
  originaisIntactos: boolean;
  /** Originals hashed again at the end and found unchanged. */
  originaisConferidos: number;
  /** Originals of the files worked on: saved or whose repair failed. */
  originaisTotal: number;
  /** Originals changed, gone or unreadable at the end of their repair, in list order. */
  originaisComProblema: ArquivoExaminado[];
  pastas: string[];
}

/** Whether the copy's own check failed: it did not open, the reader erred, or parts went unread. */
export function conferenciaFalhou(feito: ResultadoReparo): boolean {
  const v = feito.validacao;
  if (!v || v.abriu !== true || (typeof v.erro === "string" && v.erro !== "")) return true;
  return typeof v.arquivos_ok === "number" && typeof v.arquivos_total === "number" && v.arquivos_ok < v.arquivos_total;
}

export function conjuntosRelatorio(e: Estado): ConjuntosRelatorio {
  const salvos: Salvo[] = [];
  const naoSalvos: NaoSalvo[] = [];
  const falhados: Falhado[] = [];
  const deixados: Deixado[] = [];
  const vistos = new Set<string>();
  for (const arquivo of e.itens) {
    if (vistos.has(arquivo.caminho)) continue;
    vistos.add(arquivo.caminho);
    const r = e.reparos.get(arquivo.caminho);
    const x = e.exames.get(arquivo.caminho);
    if (r?.estado === "ok") {
      salvos.push({
        arquivo,
        feito: r.feito,
        parcial: r.feito.diagnostico?.veredito === "ParcialmenteRecuperavel",
        naoConferido: conferenciaFalhou(r.feito),
      });
    } else if (r?.estado === "erro") {
      const fim = [...(r.eventos ?? [])].reverse().find((x) => x?.etapa === "fim" && x.nivel === "erro");
      falhados.push(fim ? { arquivo, erro: r.erro, original: fim.mensagem } : { arquivo, erro: r.erro });
    } else if (arquivo.erro) {
      naoSalvos.push({ arquivo, erro: arquivo.erro });
    } else if (x?.estado === "erro") {
      naoSalvos.push({ arquivo, erro: x.erro });
    } else if (x?.estado === "ok" && x.exame.diagnostico?.veredito === "Irrecuperavel") {
      naoSalvos.push({ arquivo });
    } else if (!arquivo.suportado) {
      deixados.push({ arquivo, motivo: arquivo.reconhecido === false ? "desconhecido" : "sem-motor" });
    } else {
      // Healthy; or, should a run have left one behind, a file no repair was asked for: it stays
      // as it was either way, and the report still names it.
      deixados.push({ arquivo, motivo: "saudavel" });
    }
  }
  const pastas: string[] = [];
  for (const s of salvos) if (!pastas.includes(s.feito.pasta)) pastas.push(s.feito.pasta);
  const originaisComProblema = [
    ...salvos.filter((s) => s.feito.original_intacto !== true).map((s) => s.arquivo),
    ...falhados.filter((f) => f.original !== undefined).map((f) => f.arquivo),
  ];
  const ordem = new Map(e.itens.map((a, i) => [a.caminho, i]));
  originaisComProblema.sort((a, b) => (ordem.get(a.caminho) ?? 0) - (ordem.get(b.caminho) ?? 0));
  return {
    salvos,
    completos: salvos.filter((s) => !s.parcial && !s.naoConferido),
    parciais: salvos.filter((s) => s.parcial && !s.naoConferido),
    naoConferidos: salvos.filter((s) => s.naoConferido),
    naoSalvos,
    falhados,
    deixados,
    originaisIntactos: originaisComProblema.length === 0,
    originaisConferidos: salvos.filter((s) => s.feito.original_intacto === true).length,
    originaisTotal: salvos.length + falhados.length,
    originaisComProblema,
    pastas,
  };
}

/**
 * The written summary of the run: one item for every file given, in list order, with what became
 * of it and why: the same sets the screen shows, so the file and the screen never disagree.
 */
export function itensDoResumo(c: ConjuntosRelatorio, itens: ArquivoExaminado[]): ItemResumo[] {
  const por = new Map<string, ItemResumo>();
  const salvo = (s: Salvo, situacao: ItemResumo["situacao"]) =>
    por.set(s.arquivo.caminho, { caminho: s.arquivo.caminho, situacao, saida: s.feito.saida, percentual: s.feito.percentual });
  for (const s of c.completos) salvo(s, "completo");
  for (const s of c.parciais) salvo(s, "parcial");
  for (const s of c.naoConferidos) salvo(s, "nao-conferido");
  for (const f of c.falhados) {
    const motivo = [f.erro, f.original].filter((x): x is string => !!x).join(" · ");
    por.set(f.arquivo.caminho, { caminho: f.arquivo.caminho, situacao: "falhou", motivo });
  }
  for (const n of c.naoSalvos) por.set(n.arquivo.caminho, { caminho: n.arquivo.caminho, situacao: "sem-conserto", motivo: n.erro ?? "" });
  for (const { arquivo: a, motivo } of c.deixados) {
    const tipo = motivo === "sem-motor" ? a.descricao || (a.extensao ? `.${a.extensao}` : "") : "";
    por.set(a.caminho, { caminho: a.caminho, situacao: motivo, motivo: tipo });
  }
  const lista: ItemResumo[] = [];
  for (const a of itens) {
    const item = por.get(a.caminho);
    if (item) {
      lista.push(item);
      por.delete(a.caminho);
    }
  }
  return lista;
}

/** What the folder button does: show the one saved file selected, or open the first folder. */
export function acaoAbrirPasta(c: ConjuntosRelatorio): { comando: "mostrar" | "abrir"; caminho: string } | null {
  if (c.pastas.length === 0) return null;
  if (c.salvos.length === 1) return { comando: "mostrar", caminho: c.salvos[0].feito.saida };
  return { comando: "abrir", caminho: c.pastas[0] };
}

/**
 * The names of the folders the copies went into, as they are on disk, each once: the native side
 * names the folder in the language of the moment it made it, so a later change of language must not
 * rename it on the screen.
 */
export function nomesDasPastas(c: ConjuntosRelatorio): string[] {
  const nomes: string[] = [];
  for (const p of c.pastas) {
    const nome = finalDoCaminho(p, 1);
    if (nome && !nomes.includes(nome)) nomes.push(nome);
  }
  return nomes;
}

/** A cell of the report's file list: its row, and its place among the row's stops. */
export interface Celula {
  l: number;
  c: number;
}

/**
 * Where an arrow, Home or End key moves in the report's file list, one Tab stop for the whole
 * list: up and down between rows, across between a row's stops (its name, "Open", "Report"),
 * mirrored in right-to-left text; Home and End to the first and last row. Null for any other key.
 */
export function moverNaGrade(tecla: string, atual: Celula, colunas: number[], rtl: boolean): Celula | null {
  if (colunas.length === 0) return null;
  let l = Math.min(Math.max(atual.l, 0), colunas.length - 1);
  let c = atual.c;
  switch (tecla) {
    case "ArrowDown":
      l = Math.min(colunas.length - 1, l + 1);
      break;
    case "ArrowUp":
      l = Math.max(0, l - 1);
      break;
    case "Home":
      l = 0;
      break;
    case "End":
      l = colunas.length - 1;
      break;
    case "ArrowRight":
      c += rtl ? -1 : 1;
      break;
    case "ArrowLeft":
      c += rtl ? 1 : -1;
      break;
    default:
      return null;
  }
  return { l, c: Math.min(Math.max(c, 0), Math.max(0, colunas[l] - 1)) };
}

/** The verification fact: the independent reader's check, or none when no copy was written. */
export function verificacaoRelatorio(c: ConjuntosRelatorio): "rel-verificacao-v" | "rel-sem-verificacao" {
  return c.salvos.length > 0 ? "rel-verificacao-v" : "rel-sem-verificacao";
}

/** The report's heading: never the success sentence over a repair that failed. */
export function tituloRelatorio(c: ConjuntosRelatorio): Aviso {
  if (c.salvos.length === 0) return { id: "rel-nada-salvo" };
  if (c.falhados.length > 0 || c.naoConferidos.length > 0) return { id: "rel-com-falhas" };
  return { id: "rel-pronto", args: { n: c.salvos.length } };
}
