#!/usr/bin/env node
// Photographs of the real window on a small screen, in several languages: the four screens of one
// real repair per language, with the technical journal open on the repair screen, and the report
// again after a change of language (the folder keeps the name it has on disk).
//
//   xvfb-run -a -s "-screen 0 960x540x24" node fotos_idiomas.mjs <tessel-repair> <pasta> [idioma...]
//
// The photographs are of the X screen itself (ImageMagick's import), so they show what the web
// engine drew in the window, frame and all. Beside each one a line tells the page's size, how far
// the step rail and the page would scroll, and any text that spills out of its box or is cut, by
// the page tests' own measure; the run fails when there is any.
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { transbordosNaPagina } from "../web/testes/navegador/transbordos.js";
import { ambienteDe } from "./ambiente.mjs";
import { criarAmostras } from "./amostras.mjs";
import { Pagina } from "./pagina.mjs";
import { Driver } from "./webdriver.mjs";

const [programa, saida, ...pedidos] = process.argv.slice(2);
if (!programa || !saida) {
  console.error("uso: fotos_idiomas.mjs <tessel-repair> <pasta> [idioma...]");
  process.exit(2);
}
const IDIOMAS = pedidos.length > 0 ? pedidos : ["pt-BR", "de", "ja", "ar"];
// After the report in one language, the same report in another.
const DEPOIS = { "pt-BR": "ar", de: "fr", ja: "de", ar: "pt-BR" };

const PRIMARIO = ".rodape .botao.primario:not([disabled])";

async function clicar(sessao, css) {
  const [e] = await sessao.elementos(css);
  if (!e) throw new Error(`nada em ${css}`);
  await e.clicar();
}

const medidas = [];
const transbordos = [];

async function fotografar(pagina, nome) {
  await pagina.script("return document.fonts.ready.then(() => true)");
  await pagina.sessao.scriptAssincrono(
    "const pronto = arguments[arguments.length - 1];" +
      "setTimeout(() => requestAnimationFrame(() => requestAnimationFrame(() => pronto(true))), 500);",
  );
  execFileSync("import", ["-window", "root", join(saida, `${nome}.png`)]);
  const m = await pagina.script(
    "const t = document.querySelector('.trilho');" +
      "return { largura: innerWidth, altura: innerHeight, trilho: t ? t.scrollHeight - t.clientHeight : null," +
      " rola_x: document.documentElement.scrollWidth - innerWidth, rola_y: document.documentElement.scrollHeight - innerHeight };",
  );
  medidas.push(`${nome}: página ${m.largura}x${m.altura}; o trilho passa ${m.trilho} px; a página passa ${m.rola_x}x${m.rola_y} px`);
  if (!nome.endsWith("kasratan")) {
    for (const t of await pagina.script(`return (${transbordosNaPagina})()`)) transbordos.push(`${nome}: ${t}`);
  }
}

