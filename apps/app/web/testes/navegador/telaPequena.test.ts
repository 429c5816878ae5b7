// A 960 by 540 screen (a laptop at twice its scale) and the smallest page the window allows, 880 by
// 480, in each of the nine languages: every control of every screen can be reached, no text spills
// out of its box or is cut, and the step rail never scrolls. Screenshots of each screen in
// Portuguese, German (the longest labels), Japanese and Arabic.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { IDIOMAS } from "../../src/catalogo/idiomas";
import { abrirSessao, carregar, fotografar, novaPagina, type Pagina, type Sessao } from "./navegador";
import { SCRIPT_NATIVO_FALSO } from "./nativoFalso";
import { transbordosNaPagina } from "./transbordos";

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
    // A box that hides its overflow on an axis can still be scrolled along it by a script, never by a
    // person; along the other axis it may scroll as usual.
    const travado = (e: Element, eixo: "x" | "y") => {
      const alvo = e === document.scrollingElement ? document.body : e;
      const s = getComputedStyle(alvo);
      return /hidden|clip/.test(eixo === "x" ? s.overflowX : s.overflowY);
    };
    for (const c of controles) {
      const antes = rolaveis(c).map((e) => [e.scrollLeft, e.scrollTop]);
      c.scrollIntoView({ block: "nearest", inline: "nearest" });
      const moveuTravado = rolaveis(c).some(
        (e, i) => (travado(e, "x") && e.scrollLeft !== antes[i][0]) || (travado(e, "y") && e.scrollTop !== antes[i][1]),
      );
      const r = c.getBoundingClientRect();
      const x = Math.min(Math.max(r.left + r.width / 2, 0), innerWidth - 1);
      const y = Math.min(Math.max(r.top + r.height / 2, 0), innerHeight - 1);
      const visivel = r.right > 0 && r.bottom > 0 && r.left < innerWidth && r.top < innerHeight;
      const alvo = document.elementFromPoint(x, y);
      if (moveuTravado || !visivel || !alvo || !(c === alvo || c.contains(alvo) || alvo.contains(c))) {
        const onde = moveuTravado ? "rolou o que não rola" : alvo ? `${alvo.tagName.toLowerCase()}.${[...alvo.classList].join(".")}` : "fora da tela";
        fora.push(`${c.tagName.toLowerCase()} "${(c.getAttribute("aria-label") ?? c.textContent ?? "").trim().slice(0, 40)}" (${onde})`);
      }
    }
    return fora;
  });
}

const primario = (p: Pagina) => p.pagina.locator(".rodape .botao.primario:not([disabled])");

/** Five files: a repaired document; a workbook rescued into a new .xlsx; a picture written although
 * the independent reader refused it; a PDF beyond repair; a drawing of a type without an engine.
 * The repairs wait until the test lets them go, and their journal quotes the output folder. */
