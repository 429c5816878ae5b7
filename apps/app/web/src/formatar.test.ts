import { afterEach, describe, expect, it } from "vitest";
import { definirIdiomaTela } from "./catalogo/telas";
import type { Idioma } from "./catalogo/idiomas";
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import {
  executavel,
  finalDoCaminho,
  nomeVisivel,
  partesDoCaminho,
  rotuloEtapa,
  textoNumero,
  textoPorcento,
  textoQuanto,
  textoTamanho,
  textoVisivel,
} from "./formatar";

const emIdioma = (codigo: Idioma) => definirIdiomaTela(codigo);
const isolado = (s: string) => `\u2066${s}\u2069`;
const limpo = (s: string) => s.replace(/[\u2066-\u2069]/g, "");

afterEach(() => definirIdiomaTela("pt-BR"));

describe("textoTamanho", () => {
  it.each([
    ["pt-BR", 0, "0 B"],
    ["pt-BR", 1023, "1023 B"],
    ["pt-BR", 1024, "1 KB"],
    ["pt-BR", 1536, "1,5 KB"],
    ["pt-BR", 5_368_709_120, "5 GB"],
    ["pt-BR", 1024 ** 5 * 2048, "2.097.152 TB"],
    ["en", 1536, "1.5 KB"],
    ["en", 10_590_617, "10.1 MB"],
    ["en", 1024 ** 4 * 1234, "1,234 TB"],
    ["ar", 1536, "1.5 KB"],
    ["ar", 10_590_617, "10.1 MB"],
    ["ar", 512, "512 B"],
  ] as const)("%s %d -> %s", (codigo, bytes, texto) => {
    emIdioma(codigo);
    expect(textoTamanho(bytes)).toBe(isolado(texto));
  });
});

describe("textoNumero e porcentagens", () => {
  it.each([
    ["pt-BR", 1234567, "1.234.567"],
    ["en", 1234567, "1,234,567"],
    ["ar", 1234567, "1,234,567"],
    ["pt-BR", 600, "600"],
  ] as const)("%s %d -> %s", (codigo, n, texto) => {
    emIdioma(codigo);
    expect(textoNumero(n)).toBe(texto);
  });

  it("arredonda as porcentagens", () => {
    expect(textoPorcento(63.6)).toBe("64%");
    expect(textoPorcento(46.666)).toBe("47%");
  });

  it("diz quanto foi salvo", () => {
    expect(textoQuanto(null)).toBe("em parte");
    expect(textoQuanto(100)).toBe("100%");
    expect(textoQuanto(120)).toBe("100%");
    expect(limpo(textoQuanto(63.4))).toBe("cerca de 63%");
    emIdioma("en");
    expect(limpo(textoQuanto(63.6))).toBe("about 64%");
  });
});

describe("rotuloEtapa", () => {
  it("traduz as palavras conhecidas e mostra as outras como vieram", () => {
    emIdioma("en");
    expect(rotuloEtapa("validação")).toBe("validation");
    expect(rotuloEtapa("extração")).toBe("extraction");
    expect(rotuloEtapa("outra")).toBe("outra");
    expect(rotuloEtapa("toString")).toBe("toString");
  });
});

describe("caminhos", () => {
  it("separa pelo separador da plataforma", () => {
    expect(partesDoCaminho("/home/ana/Documentos/Reparados", "/")).toEqual(["home", "ana", "Documentos", "Reparados"]);
    expect(finalDoCaminho("/home/ana/Documentos/Reparados", 2, "/")).toBe("Documentos/Reparados");
    // On Linux a backslash is part of a name, not a separator.
    expect(finalDoCaminho("/home/ana/a\\b/Reparados", 2, "/")).toBe("a\\b/Reparados");
    expect(finalDoCaminho("C:\\Users\\Ana\\Docs\\Reparados", 2, "\\")).toBe("Docs\\Reparados");
    expect(finalDoCaminho("C:/Users/Ana/Docs/Reparados", 2, "\\")).toBe("Docs\\Reparados");
  });
});

// The native report escapes the same characters: both sides read this one table of cases.
const CASOS_VISIVEIS: Array<{ entrada: string; visivel: string }> = JSON.parse(
  readFileSync(resolve(__dirname, "../../../../libs/nucleo/tests/texto_visivel.json"), "utf8"),
);

describe("textos que mentem", () => {
  it.each(CASOS_VISIVEIS)("$entrada", ({ entrada, visivel }) => {
    expect(textoVisivel(entrada)).toBe(visivel);
  });
});

describe("nomes que mentem", () => {
  it.each([
    ["afoto\u202Egpj.jar", "afoto⟨U+202E⟩gpj.jar"],
    // A name is marked whole: the catalog's own marks are spared only in its sentences.
    ["a\u2066b\u2069\u200Fc\uFEFF", "a⟨U+2066⟩b⟨U+2069⟩⟨U+200F⟩c⟨U+FEFF⟩"],
    ["\u200F(1).txt", "⟨U+200F⟩(1).txt"],
    ["x\u2028y\u{E0041}", "x⟨U+2028⟩y⟨U+E0041⟩"],
    ["تقرير سنوي.docx", "تقرير سنوي.docx"],
    ["می\u200Cخواهم 👨\u200D👩\u200D👧.txt", "می\u200Cخواهم 👨\u200D👩\u200D👧.txt"],
  ])("%j", (nome, visivel) => {
    expect(nomeVisivel(nome)).toBe(visivel);
  });
});

describe("cópias que executam", () => {
  it.each([
    ["/d/Reparados/app (reparado).jar", true],
    ["C:\\d\\Reparados\\x (reparado).APK", true],
    ["/d/Reparados/relatório (reparado).docx", false],
    ["/d/Reparados/.jar", false],
    ["/d/x.jar/relatório.txt", false],
  ])("%s", (caminho, sim) => {
    expect(executavel(caminho)).toBe(sim);
  });
});
