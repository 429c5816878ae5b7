import { describe, expect, it } from "vitest";
import type { Parte, Veredito } from "../ponte/registros";
import { arquivo, resultadoDiagnostico } from "../testes/ponteFalsa";
import { estadoInicial, type Estado, type EstadoExame, type EstadoReparo } from "./estado";
import { cabecalhoDiagnostico, destinoTecla, figurasDiagnostico, linhaTrilho, quantosParaReparar, quantosSemLugar, textoStatus, tiposAlem, totalOriginais } from "./figuras";

type Exame = "fila" | "lendo" | "erro" | Veredito;

function comExames(exames: Array<[string, Exame]>, extra: string[] = []): Estado {
  const e = estadoInicial("pt-BR", null);
  const mapa = new Map<string, EstadoExame>();
  for (const [c, x] of exames) {
    mapa.set(
      c,
      x === "fila" || x === "lendo"
        ? { estado: x }
        : x === "erro"
          ? { estado: "erro", erro: "falhou" }
          : { estado: "ok", exame: resultadoDiagnostico(x) },
    );
  }
  return {
    ...e,
    tela: "diagnostico",
    itens: [...exames.map(([c]) => arquivo(c)), ...extra.map((c) => arquivo(c, { suportado: false }))],
    exames: mapa,
  };
}

describe("cabeçalho do diagnóstico", () => {
  it.each([
    ["ainda examinando", [["/a", "Reparavel"], ["/b", "lendo"]], { id: "diag-examinando" }],
    ["todos consertáveis", [["/a", "Reparavel"], ["/b", "ParcialmenteRecuperavel"]], { id: "diag-consertar-todos", args: { n: 2 } }],
    [
      "alguns: um reparável, um saudável e um que falhou",
      [["/a", "Reparavel"], ["/b", "Saudavel"], ["/c", "erro"]],
      { id: "diag-consertar-alguns", args: { n: 1, total: 3 } },
    ],
    ["todos saudáveis", [["/a", "Saudavel"], ["/b", "Saudavel"]], { id: "diag-saudaveis", args: { n: 2 } }],
    ["saudável e sem conserto", [["/a", "Saudavel"], ["/b", "Irrecuperavel"]], { id: "diag-nada" }],
    ["todos falharam", [["/a", "erro"]], { id: "diag-nada" }],
    ["nada a diagnosticar", [], { id: "diag-nada" }],
  ] as const)("%s", (_, exames, esperado) => {
    expect(cabecalhoDiagnostico(comExames(exames as unknown as Array<[string, Exame]>))).toEqual(esperado);
  });

  it("conta para reparar só os consertáveis listados", () => {
    const e = comExames(
      [
        ["/a", "Reparavel"],
        ["/b", "ParcialmenteRecuperavel"],
        ["/c", "Saudavel"],
        ["/d", "Irrecuperavel"],
      ],
      ["/e.dwg"],
    );
    expect(quantosParaReparar(e)).toBe(2);
  });
});

describe("trilho", () => {
  it("conta a lista na tela de arquivos", () => {
    const e = { ...estadoInicial("pt-BR", null), itens: [arquivo("/a"), arquivo("/b", { suportado: false, tamanho: 50 })] };
    expect(linhaTrilho(e)).toEqual({ id: "arquivos-n", args: { n: 2 } });
    expect(linhaTrilho({ ...e, itens: [] })).toBeNull();
    // The badge sums unsupported files too.
    expect(totalOriginais(e.itens)).toEqual({ n: 2, bytes: 150 });
  });

  it("acompanha o diagnóstico: examinando atual de total, depois os que têm conserto", () => {
    expect(linhaTrilho(comExames([["/a", "lendo"], ["/b", "fila"], ["/c", "fila"]]))).toEqual({
      id: "trilho-examinando",
      args: { atual: 1, total: 3 },
    });
    expect(linhaTrilho(comExames([["/a", "Reparavel"], ["/b", "erro"], ["/c", "lendo"]]))).toEqual({
      id: "trilho-examinando",
      args: { atual: 3, total: 3 },
    });
    expect(linhaTrilho(comExames([["/a", "Reparavel"], ["/b", "erro"], ["/c", "Saudavel"]]))).toEqual({
      id: "trilho-tem-conserto",
      args: { n: 1, total: 3 },
    });
  });

  it("usa 60 tipos até o sobre responder", () => {
    const e = estadoInicial("pt-BR", null);
    expect(tiposAlem(e)).toBe(60);
    expect(tiposAlem({ ...e, sobre: { versao: "0.2.0", prontas: 75, total: 136 } })).toBe(65);
  });
});

