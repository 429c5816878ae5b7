// Examinations, diagnoses and repairs as runs: merging, the loading counter, run tokens, live events.
import { describe, expect, it } from "vitest";
import { PonteFalsa, arquivo, assentar, entrada, resultadoDiagnostico, resultadoReparo } from "../testes/ponteFalsa";
import { Aplicacao } from "./aplicacao";
import { carregando, estadoInicial } from "./estado";

function montar() {
  const ponte = new PonteFalsa();
  const app = new Aplicacao(ponte, estadoInicial("pt-BR", null));
  app.iniciar();
  ponte.chamadas.length = 0;
  return { ponte, app };
}

async function listar(app: Aplicacao, ponte: PonteFalsa, ...caminhos: string[]) {
  const feito = app.adicionarCaminhos(caminhos);
  await ponte.proxima("examinar").responder(caminhos.map((c) => arquivo(c, c.endsWith(".dwg") ? { suportado: false } : {})));
  await feito;
}

describe("exame dos caminhos acrescentados", () => {
  it("uma lista vazia não faz nada", async () => {
    const { ponte, app } = montar();
    await app.adicionarCaminhos([]);
    expect(ponte.chamadas).toEqual([]);
  });

  it("o carregando dura até o último exame pendente responder", async () => {
    const { ponte, app } = montar();
    const um = app.adicionarCaminhos(["/a"]);
    const dois = app.adicionarCaminhos(["/b"]);
    expect(carregando(app.estado)).toBe(true);
    const [primeiro, segundo] = ponte.pendentes("examinar");
    await segundo.responder([arquivo("/b"), arquivo("/a")]);
    expect(carregando(app.estado)).toBe(true);
    await primeiro.responder([arquivo("/a")]);
    await Promise.all([um, dois]);
    expect(carregando(app.estado)).toBe(false);
    // Each answer merged against the list as it was when it arrived.
    expect(app.estado.itens.map((a) => a.caminho)).toEqual(["/b", "/a"]);
  });

  it("um exame que falha só encerra a espera", async () => {
    const { ponte, app } = montar();
    await listar(app, ponte, "/a");
    const f = app.adicionarCaminhos(["/b"]);
    await ponte.proxima("examinar").falhar("sem resposta");
    await f;
    expect(app.estado.itens.map((a) => a.caminho)).toEqual(["/a"]);
    expect(carregando(app.estado)).toBe(false);
  });

  it("o mesmo caminho dado duas vezes num exame é listado, diagnosticado e reparado uma vez", async () => {
    const { ponte, app } = montar();
    const f = app.adicionarCaminhos(["/p", "/p/x.docx"]);
    await ponte.proxima("examinar").responder([arquivo("/p/x.docx"), arquivo("/p/y.docx"), arquivo("/p/x.docx")]);
    await f;
    expect(app.estado.itens.map((a) => a.caminho)).toEqual(["/p/x.docx", "/p/y.docx"]);

    app.irPara("diagnostico");
    expect([...app.estado.exames.keys()]).toEqual(["/p/x.docx", "/p/y.docx"]);
    await ponte.proxima("diagnosticar").responder(resultadoDiagnostico("Reparavel"));
    await ponte.proxima("diagnosticar").responder(resultadoDiagnostico("Reparavel"));
    expect(ponte.pendentes("diagnosticar")).toHaveLength(0);

    app.irPara("reparo");
    await ponte.proxima("reparar").responder(resultadoReparo("/p/x.docx"));
    await ponte.proxima("reparar").responder(resultadoReparo("/p/y.docx"));
    expect(ponte.pendentes("reparar")).toHaveLength(0);
    expect([...app.estado.reparos.keys()]).toEqual(["/p/x.docx", "/p/y.docx"]);
  });

  it("respostas de antes de recomeçar não voltam para a lista nova", async () => {
    const { ponte, app } = montar();
    const f = app.adicionarCaminhos(["/a"]);
    app.recomecar();
    await ponte.proxima("examinar").responder([arquivo("/a")]);
    await f;
    expect(app.estado.itens).toEqual([]);
  });
});

describe("diagnósticos", () => {
  it("um de cada vez, na ordem, só os examináveis; seleciona o primeiro; falha vira texto", async () => {
    const { ponte, app } = montar();
    await listar(app, ponte, "/x.dwg", "/a", "/b");
    app.irPara("diagnostico");
    expect(app.estado.tela).toBe("diagnostico");
    expect(app.estado.selecionado).toBe("/a");
    expect([...app.estado.exames.entries()]).toEqual([
      ["/a", { estado: "lendo" }],
      ["/b", { estado: "fila" }],
    ]);
    expect(ponte.pendentes("diagnosticar").map((c) => c.args)).toEqual([["/a"]]);
    await ponte.proxima("diagnosticar").falhar("arquivo não encontrado: /a");
    expect(app.estado.exames.get("/a")).toEqual({ estado: "erro", erro: "arquivo não encontrado: /a" });
    expect(app.estado.exames.get("/b")).toEqual({ estado: "lendo" });
    await ponte.proxima("diagnosticar").responder(resultadoDiagnostico("Saudavel"));
    expect(app.estado.exames.get("/b")?.estado).toBe("ok");
  });

  it("sem examináveis seleciona o primeiro da lista", async () => {
    const { ponte, app } = montar();
    await listar(app, ponte, "/x.dwg");
    await app.iniciarDiagnosticos();
    expect(app.estado.selecionado).toBe("/x.dwg");
    expect(app.estado.exames.size).toBe(0);
  });

  it("respostas de uma rodada anterior que chegam depois de uma nova começar são ignoradas", async () => {
    const { ponte, app } = montar();
    await listar(app, ponte, "/a", "/b");
    app.irPara("diagnostico");
    const antiga = ponte.proxima("diagnosticar");
    app.irPara("arquivos");
    app.remover("/b");
    app.irPara("diagnostico");
    const nova = ponte.proxima("diagnosticar");
    await antiga.responder(resultadoDiagnostico("Irrecuperavel"));
    // The old run neither writes its answer nor goes on to the next file.
    expect(app.estado.exames.get("/a")).toEqual({ estado: "lendo" });
    expect(ponte.pendentes("diagnosticar")).toHaveLength(0);
    await nova.responder(resultadoDiagnostico("Reparavel"));
    expect([...app.estado.exames.keys()]).toEqual(["/a"]);
    expect(app.estado.exames.get("/a")).toMatchObject({ estado: "ok" });
  });
});

