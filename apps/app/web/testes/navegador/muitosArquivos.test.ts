// A thousand listed files: only the rows in sight are drawn, an answer touches its own row only, and
// the keyboard still reaches every row.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { abrirSessao, carregar, novaPagina, type Pagina, type Sessao } from "./navegador";
import { SCRIPT_NATIVO_FALSO } from "./nativoFalso";

let sessao: Sessao;

beforeAll(async () => {
  sessao = await abrirSessao();
});

afterAll(async () => {
  await sessao?.fechar();
});

const MIL = 1000;

async function listarMil(p: Pagina) {
  await p.pagina.evaluate((n) => {
    const f = window.__falso;
    f.respostas.examinar = () =>
      Array.from({ length: n }, (_, i) => ({
        caminho: `/mil/arquivo ${i + 1}.docx`,
        nome: `arquivo ${i + 1}.docx`,
        tamanho: 2048,
        tamanho_legivel: "2,0 KB",
        extensao: "docx",
        descricao: "Documento do Word",
        suportado: true,
        observacoes: [],
        erro: null,
      }));
    f.respostas.diagnosticar = () => ({
      diagnostico: {
        motor: "zip",
        tamanho: 2048,
        veredito: "Reparavel",
        resumo: "O índice central está danificado.",
        achados: [],
        contagem: { integros: 1, com_erros: 0, parciais: 0, perdidos: 0, nao_conferidos: 0, refeitos: 0 },
        bytes_esperados: 0,
        bytes_recuperados: 0,
        partes: [],
      },
      percentual: 100,
      eventos: [],
    });
    f.segurados.add("diagnosticar");
    f.evento("arraste", { tipo: "soltar", caminhos: ["/mil"], x: 0, y: 0 });
  }, MIL);
  await p.pagina.locator(`.lista-arquivos .linha-arquivo[aria-setsize="${MIL}"]`).first().waitFor();
}

const desenhadas = (p: Pagina, seletor: string) => p.pagina.locator(seletor).count();
const posicaoDoFoco = (p: Pagina) =>
  p.pagina.evaluate(() => document.activeElement?.closest("[aria-posinset]")?.getAttribute("aria-posinset") ?? null);

describe("mil arquivos", () => {
  it("desenha só as linhas à vista, e cada resposta do diagnóstico mexe só na linha do seu arquivo", async () => {
    const p = await novaPagina(sessao, { antes: SCRIPT_NATIVO_FALSO });
    await carregar(p, sessao);
    const { pagina } = p;
    await listarMil(p);
    expect(await desenhadas(p, ".lista-arquivos .linha-arquivo")).toBeLessThan(60);

    await pagina.getByRole("button", { name: "Examinar arquivos" }).click();
    await pagina.waitForFunction(() => window.__falso.quantosPendentes("diagnosticar") === 1);
    expect(await desenhadas(p, ".lista-exames [role=option]")).toBeLessThan(60);

    // Every change to the document between two answers, gathered by the row it happened in.
    await pagina.evaluate(() => {
      const w = window as unknown as { __mudadas: Set<string>; __outras: string[] };
      w.__mudadas = new Set();
      w.__outras = [];
      new MutationObserver((registros) => {
        for (const r of registros) {
          const alvo = r.target instanceof Element ? r.target : r.target.parentElement;
          const linha = alvo?.closest(".lista-exames [role=option]");
          if (linha) w.__mudadas.add(linha.getAttribute("aria-posinset") ?? "?");
          else if (alvo?.closest(".lista-exames") || alvo === document.documentElement)
            w.__outras.push(`${r.type} ${r.attributeName ?? ""} ${alvo?.className ?? ""}`);
        }
      }).observe(document.documentElement, { subtree: true, childList: true, attributes: true, characterData: true });
    });
    for (let i = 1; i <= 10; i++) {
      await pagina.evaluate(() => {
        (window as unknown as { __mudadas: Set<string> }).__mudadas.clear();
        window.__falso.responder("diagnosticar", (window.__falso.respostas.diagnosticar as () => unknown)());
      });
      await pagina.waitForFunction(
        (n) => document.querySelector(`.lista-exames [aria-posinset="${n}"] .chip-sucesso`) !== null,
        i,
      );
      await pagina.waitForFunction(() => window.__falso.quantosPendentes("diagnosticar") === 1);
      await pagina.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
      // The answered file's row and the next one, now being examined; no other row, no row added or
      // removed, and the document element left alone.
      const mudadas = await pagina.evaluate(() => [...(window as unknown as { __mudadas: Set<string> }).__mudadas].sort());
      expect(mudadas.every((x) => x === String(i) || x === String(i + 1)), `resposta ${i}: ${mudadas}`).toBe(true);
    }
    expect(await pagina.evaluate(() => (window as unknown as { __outras: string[] }).__outras)).toEqual([]);
    expect(p.problemas).toEqual([]);
    await p.contexto.close();
  });

  it("as setas, Home e End levam o foco a qualquer linha das duas listas, cada uma uma só parada de Tab", async () => {
    const p = await novaPagina(sessao, { antes: SCRIPT_NATIVO_FALSO });
    await carregar(p, sessao);
    const { pagina } = p;
    await listarMil(p);

    // The list is one Tab stop: the arrows walk its remove buttons, far past the rows drawn at
    // first. A person's key presses come frames apart (a held key repeats about every 30 ms): the
    // rows that scrolling brings in are drawn in the next frame, which a loaded test machine may be
    // late to give.
    const tecla = async (nome: string) => {
      await pagina.keyboard.press(nome);
      await pagina.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
    };
    await pagina.locator(".lista-arquivos .botao-tirar[tabindex='0']").focus();
    for (let i = 0; i < 70; i++) await tecla("ArrowDown");
    expect(await posicaoDoFoco(p)).toBe("71");
    for (let i = 0; i < 5; i++) await tecla("ArrowUp");
    expect(await posicaoDoFoco(p)).toBe("66");
    await tecla("End");
    expect(await posicaoDoFoco(p)).toBe(String(MIL));
    await tecla("Home");
    expect(await posicaoDoFoco(p)).toBe("1");
    expect(await pagina.locator(".lista-arquivos button[tabindex='0']").count()).toBe(1);

    await pagina.getByRole("button", { name: "Examinar arquivos" }).click();
    await pagina.locator(".lista-exames [role=option][tabindex='0']").focus();
    await pagina.keyboard.press("End");
    expect(await posicaoDoFoco(p)).toBe(String(MIL));
    expect(await pagina.evaluate(() => document.activeElement?.getAttribute("aria-selected"))).toBe("true");
    await pagina.keyboard.press("ArrowUp");
    expect(await posicaoDoFoco(p)).toBe(String(MIL - 1));
    expect(await pagina.evaluate(() => document.activeElement?.textContent)).toContain(`arquivo ${MIL - 1}.docx`);
    // The selected row stays drawn, and the one Tab stop, while the list is scrolled away from it.
    await pagina.locator(".lista-exames").evaluate((el) => (el.scrollTop = 0));
    await pagina.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
    expect(await posicaoDoFoco(p)).toBe(String(MIL - 1));
    expect(await pagina.locator(".lista-exames [role=option][tabindex='0']").count()).toBe(1);
    await pagina.keyboard.press("Home");
    expect(await posicaoDoFoco(p)).toBe("1");
    expect(await desenhadas(p, ".lista-exames [role=option]")).toBeLessThan(60);
    expect(p.problemas).toEqual([]);
    await p.contexto.close();
  });
});
