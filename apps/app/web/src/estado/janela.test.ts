import { describe, expect, it } from "vitest";
import { LINHAS_INICIAIS, MARGEM_LINHAS, janelaVisivel, topoParaVer } from "./janela";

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
