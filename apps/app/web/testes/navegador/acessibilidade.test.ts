// Every screen under axe-core, light and dark, guided and technical, in Portuguese and Arabic; the
// focus after each change of step and what the status region says at the moments that matter.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { abrirSessao, carregar, novaPagina, type Pagina, type Sessao } from "./navegador";
import { SCRIPT_NATIVO_FALSO } from "./nativoFalso";

const AXE = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

let sessao: Sessao;

beforeAll(async () => {
  sessao = await abrirSessao();
});

afterAll(async () => {
  await sessao?.fechar();
});

const limpo = (s: string | null | undefined) => (s ?? "").replace(/[\u2066-\u2069]/g, "").trim();

/** Answers at once: four files, three verdicts, repairs with their journal. */
async function roteiro(p: Pagina) {
  await p.pagina.evaluate(() => {
    const arquivo = (nome: string, suportado = true) => ({
      caminho: `/Documentos/${nome}`,
      nome,
      tamanho: 20480,
      tamanho_legivel: "20 KB",
      extensao: nome.slice(nome.lastIndexOf(".") + 1),
      descricao: "Documento",
      suportado,
      observacoes: [],
      erro: null,
    });
    const parte = (nome: string, estado: string) => ({ nome, estado, tamanho_esperado: 100, recuperado: 100, observacao: "" });
    const diagnostico = (veredito: string) => ({
      motor: "zip",
      tamanho: 20480,
      veredito,
      resumo: `Resumo ${veredito}`,
      achados: ["O índice central está danificado."],
      contagem: { integros: 1, com_erros: 0, parciais: 1, perdidos: 0, nao_conferidos: 0, refeitos: 1 },
      bytes_esperados: 0,
      bytes_recuperados: 0,
      partes: [parte("word/document.xml", "Integro"), parte("word/styles.xml", "Parcial"), parte("[Content_Types].xml", "Gerado")],
    });
    const veredito = (c: string) => (c.endsWith(".xlsx") ? "ParcialmenteRecuperavel" : c.endsWith(".pdf") ? "Irrecuperavel" : "Reparavel");
    const evento = (etapa: string) => ({ hora: "2025-03-09 07:05:07", nivel: etapa === "fim" ? "ok" : "info", etapa, mensagem: `Etapa ${etapa}.`, tecnico: "detalhe" });
    const f = window.__falso;
    f.respostas.examinar = [arquivo("Relatório anual.docx"), arquivo("Contas.xlsx"), arquivo("Contrato.pdf"), arquivo("Planta.dwg", false)];
    f.respostas.diagnosticar = (a: Record<string, unknown>) => ({
      diagnostico: diagnostico(veredito(a.caminho as string)),
      percentual: 63.6,
      eventos: [evento("diagnóstico")],
    });
    f.respostas.reparar = (a: Record<string, unknown>) => {
      for (const etapa of ["início", "diagnóstico", "reparo", "validação", "fim"]) {
        window.__tesselEvento?.("diario", { id: a.id, evento: evento(etapa) });
      }
      const saida = `/Documentos/Reparados/${(a.caminho as string).split("/").pop()}`;
      return {
        saida,
        pasta: "/Documentos/Reparados",
        relatorio: `${saida} - relatório.txt`,
        diagnostico: diagnostico(veredito(a.caminho as string)),
        percentual: 63.6,
        validacao: { abriu: true, arquivos_total: 3, arquivos_ok: 3, erro: null },
        original_intacto: true,
        eventos: [],
      };
    };
  });
}

async function violacoes(p: Pagina, onde: string): Promise<string[]> {
  // Let the entry animation and the last draw settle before the colours are read.
  await p.pagina.evaluate(() => new Promise((ok) => setTimeout(ok, 450)));
  const achadas = await p.pagina.evaluate(async () => {
    const axe = (window as unknown as { axe: { run(c: Document, o: object): Promise<{ violations: Array<{ id: string; nodes: Array<{ target: string[] }> }> }> } }).axe;
    const r = await axe.run(document, { resultTypes: ["violations"] });
    return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  });
  return achadas.map((v) => `${onde} · ${v}`);
}

// The focus moves once the new screen has been drawn: give it a moment rather than racing it.
async function focoNoTitulo(p: Pagina): Promise<boolean> {
  return p.pagina
    .waitForFunction(() => document.activeElement === document.querySelector(".palco .tela h1"), undefined, { timeout: 3000 })
    .then(
      () => true,
      () => false,
    );
}

async function status(p: Pagina): Promise<string> {
  return limpo(await p.pagina.locator("[role=status]").textContent());
}

