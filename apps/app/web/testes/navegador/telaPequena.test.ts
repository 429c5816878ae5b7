// A 960 by 540 screen (a laptop at twice its scale): every control of every screen can be reached,
// in Portuguese and in German (the longest labels). Screenshots of each screen.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { abrirSessao, carregar, fotografar, novaPagina, type Pagina, type Sessao } from "./navegador";

let sessao: Sessao;

beforeAll(async () => {
  sessao = await abrirSessao();
});

afterAll(async () => {
  await sessao?.fechar();
});

/** The controls that cannot be brought into sight by scrolling what a person can scroll, or that
 * something covers once there. */
async function inalcancaveis(p: Pagina): Promise<string[]> {
  return p.pagina.evaluate(() => {
    const fora: string[] = [];
    const controles = [...document.querySelectorAll<HTMLElement>("button, select, [role=option]")].filter(
      (c) => c.getClientRects().length > 0 && !c.closest(".so-tecnico, [hidden]"),
    );
    const rolaveis = (c: Element) => {
      const l: Element[] = [];
      for (let e = c.parentElement; e; e = e.parentElement) l.push(e);
      l.push(document.scrollingElement!);
      return l;
    };
    // A box that hides its overflow can still be scrolled by a script, never by a person.
    const travado = (e: Element) => {
      const alvo = e === document.scrollingElement ? document.body : e;
      const s = getComputedStyle(alvo);
      return /hidden|clip/.test(s.overflowX + s.overflowY);
    };
    for (const c of controles) {
      const antes = rolaveis(c).map((e) => [e.scrollLeft, e.scrollTop]);
      c.scrollIntoView({ block: "nearest", inline: "nearest" });
      const moveuTravado = rolaveis(c).some(
        (e, i) => travado(e) && (e.scrollLeft !== antes[i][0] || e.scrollTop !== antes[i][1]),
      );
      const r = c.getBoundingClientRect();
      const x = Math.min(Math.max(r.left + r.width / 2, 0), innerWidth - 1);
      const y = Math.min(Math.max(r.top + r.height / 2, 0), innerHeight - 1);
      const visivel = r.right > 0 && r.bottom > 0 && r.left < innerWidth && r.top < innerHeight;
      const alvo = document.elementFromPoint(x, y);
      if (moveuTravado || !visivel || !alvo || !(c === alvo || c.contains(alvo) || alvo.contains(c))) {
        fora.push(`${c.tagName.toLowerCase()} "${(c.getAttribute("aria-label") ?? c.textContent ?? "").trim().slice(0, 40)}"`);
      }
    }
    return fora;
  });
}

const primario = (p: Pagina) => p.pagina.locator(".rodape .botao.primario:not([disabled])");

describe("tela de 960 por 540", () => {
  for (const idioma of ["pt-BR", "de"] as const) {
    it(`${idioma}: cada controle de cada tela ao alcance`, async () => {
      const p = await novaPagina(sessao, { largura: 960, altura: 540 });
      await p.contexto.addInitScript((c) => localStorage.setItem("idioma", c), idioma);
      await carregar(p, sessao);
      const { pagina } = p;
      const achados: string[] = [];
      const conferir = async (tela: string) => {
        await pagina.evaluate(() => new Promise((ok) => setTimeout(ok, 450)));
        await fotografar(p, `960x540-${tela}-${idioma}`);
        achados.push(...(await inalcancaveis(p)).map((c) => `${tela}: ${c}`));
      };
      await conferir("1-arquivos-vazio");
      await pagina.locator(".zona-botoes .botao").first().click();
      await pagina.locator(".lista-arquivos .linha-arquivo").nth(3).waitFor();
      await conferir("1-arquivos");
      await primario(p).click();
      await pagina.locator(".tela-diagnostico").waitFor();
      await primario(p).waitFor({ timeout: 30_000 });
      await conferir("2-diagnostico");
      await primario(p).click();
      await pagina.locator(".tela-reparo").waitFor();
      await primario(p).waitFor({ timeout: 120_000 });
      await conferir("3-reparo");
      await primario(p).click();
      await pagina.locator(".tela-relatorio").waitFor();
      await conferir("4-relatorio");
      expect(achados).toEqual([]);
      expect(p.problemas).toEqual([]);
      await p.contexto.close();
    }, 240_000);
  }
});
