// The nine page catalogs against the pt-BR reference: syntax, ids, order, variables, plural forms.
import { existsSync, readFileSync } from "node:fs";
import { resolve } from "node:path";
import {
  FluentParser,
  Identifier,
  NumberLiteral,
  Message,
  Pattern,
  Placeable,
  SelectExpression,
  TextElement,
  VariableReference,
  Visitor,
  type Resource,
} from "@fluent/syntax";
import { describe, expect, it } from "vitest";
import { IDIOMAS, type Idioma } from "./idiomas";
import { TEXTOS_FTL } from "./telas";

const parser = new FluentParser({ withSpans: false });

function analisar(texto: string): Resource {
  return parser.parse(texto);
}

function mensagens(r: Resource): Message[] {
  return r.body.filter((e): e is Message => e instanceof Message);
}

class Variaveis extends Visitor {
  nomes = new Set<string>();
  visitVariableReference(v: VariableReference) {
    this.nomes.add(v.id.name);
  }
}

function variaveis(m: Message): string[] {
  const v = new Variaveis();
  if (m.value) v.visit(m.value);
  return [...v.nomes].sort();
}

function seletores(m: Message): SelectExpression[] {
  return (m.value?.elements ?? [])
    .filter((e): e is Placeable => e instanceof Placeable)
    .map((p) => p.expression)
    .filter((e): e is SelectExpression => e instanceof SelectExpression);
}

function nomeChave(k: Identifier | NumberLiteral): string {
  return k instanceof Identifier ? k.name : k.value;
}

function chaves(s: SelectExpression): string[] {
  return s.variants.map((v) => nomeChave(v.key));
}

function textoDe(p: Pattern): string {
  return p.elements.map((e) => (e instanceof TextElement ? e.value : "{}")).join("");
}

const referencia = analisar(TEXTOS_FTL["pt-BR"]);
const idsReferencia = mensagens(referencia).map((m) => m.id.name);

const PLURAIS = [
  "arquivos-n",
  "arq-vamos-abrir",
  "arq-sem-conserto",
  "diag-consertar-todos",
  "diag-saudaveis",
  "diag-reparar",
  "diag-sem-lugar",
  "rel-pronto",
  "rel-onde",
];

const CHAVES_AR: Record<string, string[]> = {
  "arquivos-n": ["one", "two", "few", "many", "other"],
  "arq-vamos-abrir": ["one", "two", "other"],
  "diag-consertar-todos": ["one", "two", "other"],
  "diag-saudaveis": ["one", "two", "other"],
  "diag-reparar": ["one", "two", "other"],
  "diag-sem-lugar": ["one", "other"],
  "arq-sem-conserto": ["one", "other"],
  "rel-pronto": ["one", "other"],
  "rel-onde": ["one", "other"],
};

describe.each(IDIOMAS.map((i) => i.codigo))("catálogo %s", (codigo: Idioma) => {
  const recurso = analisar(TEXTOS_FTL[codigo]);
  const lista = mensagens(recurso);

  it("analisa sem erros", () => {
    const lixo = recurso.body.filter((e) => e.type === "Junk");
    expect(lixo).toEqual([]);
  });

  it("tem os ids da referência, na mesma ordem, cada um uma vez e com valor", () => {
    expect(idsReferencia).toHaveLength(170);
    expect(lista.map((m) => m.id.name)).toEqual(idsReferencia);
    for (const m of lista) expect(m.value, m.id.name).not.toBeNull();
  });

  it("usa as mesmas variáveis da referência", () => {
    const ref = new Map(mensagens(referencia).map((m) => [m.id.name, variaveis(m)]));
    for (const m of lista) expect(variaveis(m), m.id.name).toEqual(ref.get(m.id.name));
  });

  it("tem as formas de plural da sua língua, e só nas mensagens contadas", () => {
    for (const m of lista) {
      const sel = seletores(m);
      if (codigo === "ja" || !PLURAIS.includes(m.id.name)) {
        expect(sel, m.id.name).toEqual([]);
        continue;
      }
      expect(sel, m.id.name).toHaveLength(1);
      const esperadas = codigo === "ar" ? CHAVES_AR[m.id.name] : ["one", "other"];
      expect(chaves(sel[0]), m.id.name).toEqual(esperadas);
      const padrao = sel[0].variants.find((v) => v.default);
      expect(padrao ? nomeChave(padrao.key) : null).toBe("other");
    }
  });

  it("nunca escreve um 1 fixo na variante one (0 também cai nela em pt-BR e fr)", () => {
    for (const m of lista) {
      for (const s of seletores(m)) {
        for (const v of s.variants) {
          if (nomeChave(v.key) === "one") expect(textoDe(v.value), m.id.name).not.toMatch(/\b1\b/);
        }
      }
    }
  });
});

// In right-to-left text a percent sign after an isolated number would drift to the number's other
// side ("%64" beside "100%"); the number and its sign share one left-to-right isolate.
describe("árabe", () => {
  it("mantém o sinal de porcentagem do lado do seu número", () => {
    const texto = TEXTOS_FTL.ar;
    const sinais = texto.match(/%/g) ?? [];
    const isolados = texto.match(/\u2066\{ \$\w+ \}%\u2069/g) ?? [];
    expect(sinais.length).toBeGreaterThan(0);
    expect(isolados).toHaveLength(sinais.length);
  });
});

// Seventeen ids name the same things as the native catalog and must read the same in both.
const COMPARTILHADOS = [
  "pasta-reparados",
  "veredito-saudavel",
  "veredito-reparavel",
  "veredito-parcial",
  "veredito-irrecuperavel",
  "estado-integro",
  "estado-com-erros",
  "estado-parcial",
  "estado-perdido",
  "estado-nao-conferido",
  "estado-refeito",
  "etapa-inicio",
  "etapa-diagnostico",
  "etapa-reparo",
  "etapa-validacao",
  "etapa-fim",
  "etapa-extracao",
];

const pastaNativa = resolve(__dirname, "../../../../../libs/nucleo/locales");

describe.skipIf(!existsSync(resolve(pastaNativa, "pt-BR/repair.ftl")))("ids comuns com o catálogo nativo", () => {
  it.each(IDIOMAS.map((i) => i.codigo))("%s diz o mesmo nos dois catálogos", (codigo) => {
    const nativo = new Map(
      mensagens(analisar(readFileSync(resolve(pastaNativa, codigo, "repair.ftl"), "utf8"))).map((m) => [
        m.id.name,
        m.value ? textoDe(m.value) : "",
      ]),
    );
    const tela = new Map(mensagens(analisar(TEXTOS_FTL[codigo])).map((m) => [m.id.name, m.value ? textoDe(m.value) : ""]));
    for (const id of COMPARTILHADOS) expect(tela.get(id), id).toBe(nativo.get(id));
  });
});
