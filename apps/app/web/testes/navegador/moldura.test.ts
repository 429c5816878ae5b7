// The frame in a real browser: CSP, language and direction, theme, technical mode, screenshots.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { abrirSessao, carregar, fotografar, novaPagina, type Sessao } from "./navegador";
import { SCRIPT_NATIVO_FALSO } from "./nativoFalso";

let sessao: Sessao;

beforeAll(async () => {
  sessao = await abrirSessao();
});

afterAll(async () => {
  await sessao?.fechar();
});

describe("moldura da página", () => {
  it("abre sem erros no console e sem violar a política de conteúdo", async () => {
    const p = await novaPagina(sessao);
    await carregar(p, sessao);
    await p.pagina.getByRole("heading", { name: "Vamos consertar seus arquivos, sem arriscar o original." }).waitFor();
    // Every face the page may use, loaded from our own origin.
    await p.pagina.evaluate(async () => {
      await Promise.all([
        document.fonts.load("400 14px Inter", "Aé"),
        document.fonts.load("300 12px Montserrat", "A"),
        document.fonts.load('600 14px "Noto Sans Arabic"', "ملف"),
        document.fonts.load('400 14px "Noto Sans JP"', "日本語"),
      ]);
    });
    const carregadas = await p.pagina.evaluate(() =>
      [...document.fonts].filter((f) => f.status === "loaded").map((f) => f.family.replaceAll('"', "")),
    );
    expect(new Set(carregadas)).toEqual(new Set(["Inter", "Montserrat", "Noto Sans Arabic", "Noto Sans JP"]));
    expect(await p.pagina.getAttribute("html", "lang")).toBe("pt-BR");
    expect(await p.pagina.getAttribute("html", "dir")).toBe("ltr");
    expect(await p.pagina.locator(".trilho .versao-linha").textContent()).toContain("0.2.0");
    expect(p.problemas).toEqual([]);
    await fotografar(p, "arquivos-vazio-pt-BR-claro");
    await p.contexto.close();
  });

  // Under software drawing a blur or a long entrance held the next frames of a screen change back
  // for a second or more: a change animates only opacity or transform, briefly, and nothing on the
  // page is filtered.
  it("uma troca de tela custa pouco: sem filtros, só opacidade ou deslocamento, e breve", async () => {
    const p = await novaPagina(sessao);
    await carregar(p, sessao);
    await p.pagina.getByRole("heading", { name: "Vamos consertar seus arquivos, sem arriscar o original." }).waitFor();
    const caros = await p.pagina.evaluate(() => {
      const achados: string[] = [];
      for (const e of document.querySelectorAll<HTMLElement>("*")) {
        for (const alvo of [null, "::before", "::after"]) {
          const s = getComputedStyle(e, alvo);
          const nome = `${e.tagName.toLowerCase()}.${[...e.classList].join(".")}${alvo ?? ""}`;
          if (s.filter !== "none") achados.push(`${nome} filter ${s.filter}`);
          const fundo = s.getPropertyValue("backdrop-filter") || s.getPropertyValue("-webkit-backdrop-filter");
          if (fundo && fundo !== "none") achados.push(`${nome} backdrop-filter ${fundo}`);
        }
      }
      const tela = document.querySelector(".tela")!;
      const s = getComputedStyle(tela);
      const duracao = parseFloat(s.animationDuration) * (s.animationDuration.endsWith("ms") ? 1 : 1000);
      if (duracao > 200) achados.push(`.tela anima por ${duracao} ms`);
      for (const regra of [...document.styleSheets].flatMap((f) => [...f.cssRules])) {
        if (regra instanceof CSSKeyframesRule && regra.name === s.animationName) {
          for (const quadro of [...regra.cssRules] as CSSKeyframeRule[]) {
            for (let i = 0; i < quadro.style.length; i++) {
              const prop = quadro.style[i];
              if (prop !== "opacity" && prop !== "transform") achados.push(`.tela anima ${prop}`);
            }
          }
        }
      }
      return achados;
    });
    expect(caros).toEqual([]);
    await p.contexto.close();
  });

  it("segue a língua do navegador quando nada foi guardado", async () => {
    const p = await novaPagina(sessao, { idiomaNavegador: "es-MX" });
    await carregar(p, sessao);
    expect(await p.pagina.getAttribute("html", "lang")).toBe("es");
    await p.pagina.getByRole("button", { name: "Elegir archivos" }).waitFor();
    await p.contexto.close();
  });

  it("árabe vira a página da direita para a esquerda e continua assim depois de recarregar", async () => {
    const p = await novaPagina(sessao, { esquema: "dark" });
    await carregar(p, sessao);
    await p.pagina.getByRole("combobox", { name: "Idioma" }).selectOption("ar");
    expect(await p.pagina.getAttribute("html", "dir")).toBe("rtl");
    expect(await p.pagina.getAttribute("html", "lang")).toBe("ar");
    expect(await p.pagina.evaluate(() => localStorage.getItem("idioma"))).toBe("ar");
    await p.pagina.reload();
    await p.pagina.waitForSelector(".app");
    expect(await p.pagina.getAttribute("html", "dir")).toBe("rtl");
    await p.pagina.getByRole("heading", { name: "لنُصلح ملفاتك دون المخاطرة بالأصل." }).waitFor();
    // The rail sits on the right, the title bar's window buttons on the left.
    const trilho = await p.pagina.locator(".trilho").boundingBox();
    const palco = await p.pagina.locator(".palco").boundingBox();
    expect(trilho!.x).toBeGreaterThan(palco!.x);
    expect(await p.pagina.evaluate(() => document.documentElement.classList.contains("dark"))).toBe(true);
    expect(p.problemas).toEqual([]);
    await fotografar(p, "arquivos-vazio-ar-escuro");
    await p.contexto.close();
  });

  it("o botão de tema guarda a escolha, que vence o sistema", async () => {
    const p = await novaPagina(sessao, { esquema: "light" });
    await carregar(p, sessao);
    const html = p.pagina.locator("html");
    expect(await html.getAttribute("class")).toContain("light");
    await p.pagina.getByRole("button", { name: "Tema claro/escuro" }).click();
    expect(await html.getAttribute("class")).toContain("dark");
    expect(await p.pagina.evaluate(() => localStorage.getItem("tema"))).toBe("escuro");
    await p.pagina.reload();
    await p.pagina.waitForSelector(".app");
    expect(await html.getAttribute("class")).toContain("dark");
    const fundo = await p.pagina.evaluate(() => getComputedStyle(document.body).backgroundColor);
    expect(fundo).toBe("rgb(10, 10, 15)");
    await p.pagina.getByRole("button", { name: "Tema claro/escuro" }).click();
    expect(await p.pagina.evaluate(() => localStorage.getItem("tema"))).toBe("claro");
    expect(p.problemas).toEqual([]);
    await p.contexto.close();
  });

  it("o modo técnico liga e desliga", async () => {
    const p = await novaPagina(sessao);
    await carregar(p, sessao);
    const tecnico = p.pagina.getByRole("button", { name: "Técnico" });
    const guiado = p.pagina.getByRole("button", { name: "Guiado" });
    expect(await guiado.getAttribute("aria-pressed")).toBe("true");
    await tecnico.click();
    expect(await tecnico.getAttribute("aria-pressed")).toBe("true");
    expect(await p.pagina.evaluate(() => document.body.classList.contains("tech"))).toBe(true);
    await guiado.click();
    expect(await p.pagina.evaluate(() => document.body.classList.contains("tech"))).toBe(false);
    await p.contexto.close();
  });

  it("na janela mínima mostra a versão compacta, sem lead nem promessas", async () => {
    const p = await novaPagina(sessao, { largura: 1024, altura: 560 });
    await carregar(p, sessao);
    expect(await p.pagina.locator(".lead").isVisible()).toBe(false);
    expect(await p.pagina.locator(".promessas").isVisible()).toBe(false);
    // The page itself never scrolls.
    expect(await p.pagina.evaluate(() => document.scrollingElement!.scrollHeight)).toBeLessThanOrEqual(560);
    await fotografar(p, "arquivos-vazio-1024x560");
    await p.contexto.close();
  });
});

