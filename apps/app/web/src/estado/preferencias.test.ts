import { describe, expect, it } from "vitest";
import { guardar, idiomaInicial, temaEscuro, temaInicial, type Armazenamento } from "./preferencias";

function memoria(valores: Record<string, string> = {}): Armazenamento & { valores: Record<string, string> } {
  return {
    valores,
    getItem: (k) => (k in valores ? valores[k] : null),
    setItem: (k, v) => {
      valores[k] = v;
    },
  };
}

const quebrado: Armazenamento = {
  getItem: () => {
    throw new Error("SecurityError");
  },
  setItem: () => {
    throw new Error("QuotaExceededError");
  },
};

describe("idioma ao abrir", () => {
  it.each([
    [{ idioma: "pt_br" }, "fr-FR", "pt-BR"],
    [{ idioma: "pt-AO" }, "fr-FR", "pt-PT"],
    [{ idioma: "es-MX" }, "fr-FR", "es"],
    [{ idioma: "zh-CN" }, "fr-FR", "en"],
    [{ idioma: "" }, "de-AT", "de"],
    [{}, "ar-EG", "ar"],
    [{}, "", "pt-BR"],
    [{}, undefined, "pt-BR"],
  ])("guardado %j, navegador %j -> %s", (valores, navegador, esperado) => {
    expect(idiomaInicial(memoria(valores as Record<string, string>), navegador)).toBe(esperado);
  });

  it("um armazenamento que falha conta como nada guardado", () => {
    expect(idiomaInicial(quebrado, "ja")).toBe("ja");
    expect(temaInicial(quebrado)).toBeNull();
    expect(() => guardar(quebrado, "tema", "claro")).not.toThrow();
  });
});

describe("tema", () => {
  it("só aceita claro e escuro guardados", () => {
    expect(temaInicial(memoria({ tema: "claro" }))).toBe("claro");
    expect(temaInicial(memoria({ tema: "escuro" }))).toBe("escuro");
    expect(temaInicial(memoria({ tema: "dark" }))).toBeNull();
  });

  it.each([
    [null, false, false],
    [null, true, true],
    ["claro", true, false],
    ["escuro", false, true],
  ] as const)("tema %s com sistema escuro %s -> escuro %s", (tema, sistema, escuro) => {
    expect(temaEscuro(tema, sistema)).toBe(escuro);
  });
});
