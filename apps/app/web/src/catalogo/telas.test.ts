import { describe, expect, it } from "vitest";
import { CatalogoTelas, traduzirEm } from "./telas";

const FSI = "\u2068";
const PDI = "\u2069";
const limpo = (s: string) => s.replaceAll(FSI, "").replaceAll(PDI, "");

describe("traduzirTela", () => {
  it("cai para pt-BR e depois para o próprio id", () => {
    const c = new CatalogoTelas({ "pt-BR": "a = A em pt-BR\nb = B em pt-BR\n", en: "a = A in English\n" });
    expect(c.traduzir("en", "a")).toBe("A in English");
    expect(c.traduzir("en", "b")).toBe("B em pt-BR");
    expect(c.traduzir("en", "c")).toBe("c");
    expect(c.traduzir("pt-BR", "c")).toBe("c");
  });

  it("isola os argumentos com as marcas do Fluent", () => {
    expect(traduzirEm("pt-BR", "rep-reparando", { nome: "a.docx" })).toBe(`Reparando ${FSI}a.docx${PDI}`);
  });

  it.each([
    ["pt-BR", "Reparar 1 arquivo"],
    ["pt-PT", "Reparar 1 ficheiro"],
    ["en", "Repair 1 file"],
    ["es", "Reparar 1 archivo"],
    ["fr", "Réparer 1 fichier"],
    ["de", "1 Datei reparieren"],
    ["it", "Ripara 1 file"],
    ["ja", "1 個のファイルを修復"],
    ["ar", "إصلاح ملف واحد"],
  ] as const)("diag-reparar com 1 em %s", (codigo, texto) => {
    expect(limpo(traduzirEm(codigo, "diag-reparar", { n: 1 }))).toBe(texto);
  });

  it("escolhe as formas do árabe e escreve algarismos latinos", () => {
    expect(traduzirEm("ar", "diag-reparar", { n: 2 })).toBe("إصلاح ملفين");
    expect(limpo(traduzirEm("ar", "diag-reparar", { n: 3 }))).toBe("إصلاح الملفات (3)");
    expect(limpo(traduzirEm("ar", "arquivos-n", { n: 3 }))).toBe("3 ملفات");
    expect(limpo(traduzirEm("ar", "arquivos-n", { n: 11 }))).toBe("11 ملفًا");
    expect(limpo(traduzirEm("ar", "arquivos-n", { n: 1234 }))).toBe("1,234 ملفًا");
    expect(limpo(traduzirEm("ar", "arquivos-n", { n: 1200 }))).toBe("1,200 ملف");
  });

  it("agrupa os milhares no formato da língua", () => {
    expect(limpo(traduzirEm("pt-BR", "arquivos-n", { n: 1234 }))).toBe("1.234 arquivos");
    expect(limpo(traduzirEm("en", "arquivos-n", { n: 1234 }))).toBe("1,234 files");
  });

  it("escreve o número também quando 0 cai na forma one", () => {
    expect(limpo(traduzirEm("pt-BR", "arquivos-n", { n: 0 }))).toBe("0 arquivo");
    expect(limpo(traduzirEm("fr", "diag-reparar", { n: 0 }))).toBe("Réparer 0 fichier");
  });

  it.each([
    ["en", "It is in the Repaired folder, next to the original.", "They are in the Repaired folder, next to the originals."],
    ["de", "Sie liegt im Ordner Repariert neben dem Original.", "Sie liegen im Ordner Repariert neben den Originalen."],
    ["pt-BR", "Está na pasta Reparados, ao lado do original.", "Estão na pasta Reparados, ao lado dos originais."],
  ] as const)("a linha sob o título concorda com ele em número (%s)", (codigo, um, dois) => {
    const pasta = traduzirEm(codigo, "pasta-reparados");
    expect(limpo(traduzirEm(codigo, "rel-onde", { n: 1, pasta }))).toBe(um);
    expect(limpo(traduzirEm(codigo, "rel-onde", { n: 2, pasta }))).toBe(dois);
  });
});