async function umIdioma(raiz, idioma) {
  const pasta = join(raiz, `pasta-${idioma}`);
  criarAmostras(pasta);
  const ambiente = ambienteDe(join(raiz, `casa-${idioma}`), pasta, join(raiz, `lancador-${idioma}.txt`));
  const driver = await Driver.iniciar({ ambiente, registro: join(saida, `registro-${idioma}.txt`) });
  try {
    const sessao = await driver.sessao(programa, ["--automacao"]);
    const pagina = new Pagina(sessao, saida);
    try {
      await pagina.pronta();
      await pagina.escolherIdioma(idioma);
      await clicar(sessao, ".zona .botao.simples");
      await pagina.aguardar("os arquivos da pasta", "return document.querySelectorAll('.lista-arquivos .linha-arquivo').length === 3");
      await fotografar(pagina, `${idioma}-1-arquivos`);
      await clicar(sessao, PRIMARIO);
      await pagina.aguardarTela("diagnostico");
      await pagina.aguardar("o fim do diagnóstico", `return document.querySelector('.tela-diagnostico ${PRIMARIO}') !== null`, {
        espera_ms: 60_000,
      });
      await fotografar(pagina, `${idioma}-2-diagnostico`);
      await clicar(sessao, ".modo button:nth-child(2)");
      await clicar(sessao, PRIMARIO);
      await pagina.aguardarTela("reparo");
      await pagina.aguardar("o fim do reparo", `return document.querySelector('.tela-reparo ${PRIMARIO}') !== null`, {
        espera_ms: 90_000,
      });
      // The journal in sight, at its first line that quotes a path.
      await pagina.script(
        "const d = document.querySelector('.tela-reparo .diario');" +
          "d?.scrollIntoView({ block: 'end' });" +
          "const l = [...(d?.querySelectorAll('.diario-linha') ?? [])].find((l) => l.textContent.includes('/'));" +
          "if (l) d.scrollTop = l.offsetTop - d.offsetTop;",
      );
      await fotografar(pagina, `${idioma}-3-reparo-tecnico`);
      await clicar(sessao, ".modo button:nth-child(1)");
      await fotografar(pagina, `${idioma}-3-reparo`);
      await clicar(sessao, PRIMARIO);
      await pagina.aguardarTela("relatorio");
      await fotografar(pagina, `${idioma}-4-relatorio`);
      if (idioma === "ar") {
        // Words carrying kasratan and other marks as the page's headings and sentences have them,
        // drawn in the page's own faces over the report.
        await pagina.script(
          "const s = document.createElement('div');" +
            "s.style.cssText = 'position:fixed;inset:60px 260px auto 40px;padding:16px 24px;background:#fff;" +
            "border:1px solid #888;border-radius:12px;z-index:99;color:#111';" +
            "for (const [t, c] of arguments[0]) { const e = document.createElement('div'); e.textContent = t;" +
            " e.style.cssText = c + ';border-bottom:1px solid #ddd'; s.append(e); }" +
            "document.body.append(s);",
          [
            ["جارٍ إصلاح Relatório anual.docx", "font-size:22px;font-weight:600;line-height:28px"],
            ["جارٍ فحص ملفاتك…", "font-size:22px;font-weight:600;line-height:28px"],
            ["جارٍ التعرّف على الملفات… · جارٍ العمل · جارٍ التحضير", "font-size:14px"],
            ["جارٍ كتابة الملف المصلح في /tmp/نسخ/Reparados/Relatório anual (reparado).docx", "font-size:14px"],
            ["كتابٌ عادةً أوّلًا بقارئٍ مستقل · لم يُكتب أي شيء.", "font-size:14px;font-weight:500"],
          ],
        );
        await fotografar(pagina, "ar-5-kasratan");
        await pagina.script("document.body.lastElementChild.remove()");
      }
      await pagina.escolherIdioma(DEPOIS[idioma]);
      await fotografar(pagina, `${idioma}-4-relatorio-depois-${DEPOIS[idioma]}`);
      await sessao.fechar();
    } catch (erro) {
      await fotografar(pagina, `${idioma}-falha`).catch(() => {});
      await sessao.fechar().catch(() => {});
      throw erro;
    }
  } finally {
    await driver.encerrar();
  }
}

async function main() {
  mkdirSync(saida, { recursive: true });
  const raiz = mkdtempSync(join(tmpdir(), "tessel-fotos-"));
  try {
    for (const idioma of IDIOMAS) {
      console.log(`-- ${idioma}`);
      await umIdioma(raiz, idioma);
    }
  } finally {
    rmSync(raiz, { recursive: true, force: true });
    writeFileSync(join(saida, "medidas.txt"), `${medidas.join("\n")}\n`);
  }
  console.log(medidas.join("\n"));
  if (transbordos.length > 0) throw new Error(`textos cortados ou fora da caixa:\n${transbordos.join("\n")}`);
}

main().catch((erro) => {
  console.error(`FALHA: ${erro.stack ?? erro}`);
  process.exit(1);
});
