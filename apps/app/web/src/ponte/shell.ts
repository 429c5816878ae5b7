// The page side of the desktop shell's bridge: calling a command, receiving the shell's events and
// the platform facts the shell injects. Nothing else on the page touches `window.webkit`.

import { type AvisoDePartes, eAvisoDePartes, lerEmPartes } from "./partes";

export interface InfoNativa {
  plataforma: string;
  separador: string;
}

interface Resposta {
  ok: boolean;
  valor?: unknown;
  erro?: unknown;
}

interface CanalNativo {
  postMessage(mensagem: { comando: string; args: Record<string, unknown> }): Promise<Resposta | AvisoDePartes>;
}

type Ouvinte = (dados: unknown) => void;

declare global {
  interface Window {
    webkit?: { messageHandlers?: { tessel?: CanalNativo } };
    __tesselEvento?: (nome: string, dados: unknown) => void;
    __tesselNativo?: Partial<InfoNativa>;
  }
}

function canal(): CanalNativo | undefined {
  return typeof window === "undefined" ? undefined : window.webkit?.messageHandlers?.tessel;
}

/** True when the page runs inside the app window (the shell's handler is present). */
export function temNativo(): boolean {
  return canal() !== undefined;
}

/** The platform's path separator; "/" when the shell did not say (the browser-only simulator). */
export function separador(): string {
  const s = typeof window === "undefined" ? undefined : window.__tesselNativo?.separador;
  return typeof s === "string" && s.length > 0 ? s : "/";
}

/**
 * Calls a command. Resolves with its value; rejects with the command's error as a plain string,
 * which is what the screens show.
 */
export async function chamar<T>(comando: string, args: Record<string, unknown> = {}): Promise<T> {
  const c = canal();
  if (!c) throw "sem canal com o aplicativo";
  let resposta: Resposta;
  try {
    const r = await c.postMessage({ comando, args });
    resposta = (eAvisoDePartes(r) ? await lerEmPartes(r) : r) as Resposta;
  } catch (e) {
    throw e instanceof Error ? e.message : String(e);
  }
  if (resposta && resposta.ok === true) return resposta.valor as T;
  throw String(resposta?.erro ?? "resposta inválida do aplicativo");
}

const ouvintes = new Map<string, Set<Ouvinte>>();

/** Subscribes to a named event of the shell; returns the unsubscribe operation. */
export function ouvirEvento(nome: string, ouvinte: Ouvinte): () => void {
  let conjunto = ouvintes.get(nome);
  if (!conjunto) {
    conjunto = new Set();
    ouvintes.set(nome, conjunto);
  }
  conjunto.add(ouvinte);
  return () => {
    conjunto.delete(ouvinte);
  };
}

function entregar(nome: string, dados: unknown): void {
  for (const ouvinte of [...(ouvintes.get(nome) ?? [])]) {
    try {
      ouvinte(dados);
    } catch (e) {
      console.error(`evento ${nome}:`, e);
    }
  }
}

// The shell delivers its events by calling this function; it must exist before the first one.
if (typeof window !== "undefined") window.__tesselEvento = entregar;
