import { describe, expect, it } from "vitest";
import type { ResultadoReparo, Veredito } from "../ponte/registros";
import { arquivo, resultadoDiagnostico, resultadoReparo } from "../testes/ponteFalsa";
import { estadoInicial, type Estado, type EstadoExame, type EstadoReparo } from "./estado";
import { acaoAbrirPasta, conjuntosRelatorio, nomesDasPastas, tituloRelatorio } from "./relatorio";

type Caso = { caminho: string; exame?: Veredito | "erro"; reparo?: "erro" | Partial<ResultadoReparo> & { veredito?: Veredito } };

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
  return { ...estadoInicial("pt-BR", null), itens: casos.map((c) => arquivo(c.caminho)), exames, reparos };
}

const nomes = (l: Array<{ arquivo?: { caminho: string }; caminho?: string }>) => l.map((x) => x.arquivo?.caminho ?? x.caminho);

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
        { caminho: "/d/e.dwg" },
      ]),
    );
    expect(nomes(c.naoSalvos)).toEqual(["/d/a", "/d/c"]);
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
});