const parte = (estado: Parte["estado"]): Parte => ({ nome: "p", estado, tamanho_esperado: 1, recuperado: 1, observacao: "" });

describe("figuras do painel", () => {
  it("íntegras e refeitas: a terceira é 'A refazer'", () => {
    const f = figurasDiagnostico([parte("Integro"), parte("Integro"), parte("Gerado")], 100);
    expect(f.map((x) => [x.rotulo, x.valor, x.dica])).toEqual([
      ["met-partes", { numero: 3 }, "met-partes-h"],
      ["met-integras", { numero: 2 }, "met-integras-h"],
      ["met-refazer", { numero: 1 }, "met-pecas"],
      ["met-dados", { porcento: 100 }, "met-recuperaveis"],
    ]);
  });

  it("uma parte perdida a mais vira 'Com problema', e sem percentual mostra 'Até o corte'", () => {
    const f = figurasDiagnostico([parte("Integro"), parte("Gerado"), parte("Perdido")], null);
    expect(f[2]).toEqual({ rotulo: "met-problema", valor: { numero: 1 }, dica: "met-partes-u" });
    expect(f[3]).toEqual({ rotulo: "met-dados", valor: { texto: "met-ate-corte" }, dica: "met-restou" });
  });

  it("conta todas as partes, mesmo além das que a tabela mostra", () => {
    const partes = Array.from({ length: 600 }, () => parte("Integro"));
    expect(figurasDiagnostico(partes, 63.6)[0].valor).toEqual({ numero: 600 });
  });
});

describe("teclas da lista do diagnóstico", () => {
  const itens = ["/a", "/b", "/c"].map((c) => arquivo(c));
  it.each([
    ["ArrowDown", "/a", "/b"],
    ["ArrowDown", "/c", "/c"],
    ["ArrowUp", "/b", "/a"],
    ["ArrowUp", "/a", "/a"],
    ["Home", "/c", "/a"],
    ["End", "/a", "/c"],
    ["ArrowDown", null, "/a"],
    ["Tab", "/a", null],
  ])("%s a partir de %s vai para %s", (tecla, de, para) => {
    expect(destinoTecla(tecla, itens, de)).toBe(para);
  });
});

describe("a região de status", () => {
  it("anuncia o progresso do diagnóstico em décimos e depois o resumo", () => {
    const exames = new Map<string, EstadoExame>();
    for (let i = 0; i < 100; i++) exames.set(`/${i}`, i < 37 ? { estado: "erro", erro: "x" } : { estado: "fila" });
    const e = { ...estadoInicial("pt-BR", null), tela: "diagnostico" as const, exames };
    expect(textoStatus(e)).toEqual([{ id: "trilho-examinando", args: { atual: 31, total: 100 } }]);
    for (let i = 37; i < 100; i++) exames.set(`/${i}`, { estado: "erro", erro: "x" });
    expect(textoStatus({ ...e, exames: new Map(exames) })).toEqual([{ id: "diag-nada" }]);
  });

  it("no relatório diz o título, sem sucesso quando um reparo falhou", () => {
    const e = {
      ...estadoInicial("pt-BR", null),
      tela: "relatorio" as const,
      itens: [arquivo("/a")],
      reparos: new Map<string, EstadoReparo>([["/a", { estado: "erro", eventos: [], erro: "sem espaço" }]]),
    };
    expect(textoStatus(e)).toEqual([{ id: "rel-nada-salvo" }]);
  });
});

describe("cópias sem lugar", () => {
  it("conta os consertáveis cuja pasta ao lado do original não aceita gravação", () => {
    const e = comExames([
      ["/ro/a.docx", "Reparavel"],
      ["/ro/b.xls", "ParcialmenteRecuperavel"],
      ["/ro/c.pdf", "Saudavel"],
      ["/rw/d.docx", "Reparavel"],
    ]);
    const exames = new Map(e.exames);
    for (const c of ["/ro/a.docx", "/ro/b.xls", "/ro/c.pdf"]) {
      const x = exames.get(c)!;
      if (x.estado === "ok") exames.set(c, { estado: "ok", exame: { ...x.exame, aviso_pasta: "a pasta não aceita gravação" } });
    }
    expect(quantosSemLugar(e)).toBe(0);
    expect(quantosSemLugar({ ...e, exames })).toBe(2);
  });
});
