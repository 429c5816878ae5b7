// A long answer of the shell (the examination of a folder of 100,000 files is some 20 MB of JSON)
// arrives in pieces. Joined and read by one `JSON.parse`, it would hold the page for seconds
// without a frame; so the records of a successful answer's list are read a run at a time, each
// run from the text that has arrived, and the page gets to draw between two runs. What comes out
// is exactly what one `JSON.parse` of the whole text gives; text of any other shape is read in
// one go, as before.

/** What the shell hands in place of a long answer: how many pieces, and how to ask for one. */
export interface AvisoDePartes {
  partes: number;
  parte(i: number): Promise<unknown>;
}

export function eAvisoDePartes(v: unknown): v is AvisoDePartes {
  const a = v as AvisoDePartes | null;
  return !!a && typeof a === "object" && typeof a.partes === "number" && typeof a.parte === "function";
}

// A successful answer whose value is a list starts so (the shell writes it compactly).
const INICIO_DE_LISTA = '{"ok":true,"valor":[';
const ASPAS = 34;
const BARRA = 92;
const VIRGULA = 44;
const ABRE_CHAVE = 123;
const FECHA_CHAVE = 125;
const ABRE_COLCHETE = 91;
const FECHA_COLCHETE = 93;

/**
 * Gives the page a turn to draw and take input before the next run: a message task, which the
 * engine neither delays nor stretches as it may a chain of timers.
 */
export function ceder(): Promise<void> {
  return new Promise((ok) => {
    const canal = new MessageChannel();
    canal.port1.onmessage = () => {
      canal.port1.close();
      ok();
    };
    canal.port2.postMessage(null);
  });
}

/**
 * Reads the list of a successful answer as its text arrives. `acrescentar` takes each piece in
 * order; `terminar` gives the answer once the last has come. Cuts fall only at commas between
 * two records of the list, so each run is a list of whole records of its own.
 */
export class LeitorDeLista {
  private texto = "";
  private pos = 0; // how far `texto` has been scanned
  private profundidade = 0; // inside the list: 0 between its records
  private emTexto = false;
  private escape = false;
  private fimDaLista = -1; // where the list's closing bracket is in `texto`, once seen
  private cabecalho = true; // the answer's start not yet confirmed
  private inteiro: string[] = []; // the whole text, for an answer of another shape
  private desvio = false;
  readonly registros: unknown[] = [];

  acrescentar(parte: string): void {
    this.inteiro.push(parte);
    if (this.desvio) return;
    this.texto += parte;
    if (this.cabecalho) {
      if (this.texto.length < INICIO_DE_LISTA.length) {
        this.desvio = !INICIO_DE_LISTA.startsWith(this.texto);
        return;
      }
      this.desvio = !this.texto.startsWith(INICIO_DE_LISTA);
      if (this.desvio) return;
      this.cabecalho = false;
      this.texto = this.texto.slice(INICIO_DE_LISTA.length);
    }
    if (this.fimDaLista >= 0) return;
    const corte = this.varrer();
    if (corte < 0) return;
    this.ler(this.texto.slice(0, corte));
    this.texto = this.texto.slice(corte + 1);
    this.pos -= corte + 1;
    if (this.fimDaLista >= 0) this.fimDaLista -= corte + 1;
  }

  terminar(): unknown {
    if (this.desvio || this.cabecalho || this.fimDaLista < 0) return JSON.parse(this.inteiro.join(""));
    const resto = this.texto.slice(0, this.fimDaLista);
    if (resto.trim() === "") {
      // "[]" is a list; "[a,]" is not, and one parse of it would have failed.
      if (this.registros.length > 0) return JSON.parse(this.inteiro.join(""));
    } else {
      this.ler(resto);
    }
    // What follows the list closes the answer; one parse of the whole would have checked it.
    const resposta = JSON.parse(INICIO_DE_LISTA + "]" + this.texto.slice(this.fimDaLista + 1)) as {
      valor: unknown[];
    };
    resposta.valor = this.registros;
    return resposta;
  }

  // Scans what has not been scanned; returns the last comma between two records, or -1.
  private varrer(): number {
    const t = this.texto;
    let corte = -1;
    let { profundidade, emTexto, escape } = this;
    let i = this.pos;
    for (; i < t.length; i++) {
      const c = t.charCodeAt(i);
      if (emTexto) {
        if (escape) escape = false;
        else if (c === BARRA) escape = true;
        else if (c === ASPAS) emTexto = false;
      } else if (c === ASPAS) {
        emTexto = true;
      } else if (c === ABRE_CHAVE || c === ABRE_COLCHETE) {
        profundidade++;
      } else if (c === FECHA_CHAVE || c === FECHA_COLCHETE) {
        if (profundidade === 0) {
          this.fimDaLista = i;
          i++;
          break;
        }
        profundidade--;
      } else if (c === VIRGULA && profundidade === 0) {
        corte = i;
      }
    }
    Object.assign(this, { profundidade, emTexto, escape, pos: i });
    return corte;
  }

  // A run of whole records, separated by commas.
  private ler(run: string): void {
    if (run.trim() === "") throw new SyntaxError("registro vazio na lista");
    const lidos = JSON.parse("[" + run + "]") as unknown[];
    for (const r of lidos) this.registros.push(r);
  }
}

/**
 * Reads the pieces in order, one run per piece between frames, with the next piece already asked
 * for while one is read. The shell copies each piece out on its main loop: asked for all at once,
 * it would copy them back to back and hold the window's other work for the whole answer. Should a
 * piece fail to read, the rest are still asked for, so that the shell lets go of the answer.
 */
export async function lerEmPartes(aviso: AvisoDePartes, esperar: () => Promise<void> = ceder): Promise<unknown> {
  const leitor = new LeitorDeLista();
  let pedidas = 0;
  const pedir = () => aviso.parte(pedidas++);
  let proxima = aviso.partes > 0 ? pedir() : null;
  try {
    for (let i = 0; i < aviso.partes; i++) {
      const parte = await proxima;
      proxima = pedidas < aviso.partes ? pedir() : null;
      leitor.acrescentar(typeof parte === "string" ? parte : "");
      await esperar();
    }
  } catch (erro) {
    proxima?.catch(() => {});
    while (pedidas < aviso.partes) pedir().catch(() => {});
    throw erro;
  }
  return leitor.terminar();
}