async function roteiro(p: Pagina) {
  await p.pagina.evaluate(() => {
    const pasta = "/home/ana/文書/نسخ";
    const arquivo = (nome: string, suportado = true) => ({
      caminho: `${pasta}/${nome}`,
      nome,
      tamanho: 48213,
      tamanho_legivel: "47,1 KB",
      extensao: nome.slice(nome.lastIndexOf(".") + 1),
      descricao: "Documento",
      suportado,
      observacoes: [],
      erro: null,
    });
    const nomes = ["Relatório anual de atividades 2024 (versão final revisada).docx", "Contas 2024.xls", "Férias na praia.gif", "Contrato.pdf"];
    const veredito = (c: string) =>
      c.endsWith(".pdf") ? "Irrecuperavel" : c.endsWith(".docx") ? "Reparavel" : "ParcialmenteRecuperavel";
    const diagnostico = (c: string) => ({
      motor: "zip",
      tamanho: 48213,
      veredito: veredito(c),
      resumo: `Resumo ${veredito(c)}`,
      achados: ["O índice central está danificado."],
      contagem: { integros: 2, com_erros: 0, parciais: 1, perdidos: 0, nao_conferidos: 0, refeitos: 1 },
      bytes_esperados: 0,
      bytes_recuperados: 0,
      partes: [
        { nome: "word/document.xml", estado: "Integro", tamanho_esperado: 100, recuperado: 100, observacao: "" },
        { nome: "word/styles.xml", estado: "Parcial", tamanho_esperado: 100, recuperado: 60, observacao: "" },
        { nome: "[Content_Types].xml", estado: "Gerado", tamanho_esperado: null, recuperado: 0, observacao: "" },
      ],
    });
    const f = window.__falso;
    f.respostas.examinar = [...nomes.map((n) => arquivo(n)), arquivo("Planta.dwg", false)];
    f.respostas.diagnosticar = (a: Record<string, unknown>) => ({
      diagnostico: diagnostico(a.caminho as string),
      percentual: 63.6,
      eventos: [],
    });
    f.segurados.add("reparar");
    f.respostas.reparar = (a: Record<string, unknown>) => {
      const c = a.caminho as string;
      const nome = c.slice(c.lastIndexOf("/") + 1);
      const ponto = nome.lastIndexOf(".");
      const ext = nome.endsWith(".xls") ? ".xlsx" : nome.slice(ponto);
      const saida = `${pasta}/修復済み/${nome.slice(0, ponto)} (修復済み)${ext}`;
      const gif = nome.endsWith(".gif");
      return {
        saida,
        pasta: `${pasta}/修復済み`,
        relatorio: `${saida} - 報告.txt`,
        diagnostico: diagnostico(c),
        percentual: nome.endsWith(".docx") ? 100 : gif ? null : 63.6,
        validacao: gif
          ? { abriu: false, arquivos_total: 1, arquivos_ok: 0, erro: "GIF-LIB: image is defective, decoding aborted" }
          : { abriu: true, arquivos_total: 3, arquivos_ok: 3, erro: null },
        original_intacto: true,
        eventos: [],
      };
    };
  });
}

/** Sends the running repair's journal, then lets it and every later one answer. */
async function soltarReparos(p: Pagina) {
  await p.pagina.waitForFunction(() => window.__falso.quantosPendentes("reparar") === 1);
  await p.pagina.evaluate(() => {
    const f = window.__falso;
    f.segurados.delete("reparar");
    const pendente = f.pendentes.find((x) => x.comando === "reparar")!;
    f.responder("reparar", (f.respostas.reparar as (a: Record<string, unknown>) => unknown)(pendente.args));
  });
}

async function diario(p: Pagina) {
  await p.pagina.waitForFunction(() => window.__falso.quantosPendentes("reparar") === 1);
  await p.pagina.evaluate(() => {
    const f = window.__falso;
    const id = f.pendentes.find((x) => x.comando === "reparar")!.args.id;
    for (const [etapa, mensagem] of [
      ["início", "O original foi aberto só para leitura."],
      ["diagnóstico", "O índice central está danificado."],
      ["reparo", "Cópia gravada em /home/ana/文書/نسخ/修復済み/Relatório anual (修復済み).docx"],
    ]) {
      f.evento("diario", { id, evento: { hora: "2025-03-09 07:05:07", nivel: "info", etapa, mensagem, tecnico: "zip: 3 itens" } });
    }
  });
}