describe("moldura com o lado nativo", () => {
  it("fala com a ponte: idioma ao abrir e ao trocar, janela e arraste da barra", async () => {
    const p = await novaPagina(sessao, { antes: SCRIPT_NATIVO_FALSO });
    await carregar(p, sessao);
    const chamadas = () => p.pagina.evaluate(() => window.__falso.chamadas.map((c) => [c.comando, c.args]));
    await p.pagina.waitForFunction(() => window.__falso.chamadas.some((c) => c.comando === "definir_idioma"));
    expect(await chamadas()).toEqual(expect.arrayContaining([["sobre", {}], ["definir_idioma", { codigo: "pt-BR" }]]));

    await p.pagina.evaluate(() => (window.__falso.chamadas.length = 0));
    await p.pagina.getByRole("combobox", { name: "Idioma" }).selectOption("de");
    await p.pagina.getByRole("button", { name: "Minimieren" }).click();
    await p.pagina.getByRole("button", { name: "Maximieren" }).click();
    await p.pagina.getByRole("button", { name: "Schließen" }).click();
    // Pressing the bar away from its controls starts moving the window; pressing a control does not.
    const barra = await p.pagina.locator(".barra-meio").boundingBox();
    await p.pagina.mouse.move(barra!.x + barra!.width / 2, barra!.y + barra!.height / 2);
    await p.pagina.mouse.down();
    await p.pagina.mouse.up();
    await p.pagina.locator(".chip-originais").click();
    expect(await chamadas()).toEqual([
      ["definir_idioma", { codigo: "de" }],
      ["janela_minimizar", {}],
      ["janela_maximizar", {}],
      ["janela_fechar", {}],
      ["janela_arrastar", {}],
      ["janela_arrastar", {}],
    ]);
    expect(p.problemas).toEqual([]);
    await p.contexto.close();
  });
});

