// Serves the built page on the loopback interface with the same content security policy as the app.
import { readFile } from "node:fs/promises";
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { extname, join, normalize, resolve, sep } from "node:path";

export const POLITICA =
  "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; font-src 'self' data:";

const TIPOS: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".svg": "image/svg+xml",
  ".woff2": "font/woff2",
  ".woff": "font/woff",
  ".png": "image/png",
};

export const PASTA_DIST = resolve(__dirname, "../../dist");

export interface Servidor {
  url: string;
  fechar(): Promise<void>;
}

export async function servir(pasta = PASTA_DIST): Promise<Servidor> {
  const raiz = resolve(pasta);
  const servidor: Server = createServer(async (req, res) => {
    const caminho = decodeURIComponent(new URL(req.url ?? "/", "http://x").pathname);
    const relativo = caminho === "/" ? "index.html" : caminho.slice(1);
    const arquivo = normalize(join(raiz, relativo));
    if (!arquivo.startsWith(raiz + sep)) {
      res.writeHead(404, { "Content-Security-Policy": POLITICA }).end();
      return;
    }
    try {
      const corpo = await readFile(arquivo);
      res.writeHead(200, {
        "Content-Type": TIPOS[extname(arquivo)] ?? "application/octet-stream",
        "Content-Security-Policy": POLITICA,
        "Cache-Control": "no-store",
      });
      res.end(corpo);
    } catch {
      res.writeHead(404, { "Content-Security-Policy": POLITICA }).end();
    }
  });
  await new Promise<void>((ok) => servidor.listen(0, "127.0.0.1", ok));
  const { port } = servidor.address() as AddressInfo;
  return {
    url: `http://127.0.0.1:${port}/`,
    fechar: () => new Promise<void>((ok) => servidor.close(() => ok())),
  };
}