async function titulo(p: Pagina): Promise<string> {
  return limpo(await p.pagina.locator(".tela h1").textContent());
}

const primario = (p: Pagina) => p.pagina.locator(".rodape .botao.primario:not([disabled])");

async function percorrer(idioma: "pt-BR" | "ar", esquema: "light" | "dark", tecnico: boolean) {
  const onde = `${idioma} ${esquema} ${tecnico ? "técnico" : "guiado"}`;
  const p = await novaPagina(sessao, { esquema, antes: SCRIPT_NATIVO_FALSO });
  await p.contexto.addInitScript((c) => localStorage.setItem("idioma", c), idioma);
  await carregar(p, sessao);
  await roteiro(p);
  await p.pagina.evaluate(AXE);
  const { pagina } = p;
  if (tecnico) await pagina.locator(".modo button").nth(1).click();
  const achadas: string[] = [];

  achadas.push(...(await violacoes(p, `${onde} · arquivos vazio`)));
  await pagina.evaluate(() => window.__falso.evento("arraste", { tipo: "soltar", caminhos: ["/Documentos"], x: 0, y: 0 }));
  await pagina.locator(".lista-arquivos .linha-arquivo").nth(3).waitFor();
  achadas.push(...(await violacoes(p, `${onde} · arquivos`)));

  await primario(p).click();
  await pagina.locator(".tela-diagnostico").waitFor();
  expect(await focoNoTitulo(p), `${onde}: foco no diagnóstico`).toBe(true);
  await pagina.waitForFunction(() => document.querySelectorAll(".lista-exames .chip-sucesso, .lista-exames .chip-aviso, .lista-exames .chip-perigo").length === 3);
  await pagina.waitForFunction(() => document.querySelector("[role=status]")?.textContent === document.querySelector(".tela h1")?.textContent);
  expect(await status(p)).toBe(await titulo(p));
  // One Tab stop for the whole list; the arrows, Home and End move the selection and the focus.
  await pagina.locator(".lista-exames [role=option][tabindex='0']").focus();
  expect(await pagina.locator(".lista-exames [role=option][tabindex='0']").count()).toBe(1);
  await pagina.keyboard.press("End");
  expect(await pagina.evaluate(() => document.activeElement?.getAttribute("aria-selected"))).toBe("true");
  expect(await pagina.evaluate(() => document.activeElement?.textContent)).toContain("Planta.dwg");
  await pagina.keyboard.press("ArrowUp");
  await pagina.keyboard.press("ArrowUp");
  expect(await pagina.evaluate(() => document.activeElement?.textContent)).toContain("Contas.xlsx");
  await pagina.keyboard.press("Home");
  expect(await pagina.evaluate(() => document.activeElement?.textContent)).toContain("Relatório anual.docx");
  await pagina.locator(".painel .semaforo").waitFor();
  achadas.push(...(await violacoes(p, `${onde} · diagnóstico`)));

  // The first repair waits while the screen is scanned: the queue and the journal scroll by
  // themselves, and the keyboard reaches both.
  await pagina.evaluate(() => window.__falso.segurados.add("reparar"));
  await primario(p).click();
  await pagina.locator(".tela-reparo").waitFor();
  expect(await focoNoTitulo(p), `${onde}: foco no reparo`).toBe(true);
  await pagina.waitForFunction(() => window.__falso.quantosPendentes("reparar") === 1);
  await pagina.evaluate(() => {
    const f = window.__falso;
    const id = f.pendentes[0].args.id;
    for (const etapa of ["início", "diagnóstico", "reparo"]) {
      f.evento("diario", { id, evento: { hora: "", nivel: "info", etapa, mensagem: `Etapa ${etapa} de /Documentos/zfoto\u202Egpj.jar`, tecnico: "detalhe" } });
    }
  });
  await pagina.locator(".tarefa-andando").waitFor();
  const paradas = await pagina.evaluate(() =>
    [...document.querySelectorAll<HTMLElement>(".fila, .diario")]
      .filter((e) => e.getClientRects().length > 0)
      .map((e) => [e.classList.contains("fila") ? "fila" : "diario", e.tabIndex, e.getAttribute("aria-label")]),
  );
  expect(paradas.map(([q, tab]) => [q, tab])).toEqual(tecnico ? [["diario", 0], ["fila", 0]] : [["fila", 0]]);
  if (tecnico) expect(await pagina.locator(".tela-reparo .diario").textContent()).toContain("zfoto⟨U+202E⟩gpj.jar");
  achadas.push(...(await violacoes(p, `${onde} · reparo em andamento`)));
  await pagina.evaluate(() => {
    const f = window.__falso;
    f.segurados.delete("reparar");
    f.responder("reparar", (f.respostas.reparar as (a: Record<string, unknown>) => unknown)(f.pendentes[0].args));
  });
  await primario(p).waitFor();
  expect(await status(p)).toBe(idioma === "ar" ? "اكتمل الإصلاح" : "Reparo concluído");
  achadas.push(...(await violacoes(p, `${onde} · reparo`)));

  await primario(p).click();
  await pagina.locator(".tela-relatorio").waitFor();
  expect(await focoNoTitulo(p), `${onde}: foco no relatório`).toBe(true);
  expect(await status(p)).toBe(await titulo(p));
  // Each file's links carry its name.
  const nomes = await pagina.locator(".relatorio-links button").evaluateAll((b) =>
    b.map((x) => (x.getAttribute("aria-labelledby") ?? "").split(" ").map((id) => document.getElementById(id)?.textContent).join(" ")),
  );
  expect(new Set(nomes).size).toBe(nomes.length);
  // The file list is one Tab stop: the arrows go down the rows and across a row's links, mirrored
  // in Arabic; End reaches the last row, a file left as it was.
  expect(await pagina.locator(".relatorio-arquivos [tabindex='0']").count()).toBe(1);
  await pagina.locator(".relatorio-arquivos [tabindex='0']").focus();
  const ativo = () => pagina.evaluate(() => [document.activeElement?.id ?? "", (document.activeElement?.textContent ?? "").replace(/[\u2066-\u2069]/g, "")]);
  await pagina.keyboard.press(idioma === "ar" ? "ArrowLeft" : "ArrowRight");
  expect((await ativo())[0]).toBe("rel-abrir-0");
  await pagina.keyboard.press("ArrowDown");
  expect((await ativo())[0]).toBe("rel-abrir-1");
  await pagina.keyboard.press("End");
  expect((await ativo())[1]).toContain("Planta.dwg");
  await pagina.keyboard.press("Tab");
  expect(await pagina.evaluate(() => document.activeElement?.closest(".relatorio-arquivos"))).toBeNull();
  // A card's list of names, cut to a few lines, is reached by the keyboard and shown whole there.
  const dica = pagina.locator(".resultado-dica.nomes[tabindex='0']").first();
  await dica.focus();
  expect(
    await dica.evaluate((e) => {
      const s = getComputedStyle(e);
      return [s.getPropertyValue("-webkit-line-clamp"), s.overflowY];
    }),
  ).toEqual(["none", "visible"]);
  achadas.push(...(await violacoes(p, `${onde} · relatório`)));

  await pagina.locator(".rodape .botao.simples").click();
  await pagina.locator(".tela-arquivos").waitFor();
  expect(await focoNoTitulo(p), `${onde}: foco de volta nos arquivos`).toBe(true);
  expect(p.problemas).toEqual([]);
  await p.contexto.close();
  return achadas;
}

