import { describe, expect, it } from "vitest";
import { arquivo } from "../testes/ponteFalsa";
import { acrescentarNovos, atualizarPorCaminho, caminhosUnicos } from "./listas";

const caminhos = (l: { caminho: string }[]) => l.map((a) => a.caminho);

describe("acrescentarNovos", () => {
  it.each([
    ["lista vazia", [], ["/a", "/b"], ["/a", "/b"]],
    ["já listado fica onde está", ["/a", "/b"], ["/b", "/c"], ["/a", "/b", "/c"]],
    ["pasta e arquivo dentro dela na mesma resposta", [], ["/p/x", "/p/y", "/p/x"], ["/p/x", "/p/y"]],
    ["nada novo", ["/a"], ["/a", "/a"], ["/a"]],
    ["pasta de vinte com um já listado", ["/d/Proposta 7"], Array.from({ length: 20 }, (_, i) => `/d/Proposta ${i + 1}`), [
      "/d/Proposta 7",
      ...Array.from({ length: 20 }, (_, i) => `/d/Proposta ${i + 1}`).filter((c) => c !== "/d/Proposta 7"),
    ]],
  ])("%s", (_, antes, resposta, depois) => {
    const lista = antes.map((c) => arquivo(c));
    expect(caminhos(acrescentarNovos(lista, resposta.map((c) => arquivo(c))))).toEqual(depois);
  });

  it("mantém o registro já listado, não o da resposta", () => {
    const lista = [arquivo("/a", { descricao: "antigo" })];
    expect(acrescentarNovos(lista, [arquivo("/a", { descricao: "novo" })])[0].descricao).toBe("antigo");
  });
});

describe("atualizarPorCaminho", () => {
  it("troca os registros pelo caminho e guarda a ordem e as linhas da lista atual", () => {
    const lista = ["/a", "/c", "/d"].map((c) => arquivo(c, { descricao: "pt" }));
    const resposta = ["/b", "/d", "/a", "/a"].map((c, i) => arquivo(c, { descricao: `en${i}` }));
    expect(atualizarPorCaminho(lista, resposta).map((a) => [a.caminho, a.descricao])).toEqual([
      ["/a", "en2"],
      ["/c", "pt"],
      ["/d", "en1"],
    ]);
  });
});

describe("caminhosUnicos", () => {
  it("dá cada caminho uma vez, na ordem", () => {
    expect(caminhosUnicos(["/a", "/b", "/a"].map((c) => arquivo(c)))).toEqual(["/a", "/b"]);
  });
});
