// A small W3C WebDriver client over fetch, for WebKitWebDriver driving our own program.
//
// The driver starts the program itself (the binary and its arguments go in the capabilities) and
// the program lets itself be driven only when started with its automation flag.
import { spawn } from "node:child_process";
import { createWriteStream } from "node:fs";
import { createServer } from "node:net";
import { setTimeout as esperar } from "node:timers/promises";

const CHAVE_ELEMENTO = "element-6066-11e4-a52e-4f735466cecf";

// The driver answers /status within a second or two; a loaded machine gets more room.
const ESPERA_DRIVER_MS = 30_000;
// The first paint may take long on a fresh home under load.
const ESPERA_SESSAO_MS = 90_000;

async function portaLivre() {
  return new Promise((resolver, rejeitar) => {
    const servidor = createServer();
    servidor.unref();
    servidor.on("error", rejeitar);
    servidor.listen(0, "127.0.0.1", () => {
      const { port } = servidor.address();
      servidor.close(() => resolver(port));
    });
  });
}

export class ErroWebDriver extends Error {
  constructor(metodo, caminho, status, valor) {
    super(`${metodo} ${caminho}: ${status} ${valor?.error ?? ""}: ${valor?.message ?? JSON.stringify(valor)}`);
    this.codigo = valor?.error;
  }
}

/** One WebKitWebDriver process. Its output (and the program's) goes to `registro`. */
export class Driver {
  static async iniciar({ ambiente, registro }) {
    const porta = await portaLivre();
    const saida = createWriteStream(registro, { flags: "a" });
    const processo = spawn("WebKitWebDriver", [`--port=${porta}`], {
      env: ambiente,
      stdio: ["ignore", "pipe", "pipe"],
    });
    processo.stdout.pipe(saida, { end: false });
    processo.stderr.pipe(saida, { end: false });
    const driver = new Driver(processo, `http://127.0.0.1:${porta}`, saida);
    const limite = Date.now() + ESPERA_DRIVER_MS;
    for (;;) {
      if (processo.exitCode !== null) throw new Error(`WebKitWebDriver terminou (status ${processo.exitCode})`);
      try {
        const r = await fetch(`${driver.base}/status`);
        if (r.ok) break;
      } catch {
        // not listening yet
      }
      if (Date.now() > limite) {
        await driver.encerrar();
        throw new Error("WebKitWebDriver não respondeu");
      }
      await esperar(100);
    }
    return driver;
  }

  constructor(processo, base, saida) {
    this.processo = processo;
    this.base = base;
    this.saida = saida;
  }

  async pedir(metodo, caminho, corpo, espera_ms = 60_000) {
    const r = await fetch(this.base + caminho, {
      method: metodo,
      headers: corpo === undefined ? {} : { "content-type": "application/json; charset=utf-8" },
      body: corpo === undefined ? undefined : JSON.stringify(corpo),
      signal: AbortSignal.timeout(espera_ms),
    });
    const texto = await r.text();
    let json;
    try {
      json = JSON.parse(texto);
    } catch {
      json = { value: { error: "resposta não JSON", message: texto } };
    }
    if (!r.ok) throw new ErroWebDriver(metodo, caminho, r.status, json.value);
    return json.value;
  }

  /** Starts the program and opens a session on its window. */
  async sessao(binario, argumentos) {
    const valor = await this.pedir(
      "POST",
      "/session",
      { capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary: binario, args: argumentos } } } },
      ESPERA_SESSAO_MS,
    );
    return new Sessao(this, valor.sessionId);
  }

  /** Stops the driver (our own child, by its id). */
  async encerrar() {
    if (this.processo.exitCode === null && this.processo.signalCode === null) {
      const fim = new Promise((r) => this.processo.once("exit", r));
      this.processo.kill("SIGTERM");
      await Promise.race([fim, esperar(5_000)]);
      if (this.processo.exitCode === null && this.processo.signalCode === null) this.processo.kill("SIGKILL");
    }
    await new Promise((r) => this.saida.end(r));
  }
}

export class Sessao {
  constructor(driver, id) {
    this.driver = driver;
    this.id = id;
  }

  pedir(metodo, caminho, corpo, espera_ms) {
    return this.driver.pedir(metodo, `/session/${this.id}${caminho}`, corpo, espera_ms);
  }

  /** Ends the session; the driver closes the program's window, which ends the program. */
  async fechar() {
    await this.pedir("DELETE", "", undefined, 30_000);
  }

  script(corpo, ...args) {
    return this.pedir("POST", "/execute/sync", { script: corpo, args });
  }

  /** `corpo` ends by calling `arguments[arguments.length - 1]` with its result. */
  scriptAssincrono(corpo, ...args) {
    return this.pedir("POST", "/execute/async", { script: corpo, args });
  }

  async elementos(css) {
    const lista = await this.pedir("POST", "/elements", { using: "css selector", value: css });
    return lista.map((e) => new Elemento(this, e[CHAVE_ELEMENTO]));
  }

  /** The element that a script returned. */
  elemento(referencia) {
    return new Elemento(this, referencia[CHAVE_ELEMENTO]);
  }

  async clicar(elemento) {
    await this.pedir("POST", `/element/${elemento.id}/click`, {});
  }

  /** A PNG of the window's page, taken once two frames have been drawn after the last change. */
  async foto() {
    await this.scriptAssincrono(
      "const pronto = arguments[arguments.length - 1];" +
        "requestAnimationFrame(() => requestAnimationFrame(() => pronto(true)));",
    );
    const base64 = await this.pedir("GET", "/screenshot");
    return Buffer.from(base64, "base64");
  }

  /**
   * Calls `condicao` (a script returning a value) until it gives something truthy; returns it.
   * `descricao` names what was awaited when the time runs out.
   */
  async aguardar(descricao, condicao, { espera_ms = 30_000, args = [] } = {}) {
    const limite = Date.now() + espera_ms;
    let ultimo;
    for (;;) {
      try {
        ultimo = await this.script(condicao, ...args);
        if (ultimo) return ultimo;
      } catch (e) {
        ultimo = e.message;
      }
      if (Date.now() > limite) throw new Error(`esperando ${descricao}: não aconteceu (último valor: ${JSON.stringify(ultimo)})`);
      await esperar(100);
    }
  }
}

export class Elemento {
  constructor(sessao, id) {
    this.sessao = sessao;
    this.id = id;
  }

  clicar() {
    return this.sessao.clicar(this);
  }

  texto() {
    return this.sessao.pedir("GET", `/element/${this.id}/text`);
  }
}
