// A scripted native side for browser tests: the shell's message handler, its injected platform facts
// and its event function, driven from the test through `window.__falso`.

export interface ChamadaFalsa {
  comando: string;
  args: Record<string, unknown>;
}

/** Runs in the page before its own script. */
function instalar() {
  type Resposta = { ok: boolean; valor?: unknown; erro?: unknown };
  type Pendente = { comando: string; args: Record<string, unknown>; resolver: (r: Resposta) => void };
  const falso = {
    chamadas: [] as Array<{ comando: string; args: Record<string, unknown> }>,
    // Answers per command: a value, {erro} for a failure, or a function of the arguments giving either.
    respostas: {} as Record<string, unknown>,
    // Commands whose calls wait until the test answers them one by one.
    segurados: new Set<string>(),
    pendentes: [] as Pendente[],
    responder(comando: string, valor: unknown, erro?: string) {
      const i = falso.pendentes.findIndex((p) => p.comando === comando);
      if (i < 0) throw new Error(`nenhuma chamada pendente de ${comando}`);
      const [p] = falso.pendentes.splice(i, 1);
      p.resolver(erro === undefined ? { ok: true, valor } : { ok: false, erro });
    },
    quantosPendentes(comando: string) {
      return falso.pendentes.filter((p) => p.comando === comando).length;
    },
    evento(nome: string, dados: unknown) {
      window.__tesselEvento?.(nome, dados);
    },
  };
  (window as unknown as { __falso: typeof falso }).__falso = falso;
  window.__tesselNativo = { plataforma: "linux", separador: "/" };
  window.webkit = {
    messageHandlers: {
      tessel: {
        postMessage(m: { comando: string; args: Record<string, unknown> }) {
          falso.chamadas.push({ comando: m.comando, args: m.args });
          if (falso.segurados.has(m.comando)) {
            return new Promise<Resposta>((resolver) => falso.pendentes.push({ ...m, resolver }));
          }
          let r = falso.respostas[m.comando] as unknown;
          if (typeof r === "function") r = (r as (a: Record<string, unknown>) => unknown)(m.args);
          if (r && typeof r === "object" && "erro" in r) return Promise.resolve({ ok: false, erro: (r as { erro: unknown }).erro });
          if (m.comando === "sobre" && r === undefined) {
            return Promise.resolve({ ok: true, valor: { versao: "0.2.0", prontas: 75, total: 136 } });
          }
          if (m.comando === "definir_idioma" && r === undefined) {
            return Promise.resolve({ ok: true, valor: m.args.codigo });
          }
          return Promise.resolve({ ok: true, valor: r ?? null });
        },
      },
    },
  };
}

export const SCRIPT_NATIVO_FALSO = `(${instalar.toString()})();`;
