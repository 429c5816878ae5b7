// Language, theme and drag handling of the page's operations.
import { afterEach, describe, expect, it } from "vitest";
import { definirIdiomaTela, idiomaTela } from "../catalogo/telas";
import { PonteFalsa, arquivo, assentar } from "../testes/ponteFalsa";
import { Aplicacao } from "./aplicacao";
import { estadoInicial } from "./estado";
import type { Armazenamento } from "./preferencias";

function montar() {
  const ponte = new PonteFalsa();
  const guardado: Record<string, string> = {};
  const armazenamento: Armazenamento = {
    getItem: (k) => guardado[k] ?? null,
    setItem: (k, v) => {
      guardado[k] = v;
    },
  };
  const app = new Aplicacao(ponte, estadoInicial("pt-BR", null), armazenamento);
  return { ponte, app, guardado };
}

async function comArquivos(app: Aplicacao, ponte: PonteFalsa, caminhos: string[]) {
  const feito = app.adicionarCaminhos(caminhos);
  await ponte.proxima("examinar").responder(caminhos.map((c) => arquivo(c)));
  await feito;
}

afterEach(() => definirIdiomaTela("pt-BR"));

describe("troca de idioma", () => {
  it("guarda, avisa o lado nativo e examina de novo a lista na ordem dela", async () => {
    const { ponte, app, guardado } = montar();
    await comArquivos(app, ponte, ["/a/1.docx", "/a/2.docx", "/a/3.docx"]);

    const troca = app.trocarIdioma("en");
    expect(guardado.idioma).toBe("en");
    expect(idiomaTela()).toBe("en");
    expect(app.estado.idioma).toBe("en");
    // The examination waits for the native language.
    expect(ponte.pendentes("examinar")).toHaveLength(0);
    const definir = ponte.proxima("definir_idioma");
    expect(definir.args).toEqual(["en"]);
    await definir.responder("en");
    const exame = ponte.proxima("examinar");
    expect(exame.args).toEqual([["/a/1.docx", "/a/2.docx", "/a/3.docx"]]);
    await exame.responder(["/a/3.docx", "/a/1.docx", "/a/2.docx"].map((c) => arquivo(c, { descricao: "Document" })));
    await troca;
    expect(app.estado.itens.map((a) => [a.caminho, a.descricao])).toEqual([
      ["/a/1.docx", "Document"],
      ["/a/2.docx", "Document"],
      ["/a/3.docx", "Document"],
    ]);
    expect(app.estado.examesPendentes).toBe(0);
  });

  it("não traz de volta uma linha tirada nem perde um lote chegado no meio", async () => {
    const { ponte, app } = montar();
    await comArquivos(app, ponte, ["/a/1.docx", "/a/2.docx"]);
    const troca = app.trocarIdioma("fr");
    await ponte.proxima("definir_idioma").responder("fr");
    const reexame = ponte.proxima("examinar");

    app.remover("/a/1.docx");
    await comArquivos(app, ponte, ["/a/9.docx"]);
    await reexame.responder(["/a/1.docx", "/a/2.docx"].map((c) => arquivo(c, { descricao: "Fichier" })));
    await troca;

    expect(app.estado.itens.map((a) => [a.caminho, a.descricao])).toEqual([
      ["/a/2.docx", "Fichier"],
      ["/a/9.docx", "Documento"],
    ]);
  });

  it("uma resposta de uma troca anterior não sobrescreve a da troca mais nova", async () => {
    const { ponte, app } = montar();
    await comArquivos(app, ponte, ["/a/1.docx"]);
    const primeira = app.trocarIdioma("fr");
    await ponte.proxima("definir_idioma").responder("fr");
    const exameFr = ponte.proxima("examinar");
    const segunda = app.trocarIdioma("de");
    await ponte.proxima("definir_idioma").responder("de");
    await ponte.proxima("examinar").responder([arquivo("/a/1.docx", { descricao: "Dokument" })]);
    await exameFr.responder([arquivo("/a/1.docx", { descricao: "Document" })]);
    await Promise.all([primeira, segunda]);
    expect(app.estado.itens[0].descricao).toBe("Dokument");
  });

  it("examina de novo mesmo quando definir_idioma falha, e deixa a lista se o exame falhar", async () => {
    const { ponte, app } = montar();
    await comArquivos(app, ponte, ["/a/1.docx"]);
    const troca = app.trocarIdioma("it");
    await ponte.proxima("definir_idioma").falhar("sem idioma");
    await ponte.proxima("examinar").falhar("falhou");
    await troca;
    expect(app.estado.itens.map((a) => a.descricao)).toEqual(["Documento"]);
  });

  it("fora da tela de arquivos só avisa o lado nativo", async () => {
    const { ponte, app } = montar();
    await comArquivos(app, ponte, ["/a/1.docx"]);
    app.irPara("diagnostico");
    ponte.chamadas.length = 0;
    await app.trocarIdioma("ja");
    expect(ponte.chamadas.map((c) => c.comando)).toEqual(["definir_idioma"]);
  });
});

