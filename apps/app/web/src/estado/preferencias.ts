// The two stored settings, `idioma` and `tema`. Storage that fails counts as nothing stored.
import { normalizarIdiomaTela, type Idioma } from "../catalogo/idiomas";
import type { Tema } from "./estado";

export interface Armazenamento {
  getItem(chave: string): string | null;
  setItem(chave: string, valor: string): void;
}

function ler(armazenamento: Armazenamento | null, chave: string): string | null {
  try {
    return armazenamento?.getItem(chave) ?? null;
  } catch {
    return null;
  }
}

export function guardar(armazenamento: Armazenamento | null, chave: "idioma" | "tema", valor: string): void {
  try {
    armazenamento?.setItem(chave, valor);
  } catch {
    // A full or forbidden storage only loses the preference.
  }
}

/** The stored language when there is one, else the browser's, normalised. */
export function idiomaInicial(armazenamento: Armazenamento | null, idiomaNavegador: string | undefined): Idioma {
  const guardado = ler(armazenamento, "idioma");
  if (guardado !== null && guardado !== "") return normalizarIdiomaTela(guardado);
  return normalizarIdiomaTela(idiomaNavegador ?? "");
}

export function temaInicial(armazenamento: Armazenamento | null): Tema | null {
  const t = ler(armazenamento, "tema");
  return t === "claro" || t === "escuro" ? t : null;
}

/** Dark when chosen so, or when nothing was chosen and the system prefers dark. */
export function temaEscuro(tema: Tema | null, sistemaEscuro: boolean): boolean {
  return tema === "escuro" || (tema === null && sistemaEscuro);
}
