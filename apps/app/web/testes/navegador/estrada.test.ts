// The whole road with the browser-only simulator: pick → list → diagnosis → repair → report → again.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { abrirSessao, carregar, fotografar, novaPagina, type Pagina, type Sessao } from "./navegador";

let sessao: Sessao;

beforeAll(async () => {
  sessao = await abrirSessao();
});

afterAll(async () => {
  await sessao?.fechar();
});

const TEXTOS = {
  "pt-BR": {
    escolher: "Escolher arquivos",
    examinar: "Examinar arquivos",
    alguns: "Dá para consertar 2 de 3 arquivos",
    reparar: "Reparar 2 arquivos",
    concluido: "Reparo concluído",
    relatorio: "Ver o relatório",
    pronto: "Pronto. Seus arquivos foram reparados.",
    outros: "Reparar outros arquivos",
    vazio: "Adicione pelo menos um arquivo para começar.",
  },
  ar: {
    escolher: "اختيار ملفات",
    examinar: "فحص الملفات",
    alguns: "يمكن إصلاح 2 من أصل 3 من الملفات",
    reparar: "إصلاح ملفين",
    concluido: "اكتمل الإصلاح",
    relatorio: "عرض التقرير",
    pronto: "تم. أُصلحت ملفاتك.",
    outros: "إصلاح ملفات أخرى",
    vazio: "أضف ملفًا واحدًا على الأقل للبدء.",
  },
} as const;

const semIsolamento = (s: string | null) => (s ?? "").replace(/[\u2066-\u2069]/g, "");

async function titulo(p: Pagina): Promise<string> {
  return semIsolamento(await p.pagina.locator(".tela h1").textContent());
}

async function percorrer(codigo: keyof typeof TEXTOS) {
  const x = TEXTOS[codigo];
  const p = await novaPagina(sessao);
  await p.contexto.addInitScript((c) => localStorage.setItem("idioma", c), codigo);
  await carregar(p, sessao);
  const { pagina } = p;

  await pagina.getByRole("button", { name: x.escolher }).click();
  await pagina.locator(".lista-arquivos .linha-arquivo").nth(3).waitFor();
  expect(await pagina.locator(".lista-arquivos .linha-arquivo").count()).toBe(4);
  // The type tiles: a document, a sheet, the PDF and the drawing without an engine.
  expect(await pagina.locator(".lista-arquivos .icone-tipo-selo").allTextContents()).toEqual(["DOCX", "XLS", "PDF", "DWG"]);
  await fotografar(p, `1-arquivos-${codigo}`);

  await pagina.getByRole("button", { name: x.examinar }).click();
  await pagina.waitForFunction((t) => document.querySelector(".tela h1")?.textContent?.replace(/[\u2066-\u2069]/g, "") === t, x.alguns);
  expect(await pagina.locator(".lista-exames [role=option]").count()).toBe(4);
  const reparar = pagina.locator(".rodape .botao.primario");
  expect(semIsolamento(await reparar.textContent())).toBe(x.reparar);
  expect(await reparar.isEnabled()).toBe(true);
  // The xls: a partial recovery with its parts table.
  await pagina.locator(".lista-exames [role=option]").nth(1).click();
  await pagina.locator(".painel .semaforo .lampada-ambar.acesa").waitFor();
  await fotografar(p, `2-diagnostico-${codigo}`);

  await reparar.click();
  await pagina.locator(".tela-reparo").waitFor();
  // Live progress: the journal of the first repair moves its tasks before the answer.
  await pagina.locator(".tarefa-feita").first().waitFor();
  const meio = Number(await pagina.getByRole("progressbar").getAttribute("aria-valuenow"));
  expect(meio).toBeGreaterThan(0);
  expect(meio).toBeLessThan(100);
  await fotografar(p, `3-reparo-${codigo}`);
  await pagina.waitForFunction((t) => document.querySelector(".tela h1")?.textContent === t, x.concluido, { timeout: 30_000 });
  expect(await pagina.getByRole("progressbar").getAttribute("aria-valuenow")).toBe("100");
  expect(await pagina.locator(".tarefa-feita").count()).toBe(5);

  await pagina.getByRole("button", { name: x.relatorio }).click();
  await pagina.locator(".tela-relatorio").waitFor();
  expect(await titulo(p)).toBe(x.pronto);
  expect(await pagina.locator(".resultado-valor").allTextContents()).toEqual(
    expect.arrayContaining(["1", "1", "1"]),
  );
  // One folder: its last two components, joined with the platform's separator.
  expect(semIsolamento(await pagina.locator(".relatorio-fatos dd").first().textContent())).toBe("Documentos/Reparados");
  await fotografar(p, `4-relatorio-${codigo}`);

  await pagina.getByRole("button", { name: x.outros }).click();
  await pagina.locator(".tela-arquivos .promessas").waitFor();
  expect(await pagina.locator(".rodape .nota").textContent()).toBe(x.vazio);
  expect(p.problemas).toEqual([]);
  await p.contexto.close();
}

