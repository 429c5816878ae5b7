// Formatting helpers shared by the screens: numbers, percentages, sizes, stage labels and paths,
// all in the page's current language.
import { localeTela } from "./catalogo/idiomas";
import { idiomaTela, traduzirTela } from "./catalogo/telas";
import type { Veredito } from "./ponte/registros";
import { separador } from "./ponte/shell";

const LRI = "\u2066";
const PDI = "\u2069";

export function consertavel(veredito: Veredito | undefined): boolean {
  return veredito === "Reparavel" || veredito === "ParcialmenteRecuperavel";
}

export function textoNumero(n: number): string {
  return new Intl.NumberFormat(localeTela(idiomaTela())).format(n);
}

export function textoPorcento(x: number): string {
  return `${Math.round(x)}%`;
}

export function textoQuanto(p: number | null | undefined): string {
  if (p === null || p === undefined || Number.isNaN(p)) return traduzirTela("quanto-em-parte");
  if (p >= 100) return "100%";
  return traduzirTela("quanto-cerca", { pct: Math.round(p) });
}

const UNIDADES = ["B", "KB", "MB", "GB", "TB"];

/** A byte size as text, isolated left to right so that it reads well inside Arabic text. */
export function textoTamanho(bytes: number): string {
  let valor = Math.max(0, bytes);
  let unidade = 0;
  while (valor >= 1024 && unidade < UNIDADES.length - 1) {
    valor /= 1024;
    unidade++;
  }
  const numero =
    unidade === 0
      ? String(Math.round(valor))
      : new Intl.NumberFormat(localeTela(idiomaTela()), { maximumFractionDigits: 1 }).format(valor);
  return `${LRI}${numero} ${UNIDADES[unidade]}${PDI}`;
}

/** The five stages of a repair, in order, with the ids of their labels. */
export const ETAPAS_REPARO = [
  { palavra: "início", id: "inicio" },
  { palavra: "diagnóstico", id: "diagnostico" },
  { palavra: "reparo", id: "reparo" },
  { palavra: "validação", id: "validacao" },
  { palavra: "fim", id: "fim" },
] as const;

const IDS_ETAPA: Record<string, string> = {
  início: "inicio",
  diagnóstico: "diagnostico",
  reparo: "reparo",
  validação: "validacao",
  fim: "fim",
  extração: "extracao",
};

export function idEtapa(palavra: string): string | undefined {
  return Object.hasOwn(IDS_ETAPA, palavra) ? IDS_ETAPA[palavra] : undefined;
}

export function rotuloEtapa(palavra: string): string {
  const id = idEtapa(palavra);
  return id ? traduzirTela(`etapa-${id}`) : palavra;
}

/**
 * The components of a path, split at the platform's separator. Only Windows paths also take "/":
 * elsewhere a backslash is an ordinary character of a file name.
 */
export function partesDoCaminho(caminho: string, sep: string = separador()): string[] {
  const partes = sep === "\\" ? caminho.split(/[\\/]/) : caminho.split(sep);
  return partes.filter((p) => p.length > 0);
}

/** The last n components of a path, joined with the platform's separator. */
export function finalDoCaminho(caminho: string, n: number, sep: string = separador()): string {
  return partesDoCaminho(caminho, sep).slice(-n).join(sep);
}