describe("teclado na lista de arquivos", () => {
  it("uma só parada de Tab; as setas, Home e End andam entre os ✕ e Delete tira a linha", async () => {
    const p = await novaPagina(sessao, { antes: SCRIPT_NATIVO_FALSO });
    await carregar(p, sessao);
    await roteiro(p);
    const { pagina } = p;
    await pagina.evaluate(() => window.__falso.evento("arraste", { tipo: "soltar", caminhos: ["/Documentos"], x: 0, y: 0 }));
    await pagina.locator(".lista-arquivos .linha-arquivo").nth(3).waitFor();
    expect(await pagina.locator(".lista-arquivos button[tabindex='0']").count()).toBe(1);
    expect(await pagina.locator(".lista-arquivos button:not([tabindex='-1'])").count()).toBe(1);
    const focado = () => pagina.evaluate(() => document.activeElement?.getAttribute("aria-label") ?? "");
    for (let i = 0; i < 20 && !(await focado()).includes("Relatório anual"); i++) await pagina.keyboard.press("Tab");
    expect(await focado()).toContain("Relatório anual.docx");
    await pagina.keyboard.press("ArrowDown");
    expect(await focado()).toContain("Contas.xlsx");
    await pagina.keyboard.press("End");
    expect(await focado()).toContain("Planta.dwg");
    await pagina.keyboard.press("ArrowUp");
    expect(await focado()).toContain("Contrato.pdf");
    await pagina.keyboard.press("Delete");
    // The row that took its place holds the focus, and the list is still one Tab stop.
    await pagina.waitForFunction(() => document.querySelectorAll(".lista-arquivos .linha-arquivo").length === 3);
    expect(await focado()).toContain("Planta.dwg");
    await pagina.keyboard.press("Home");
    await pagina.keyboard.press("Enter");
    await pagina.waitForFunction(() => document.querySelectorAll(".lista-arquivos .linha-arquivo").length === 2);
    expect(await focado()).toContain("Contas.xlsx");
    expect(await pagina.locator(".lista-arquivos button[tabindex='0']").count()).toBe(1);
    await pagina.keyboard.press("Tab");
    expect(await pagina.evaluate(() => document.activeElement?.closest(".lista-arquivos"))).toBeNull();
    expect(p.problemas).toEqual([]);
    await p.contexto.close();
  });
});