describe.each([
  [960, 540],
  [880, 480],
])("tela de %i por %i", (largura, altura) => {
  for (const { codigo: idioma } of IDIOMAS) {
    it(`${idioma}: cada controle de cada tela ao alcance, nenhum texto cortado`, async () => {
      const p = await novaPagina(sessao, { largura, altura, antes: SCRIPT_NATIVO_FALSO });
      await p.contexto.addInitScript((c) => localStorage.setItem("idioma", c), idioma);
      await carregar(p, sessao);
      await roteiro(p);
      const { pagina } = p;
      const achados: string[] = [];
      const conferir = async (tela: string) => {
        await pagina.evaluate(() => new Promise((ok) => setTimeout(ok, 450)));
        if (["pt-BR", "de", "ja", "ar"].includes(idioma)) await fotografar(p, `${largura}x${altura}-${tela}-${idioma}`);
        achados.push(...(await inalcancaveis(p)).map((c) => `${tela}: ${c}`));
        achados.push(...(await p.pagina.evaluate(transbordosNaPagina)).map((c) => `${tela}: ${c}`));
      };
      await conferir("1-arquivos-vazio");
      await pagina.evaluate(() => window.__falso.evento("arraste", { tipo: "soltar", caminhos: ["/home/ana"], x: 0, y: 0 }));
      await pagina.locator(".lista-arquivos .linha-arquivo").nth(4).waitFor();
      await conferir("1-arquivos");
      await primario(p).click();
      await pagina.locator(".tela-diagnostico").waitFor();
      await primario(p).waitFor({ timeout: 30_000 });
      await conferir("2-diagnostico");
      await primario(p).click();
      await pagina.locator(".tela-reparo").waitFor();
      // Running, in technical mode: the journal quotes the Japanese and Arabic folder names.
      await pagina.locator(".modo button").nth(1).click();
      await diario(p);
      await pagina.locator(".tela-reparo .diario .diario-linha").nth(2).waitFor();
      await conferir("3-reparo-tecnico");
      const faces = await pagina.evaluate(() =>
        [...document.fonts].filter((f) => f.status === "loaded").map((f) => f.family.replaceAll('"', "")),
      );
      expect(faces, "o diário em monoespaçada desenha japonês e árabe com as faces embutidas").toEqual(
        expect.arrayContaining(["Noto Sans JP", idioma === "ar" ? "Noto Sans Arabic" : "Noto Sans Arabic Nomes"]),
      );
      await pagina.locator(".modo button").nth(0).click();
      await soltarReparos(p);
      await primario(p).waitFor({ timeout: 30_000 });
      await conferir("3-reparo");
      await primario(p).click();
      await pagina.locator(".tela-relatorio").waitFor();
      await conferir("4-relatorio");
      // The copy its check refused is counted apart, not among the complete or partial ones.
      const valor = (c: string) => pagina.locator(`.resultado.${c} .resultado-valor`).textContent();
      expect([await valor("completos"), await valor("parciais"), await valor("nao-conferidos")]).toEqual(["1", "1", "1"]);
      // Each row names the copy its links open, in the room the card has, whole on hover.
      const linhas = await pagina.locator(".relatorio-nome").evaluateAll((l) =>
        l.map((e) => ({ texto: e.textContent, titulo: e.getAttribute("title"), largura: e.getBoundingClientRect().width })),
      );
      expect(linhas.map((l) => l.texto)).toEqual([
        "Relatório anual de atividades 2024 (versão final revisada) (修復済み).docx",
        "Contas 2024 (修復済み).xlsx",
        "Férias na praia (修復済み).gif",
        "Contrato.pdf",
        // A file of a type with no repair yet is in the report too, left as it was.
        "Planta.dwg",
      ]);
      expect(linhas[1].titulo).toBe("/home/ana/文書/نسخ/修復済み/Contas 2024 (修復済み).xlsx");
      // The folder is named as it is on disk (made in Japanese here), whatever the page's language.
      const semMarcas = (t: string | null) => (t ?? "").replace(/[\u2066-\u2069]/g, "");
      expect(semMarcas(await pagina.locator(".faixa-linha").textContent())).toContain("修復済み");
      expect(semMarcas(await primario(p).textContent())).toContain("修復済み");
      const cartao = (await pagina.locator(".cartao.relatorio").boundingBox())!;
      expect(linhas[0].largura).toBeGreaterThan(cartao.width * 0.4);
      expect(achados).toEqual([]);
      expect(p.problemas).toEqual([]);
      await p.contexto.close();
    }, 240_000);
  }
});
