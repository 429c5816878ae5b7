import { describe, expect, it } from "vitest";
import { Tabela } from "./tabela";

describe("Tabela", () => {
  it("behaves as a Map of the same pairs, repeated keys included", () => {
    const pares: [string, number][] = [["a", 1], ["b", 2], ["a", 3], ["c", 4]];
    const t = Tabela.de(pares);
    const m = new Map(pares);
    expect([...t]).toEqual([...m]);
    expect([...t.keys()]).toEqual([...m.keys()]);
    expect([...t.values()]).toEqual([...m.values()]);
    expect(t.size).toBe(m.size);
    expect([t.get("a"), t.get("z"), t.has("c"), t.has("z")]).toEqual([3, undefined, true, false]);
    const vistos: [string, number][] = [];
    t.forEach((v, k, mapa) => {
      expect(mapa).toBe(t);
      vistos.push([k, v]);
    });
    expect(vistos).toEqual([...m]);
  });

  it("changes by copy: the old table keeps its values, a new key goes at the end", () => {
    const t = Tabela.de([["a", 1], ["b", 2]]);
    const u = t.com("a", 9);
    const v = u.com("z", 7);
    expect([...t]).toEqual([["a", 1], ["b", 2]]);
    expect([...u]).toEqual([["a", 9], ["b", 2]]);
    expect([...v]).toEqual([["a", 9], ["b", 2], ["z", 7]]);
    expect(u.has("z")).toBe(false);
  });
});