describe("a estrada inteira com o simulador", () => {
  it("em português do Brasil", () => percorrer("pt-BR"));
  it("em árabe", () => percorrer("ar"));

  it("o diagnóstico no modo técnico e escuro", async () => {
    const p = await novaPagina(sessao, { esquema: "dark" });
    await carregar(p, sessao);
    const { pagina } = p;
    await pagina.getByRole("button", { name: "Técnico" }).click();
    await pagina.getByRole("button", { name: "Escolher arquivos" }).click();
    await pagina.locator(".lista-arquivos .linha-arquivo").nth(3).waitFor();
    await pagina.getByRole("button", { name: "Examinar arquivos" }).click();
    await pagina.locator(".painel .semaforo .lampada-verde.acesa").waitFor();
    // Technical mode opens the parts table and shows the journal.
    expect(await pagina.locator("details.partes").getAttribute("open")).not.toBeNull();
    expect(await pagina.locator(".painel .diario").isVisible()).toBe(true);
    expect(await pagina.locator(".painel .diario").textContent()).toContain("[diagnóstico] Examinando o pacote zip.");
    await pagina.getByRole("button", { name: "Guiado" }).click();
    // The table closes once the page has drawn the change of mode.
    await pagina.waitForFunction(() => !document.querySelector("details.partes")?.hasAttribute("open"), undefined, { timeout: 3000 });
    expect(await pagina.locator(".painel .diario").isVisible()).toBe(false);
    await pagina.getByRole("button", { name: "Técnico" }).click();
    await pagina.waitForFunction(() => document.querySelectorAll(".lista-exames .chip-perigo, .lista-exames .chip-aviso").length === 2);
    await fotografar(p, "2-diagnostico-tecnico-escuro");
    expect(p.problemas).toEqual([]);
    await p.contexto.close();
  });

  it("na janela mínima a barra de progresso aparece e o relatório cabe no seu cartão", async () => {
    const p = await novaPagina(sessao, { largura: 1024, altura: 560 });
    await carregar(p, sessao);
    const { pagina } = p;
    await pagina.getByRole("button", { name: "Escolher arquivos" }).click();
    await pagina.locator(".lista-arquivos .linha-arquivo").nth(3).waitFor();
    await pagina.getByRole("button", { name: "Examinar arquivos" }).click();
    await pagina.locator(".rodape .botao.primario:not([disabled])").click();
    await pagina.locator(".tarefa-feita").first().waitFor();
    expect((await pagina.getByRole("progressbar").boundingBox())!.height).toBe(8);
    await pagina.locator(".rodape .botao.primario:not([disabled])").click({ timeout: 30_000 });
    await pagina.locator(".tela-relatorio").waitFor();
    // Every fact of the report card lies inside the card, none below its border.
    const cartao = (await pagina.locator(".cartao.relatorio").boundingBox())!;
    for (const caixa of await pagina.locator(".relatorio-fatos dd").evaluateAll((dd) =>
      dd.map((d) => d.getBoundingClientRect().bottom),
    )) {
      expect(caixa).toBeLessThanOrEqual(cartao.y + cartao.height);
    }
    expect(p.problemas).toEqual([]);
    await p.contexto.close();
  });
});
