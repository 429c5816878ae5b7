// Headless Debian chromium through playwright-core, with a watch on console errors and CSP violations.
import { mkdirSync } from "node:fs";
import { resolve } from "node:path";
import { chromium, type Browser, type BrowserContext, type Page } from "playwright-core";
import { servir, type Servidor } from "./servidor";

export const PASTA_ARTEFATOS = resolve(__dirname, "../../../../../artefatos/pagina");

const ARGUMENTOS = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-background-networking",
  "--disable-component-update",
  "--no-first-run",
  "--disable-sync",
];

export interface Sessao {
  navegador: Browser;
  servidor: Servidor;
  fechar(): Promise<void>;
}

export async function abrirSessao(): Promise<Sessao> {
  const servidor = await servir();
  const navegador = await chromium.launch({
    executablePath: process.env.TESSEL_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: ARGUMENTOS,
  });
  return {
    navegador,
    servidor,
    fechar: async () => {
      await navegador.close();
      await servidor.fechar();
    },
  };
}

export interface OpcoesPagina {
  largura?: number;
  altura?: number;
  esquema?: "light" | "dark";
  idiomaNavegador?: string;
  /** Script run before the page's own, e.g. a scripted native side. */
  antes?: string;
}

export interface Pagina {
  pagina: Page;
  contexto: BrowserContext;
  /** Console errors, page errors, failed requests and CSP violations seen so far. */
  problemas: string[];
}

export async function novaPagina(s: Sessao, o: OpcoesPagina = {}): Promise<Pagina> {
  const contexto = await s.navegador.newContext({
    viewport: { width: o.largura ?? 1280, height: o.altura ?? 800 },
    colorScheme: o.esquema ?? "light",
    locale: o.idiomaNavegador ?? "pt-BR",
    reducedMotion: "reduce",
  });
  const problemas: string[] = [];
  await contexto.addInitScript(() => {
    document.addEventListener("securitypolicyviolation", (e) => {
      console.error(`CSP: ${e.violatedDirective} ${e.blockedURI}`);
    });
  });
  if (o.antes) await contexto.addInitScript(o.antes);
  const pagina = await contexto.newPage();
  pagina.on("console", (m) => {
    if (m.type() === "error" || m.type() === "warning") problemas.push(`${m.type()}: ${m.text()}`);
  });
  pagina.on("pageerror", (e) => problemas.push(`pageerror: ${e.message}`));
  pagina.on("requestfailed", (r) => {
    // A reload cancels what is still loading; that is no fault of the page.
    const erro = r.failure()?.errorText ?? "";
    if (!erro.includes("ERR_ABORTED")) problemas.push(`requestfailed: ${r.url()} ${erro}`);
  });
  pagina.on("response", (r) => {
    if (r.status() >= 400) problemas.push(`HTTP ${r.status()}: ${r.url()}`);
  });
  return { pagina, contexto, problemas };
}

export async function carregar(p: Pagina, s: Sessao): Promise<void> {
  await p.pagina.goto(s.servidor.url);
  await p.pagina.waitForSelector(".app");
  await p.pagina.evaluate(() => document.fonts.ready);
}

/** Waits two frames, so that the screenshot shows what was just drawn, then saves it. */
export async function fotografar(p: Pagina, nome: string): Promise<void> {
  mkdirSync(PASTA_ARTEFATOS, { recursive: true });
  await p.pagina.evaluate(() => document.fonts.ready);
  await p.pagina.evaluate(
    () => new Promise<void>((ok) => requestAnimationFrame(() => requestAnimationFrame(() => ok()))),
  );
  await p.pagina.screenshot({ path: resolve(PASTA_ARTEFATOS, `${nome}.png`) });
}