describe("acessibilidade de cada tela", () => {
  for (const idioma of ["pt-BR", "ar"] as const) {
    it(`${idioma}: claro e escuro, guiado e técnico, sem violação do axe`, async () => {
      const achadas: string[] = [];
      for (const esquema of ["light", "dark"] as const) {
        for (const tecnico of [false, true]) achadas.push(...(await percorrer(idioma, esquema, tecnico)));
      }
      expect(achadas).toEqual([]);
    }, 240_000);
  }
});

// Contrast ratio of two "rgb(r, g, b)" colours, as WCAG defines it.
function contraste(a: number[], b: number[]): number {
  const luz = (c: number[]) => {
    const [r, g, bl] = c.map((v) => {
      const s = v / 255;
      return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [x, y] = [luz(a), luz(b)].sort((m, n) => n - m);
  return (x + 0.05) / (y + 0.05);
}

const cores = (css: string) => [...css.matchAll(/rgba?\(([\d.]+), ([\d.]+), ([\d.]+)(?:, ([\d.]+))?\)/g)].map((m) => [Number(m[1]), Number(m[2]), Number(m[3]), m[4] === undefined ? 1 : Number(m[4])]);

describe("contraste", () => {
  for (const esquema of ["light", "dark"] as const) {
    it(`${esquema}: o anel de foco a 3:1 das superfícies e a linha da faixa do relatório a 4,5:1`, async () => {
      const p = await novaPagina(sessao, { esquema, antes: SCRIPT_NATIVO_FALSO });
      await carregar(p, sessao);
      await roteiro(p);
      const { pagina } = p;
      // The file picker button, reached by the keyboard as a person would.
      for (let i = 0; i < 20; i++) {
        await pagina.keyboard.press("Tab");
        if (await pagina.evaluate(() => document.activeElement?.matches(".zona-botoes .botao"))) break;
      }
      const anel = await pagina.evaluate(() => {
        const e = document.activeElement as HTMLElement;
        const fundo = (el: Element | null): string => {
          for (; el; el = el.parentElement) {
            const c = getComputedStyle(el).backgroundColor;
            if (c !== "rgba(0, 0, 0, 0)") return c;
          }
          return getComputedStyle(document.body).backgroundColor;
        };
        return { sombra: getComputedStyle(e).boxShadow, fundo: fundo(e.parentElement) };
      });
      const [, externo] = cores(anel.sombra);
      expect(externo[3]).toBe(1);
      expect(contraste(externo, cores(anel.fundo)[0])).toBeGreaterThanOrEqual(3);
      for (const superficie of [[255, 255, 255], [248, 248, 250], [243, 243, 246], [19, 19, 27], [10, 10, 15], [14, 14, 20]]) {
        if ((esquema === "dark") === superficie[0] < 100) expect(contraste(externo, superficie)).toBeGreaterThanOrEqual(3);
      }

      await pagina.evaluate(() => window.__falso.evento("arraste", { tipo: "soltar", caminhos: ["/Documentos"], x: 0, y: 0 }));
      await pagina.locator(".lista-arquivos .linha-arquivo").nth(3).waitFor();
      await primario(p).click();
      await primario(p).click();
      await primario(p).click();
      await pagina.locator(".tela-relatorio").waitFor();
      const faixa = await pagina.evaluate(() => ({
        fundo: getComputedStyle(document.querySelector(".faixa")!).backgroundImage,
        texto: getComputedStyle(document.querySelector(".faixa-linha")!).color,
      }));
      const texto = cores(faixa.texto)[0];
      expect(texto[3]).toBe(1);
      for (const parada of cores(faixa.fundo)) expect(contraste(texto, parada)).toBeGreaterThanOrEqual(4.5);
      await p.contexto.close();
    });
  }
});
