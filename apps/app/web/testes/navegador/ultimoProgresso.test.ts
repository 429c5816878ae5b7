// The last state of a run of repairs is always drawn. News of running work is drawn at most ten
// times a second, the news that arrives meanwhile gathered into one draw: the answer that ends the
// run, coming right behind a burst of journal entries, is never the one left out, whether the
// window gets frames or not (a hidden one gets none).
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

const ARQUIVOS = ["/d/a.docx", "/d/b.docx", "/d/c.docx"];

const diagnostico = {
  motor: "zip",
  tamanho: 2048,
  veredito: "Reparavel",
  resumo: "O índice central está danificado.",
  achados: [],
  contagem: { integros: 1, com_erros: 0, parciais: 0, perdidos: 0, nao_conferidos: 0, refeitos: 0 },
  bytes_esperados: 0,
  bytes_recuperados: 0,
  partes: [],
};

/** The three files listed, diagnosed repairable, and their repair under way: each `reparar` waits
 * for the test's answer. */
async function reparando(p: Pagina) {
  const { pagina } = p;
  await pagina.evaluate(
    ({ arquivos, diagnostico }) => {
      const f = window.__falso;
      f.respostas.examinar = () =>
        arquivos.map((caminho) => ({
          caminho,
          nome: caminho.slice(3),
          tamanho: 2048,
          tamanho_legivel: "2,0 KB",
          extensao: "docx",
          descricao: "Documento do Word",
          suportado: true,
          observacoes: [],
          erro: null,
        }));
      f.respostas.diagnosticar = () => ({ diagnostico, percentual: 100, eventos: [] });
      f.segurados.add("reparar");
      f.evento("arraste", { tipo: "soltar", caminhos: ["/d"], x: 0, y: 0 });
    },
    { arquivos: ARQUIVOS, diagnostico },
  );
  await pagina.locator(".lista-arquivos .linha-arquivo").nth(2).waitFor();
  // "Reparar 3 arquivos", the number isolated.
  const reparar = pagina.getByRole("button", { name: /^Reparar \u2068?3\u2069? arquivos$/ });
  await pagina.getByRole("button", { name: "Examinar arquivos" }).click();
  await reparar.waitFor();
  await pagina.waitForFunction(() => !document.querySelector<HTMLButtonElement>(".rodape .botao.primario")?.disabled);
  await reparar.click();
  await pagina.locator(".tela-reparo").waitFor();
}

/** In one go, as the native side sends them: journal entries of the file being repaired and, when
 * `responder`, its answer right behind them. */
async function noticias(p: Pagina, caminho: string, etapas: string[], responder: boolean) {
  await p.pagina.waitForFunction(() => window.__falso.quantosPendentes("reparar") === 1);
  await p.pagina.evaluate(
    ({ caminho, etapas, responder, diagnostico }) => {
      const f = window.__falso;
      for (const etapa of etapas) {
        f.evento("diario", {
          id: caminho,
          evento: { hora: "2025-03-09 07:05:07", nivel: "info", etapa, mensagem: `em ${etapa}` },
        });
      }
      if (!responder) return;
      const pasta = "/d/Reparados";
      f.responder("reparar", {
        saida: `${pasta}/${caminho.slice(3)}`,
        pasta,
        relatorio: `${pasta}/${caminho.slice(3)} - relatório.txt`,
        diagnostico,
        percentual: 100,
        validacao: { abriu: true, arquivos_total: 1, arquivos_ok: 1, erro: null },
        original_intacto: true,
        eventos: [],
      });
    },
    { caminho, etapas, responder, diagnostico },
  );
}

const desenhado = (p: Pagina) =>
  p.pagina.evaluate(() => ({
    porcento: document.querySelector(".porcento-grande")?.firstChild?.textContent ?? "",
    barra: document.querySelector("[role=progressbar]")?.getAttribute("aria-valuenow") ?? "",
    titulo: document.querySelector(".tela h1")?.textContent ?? "",
    relatorio: !document.querySelector<HTMLButtonElement>(".rodape .botao.primario")?.disabled,
  }));

const TODAS = ["início", "diagnóstico", "reparo", "validação", "fim"];

async function ultimoEstadoDesenhado(semQuadros: boolean) {
  const p = await novaPagina(sessao, { antes: SCRIPT_NATIVO_FALSO });
  await carregar(p, sessao);
  await reparando(p);
  await noticias(p, ARQUIVOS[0], TODAS, true);
  await noticias(p, ARQUIVOS[1], TODAS, true);
  // The last file part way: (2 + 1/5) / 3 of the run, drawn as 73 %.
  await noticias(p, ARQUIVOS[2], ["início", "diagnóstico"], false);
  await p.pagina.waitForFunction(() => document.querySelector("[role=progressbar]")?.getAttribute("aria-valuenow") === "73");
  // A window out of sight gets no frames: the page must draw without them.
  if (semQuadros) await p.pagina.evaluate(() => (window.requestAnimationFrame = () => 0));
  // Right after a draw, inside the wait before the next: the rest of the journal and the answer.
  await noticias(p, ARQUIVOS[2], ["reparo", "validação", "fim"], true);
  // Nothing else happens on the page from here on: only the news already given can draw it.
  await p.pagina.waitForFunction(() => document.querySelector(".tela h1")?.textContent === "Reparo concluído", null, {
    timeout: 10_000,
  });
  expect(await desenhado(p)).toEqual({ porcento: "100", barra: "100", titulo: "Reparo concluído", relatorio: true });
  expect(p.problemas).toEqual([]);
  await p.contexto.close();
}

describe("o último estado do reparo", () => {
  it("é desenhado quando a resposta final chega logo atrás de uma rajada do diário", () => ultimoEstadoDesenhado(false));
  it("é desenhado também numa janela que não recebe quadros", () => ultimoEstadoDesenhado(true));
});
