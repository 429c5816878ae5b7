import { describe, expect, it } from "vitest";
import { LINHAS_INICIAIS, MARGEM_LINHAS, janelaVisivel, manterJanela, topoParaVer, topoParaVerPagina } from "./janela";

describe("janelaVisivel", () => {
  it.each([
    // total, step, top, height → first and one past the last drawn row
    { caso: "sem medida", total: 1000, passo: 0, topo: 0, altura: 0, inicio: 0, fim: LINHAS_INICIAIS },
    { caso: "lista curta sem medida", total: 3, passo: 0, topo: 0, altura: 0, inicio: 0, fim: 3 },
    { caso: "no topo", total: 1000, passo: 60, topo: 0, altura: 600, inicio: 0, fim: 10 + MARGEM_LINHAS },
    { caso: "no meio", total: 1000, passo: 60, topo: 6000, altura: 600, inicio: 100 - MARGEM_LINHAS, fim: 110 + MARGEM_LINHAS },
    { caso: "no fim", total: 1000, passo: 60, topo: 59400, altura: 600, inicio: 990 - MARGEM_LINHAS, fim: 1000 },
    { caso: "rolada além do fim", total: 10, passo: 60, topo: 99999, altura: 600, inicio: 10 - MARGEM_LINHAS, fim: 10 },
    { caso: "lista que cabe inteira", total: 5, passo: 60, topo: 0, altura: 600, inicio: 0, fim: 5 },
  ])("$caso", ({ total, passo, topo, altura, inicio, fim }) => {
    expect(janelaVisivel(total, passo, topo, altura)).toEqual({ inicio, fim });
  });

  it("desenha um número de linhas que não cresce com a lista", () => {
    const { inicio, fim } = janelaVisivel(1_000_000, 60, 30_000_000, 600);
    expect(fim - inicio).toBe(10 + 2 * MARGEM_LINHAS);
  });
});

describe("topoParaVer", () => {
  it.each([
    { caso: "já à vista", i: 5, topo: 0, esperado: 0 },
    { caso: "acima", i: 2, topo: 600, esperado: 120 },
    { caso: "abaixo", i: 20, topo: 0, esperado: 21 * 60 - 600 },
  ])("$caso", ({ i, topo, esperado }) => {
    expect(topoParaVer(i, 60, topo, 600)).toBe(esperado);
  });
});

describe("manterJanela", () => {
  const m = MARGEM_LINHAS;
  // 60 px rows in a 600 px list: ten in sight.
  const desenhada = janelaVisivel(1000, 60, 6000, 600);
  it.each([
    { caso: "parada", topo: 6000, altura: 600, mantida: true },
    { caso: "seguindo uma linha abaixo", topo: 6060, altura: 600, mantida: true },
    { caso: "alguns pixels mais baixa", topo: 6000, altura: 540, mantida: true },
    { caso: "perto da borda de baixo", topo: 6000 + 60 * (m - m / 2 + 1), altura: 600, mantida: false },
    { caso: "perto da borda de cima", topo: 6000 - 60 * (m - m / 2 + 1), altura: 600, mantida: false },
    { caso: "muito mais baixa", topo: 6000, altura: 60, mantida: false },
    { caso: "sem medida", topo: 6000, altura: 0, mantida: false },
  ])("$caso", ({ topo, altura, mantida }) => {
    const j = manterJanela(desenhada, 1000, 60, topo, altura);
    if (mantida) expect(j).toBe(desenhada);
    else expect(j).toEqual(janelaVisivel(1000, 60, topo, altura));
  });

  it("não guarda linhas de uma lista que encolheu", () => {
    expect(manterJanela({ inicio: 0, fim: 30 }, 20, 60, 0, 600)).toEqual(janelaVisivel(20, 60, 0, 600));
  });
});

describe("topoParaVerPagina", () => {
  it.each([
    { caso: "já à vista", i: 5, topo: 0, esperado: 0 },
    { caso: "acima", i: 2, topo: 600, esperado: 120 },
    { caso: "logo abaixo: vai para o alto", i: 10, topo: 0, esperado: 600 },
    { caso: "meio à vista embaixo", i: 10, topo: 30, esperado: 600 },
  ])("$caso", ({ i, topo, esperado }) => {
    expect(topoParaVerPagina(i, 60, topo, 600)).toBe(esperado);
  });
});
