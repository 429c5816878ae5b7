import { describe, expect, it } from "vitest";
import type { ArquivoExaminado, ResultadoReparo, Veredito } from "../ponte/registros";
import { arquivo, resultadoDiagnostico, resultadoReparo } from "../testes/ponteFalsa";
import { estadoInicial, type Estado, type EstadoExame, type EstadoReparo } from "./estado";
import { acaoAbrirPasta, conjuntosRelatorio, itensDoResumo, moverNaGrade, nomesDasPastas, tituloRelatorio, verificacaoRelatorio } from "./relatorio";

type Caso = {
  caminho: string;
  exame?: Veredito | "erro";
  reparo?: "erro" | Partial<ResultadoReparo> & { veredito?: Veredito };
  arquivo?: Partial<ArquivoExaminado>;
};

function estado(casos: Caso[]): Estado {
  const exames = new Map<string, EstadoExame>();
  const reparos = new Map<string, EstadoReparo>();
  for (const c of casos) {
    if (c.exame === "erro") exames.set(c.caminho, { estado: "erro", erro: "x" });
    else if (c.exame) exames.set(c.caminho, { estado: "ok", exame: resultadoDiagnostico(c.exame) });
    if (c.reparo === "erro") reparos.set(c.caminho, { estado: "erro", eventos: [], erro: "y" });
    else if (c.reparo) {
      const { veredito, ...resto } = c.reparo;
      reparos.set(c.caminho, { estado: "ok", eventos: [], feito: resultadoReparo(c.caminho, veredito, resto) });
    }
  }
  return { ...estadoInicial("pt-BR", null), itens: casos.map((c) => arquivo(c.caminho, c.arquivo)), exames, reparos };
}

const nomes = (l: Array<{ arquivo?: { caminho: string }; caminho?: string }>) => l.map((x) => x.arquivo?.caminho ?? x.caminho);

describe("resumo gravado da rodada", () => {
  it("um item para cada arquivo dado, na ordem da lista, com o que houve e por quê", () => {
    const e = estado([
      { caminho: "/d/a.docx", exame: "Reparavel", reparo: {} },
      { caminho: "/d/b.xls", exame: "ParcialmenteRecuperavel", reparo: { veredito: "ParcialmenteRecuperavel", percentual: 63.6 } },
      { caminho: "/d/c.pdf", exame: "Reparavel", reparo: { validacao: { abriu: false, arquivos_total: 1, arquivos_ok: 0, erro: null } } },
      { caminho: "/d/d.doc", exame: "Reparavel", reparo: "erro" },
      { caminho: "/d/e.png", exame: "Irrecuperavel" },
      { caminho: "/d/f.jpg", exame: "erro" },
      { caminho: "/d/g.txt", exame: "Saudavel" },
      { caminho: "/d/h.rar", arquivo: { suportado: false, reconhecido: true, descricao: "Arquivo RAR" } },
      { caminho: "/d/i.xyz", arquivo: { suportado: false, reconhecido: false } },
      { caminho: "/d/j.bin", arquivo: { erro: "Permissão negada" } },
    ]);
    const itens = itensDoResumo(conjuntosRelatorio(e), e.itens);
    expect(itens.map((i) => [i.caminho, i.situacao, i.motivo ?? ""])).toEqual([
      ["/d/a.docx", "completo", ""],
      ["/d/b.xls", "parcial", ""],
      ["/d/c.pdf", "nao-conferido", ""],
      ["/d/d.doc", "falhou", "y"],
      ["/d/e.png", "sem-conserto", ""],
      ["/d/f.jpg", "sem-conserto", "x"],
      ["/d/g.txt", "saudavel", ""],
      ["/d/h.rar", "sem-motor", "Arquivo RAR"],
      ["/d/i.xyz", "desconhecido", ""],
      ["/d/j.bin", "sem-conserto", "Permissão negada"],
    ]);
    expect(itens[1]).toMatchObject({ saida: "/d/Reparados/b.xls", percentual: 63.6 });
  });

  it("29 arquivos dados, 29 linhas, cada um uma vez", () => {
    const casos: Caso[] = Array.from({ length: 29 }, (_, i) =>
      i % 3 === 0
        ? { caminho: `/d/${i}.docx`, exame: "Reparavel", reparo: {} }
        : i % 3 === 1
          ? { caminho: `/d/${i}.txt`, exame: "Saudavel" }
          : { caminho: `/d/${i}.rar`, arquivo: { suportado: false, reconhecido: true, descricao: "" } },
    );
    const e = estado([...casos, casos[0]]);
    const itens = itensDoResumo(conjuntosRelatorio(e), e.itens);
    expect(itens.map((i) => i.caminho)).toEqual(casos.map((c) => c.caminho));
    // A type without a description is named by its extension.
    expect(itens[2]).toMatchObject({ situacao: "sem-motor", motivo: ".rar" });
  });
});