describe("reparos", () => {
  async function diagnosticados(vereditos: Array<[string, "Reparavel" | "ParcialmenteRecuperavel" | "Saudavel" | "Irrecuperavel"]>) {
    const m = montar();
    await listar(m.app, m.ponte, ...vereditos.map(([c]) => c));
    m.app.irPara("diagnostico");
    for (const [, v] of vereditos) await m.ponte.proxima("diagnosticar").responder(resultadoDiagnostico(v));
    return m;
  }

  it("repara só os consertáveis, na ordem, com o caminho como id", async () => {
    const { ponte, app } = await diagnosticados([
      ["/a", "Saudavel"],
      ["/b", "ParcialmenteRecuperavel"],
      ["/c", "Irrecuperavel"],
      ["/d", "Reparavel"],
    ]);
    app.irPara("reparo");
    expect([...app.estado.reparos.keys()]).toEqual(["/b", "/d"]);
    expect(ponte.proxima("reparar").args).toEqual(["/b", "/b"]);
  });

  it("os eventos do diário entram no arquivo do id, também depois da resposta; ids desconhecidos são descartados", async () => {
    const { ponte, app } = await diagnosticados([
      ["/a", "Reparavel"],
      ["/b", "Reparavel"],
    ]);
    app.irPara("reparo");
    ponte.diario("/a", entrada("início"));
    ponte.diario("/z", entrada("início"));
    ponte.diario("/b", entrada("início"));
    await ponte.proxima("reparar").responder(resultadoReparo("/a"));
    ponte.diario("/a", entrada("fim", "atrasado"));
    const a = app.estado.reparos.get("/a")!;
    expect(a.estado).toBe("ok");
    expect(a.eventos.map((e) => e.mensagem)).toEqual(["em início", "atrasado"]);
    expect(app.estado.reparos.has("/z")).toBe(false);
    // "/b" was queued: its early entry is cleared when its own repair starts.
    expect(app.estado.reparos.get("/b")).toEqual({ estado: "reparando", eventos: [] });
    await ponte.proxima("reparar").falhar("Não foi possível reparar: nenhum conteúdo aproveitável");
    expect(app.estado.reparos.get("/b")).toMatchObject({
      estado: "erro",
      erro: "Não foi possível reparar: nenhum conteúdo aproveitável",
    });
  });

  it("ao fim dos reparos, o resumo gravado leva cada arquivo dado; sem cópia nenhuma, nada é gravado", async () => {
    const { ponte, app } = await diagnosticados([
      ["/a", "Saudavel"],
      ["/b", "Reparavel"],
      ["/c", "Irrecuperavel"],
      ["/d", "Reparavel"],
    ]);
    app.irPara("reparo");
    await ponte.proxima("reparar").responder(resultadoReparo("/b"));
    expect(ponte.pendentes("gravarResumo")).toHaveLength(0);
    await ponte.proxima("reparar").falhar("Não foi possível reparar: disco cheio");
    const resumo = ponte.proxima("gravarResumo");
    expect((resumo.args[0] as Array<{ caminho: string; situacao: string }>).map((i) => [i.caminho, i.situacao])).toEqual([
      ["/a", "saudavel"],
      ["/b", "completo"],
      ["/c", "sem-conserto"],
      ["/d", "falhou"],
    ]);
    await resumo.falhar("disco cheio");
    expect(app.estado.tela).toBe("reparo");

    const outro = await diagnosticados([["/e", "Reparavel"]]);
    outro.app.irPara("reparo");
    await outro.ponte.proxima("reparar").falhar("não");
    expect(outro.ponte.pendentes("gravarResumo")).toHaveLength(0);
  });

  it("recomeçar descarta as respostas ainda pendentes do reparo", async () => {
    const { ponte, app } = await diagnosticados([
      ["/a", "Reparavel"],
      ["/b", "Reparavel"],
    ]);
    app.irPara("reparo");
    const pendente = ponte.proxima("reparar");
    app.recomecar();
    await pendente.responder(resultadoReparo("/a"));
    await assentar();
    expect(app.estado.reparos.size).toBe(0);
    expect(app.estado.tela).toBe("arquivos");
    expect(ponte.pendentes("reparar")).toHaveLength(0);
  });
});
