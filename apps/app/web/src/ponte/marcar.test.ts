import { describe, expect, it } from "vitest";
import { marcarArquivo, marcarEntrada, marcarErro, marcarReparo } from "./marcar";
import type { ArquivoExaminado, ResultadoReparo } from "./registros";

const RLO = "\u202E";

describe("textos do lado nativo marcados na entrada", () => {
  it("o diário, o erro de um arquivo, a conferência e o erro de um comando", () => {
    expect(marcarEntrada({ hora: "", nivel: "ok", etapa: "fim", mensagem: `Gravado em /d/zfoto${RLO}gpj.jar`, tecnico: "a\u2028b" })).toEqual({
      hora: "",
      nivel: "ok",
      etapa: "fim",
      mensagem: "Gravado em /d/zfoto⟨U+202E⟩gpj.jar",
      tecnico: "a⟨U+2028⟩b",
    });
    const arquivo: ArquivoExaminado = {
      caminho: `/d/x${RLO}.txt`,
      nome: `x${RLO}.txt`,
      tamanho: 1,
      tamanho_legivel: "1 B",
      extensao: "txt",
      descricao: "Texto",
      suportado: true,
      observacoes: [],
      erro: `Não consegui ler /d/x${RLO}.txt\u{E0041}`,
    };
    const marcado = marcarArquivo(arquivo);
    expect(marcado.erro).toBe("Não consegui ler /d/x⟨U+202E⟩.txt⟨U+E0041⟩");
    // Names and paths stay as sent: the page hands them back to the native side.
    expect([marcado.caminho, marcado.nome]).toEqual([arquivo.caminho, arquivo.nome]);
    const limpo = { ...arquivo, erro: null };
    expect(marcarArquivo(limpo)).toBe(limpo);
    const reparo = marcarReparo({
      diagnostico: { resumo: "ok", achados: [`parte${RLO}.xml: cortada`], partes: [] },
      validacao: { abriu: false, arquivos_total: 1, arquivos_ok: 0, erro: `lido${RLO}` },
      eventos: [],
    } as unknown as ResultadoReparo);
    expect(reparo.diagnostico.achados).toEqual(["parte⟨U+202E⟩.xml: cortada"]);
    expect(reparo.validacao.erro).toBe("lido⟨U+202E⟩");
    expect(marcarErro(`sem motor: /d/a${RLO}b`)).toBe("sem motor: /d/a⟨U+202E⟩b");
  });
});