describe("tema", () => {
  it("o botão guarda o oposto do que se vê", () => {
    const { app, guardado } = montar();
    app.alternarTema(true);
    expect(guardado.tema).toBe("claro");
    expect(app.estado.tema).toBe("claro");
    app.alternarTema(false);
    expect(guardado.tema).toBe("escuro");
  });
});

describe("arrastar", () => {
  it("realça ao passar, e uma saída logo antes de soltar não cancela o que foi solto", async () => {
    const { ponte, app } = montar();
    app.iniciar();
    ponte.arraste("over");
    expect(app.estado.arrastando).toBe(true);
    ponte.arraste("leave");
    expect(app.estado.arrastando).toBe(false);
    ponte.arraste("drop", ["/b/x.pdf"]);
    await ponte.proxima("examinar").responder([arquivo("/b/x.pdf")]);
    expect(app.estado.itens.map((a) => a.caminho)).toEqual(["/b/x.pdf"]);
  });

  it("fora da tela de arquivos nada muda", async () => {
    const { ponte, app } = montar();
    app.iniciar();
    await comArquivos(app, ponte, ["/a/1.docx"]);
    app.irPara("diagnostico");
    ponte.arraste("over");
    ponte.arraste("drop", ["/b/x.pdf"]);
    await assentar();
    expect(app.estado.arrastando).toBe(false);
    expect(ponte.pendentes("examinar")).toHaveLength(0);
  });
});

describe("troca de idioma pelas setas", () => {
  it("passando por três línguas seguidas examina a lista uma vez, na última", async () => {
    const ponte = new PonteFalsa();
    const app = new Aplicacao(ponte, estadoInicial("pt-BR", null), null, 30);
    await comArquivos(app, ponte, ["/a/1.docx", "/a/2.docx"]);
    const trocas = (["en", "es", "fr"] as const).map((i) => app.trocarIdioma(i));
    for (const codigo of ["en", "es", "fr"]) await ponte.proxima("definir_idioma").responder(codigo);
    await new Promise((ok) => setTimeout(ok, 60));
    const exames = ponte.pendentes("examinar");
    expect(exames).toHaveLength(1);
    await ponte.proxima("examinar").responder([arquivo("/a/1.docx", { descricao: "Document" }), arquivo("/a/2.docx")]);
    await Promise.all(trocas);
    expect(app.estado.idioma).toBe("fr");
    expect(app.estado.itens[0].descricao).toBe("Document");
  });
});

describe("exame que não traz nada", () => {
  it("uma falha diz a razão, uma resposta vazia diz que nada foi achado, e o próximo lote limpa o aviso", async () => {
    const { ponte, app } = montar();
    const primeiro = app.adicionarCaminhos(["/sem-permissao"]);
    await ponte.proxima("examinar").falhar("Permission denied (os error 13)");
    await primeiro;
    expect(app.estado.avisoExame).toEqual({ id: "arq-erro-exame", args: { erro: "Permission denied (os error 13)" } });
    expect(app.estado.itens).toEqual([]);

    const segundo = app.adicionarCaminhos(["/vazia"]);
    expect(app.estado.avisoExame).toBeNull();
    await ponte.proxima("examinar").responder([]);
    await segundo;
    expect(app.estado.avisoExame).toEqual({ id: "arq-nada-encontrado" });

    await comArquivos(app, ponte, ["/a/1.docx"]);
    expect(app.estado.avisoExame).toBeNull();
  });
});
