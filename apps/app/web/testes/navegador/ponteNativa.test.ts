// The screens against a scripted native side: failures, large diagnoses, late events, drops.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { abrirSessao, carregar, fotografar, novaPagina, type Pagina, type Sessao } from "./navegador";
import { SCRIPT_NATIVO_FALSO } from "./nativoFalso";

let sessao: Sessao;

beforeAll(async () => {
  sessao = await abrirSessao();
});

afterAll(async () => {
  await sessao?.fechar();
});

const limpo = (s: string | null) => (s ?? "").replace(/[\u2066-\u2069]/g, "");

/** Installs the answers of `examinar`, `diagnosticar` and `reparar` inside the page. */
async function roteiro(p: Pagina) {
  await p.pagina.evaluate(() => {
    const arquivo = (caminho: string, extra: Record<string, unknown> = {}) => {
      const nome = caminho.slice(caminho.lastIndexOf("/") + 1);
      return {
        caminho,
        nome,
        tamanho: 2048,
        tamanho_legivel: "2,0 KB",
        extensao: nome.slice(nome.lastIndexOf(".") + 1).toLowerCase(),
        descricao: "Documento do Word",
        suportado: true,
        observacoes: [],
        erro: null,
        ...extra,
      };
    };
    const diagnostico = (veredito: string, n: number) => ({
      motor: "zip",
      tamanho: 2048,
      veredito,
      resumo: `Resumo ${veredito}`,
      achados: ["O índice central está danificado."],
      contagem: { integros: n, com_erros: 0, parciais: 0, perdidos: 0, nao_conferidos: 0, refeitos: 0 },
      bytes_esperados: 0,
      bytes_recuperados: 0,
      partes: Array.from({ length: n }, (_, i) => ({
        nome: `parte-${i + 1}.xml`,
        estado: "Integro",
        tamanho_esperado: 100,
        recuperado: 100,
        observacao: "",
      })),
    });
    const f = window.__falso;
    f.respostas.examinar = (a: Record<string, unknown>) =>
      (a.caminhos as string[]).flatMap((c) =>
        c === "/dados/pasta"
          ? [arquivo("/dados/pasta/falha.docx"), arquivo("/dados/pasta/grande.docx"), arquivo("/dados/pasta/quebra.docx")]
          : [arquivo(c)],
      );
    f.respostas.diagnosticar = (a: Record<string, unknown>) => {
      const c = a.caminho as string;
      if (c.endsWith("falha.docx")) return { erro: "erro de leitura: Permission denied (os error 13)" };
      return { diagnostico: diagnostico("Reparavel", c.endsWith("grande.docx") ? 600 : 2), percentual: 100, eventos: [] };
    };
    f.segurados.add("reparar");
  });
}

async function ateDiagnostico(p: Pagina) {
  await p.pagina.evaluate(() => window.__falso.evento("arraste", { tipo: "entrar", x: 10, y: 10 }));
  // GTK sends a leave just before the drop.
  await p.pagina.evaluate(() => window.__falso.evento("arraste", { tipo: "sair", x: 10, y: 10 }));
  await p.pagina.evaluate(() =>
    window.__falso.evento("arraste", { tipo: "soltar", caminhos: ["/dados/pasta", "/dados/pasta/grande.docx"], x: 10, y: 10 }),
  );
  await p.pagina.locator(".lista-arquivos .linha-arquivo").nth(2).waitFor();
  // The folder and a file inside it: listed once.
  expect(await p.pagina.locator(".lista-arquivos .linha-arquivo").count()).toBe(3);
  await p.pagina.getByRole("button", { name: "Examinar arquivos" }).click();
  await p.pagina.waitForFunction(() => document.querySelectorAll(".lista-exames .chip-sucesso, .lista-exames .chip-perigo").length === 3);
}

