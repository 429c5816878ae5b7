import { describe, expect, it } from "vitest";
import { LeitorDeLista, lerEmPartes } from "./partes";

// Cuts a text into pieces of `n` characters, as the shell cuts a long answer (anywhere).
function cortar(texto: string, n: number): string[] {
  const partes: string[] = [];
  for (let i = 0; i < texto.length; i += n) partes.push(texto.slice(i, i + n));
  return partes;
}

function ler(partes: string[]): unknown {
  const leitor = new LeitorDeLista();
  for (const p of partes) leitor.acrescentar(p);
  return leitor.terminar();
}

const ESTRANHOS = [
  'a,b],{"c":[1]}',
  'aspas " e \\ barra',
  "\u202Egpj.exe",
  "linha\nnova\u2028\u2029",
  "\u{E0041}tag",
  "修復済み/ملف",
  "\u{1F600}",
  "[{,}]",
  "\\",
  '\\"',
  "",
];

const registros = Array.from({ length: 300 }, (_, i) => ({
  caminho: `/pasta/${ESTRANHOS[i % ESTRANHOS.length]}${i}`,
  tamanho: i * 1000,
  descricao: i % 7 === 0 ? null : `Texto ${ESTRANHOS[(i + 3) % ESTRANHOS.length]}`,
  observacoes: i % 5 === 0 ? [] : ["]", "}", ","],
  pode_reparar: i % 2 === 0,
  percentual: i % 3 === 0 ? 37.5 : null,
}));

describe("LeitorDeLista", () => {
  const texto = JSON.stringify({ ok: true, valor: registros });
  const ascii = texto.replace(/[\u007f-\uffff]/g, (c) => "\\u" + c.charCodeAt(0).toString(16).padStart(4, "0"));

  it.each([1, 2, 7, 64, 1000, texto.length])("gives the same answer as one parse, in pieces of %i", (n) => {
    expect(ler(cortar(texto, n))).toEqual(JSON.parse(texto));
    expect(ler(cortar(ascii, n))).toEqual(JSON.parse(ascii));
  });

  it("reads the records a piece at a time, not all at the end", () => {
    const leitor = new LeitorDeLista();
    const partes = cortar(texto, 4096);
    leitor.acrescentar(partes[0]!);
    leitor.acrescentar(partes[1]!);
    expect(leitor.registros.length).toBeGreaterThan(0);
  });

  it.each([
    '{"ok":true,"valor":[]}',
    '{"ok":true,"valor":[1]}',
    '{"ok":true,"valor":[[],{}]}',
    '{"ok":true,"valor":{"a":[1,2]}}',
    '{"ok":false,"erro":"x, ]"}',
    '{"ok":true,"valor":null}',
    '{"ok":true,"valor":[1],"mais":[2,3]}',
  ])("reads %s as one parse does", (t) => {
    for (const n of [1, 3, t.length]) expect(ler(cortar(t, n))).toEqual(JSON.parse(t));
  });

  it.each([
    '{"ok":true,"valor":[1,]}',
    '{"ok":true,"valor":[,1]}',
    '{"ok":true,"valor":[1,,2]}',
    '{"ok":true,"valor":[1]',
    '{"ok":true,"valor":[1]}x',
    '{"ok":true,"valor":[1}',
    '{"ok":true,"valor":[',
  ])("rejects %s as one parse does", (t) => {
    expect(() => JSON.parse(t)).toThrow(SyntaxError);
    for (const n of [1, 3, t.length]) expect(() => ler(cortar(t, n))).toThrow(SyntaxError);
  });

  // A shell that answers each piece on a later turn and writes down what it was asked, and how
  // many pieces were asked for and not yet read at any one time.
  function shell(partes: string[], falha = -1) {
    const pedidas: number[] = [];
    let emVoo = 0;
    let maisEmVoo = 0;
    const aviso = {
      partes: partes.length,
      parte: (i: number) => {
        pedidas.push(i);
        maisEmVoo = Math.max(maisEmVoo, ++emVoo);
        return new Promise<unknown>((ok, nao) =>
          setTimeout(() => (i === falha ? nao(new Error("parte perdida")) : ok(partes[i])), 0),
        ).finally(() => emVoo--);
      },
    };
    return { aviso, pedidas, maisEmVoo: () => maisEmVoo };
  }

  it("asks for each piece once, in order and one ahead, and gives the page a turn between them", async () => {
    const partes = cortar(texto, 2000);
    const s = shell(partes);
    let turnos = 0;
    const resposta = await lerEmPartes(s.aviso, async () => {
      turnos++;
    });
    expect(resposta).toEqual(JSON.parse(texto));
    expect(turnos).toBe(partes.length);
    expect(s.pedidas).toEqual(partes.map((_, i) => i));
    expect(s.maisEmVoo()).toBeLessThanOrEqual(2);
  });

  it.each([
    ["a piece that does not come", 1],
    ["an error while a piece is read", -1],
  ] as const)("still asks for the rest after %s, so the shell lets the answer go", async (_, falha) => {
    const partes = cortar(texto, 2000);
    const s = shell(partes, falha);
    const esperar = async () => {
      if (falha < 0) throw new Error("parte perdida");
    };
    await expect(lerEmPartes(s.aviso, esperar)).rejects.toThrow("parte perdida");
    expect([...s.pedidas].sort((a, b) => a - b)).toEqual(partes.map((_, i) => i));
  });
});