describe("nomes em qualquer escrita", () => {
  it("em português um nome japonês e um árabe usam as faces embutidas", async () => {
    const p = await novaPagina(sessao, { antes: SCRIPT_NATIVO_FALSO });
    await carregar(p, sessao);
    await p.pagina.evaluate(() => {
      const arquivo = (nome: string) => ({
        caminho: `/t/${nome}`,
        nome,
        tamanho: 1,
        tamanho_legivel: "1 B",
        extensao: "docx",
        descricao: "Documento do Word",
        suportado: true,
        observacoes: [],
        erro: null,
      });
      window.__falso.respostas.examinar = [arquivo("報告書 2024.docx"), arquivo("تقرير سنوي.docx"), arquivo("Relatório.docx")];
    });
    await p.pagina.evaluate(() => window.__falso.evento("arraste", { tipo: "soltar", caminhos: ["/t"], x: 0, y: 0 }));
    await p.pagina.locator(".lista-arquivos .linha-arquivo").nth(2).waitFor();
    await p.pagina.evaluate(() => document.fonts.ready);
    const carregadas = await p.pagina.evaluate(() =>
      [...document.fonts].filter((f) => f.status === "loaded").map((f) => f.family.replaceAll('"', "")),
    );
    expect(carregadas).toEqual(expect.arrayContaining(["Noto Sans JP", "Noto Sans Arabic", "Inter"]));
    await fotografar(p, "nomes-em-qualquer-escrita-pt-BR");
    expect(p.problemas).toEqual([]);
    await p.contexto.close();
  });
});
