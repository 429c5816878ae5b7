import { describe, expect, it } from "vitest";
import { arquivo, entrada, resultadoDiagnostico, resultadoReparo } from "../testes/ponteFalsa";
import { estadoInicial, type Estado, type EstadoReparo } from "./estado";
import { barraFila, etapaAlcancada, figurasReparo, legendaPartes, tituloLicao } from "./reparo";

describe("etapaAlcancada", () => {
  it.each([
    [[], -1],
    [["outra"], -1],
    [["início"], 0],
    [["início", "diagnóstico", "validação"], 3],
    [["início", "diagnóstico", "validação", "reparo"], 3],
    [["fim", "início"], 4],
    [["extração"], -1],
  ])("%j -> %d", (etapas, u) => {
    expect(etapaAlcancada(etapas.map((e) => entrada(e)))).toBe(u);
  });
});

function comReparos(reparos: Array<[string, EstadoReparo]>): Estado {
  return {
    ...estadoInicial("pt-BR", null),
    tela: "reparo",
    itens: ["/x.dwg", ...reparos.map(([c]) => c)].map((c) => arquivo(c)),
    reparos: new Map(reparos),
  };
}

const eventos = (...etapas: string[]) => etapas.map((e) => entrada(e));

describe("figuras do reparo", () => {
  it("o exemplo: um feito, o segundo em 'reparo', três na lista dá 46,67%", () => {
    const f = figurasReparo(
      comReparos([
        ["/a", { estado: "ok", eventos: [], feito: resultadoReparo("/a") }],
        ["/b", { estado: "reparando", eventos: eventos("início", "diagnóstico", "reparo") }],
        ["/c", { estado: "fila", eventos: [] }],
      ]),
    );
    expect(f.listados.map((a) => a.caminho)).toEqual(["/a", "/b", "/c"]);
    expect(f.atual?.caminho).toBe("/b");
    expect(f.percentual).toBeCloseTo(46.67, 2);
    expect(f.tarefas).toEqual(["feita", "feita", "andando", "afazer", "afazer"]);
    expect(f.todosFeitos).toBe(false);
  });

  it("só 'início' conta 0 e mostra a primeira tarefa andando; 'fim' conta 4/5 até a resposta", () => {
    const so = figurasReparo(comReparos([["/a", { estado: "reparando", eventos: eventos("início") }]]));
    expect(so.percentual).toBe(0);
    expect(so.tarefas[0]).toBe("andando");
    const fim = figurasReparo(comReparos([["/a", { estado: "reparando", eventos: eventos("início", "fim") }]]));
    expect(fim.percentual).toBe(80);
    const ok = figurasReparo(comReparos([["/a", { estado: "ok", eventos: eventos("início", "fim"), feito: resultadoReparo("/a") }]]));
    expect(ok.percentual).toBe(100);
    expect(ok.todosFeitos).toBe(true);
  });

  it("uma falha depois do diagnóstico: 'início' feita, as outras a fazer, e o cartão diz que falhou", () => {
    const f = figurasReparo(
      comReparos([["/a", { estado: "erro", eventos: eventos("início", "diagnóstico"), erro: "nenhum conteúdo aproveitável" }]]),
    );
    expect(f.tarefas).toEqual(["feita", "afazer", "afazer", "afazer", "afazer"]);
    expect(tituloLicao(f.reparoAtual, f.ultimaMensagem)).toBe("rep-falhou");
    expect(f.percentual).toBe(100);
  });

  it("sem arquivo reparando, o atual é o último listado", () => {
    const f = figurasReparo(
      comReparos([
        ["/a", { estado: "erro", eventos: [], erro: "x" }],
        ["/b", { estado: "ok", eventos: [], feito: resultadoReparo("/b") }],
      ]),
    );
    expect(f.atual?.caminho).toBe("/b");
  });

  it("a lição segue a etapa da última mensagem", () => {
    const reparando: EstadoReparo = { estado: "reparando", eventos: [] };
    expect(tituloLicao(reparando, null)).toBe("licao-preparando");
    expect(tituloLicao(reparando, entrada("validação"))).toBe("licao-validacao");
    expect(tituloLicao(reparando, entrada("extração"))).toBe("licao-trabalhando");
    const f = figurasReparo(comReparos([["/a", { estado: "reparando", eventos: [entrada("reparo", "montando"), entrada("fim", "")] }]]));
    expect(f.ultimaMensagem?.mensagem).toBe("montando");
  });

  it("a legenda vem do diagnóstico; perdidas não entram", () => {
    const e = comReparos([["/a", { estado: "reparando", eventos: [] }]]);
    const diag = resultadoDiagnostico("ParcialmenteRecuperavel");
    const p = (estado: (typeof diag.diagnostico.partes)[number]["estado"]) => ({
      nome: "p",
      estado,
      tamanho_esperado: null,
      recuperado: 0,
      observacao: "",
    });
    diag.diagnostico.partes = [p("Integro"), p("Parcial"), p("ComErros"), p("NaoConferido"), p("Gerado"), p("Perdido")];
    const f = figurasReparo({ ...e, exames: new Map([["/a", { estado: "ok", exame: diag }]]) });
    expect(legendaPartes(f.partes)).toEqual({ integras: 1, aproveitadas: 3, refeitas: 1 });
  });

  it("as barras da fila", () => {
    expect(barraFila({ estado: "ok", eventos: [], feito: resultadoReparo("/a") })).toBe(100);
    expect(barraFila({ estado: "reparando", eventos: eventos("validação") })).toBe(60);
    expect(barraFila({ estado: "reparando", eventos: [] })).toBe(0);
    expect(barraFila({ estado: "erro", eventos: eventos("início", "diagnóstico"), erro: "x" })).toBe(20);
    expect(barraFila({ estado: "erro", eventos: [], erro: "x" })).toBe(0);
    expect(barraFila({ estado: "fila", eventos: eventos("fim") })).toBe(0);
  });
});

describe("o último arquivo falhou", () => {
  it("o cartão fala da falha, não de uma preparação", () => {
    const f = figurasReparo(
      comReparos([
        ["/a", { estado: "ok", eventos: eventos("início", "fim"), feito: resultadoReparo("/a") }],
        ["/b", { estado: "erro", eventos: [], erro: "Não foi possível reparar: nada" }],
      ]),
    );
    expect(f.todosFeitos).toBe(true);
    expect(f.atual?.caminho).toBe("/b");
    expect(tituloLicao(f.reparoAtual, f.ultimaMensagem)).toBe("rep-falhou");
  });
});
