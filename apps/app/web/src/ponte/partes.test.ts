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

  it("asks for every piece and gives the page a turn between them", async () => {
    const partes = cortar(texto, 2000);
    let turnos = 0;
    const resposta = await lerEmPartes(
      { partes: partes.length, parte: (i) => Promise.resolve(partes[i]) },
      async () => {
        turnos++;
      },
    );
    expect(resposta).toEqual(JSON.parse(texto));
    expect(turnos).toBe(partes.length);
  });
});
