// A measure, not a test: the real window picks a folder of 100,000 small files, and we write down
// how long the list took to show, the page's longest frame gap while it came, and the main loop's
// longest stall from the click on (the program writes each stall down, asked by
// TESSEL_REPAIR_MEDIR_LACO).
// With LINHA_DO_TEMPO set it also prints the page's timeline: when the bridge's calls left and
// their answers and pieces came back, and each frame gap over 50 ms.
//   xvfb-run -a -s "-screen 0 1920x1080x24" node cem_mil.mjs <tessel-repair> [files] [folder]
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { ambienteDe } from "./ambiente.mjs";
import { Pagina } from "./pagina.mjs";
import { Driver } from "./webdriver.mjs";

const [programa, quantos = "100000", pastaDada] = process.argv.slice(2);
const n = Number(quantos);
const raiz = mkdtempSync(join(tmpdir(), "tessel-cem-mil-"));
const pasta = pastaDada ?? join(raiz, "Muitos arquivos");
if (!pastaDada) {
  // A thousand files a folder, a few bytes each.
  for (let i = 0; i < n; i++) {
    const sub = join(pasta, `lote ${String(Math.floor(i / 1000)).padStart(3, "0")}`);
    if (i % 1000 === 0) mkdirSync(sub, { recursive: true });
    writeFileSync(join(sub, `nota ${String(i).padStart(6, "0")}.txt`), `nota ${i}\n`);
  }
}
const registro = join(raiz, "registro.txt");
const ambiente = {
  ...ambienteDe(join(raiz, "casa"), pasta, join(raiz, "lancamentos.txt")),
  TESSEL_REPAIR_MEDIR_LACO: "1",
  ASAN_OPTIONS: "detect_leaks=0",
};
const driver = await Driver.iniciar({ ambiente, registro });
try {
  const sessao = await driver.sessao(programa, ["--automacao"]);
  const pagina = new Pagina(sessao, raiz);
  await pagina.pronta();
  // The web engine's first composited layer (the spinner's, at the first examination) costs it a
  // second or more once per run where GL is drawn in software, as under Xvfb, whatever the answer
  // holds. It is paid here first, and written down apart.
  const primeiraCamada = await sessao.scriptAssincrono(
    "const ok = arguments[arguments.length - 1];" +
      "const d = document.createElement('div');" +
      "d.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;will-change:transform';" +
      "document.body.appendChild(d);" +
      "let ultimo = performance.now(), maior = 0; const fim = ultimo + 3000;" +
      "const passo = () => { const t = performance.now(); maior = Math.max(maior, t - ultimo); ultimo = t;" +
      " if (t < fim) requestAnimationFrame(passo); else { d.remove(); ok(Math.round(maior)); } };" +
      "requestAnimationFrame(passo);",
  );
  // From the click on: the page's longest gap between two frames, and where the time goes (when
  // the bridge's calls leave and their answers and pieces come back, and every frame gap over
  // 50 ms), all on the page's clock.
  await pagina.script(
    "const q = (window.__quadros = { ultimo: performance.now(), maior: 0 });" +
      "const marcas = (window.__marcas = []);" +
      "const marcar = (o) => marcas.push(`${Math.round(performance.now())} ${o}`);" +
      "const passo = () => { const t = performance.now(), d = t - q.ultimo; q.maior = Math.max(q.maior, d); q.ultimo = t;" +
      " if (d > 50) marcar(`quadro ${Math.round(d)} ms`); requestAnimationFrame(passo); };" +
      "requestAnimationFrame(passo);" +
      "const c = window.webkit.messageHandlers.tessel; const p = c.postMessage;" +
      "c.postMessage = async (m) => { marcar(`pede ${m.comando}`); const r = await p(m); marcar(`resposta ${m.comando}`);" +
      " if (r && typeof r.parte === 'function') { const parte = r.parte; r.parte = (i) => parte(i).then((x) => { marcar(`parte ${i}`); return x; }); }" +
      " return r; };" +
      "const o = new MutationObserver(() => { if (document.querySelector('.lista-arquivos .linha-arquivo')) { marcar('lista no DOM'); o.disconnect(); } });" +
      "o.observe(document.body, { childList: true, subtree: true });",
  );
  const [botao] = await sessao.elementos(".zona-botoes .botao.simples");
  const inicio = Date.now();
  // The program's clock: both read the system's monotonic clock, in microseconds.
  const desde = Number(process.hrtime.bigint() / 1000n);
  await botao.clicar();
  await pagina.aguardar(
    "a lista inteira",
    `return document.querySelectorAll('.lista-arquivos .linha-arquivo').length > 0 &&` +
      ` (document.querySelector('.trilho .passo-status, .trilho')?.textContent ?? '').replace(/\\D/g, '').includes('${n}')`,
    { espera_ms: 600_000 },
  );
  const lista = (Date.now() - inicio) / 1000;
  // A second after, the gaps of the answer's arrival are all in.
  await new Promise((ok) => setTimeout(ok, 1000));
  const quadro = await pagina.script("return Math.round(window.__quadros.maior)");
  const marcas = await pagina.script("return window.__marcas");
  if (process.env.LINHA_DO_TEMPO) console.log(marcas.join("\n"));
  // The gaps that ended while the answer was read and drawn: from its notice to the first row.
  const quando = (texto) => Number(marcas.find((m) => m.endsWith(` ${texto}`))?.split(" ")[0] ?? NaN);
  const [chegou, desenhou] = [quando("resposta examinar"), quando("lista no DOM")];
  const naLeitura = Math.max(
    0,
    ...marcas
      .map((m) => m.match(/^(\d+) quadro (\d+) ms$/))
      .filter((m) => m && Number(m[1]) > chegou && Number(m[1]) - Number(m[2]) < desenhou)
      .map((m) => Number(m[2])),
  );
  const fim = Number(process.hrtime.bigint() / 1000n);
  await sessao.fechar();
  await new Promise((ok) => setTimeout(ok, 3000));
  // Stalls that ended after the click, while the window was open.
  const pausas = [...readFileSync(registro, "utf8").matchAll(/pausa do laço principal: (\d+) ms até (\d+)/g)]
    .filter((m) => Number(m[2]) > desde && Number(m[2]) < fim)
    .map((m) => Number(m[1]));
  const laco = [String(Math.max(0, ...pausas))];
  console.log(`primeira camada composta da página: ${primeiraCamada} ms sem quadro`);
  console.log(`${n} arquivos: lista em ${lista.toFixed(1)} s; maior intervalo entre quadros da página ${quadro} ms;` +
    ` enquanto a resposta era lida ${naLeitura} ms;` +
    ` maior pausa do laço principal ${laco[0]} ms (pausas acima de 20 ms: ${pausas.join(", ") || "nenhuma"})`);
} finally {
  await driver.encerrar();
  // The web engine may still be writing its caches as the program ends.
  rmSync(raiz, { recursive: true, force: true, maxRetries: 10, retryDelay: 300 });
}
