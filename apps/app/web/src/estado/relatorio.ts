// The sets of the report screen, worked out from the state in list order.
import { finalDoCaminho } from "../formatar";
import type { ArquivoExaminado, ResultadoReparo } from "../ponte/registros";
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
}

export interface ConjuntosRelatorio {
  salvos: Salvo[];
  /** Copies whose check passed, in whole or in part. */
  completos: Salvo[];
  parciais: Salvo[];
  /** Copies written although their check failed: neither repaired completely nor in part. */
  naoConferidos: Salvo[];
  /** Files found beyond repair: diagnosis failed or found nothing to save. */
  naoSalvos: ArquivoExaminado[];
  /** Files whose repair was tried and failed, with the reason: not the same news as "beyond
   * repair", since the diagnosis said they could be saved. */
  falhados: Falhado[];
  originaisIntactos: boolean;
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
  const naoSalvos: ArquivoExaminado[] = [];
  const falhados: Falhado[] = [];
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
      falhados.push({ arquivo, erro: r.erro });
    } else if (
      x?.estado === "erro" ||
      (x?.estado === "ok" && x.exame.diagnostico?.veredito === "Irrecuperavel")
    ) {
      naoSalvos.push(arquivo);
    }
  }
  const pastas: string[] = [];
  for (const s of salvos) if (!pastas.includes(s.feito.pasta)) pastas.push(s.feito.pasta);
  return {
    salvos,
    completos: salvos.filter((s) => !s.parcial && !s.naoConferido),
    parciais: salvos.filter((s) => s.parcial && !s.naoConferido),
    naoConferidos: salvos.filter((s) => s.naoConferido),
    naoSalvos,
    falhados,
    originaisIntactos: salvos.every((s) => s.feito.original_intacto === true),
    pastas,
  };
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

/** The report's heading: never the success sentence over a repair that failed. */
export function tituloRelatorio(c: ConjuntosRelatorio): Aviso {
  if (c.salvos.length === 0) return { id: "rel-nada-salvo" };
  if (c.falhados.length > 0 || c.naoConferidos.length > 0) return { id: "rel-com-falhas" };
  return { id: "rel-pronto", args: { n: c.salvos.length } };
}
