import { describe, expect, it } from "vitest";
import { localeTela, normalizarIdiomaTela } from "./idiomas";

describe("normalizarIdiomaTela", () => {
  it.each([
    ["pt_br", "pt-BR"],
    ["pt-BR", "pt-BR"],
    ["pt", "pt-BR"],
    ["pt-AO", "pt-PT"],
    ["pt_PT", "pt-PT"],
    ["PT-mz", "pt-PT"],
    ["pt-TL", "pt-PT"],
    ["es-MX", "es"],
    ["  de_DE  ", "de"],
    ["en-GB", "en"],
    ["fr-CA", "fr"],
    ["it", "it"],
    ["ja-JP", "ja"],
    ["ar-EG", "ar"],
    ["zh-CN", "en"],
    ["", "pt-BR"],
    ["   ", "pt-BR"],
    ["-BR", "pt-BR"],
  ])("%j gives %s", (tag, codigo) => {
    expect(normalizarIdiomaTela(tag)).toBe(codigo);
  });

  it("dá os locales da página", () => {
    expect(localeTela("en")).toBe("en-US");
    expect(localeTela("ar")).toBe("ar-u-nu-latn");
    expect(localeTela("pt-PT")).toBe("pt-PT");
    expect(localeTela("ja")).toBe("ja");
  });
});
