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

// Number formats by locale and number of decimals, made once: making one costs far more than using it,
// and a screen formats numbers at every draw.
const formatos = new Map<string, Intl.NumberFormat>();

function formatoNumero(casas?: number): Intl.NumberFormat {
  const locale = localeTela(idiomaTela());
  const chave = `${locale} ${casas ?? ""}`;
  let f = formatos.get(chave);
  if (!f) {
    f = new Intl.NumberFormat(locale, casas === undefined ? undefined : { maximumFractionDigits: casas });
    formatos.set(chave, f);
  }
  return f;
}

export function textoNumero(n: number): string {
  return formatoNumero().format(n);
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
      : formatoNumero(1).format(valor);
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

// Characters that hide themselves or change how the text after them reads: the C0 and C1 controls
// (line breaks included), the soft hyphen, the direction marks, embeddings, overrides and isolates,
// the line and paragraph separators, zero-width spaces and joiners of words, the byte-order mark, the
// interlinear annotation marks and the tag characters. The joiners that scripts and emoji need
// (U+200C, U+200D) are left alone. The native side escapes the same set in its plain-text report.
const CLASSE_MARCADA =
  "\\u0000-\\u001F\\u007F-\\u009F\\u00AD\\u061C\\u180E\\u200B\\u200E\\u200F\\u2028-\\u202E\\u2060-\\u2064\\u2066-\\u206F\\uFEFF\\uFFF9-\\uFFFB\\u{E0000}-\\u{E007F}";
const MARCADOS = new RegExp(`[${CLASSE_MARCADA}]`, "gu");
const ALGUM_MARCADO = new RegExp(`[${CLASSE_MARCADA}]`, "u");

/** Whether the text holds anything that `nomeVisivel` or `textoVisivel` would mark. */
export function temMarcavel(texto: string): boolean {
  return ALGUM_MARCADO.test(texto);
}
// The marks the native side's sentences carry themselves: an isolate opened by U+2066 (the Arabic
// catalog's, around a Latin fragment) or U+2068 (the native formatter's, around each argument of an
// Arabic sentence) and closed by its U+2069, holding nothing of the set but isolates like it; and a
// right-to-left mark that opens a sentence, such an isolate or a parenthesis. Only these are spared,
// and only in sentences. One pass with a stack of open isolates, as the native report does: any
// other character of the set met while an isolate is open spoils it and every isolate around it.
const ABERTURAS = new Set(["\u2066", "\u2068"]);
const PDI_MARCA = "\u2069";
const RLM = "\u200F";
const UM_MARCADO = new RegExp(`^[${CLASSE_MARCADA}]$`, "u");

function marcasPoupadas(texto: string): Set<number> {
  const poupadas = new Set<number>();
  const abertos: number[] = [];
  let limposDesde = 0; // the open isolates at this depth and above are clean
  let anterior = "";
  let i = 0;
  for (const c of texto) {
    if (ABERTURAS.has(c)) {
      abertos.push(i);
    } else if (c === PDI_MARCA && abertos.length > 0) {
      const inicio = abertos.pop()!;
      if (abertos.length >= limposDesde) {
        poupadas.add(inicio);
        poupadas.add(i);
      }
      limposDesde = Math.min(limposDesde, abertos.length);
    } else if (c === RLM && (i === 0 || ABERTURAS.has(anterior) || texto[i + 1] === "(")) {
      poupadas.add(i);
    } else if (UM_MARCADO.test(c)) {
      limposDesde = abertos.length;
    }
    anterior = c;
    i += c.length;
  }
  return poupadas;
}

function marca(c: string): string {
  return `⟨U+${c.codePointAt(0)!.toString(16).toUpperCase().padStart(4, "0")}⟩`;
}

/**
 * A file name (or path) as the page shows it: every character of the set written out as its code
 * point, so that "afoto" + U+202E + "gpj.jar" reads as what it is and not as "afotoraj.jpg".
 */
export function nomeVisivel(nome: string): string {
  return nome.replace(MARCADOS, marca);
}

/**
 * A sentence the native side wrote (a diagnosis, a journal entry, an error), which may quote names
 * and paths: the same marking, sparing only the catalog's own direction marks.
 */
export function textoVisivel(texto: string): string {
  const poupadas = marcasPoupadas(texto);
  return texto.replace(MARCADOS, (c: string, posicao: number) => (poupadas.has(posicao) ? c : marca(c)));
}

// Output types that run code when handed to the desktop's default program: archives of programs,
// installers, scripts, launchers and executables.
const EXECUTAVEIS = new Set([
  "jar", "war", "ear", "apk", "aab", "xapk", "xpi", "crx", "vsix", "appx", "msix", "msi", "exe", "com", "scr",
  "bat", "cmd", "ps1", "vbs", "vbe", "js", "jse", "wsf", "wsh", "hta", "cpl", "msc", "lnk", "jnlp", "sh", "bash",
  "run", "bin", "appimage", "desktop", "deb", "rpm", "py", "pl", "rb", "php", "app", "dmg", "pkg", "command",
]);

/** Whether a repaired copy with this path would run code if opened: such copies are only shown in
 * their folder. */
export function executavel(caminho: string): boolean {
  const nome = caminho.slice(Math.max(caminho.lastIndexOf("/"), caminho.lastIndexOf("\\")) + 1);
  const ponto = nome.lastIndexOf(".");
  return ponto > 0 && EXECUTAVEIS.has(nome.slice(ponto + 1).toLowerCase());
}