describe("com um lado nativo roteirizado", () => {
  it("diagnóstico que falha, 600 partes, reparo que falha depois do diagnóstico e evento atrasado", async () => {
    const p = await novaPagina(sessao, { antes: SCRIPT_NATIVO_FALSO });
    await carregar(p, sessao);
    await roteiro(p);
    const { pagina } = p;
    await ateDiagnostico(p);

    // The failed diagnosis: its chip and, selected, the error box.
    const falha = pagina.getByRole("option", { name: /falha\.docx/ });
    expect(await falha.textContent()).toContain("Não deu para ler");
    await falha.click();
    expect(limpo(await pagina.locator(".caixa-erro").textContent())).toBe(
      "Não conseguimos ler este arquivo: erro de leitura: Permission denied (os error 13)",
    );

    // 600 parts: all counted, 500 drawn.
    await pagina.getByRole("option", { name: /grande\.docx/ }).click();
    expect(await pagina.locator(".figura-valor").first().textContent()).toBe("600");
    await pagina.locator("details.partes summary").click();
    expect(await pagina.locator("details.partes tbody tr").count()).toBe(500);
    expect(limpo(await pagina.locator(".tela h1").textContent())).toBe("Dá para consertar 2 de 3 arquivos");

    await pagina.getByRole("button", { name: "Técnico" }).click();
    await pagina.locator(".rodape .botao.primario").click();
    await pagina.locator(".tela-reparo").waitFor();
    await pagina.waitForFunction(() => window.__falso.quantosPendentes("reparar") === 1);
    expect(await pagina.evaluate(() => window.__falso.chamadas.filter((c) => c.comando === "reparar").map((c) => c.args))).toEqual([
      { id: "/dados/pasta/grande.docx", caminho: "/dados/pasta/grande.docx" },
    ]);

    // The first repair runs to its end; one journal entry arrives after its answer. News of running
    // work is drawn at most every 100 ms, at a frame: each entry is followed by that pause and two
    // frames, so that the next draw has happened whenever the previous one was.
    const diario = (id: string, etapa: string, mensagem: string, nivel = "info") =>
      pagina.evaluate(
        (d) => {
          window.__falso.evento("diario", { id: d.id, evento: { hora: "2025-03-09 07:05:07", nivel: d.nivel, etapa: d.etapa, mensagem: d.mensagem } });
          return new Promise((ok) => setTimeout(() => requestAnimationFrame(() => requestAnimationFrame(ok)), 100));
        },
        { id, etapa, mensagem, nivel },
      );
    const g = "/dados/pasta/grande.docx";
    await diario(g, "início", "Original aberto só para leitura.");
    await diario(g, "diagnóstico", "Partes conferidas.");
    await diario(g, "validação", "Conferido com um leitor independente.");
    expect(await pagina.locator(".tarefa-feita").count()).toBe(3);
    expect(await pagina.locator(".licao-titulo").textContent()).toBe("Conferindo se o resultado abre");
    await diario(g, "reparo", "Cópia gravada.");
    expect(await pagina.locator(".tarefa-feita").count()).toBe(3);
    await pagina.evaluate(() =>
      window.__falso.responder("reparar", {
        saida: "/dados/pasta/Reparados/grande (reparado).docx",
        pasta: "/dados/pasta/Reparados",
        relatorio: "/dados/pasta/Reparados/grande (reparado) - relatório.txt",
        diagnostico: { motor: "zip", tamanho: 1, veredito: "Reparavel", resumo: "", achados: [], contagem: { integros: 0, com_erros: 0, parciais: 0, perdidos: 0, nao_conferidos: 0, refeitos: 0 }, bytes_esperados: 0, bytes_recuperados: 0, partes: [] },
        percentual: 100,
        validacao: { abriu: true, arquivos_total: 1, arquivos_ok: 1, erro: null },
        original_intacto: true,
        eventos: [],
      }),
    );

    // The second repair fails after its diagnosis; a late entry of the first one still lands.
    await pagina.waitForFunction(() => window.__falso.quantosPendentes("reparar") === 1);
    const q = "/dados/pasta/quebra.docx";
    await diario(g, "fim", "Original conferido: nada mudou.", "ok");
    await diario(q, "início", "Original aberto só para leitura.");
    await diario(q, "diagnóstico", "Nada aproveitável.", "erro");
    await diario("/outro/arquivo.docx", "início", "De outra janela.");
    await pagina.evaluate(() =>
      window.__falso.responder("reparar", null, "Não foi possível reparar: nenhum conteúdo aproveitável"),
    );
    await pagina.waitForFunction(() => document.querySelector(".tela h1")?.textContent === "Reparo concluído");
    expect(await pagina.locator(".licao-titulo").textContent()).toBe("Não foi possível reparar");
    expect(await pagina.locator(".licao-texto").textContent()).toBe("Não foi possível reparar: nenhum conteúdo aproveitável");
    expect(await pagina.locator(".tarefa").evaluateAll((t) => t.map((x) => x.className))).toEqual([
      "tarefa tarefa-feita",
      "tarefa tarefa-afazer",
      "tarefa tarefa-afazer",
      "tarefa tarefa-afazer",
      "tarefa tarefa-afazer",
    ]);
    expect(await pagina.locator(".licao .diario").textContent()).not.toContain("De outra janela.");
    expect(await pagina.locator(".fila .barra-fila.perigo").count()).toBe(1);
    await fotografar(p, "3-reparo-falhou-tecnico");

    // A drop outside the files screen changes nothing.
    const antes = await pagina.evaluate(() => window.__falso.chamadas.length);
    await pagina.evaluate(() => window.__falso.evento("arraste", { tipo: "entrar", x: 1, y: 1 }));
    await pagina.evaluate(() => window.__falso.evento("arraste", { tipo: "soltar", caminhos: ["/novo.pdf"], x: 1, y: 1 }));
    expect(await pagina.evaluate(() => window.__falso.chamadas.length)).toBe(antes);

    await pagina.getByRole("button", { name: "Ver o relatório" }).click();
    await pagina.locator(".tela-relatorio").waitFor();
    // The failed repair is counted apart from the file whose diagnosis failed.
    expect(await pagina.locator(".resultado-valor").allTextContents()).toEqual(["1", "0", "1", "1", "Intactos"]);
    expect(limpo(await pagina.locator(".tela h1").textContent())).toBe("Nem todos os reparos deram certo.");
    expect(await pagina.locator(".relatorio-fatos dd").first().textContent()).toBe("pasta/Reparados");
    // One saved file: the folder button shows it selected.
    await pagina.getByRole("button", { name: /Abrir pasta/ }).click();
    // Each link is named with the copy it opens.
    await pagina.getByRole("button", { name: "Relatório grande (reparado).docx", exact: true }).click();
    const ultimas = await pagina.evaluate(() => window.__falso.chamadas.slice(-2).map((c) => [c.comando, c.args]));
    expect(ultimas).toEqual([
      ["mostrar", { caminho: "/dados/pasta/Reparados/grande (reparado).docx" }],
      ["abrir", { caminho: "/dados/pasta/Reparados/grande (reparado) - relatório.txt" }],
    ]);
    expect(p.problemas).toEqual([]);
    await p.contexto.close();
  });

  it("cada falha diz o que houve onde aconteceu: exame, reparo, abrir e a pasta", async () => {
    const p = await novaPagina(sessao, { antes: SCRIPT_NATIVO_FALSO });
    await carregar(p, sessao);
    await roteiro(p);
    const { pagina } = p;
    const soltar = (caminhos: string[]) =>
      pagina.evaluate((c) => window.__falso.evento("arraste", { tipo: "soltar", caminhos: c, x: 0, y: 0 }), caminhos);
    await pagina.evaluate(() => {
      const f = window.__falso;
      const anterior = f.respostas.examinar as (a: Record<string, unknown>) => unknown;
      f.respostas.examinar = (a: Record<string, unknown>) => {
        const c = (a.caminhos as string[])[0];
        if (c === "/trancada") return { erro: "Permission denied (os error 13)" };
        if (c === "/vazia") return [];
        return anterior(a);
      };
    });
    await soltar(["/trancada"]);
    const aviso = pagina.locator(".zona-aviso[role=alert]");
    await aviso.waitFor();
    expect(limpo(await aviso.textContent())).toBe("Não foi possível examinar os arquivos: Permission denied (os error 13)");
    await fotografar(p, "1-arquivos-exame-falhou");
    await soltar(["/vazia"]);
    await pagina.waitForFunction(() => document.querySelector(".zona-aviso")?.textContent?.startsWith("Não encontramos"));

    await soltar(["/d/um.docx", "/d/dois.docx"]);
    await pagina.locator(".lista-arquivos .linha-arquivo").nth(1).waitFor();
    expect(await aviso.count()).toBe(0);
    await pagina.getByRole("button", { name: "Examinar arquivos" }).click();
    await pagina.locator(".rodape .botao.primario:not([disabled])").click();
    await pagina.waitForFunction(() => window.__falso.quantosPendentes("reparar") === 1);
    await pagina.evaluate(() =>
      window.__falso.responder("reparar", {
        saida: "/d/Reparados/um (reparado).docx",
        pasta: "/d/Reparados",
        relatorio: "/d/Reparados/um (reparado).docx - relatório.txt",
        diagnostico: { motor: "zip", tamanho: 1, veredito: "Reparavel", resumo: "", achados: [], contagem: { integros: 0, com_erros: 0, parciais: 0, perdidos: 0, nao_conferidos: 0, refeitos: 0 }, bytes_esperados: 0, bytes_recuperados: 0, partes: [] },
        percentual: 100,
        validacao: { abriu: true, arquivos_total: 1, arquivos_ok: 1, erro: null },
        original_intacto: true,
        eventos: [],
      }),
    );
    await pagina.waitForFunction(() => window.__falso.quantosPendentes("reparar") === 1);
    const motivo = "Não foi possível reparar: o disco está cheio (os error 28)";
    await pagina.evaluate((m) => window.__falso.responder("reparar", null, m), motivo);
    await pagina.waitForFunction(() => document.querySelector(".tela h1")?.textContent === "Reparo concluído");
    // The last file failed: the card and its queue row say so, with the reason.
    expect(await pagina.locator(".licao-titulo").textContent()).toBe("Não foi possível reparar");
    expect(await pagina.locator(".licao-texto").textContent()).toBe(motivo);
    expect(await pagina.locator(".fila .linha-sub.perigo").textContent()).toBe(motivo);
    await fotografar(p, "3-reparo-ultimo-falhou");

    await pagina.getByRole("button", { name: "Ver o relatório" }).click();
    await pagina.locator(".tela-relatorio").waitFor();
    expect(limpo(await pagina.locator(".tela h1").textContent())).toBe("Nem todos os reparos deram certo.");
    expect(await pagina.locator(".resultado-valor").allTextContents()).toEqual(["1", "0", "0", "1", "Intactos"]);
    expect(await pagina.locator(".relatorio-motivo").first().textContent()).toBe(motivo);
    await pagina.evaluate(() => {
      window.__falso.respostas.abrir = { erro: "Nenhum aplicativo abre este tipo de arquivo" };
      window.__falso.respostas.mostrar = { erro: "O gerenciador de arquivos não respondeu" };
    });
    await pagina.locator(".relatorio-links button").first().click();
    const falhaAbrir = pagina.locator(".relatorio-motivo [role=alert]");
    await falhaAbrir.waitFor();
    expect(limpo(await falhaAbrir.textContent())).toBe(
      "Não foi possível abrir um (reparado).docx: Nenhum aplicativo abre este tipo de arquivo",
    );
    await fotografar(p, "4-relatorio-abrir-falhou");
    await pagina.locator(".rodape .botao.primario").click();
    const falhaPasta = pagina.locator(".rodape .nota.perigo[role=alert]");
    await falhaPasta.waitFor();
    expect(limpo(await falhaPasta.textContent())).toBe("Não foi possível abrir Reparados: O gerenciador de arquivos não respondeu");
    expect(await falhaAbrir.count()).toBe(0);
    expect(p.problemas).toEqual([]);
    await p.contexto.close();
  });

  it("um nome que mente se mostra como é, e uma cópia que executa só se mostra na pasta", async () => {
    const p = await novaPagina(sessao, { antes: SCRIPT_NATIVO_FALSO });
    await carregar(p, sessao);
    await roteiro(p);
    const { pagina } = p;
    await pagina.evaluate(() => {
      const f = window.__falso;
      f.segurados.delete("reparar");
      f.respostas.reparar = (a: Record<string, unknown>) => {
        const nome = (a.caminho as string).split("/").pop()!;
        const ponto = nome.lastIndexOf(".");
        const saida = `/d/Reparados/${nome.slice(0, ponto)} (reparado)${nome.slice(ponto)}`;
        return {
          saida,
          pasta: "/d/Reparados",
          relatorio: `${saida} - relatório.txt`,
          diagnostico: { motor: "zip", tamanho: 1, veredito: "Reparavel", resumo: "", achados: [], contagem: { integros: 0, com_erros: 0, parciais: 0, perdidos: 0, nao_conferidos: 0, refeitos: 0 }, bytes_esperados: 0, bytes_recuperados: 0, partes: [] },
          percentual: 100,
          validacao: { abriu: true, arquivos_total: 1, arquivos_ok: 1, erro: null },
          original_intacto: true,
          eventos: [],
        };
      };
    });
    const enganoso = "afoto\u202Egpj.jar";
    await pagina.evaluate(
      (c) => window.__falso.evento("arraste", { tipo: "soltar", caminhos: c, x: 0, y: 0 }),
      [`/d/${enganoso}`, "/d/b.docx"],
    );
    await pagina.locator(".lista-arquivos .linha-arquivo").nth(1).waitFor();
    const visivel = "afoto⟨U+202E⟩gpj.jar";
    expect(await pagina.locator(".lista-arquivos .linha-nome").first().textContent()).toBe(visivel);
    expect(await pagina.locator(".lista-arquivos .linha-nome").first().getAttribute("title")).toBe(`/d/${visivel}`);
    await pagina.getByRole("button", { name: "Examinar arquivos" }).click();
    await pagina.locator(".rodape .botao.primario:not([disabled])").click();
    await pagina.locator(".rodape .botao.primario:not([disabled])").click({ timeout: 30_000 });
    await pagina.locator(".tela-relatorio").waitFor();
    // Each name of a card's hint in its own isolated element.
    expect(await pagina.locator(".resultado.completos .resultado-dica bdi").allTextContents()).toEqual([visivel, "b.docx"]);
    // The row names the copy it opens.
    expect(await pagina.locator(".relatorio-nome").first().textContent()).toBe("afoto⟨U+202E⟩gpj (reparado).jar");
    const [jar, docx] = await pagina.locator(".relatorio-links").all();
    expect(limpo(await jar.locator("button").first().textContent())).toBe("Abrir pasta Reparados");
    expect(await docx.locator("button").first().textContent()).toBe("Abrir");
    await jar.locator("button").first().click();
    await pagina.waitForFunction(() => window.__falso.chamadas.some((c) => c.comando === "mostrar"));
    expect(await pagina.evaluate(() => window.__falso.chamadas.filter((c) => c.comando === "mostrar" || c.comando === "abrir").map((c) => [c.comando, c.args]))).toEqual([
      ["mostrar", { caminho: "/d/Reparados/afoto\u202Egpj (reparado).jar" }],
    ]);
    await fotografar(p, "4-relatorio-nome-enganoso");
    expect(p.problemas).toEqual([]);
    await p.contexto.close();
  });

  it("o evento atrasado fica no diário do arquivo certo", async () => {
    const p = await novaPagina(sessao, { antes: SCRIPT_NATIVO_FALSO });
    await carregar(p, sessao);
    await roteiro(p);
    const { pagina } = p;
    await pagina.evaluate(() => window.__falso.evento("arraste", { tipo: "soltar", caminhos: ["/um.docx"], x: 0, y: 0 }));
    await pagina.locator(".lista-arquivos .linha-arquivo").waitFor();
    await pagina.getByRole("button", { name: "Examinar arquivos" }).click();
    await pagina.locator(".rodape .botao.primario:not([disabled])").click();
    await pagina.getByRole("button", { name: "Técnico" }).click();
    await pagina.waitForFunction(() => window.__falso.quantosPendentes("reparar") === 1);
    await pagina.evaluate(() => {
      window.__falso.responder("reparar", {
        saida: "/Reparados/um.docx",
        pasta: "/Reparados",
        relatorio: "/Reparados/um.txt",
        diagnostico: { motor: "zip", tamanho: 1, veredito: "Reparavel", resumo: "", achados: [], contagem: { integros: 0, com_erros: 0, parciais: 0, perdidos: 0, nao_conferidos: 0, refeitos: 0 }, bytes_esperados: 0, bytes_recuperados: 0, partes: [] },
        percentual: null,
        validacao: { abriu: true, arquivos_total: 1, arquivos_ok: 1, erro: null },
        original_intacto: true,
        eventos: [],
      });
    });
    await pagina.waitForFunction(() => document.querySelector(".tela h1")?.textContent === "Reparo concluído");
    await pagina.evaluate(() =>
      window.__falso.evento("diario", {
        id: "/um.docx",
        evento: { hora: "2025-03-09 07:05:07", nivel: "ok", etapa: "fim", mensagem: "Chegou depois.", tecnico: "sha256 igual" },
      }),
    );
    await pagina.waitForFunction(() => document.querySelector(".licao .diario")?.textContent?.includes("Chegou depois."));
    expect(await pagina.locator(".licao .diario .nivel-ok").textContent()).toBe("[fim] Chegou depois. · sha256 igual");
    expect(limpo(await pagina.locator(".fila .linha-sub").textContent())).toBe("Concluído · em parte");
    expect(p.problemas).toEqual([]);
    await p.contexto.close();
  });

  it("nomes e erros aparecem como texto, nunca como HTML", async () => {
    const p = await novaPagina(sessao, { antes: SCRIPT_NATIVO_FALSO });
    await carregar(p, sessao);
    await p.pagina.evaluate(() => {
      window.__falso.respostas.examinar = [
        {
          caminho: "/t/<img src=x onerror=alert(1)>.docx",
          nome: "<img src=x onerror=alert(1)>.docx",
          tamanho: 1,
          tamanho_legivel: "1 B",
          extensao: "docx",
          descricao: "<b>negrito</b>",
          suportado: true,
          observacoes: [],
          erro: "<script>x</script>",
        },
      ];
    });
    await p.pagina.evaluate(() => window.__falso.evento("arraste", { tipo: "soltar", caminhos: ["/t"], x: 0, y: 0 }));
    await p.pagina.locator(".lista-arquivos .linha-arquivo").waitFor();
    expect(await p.pagina.locator(".linha-nome").textContent()).toBe("<img src=x onerror=alert(1)>.docx");
    expect(await p.pagina.locator(".linha-sub").textContent()).toBe("<script>x</script>");
    expect(await p.pagina.locator(".lista-arquivos img, .lista-arquivos script, .lista-arquivos b").count()).toBe(0);
    expect(p.problemas).toEqual([]);
    await p.contexto.close();
  });

  it("em árabe um nome latino comprido mostra o começo e um curto fica no início da linha", async () => {
    const p = await novaPagina(sessao, { antes: SCRIPT_NATIVO_FALSO });
    await p.contexto.addInitScript(() => localStorage.setItem("idioma", "ar"));
    await carregar(p, sessao);
    await p.pagina.evaluate(() => {
      const arquivo = (nome: string) => ({
        caminho: `/t/${nome}`,
        nome,
        tamanho: 1,
        tamanho_legivel: "1 B",
        extensao: "docx",
        descricao: "Documento do Word",
        suportado: true,
        observacoes: [],
        erro: null,
      });
      window.__falso.respostas.examinar = [
        arquivo(`Começo ${"muito comprido ".repeat(20)}fim.docx`),
        arquivo("curto.docx"),
      ];
    });
    await p.pagina.evaluate(() => window.__falso.evento("arraste", { tipo: "soltar", caminhos: ["/t"], x: 0, y: 0 }));
    await p.pagina.locator(".lista-arquivos .linha-arquivo").nth(1).waitFor();
    const [comprido, curto] = await p.pagina.locator(".lista-arquivos .linha-nome").evaluateAll((nomes) =>
      nomes.map((n) => {
        const caixa = n.getBoundingClientRect();
        const faixa = document.createRange();
        faixa.setStart(n.firstChild!, 0);
        faixa.setEnd(n.firstChild!, 1);
        const letra = faixa.getBoundingClientRect();
        faixa.setStart(n.firstChild!, 0);
        faixa.setEnd(n.firstChild!, n.textContent!.length);
        const texto = faixa.getBoundingClientRect();
        return { caixa: { esquerda: caixa.left, direita: caixa.right }, letra: letra.left, texto: texto.right };
      }),
    );
    // The first letter of the long name is inside its box: the cut falls at the end of the name.
    expect(comprido.letra).toBeGreaterThanOrEqual(comprido.caixa.esquerda);
    expect(comprido.letra).toBeLessThan(comprido.caixa.direita);
    // A name that fits stands at the start of the row, which in Arabic is the right.
    expect(curto.texto).toBeGreaterThan(curto.caixa.direita - 2);
    expect(p.problemas).toEqual([]);
    await p.contexto.close();
  });
});
