// How the page copes with a thousand files: the built page (dist/) driven through examination,
// diagnosis and repair against a scripted native side that answers each call in 5 ms, in Debian's
// chromium and, when asked, in WebKitGTK (the engine of the real window) through MiniBrowser and
// WebKitWebDriver under Xvfb. Prints the page's own milliseconds per answer (wall time minus the
// native side's waits) and the time of single actions; in chromium also the main thread's busy time
// per answer.
//
//   npm run build && node bench/mil-arquivos.mjs [--arquivos 1000] [--webkit] [--sem-chromium]
//   (WebKitGTK needs a display: xvfb-run -a node bench/mil-arquivos.mjs --webkit)
import { spawn } from "node:child_process";
import { readFileSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { createServer, request } from "node:http";
import { createServer as criarServidorTcp } from "node:net";
import { dirname, extname, join, normalize, resolve, sep } from "node:path";
import { setTimeout as esperar } from "node:timers/promises";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const aqui = dirname(fileURLToPath(import.meta.url));
const DIST = resolve(aqui, "../dist");
const BANCADA = readFileSync(resolve(aqui, "bancada.js"), "utf8");
const POLITICA = "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; font-src 'self' data:";
const TIPOS = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".svg": "image/svg+xml",
  ".woff2": "font/woff2",
  ".woff": "font/woff",
};

const args = process.argv.slice(2);
const n = Number(args[args.indexOf("--arquivos") + 1]) || 1000;
const comWebkit = args.includes("--webkit");

// The built page; for WebKit the scripted native side goes into the page itself (WebDriver has
// no script that runs before the page's own).
function servir(injetar) {
  const servidor = createServer(async (req, res) => {
    const caminho = decodeURIComponent(new URL(req.url ?? "/", "http://x").pathname);
    const arquivo = normalize(join(DIST, caminho === "/" ? "index.html" : caminho.slice(1)));
    if (!arquivo.startsWith(DIST + sep)) return res.writeHead(404).end();
    try {
      let corpo = await readFile(arquivo);
      if (injetar && extname(arquivo) === ".html") {
        corpo = corpo.toString().replace("<head>", '<head><script src="./__bancada.js"></script>');
      }
      res.writeHead(200, { "Content-Type": TIPOS[extname(arquivo)] ?? "application/octet-stream", "Content-Security-Policy": POLITICA });
      res.end(corpo);
    } catch {
      if (injetar && caminho === "/__bancada.js") {
        res.writeHead(200, { "Content-Type": TIPOS[".js"], "Content-Security-Policy": POLITICA });
        return res.end(BANCADA);
      }
      res.writeHead(404).end();
    }
  });
  return new Promise((ok) =>
    servidor.listen(0, "127.0.0.1", () => ok({ url: `http://127.0.0.1:${servidor.address().port}/`, servidor })),
  );
}

async function noChromium() {
  const { url, servidor } = await servir(false);
  const navegador = await chromium.launch({
    executablePath: process.env.TESSEL_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run"],
  });
  try {
    const contexto = await navegador.newContext({ viewport: { width: 1280, height: 800 }, locale: "pt-BR" });
    await contexto.addInitScript(BANCADA);
    const pagina = await contexto.newPage();
    // The main thread's busy time (script, style, layout, paint) over each phase: unlike the wall
    // clock it does not count the waits of a machine shared with other work.
    const cdp = await contexto.newCDPSession(pagina);
    await cdp.send("Performance.enable");
    const ocupado = async () =>
      (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value * 1000;
    const inicio = {};
    const cpu = {};
    await pagina.exposeFunction("__bancadaMarca", async (fase) => {
      if (fase in inicio) cpu[fase] = (await ocupado()) - inicio[fase];
      else inicio[fase] = await ocupado();
    });
    await pagina.goto(url);
    await pagina.waitForSelector(".app");
    const r = await pagina.evaluate((quantos) => window.__bancada(quantos), n);
    const porResposta = (ms) => Math.round((ms / (n - 1)) * 100) / 100;
    return { ...r, diagnosticoCpuMsPorResposta: porResposta(cpu.diagnostico), reparoCpuMsPorResposta: porResposta(cpu.reparo) };
  } finally {
    await navegador.close();
    servidor.close();
  }
}

function portaLivre() {
  return new Promise((ok) => {
    const s = criarServidorTcp().listen(0, "127.0.0.1", () => {
      const { port } = s.address();
      s.close(() => ok(port));
    });
  });
}

// Plain HTTP without a deadline: the run is one script call that lasts minutes.
function webdriver(base, metodo, caminho, corpo) {
  return new Promise((ok, falha) => {
    const dados = corpo === undefined ? undefined : JSON.stringify(corpo);
    const pedido = request(`${base}${caminho}`, { method: metodo, headers: { "Content-Type": "application/json" } }, (res) => {
      let texto = "";
      res.setEncoding("utf8");
      res.on("data", (d) => (texto += d));
      res.on("end", () => {
        const { value } = JSON.parse(texto);
        if (res.statusCode >= 400) falha(new Error(`${metodo} ${caminho}: ${value?.error}: ${value?.message}`));
        else ok(value);
      });
    });
    pedido.on("error", falha);
    pedido.end(dados);
  });
}

async function noWebkit() {
  const { url, servidor } = await servir(true);
  const porta = await portaLivre();
  const driver = spawn("WebKitWebDriver", [`--port=${porta}`], { stdio: process.env.BANCADA_REGISTRO ? "inherit" : "ignore" });
  const base = `http://127.0.0.1:${porta}`;
  try {
    for (let i = 0; ; i++) {
      try {
        if ((await fetch(`${base}/status`)).ok) break;
      } catch {
        if (i > 300) throw new Error("WebKitWebDriver não respondeu");
        await esperar(100);
      }
    }
    const sessao = await webdriver(base, "POST", "/session", {
      capabilities: {
        alwaysMatch: {
          "webkitgtk:browserOptions": {
            binary: "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
            args: ["--automation", "--geometry=1280x800"],
          },
        },
      },
    });
    const s = `/session/${sessao.sessionId}`;
    await webdriver(base, "POST", `${s}/url`, { url });
    await webdriver(base, "POST", `${s}/execute/async`, {
      script: "const feito = arguments[0]; (function ver() { document.querySelector('.app') ? feito() : setTimeout(ver, 50); })();",
      args: [],
    });
    await webdriver(base, "POST", `${s}/timeouts`, { script: 3_600_000 });
    const r = await webdriver(base, "POST", `${s}/execute/async`, {
      script: "const feito = arguments[arguments.length - 1]; window.__bancada(arguments[0]).then(feito, (e) => feito({ erro: String(e) }));",
      args: [n],
    });
    await webdriver(base, "DELETE", s).catch(() => {});
    return r;
  } finally {
    driver.kill();
    servidor.close();
  }
}

if (!args.includes("--sem-chromium")) console.log(JSON.stringify({ motor: "chromium", ...(await noChromium()) }));
if (comWebkit) console.log(JSON.stringify({ motor: "webkitgtk", ...(await noWebkit()) }));