describe("conjuntos do relatório", () => {
  it("um completo e um parcial; pasta única aberta com abrir porque são dois", () => {
    const c = conjuntosRelatorio(
      estado([
        { caminho: "/d/a.docx", exame: "Reparavel", reparo: {} },
        { caminho: "/d/b.xls", exame: "ParcialmenteRecuperavel", reparo: { veredito: "ParcialmenteRecuperavel", percentual: 63.6 } },
      ]),
    );
    expect(nomes(c.completos)).toEqual(["/d/a.docx"]);
    expect(nomes(c.parciais)).toEqual(["/d/b.xls"]);
    expect(c.pastas).toEqual(["/d/Reparados"]);
    expect(acaoAbrirPasta(c)).toEqual({ comando: "abrir", caminho: "/d/Reparados" });
  });

  it("um só salvo: mostrar seleciona a cópia", () => {
    const c = conjuntosRelatorio(estado([{ caminho: "/d/a.docx", exame: "Reparavel", reparo: {} }]));
    expect(acaoAbrirPasta(c)).toEqual({ comando: "mostrar", caminho: "/d/Reparados/a.docx" });
  });

  it("sem conserto: diagnóstico que falhou, irrecuperável; reparo que falhou à parte; saudável e não examinável em nenhum", () => {
    const c = conjuntosRelatorio(
      estado([
        { caminho: "/d/a", exame: "erro" },
        { caminho: "/d/b", exame: "Reparavel", reparo: "erro" },
        { caminho: "/d/c", exame: "Irrecuperavel" },
        { caminho: "/d/d", exame: "Saudavel" },
        { caminho: "/d/e.dwg", arquivo: { suportado: false } },
      ]),
    );
    expect(nomes(c.naoSalvos)).toEqual(["/d/a", "/d/c"]);
    expect(c.naoSalvos.map((x) => x.erro)).toEqual(["x", undefined]);
    expect(c.falhados.map((f) => [f.arquivo.caminho, f.erro])).toEqual([["/d/b", "y"]]);
    expect(c.salvos).toEqual([]);
    expect(c.originaisIntactos).toBe(true);
    expect(c.pastas).toEqual([]);
    expect(acaoAbrirPasta(c)).toBeNull();
  });

  it("pastas distintas na ordem em que aparecem; um original mudado tira o 'intactos'", () => {
    const c = conjuntosRelatorio(
      estado([
        { caminho: "/x/a", exame: "Reparavel", reparo: {} },
        { caminho: "/y/b", exame: "Reparavel", reparo: { original_intacto: false } },
        { caminho: "/x/c", exame: "Reparavel", reparo: {} },
      ]),
    );
    expect(c.pastas).toEqual(["/x/Reparados", "/y/Reparados"]);
    expect(c.originaisIntactos).toBe(false);
  });

  it("as pastas pelo nome que têm no disco, cada nome uma vez, seja qual for o idioma da tela", () => {
    const c = conjuntosRelatorio(
      estado([
        { caminho: "/x/a", exame: "Reparavel", reparo: { pasta: "/x/Reparados" } },
        { caminho: "/y/b", exame: "Reparavel", reparo: { pasta: "/y/Reparados" } },
        { caminho: "/z/c", exame: "Reparavel", reparo: { pasta: "/z/修復済み" } },
      ]),
    );
    expect(nomesDasPastas(c)).toEqual(["Reparados", "修復済み"]);
    expect(nomesDasPastas(conjuntosRelatorio(estado([{ caminho: "/d/a", exame: "Irrecuperavel" }])))).toEqual([]);
  });

  it("uma cópia cuja conferência falhou fica à parte: nem completa nem em parte", () => {
    const v = (abriu: boolean, total: number, ok: number, erro: string | null = null) => ({ validacao: { abriu, arquivos_total: total, arquivos_ok: ok, erro } });
    const c = conjuntosRelatorio(
      estado([
        { caminho: "/d/ok.gif", exame: "Reparavel", reparo: v(true, 1, 1) },
        { caminho: "/d/nao-abriu.gif", exame: "Reparavel", reparo: { ...v(false, 1, 0, "bad code"), veredito: "ParcialmenteRecuperavel" } },
        { caminho: "/d/menos.pdf", exame: "Reparavel", reparo: { ...v(true, 5, 4), veredito: "ParcialmenteRecuperavel" } },
        { caminho: "/d/erro.json", exame: "Reparavel", reparo: v(true, 1, 1, "linha 1, coluna 2") },
        { caminho: "/d/parcial.mp3", exame: "ParcialmenteRecuperavel", reparo: { ...v(true, 0, 0), veredito: "ParcialmenteRecuperavel" } },
      ]),
    );
    expect(nomes(c.completos)).toEqual(["/d/ok.gif"]);
    expect(nomes(c.parciais)).toEqual(["/d/parcial.mp3"]);
    expect(nomes(c.naoConferidos)).toEqual(["/d/nao-abriu.gif", "/d/menos.pdf", "/d/erro.json"]);
    expect(tituloRelatorio(c)).toEqual({ id: "rel-com-falhas" });
  });

  it("cada arquivo dado tem a sua linha: saudável, tipo ainda sem conserto, tipo desconhecido, ilegível, e os demais", () => {
    const casos: Caso[] = [
      { caminho: "/d/salvo.docx", exame: "Reparavel", reparo: {} },
      { caminho: "/d/saudavel.pdf", exame: "Saudavel" },
      { caminho: "/d/arquivo.rar", arquivo: { suportado: false, reconhecido: true, descricao: "Arquivo RAR" } },
      { caminho: "/d/coisa.xyz", arquivo: { suportado: false, reconhecido: false } },
      { caminho: "/d/ilegivel.doc", arquivo: { suportado: false, erro: "Não consegui ler o arquivo: sem permissão" } },
      { caminho: "/d/diag-falhou.xls", exame: "erro" },
      { caminho: "/d/reparo-falhou.pptx", exame: "Reparavel", reparo: "erro" },
      { caminho: "/d/perdido.zip", exame: "Irrecuperavel" },
    ];
    const c = conjuntosRelatorio(estado(casos));
    const todos = [
      ...nomes(c.salvos),
      ...nomes(c.falhados),
      ...nomes(c.naoSalvos),
      ...nomes(c.deixados),
    ].sort();
    expect(todos).toEqual(casos.map((x) => x.caminho).sort());
    expect(c.deixados.map((d) => [d.arquivo.caminho, d.motivo])).toEqual([
      ["/d/saudavel.pdf", "saudavel"],
      ["/d/arquivo.rar", "sem-motor"],
      ["/d/coisa.xyz", "desconhecido"],
    ]);
    expect(c.naoSalvos.map((x) => [x.arquivo.caminho, x.erro])).toEqual([
      ["/d/ilegivel.doc", "Não consegui ler o arquivo: sem permissão"],
      ["/d/diag-falhou.xls", "x"],
      ["/d/perdido.zip", undefined],
    ]);
  });

  it("sem nada gravado não há pasta nem conferência a relatar", () => {
    const nada = conjuntosRelatorio(
      estado([
        { caminho: "/ro/a.docx", exame: "Reparavel", reparo: "erro" },
        { caminho: "/ro/b.docx", exame: "Reparavel", reparo: "erro" },
      ]),
    );
    expect(nada.pastas).toEqual([]);
    expect(verificacaoRelatorio(nada)).toBe("rel-sem-verificacao");
    expect(tituloRelatorio(nada)).toEqual({ id: "rel-nada-salvo" });
    const algo = conjuntosRelatorio(estado([{ caminho: "/d/a.docx", exame: "Reparavel", reparo: {} }]));
    expect(verificacaoRelatorio(algo)).toBe("rel-verificacao-v");
  });

  it("um original que sumiu durante o reparo não é contado como conferido nem intacto", () => {
    const e = estado([
      { caminho: "/d/a.docx", exame: "Reparavel", reparo: {} },
      { caminho: "/d/b.docx", exame: "Reparavel", reparo: "erro" },
      { caminho: "/d/c.docx", exame: "Reparavel", reparo: "erro" },
    ]);
    const reparos = new Map(e.reparos);
    const sumiu = "O original não está mais em /d/b.docx: foi apagado ou movido durante o trabalho.";
    reparos.set("/d/b.docx", {
      estado: "erro",
      erro: "arquivo não encontrado: /d/b.docx",
      eventos: [
        { hora: "", nivel: "info", etapa: "início", mensagem: "Original aberto" },
        { hora: "", nivel: "erro", etapa: "fim", mensagem: sumiu },
      ],
    });
    const c = conjuntosRelatorio({ ...e, reparos });
    expect(c.originaisIntactos).toBe(false);
    expect(c.originaisComProblema.map((a) => a.caminho)).toEqual(["/d/b.docx"]);
    expect(c.falhados.map((f) => f.original)).toEqual([sumiu, undefined]);
    // Checked at the end: only the saved one; the two failed ones were not.
    expect(c.originaisConferidos).toBe(1);
    expect(c.originaisTotal).toBe(3);
  });

  it("a lista do relatório anda pelas setas: linhas para cima e para baixo, paradas de lado, espelhadas em rtl", () => {
    const colunas = [3, 3, 1, 1];
    expect(moverNaGrade("ArrowDown", { l: 0, c: 0 }, colunas, false)).toEqual({ l: 1, c: 0 });
    expect(moverNaGrade("ArrowRight", { l: 1, c: 0 }, colunas, false)).toEqual({ l: 1, c: 1 });
    expect(moverNaGrade("ArrowRight", { l: 1, c: 2 }, colunas, false)).toEqual({ l: 1, c: 2 });
    expect(moverNaGrade("ArrowLeft", { l: 1, c: 0 }, colunas, true)).toEqual({ l: 1, c: 1 });
    // A row with fewer stops takes the focus on its last one.
    expect(moverNaGrade("ArrowDown", { l: 1, c: 2 }, colunas, false)).toEqual({ l: 2, c: 0 });
    expect(moverNaGrade("End", { l: 0, c: 0 }, colunas, false)).toEqual({ l: 3, c: 0 });
    expect(moverNaGrade("Home", { l: 3, c: 0 }, colunas, false)).toEqual({ l: 0, c: 0 });
    expect(moverNaGrade("ArrowUp", { l: 0, c: 0 }, colunas, false)).toEqual({ l: 0, c: 0 });
    expect(moverNaGrade("Tab", { l: 0, c: 0 }, colunas, false)).toBeNull();
    expect(moverNaGrade("ArrowDown", { l: 0, c: 0 }, [], false)).toBeNull();
  });
});
