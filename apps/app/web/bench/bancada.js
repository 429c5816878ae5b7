// Runs inside the page, before its own script: a scripted native side that answers on its own
// (every diagnosis and repair after a fixed delay, each repair with five journal entries on the
// way) and `window.__bancada(n)`, which drives the page through a thousand files and returns what
// the page itself spent per answer. Plain script, so that any engine can take it as it is.
(function () {
  const ATRASO_MS = 5;
  const NOMES = [
    (i) => `Relatório ${i} ${"com um nome muito comprido ".repeat(3)}final.docx`,
    (i) => `تقرير ${i}.xlsx`,
    (i) => `דוח ${i}.pdf`,
    (i) => `報告書 ${i}.pptx`,
    (i) => `fotos 📷 ${i}.zip`,
  ];
  const esperar = (ms) => new Promise((ok) => setTimeout(ok, ms));

  function arquivo(i) {
    const nome = NOMES[i % NOMES.length](i);
    return {
      caminho: `/bancada/${nome}`,
      nome,
      tamanho: 4096 + i,
      tamanho_legivel: "4 KB",
      extensao: nome.slice(nome.lastIndexOf(".") + 1),
      descricao: "Documento",
      suportado: true,
      observacoes: [],
      erro: null,
    };
  }

  const diagnostico = {
    motor: "zip",
    tamanho: 4096,
    veredito: "Reparavel",
    resumo: "O índice central está danificado.",
    achados: ["O índice central está danificado."],
    contagem: { integros: 2, com_erros: 0, parciais: 0, perdidos: 0, nao_conferidos: 0, refeitos: 1 },
    bytes_esperados: 0,
    bytes_recuperados: 0,
    partes: [
      { nome: "word/document.xml", estado: "Integro", tamanho_esperado: 100, recuperado: 100, observacao: "" },
      { nome: "word/styles.xml", estado: "Integro", tamanho_esperado: 100, recuperado: 100, observacao: "" },
      { nome: "[Content_Types].xml", estado: "Gerado", tamanho_esperado: 0, recuperado: 80, observacao: "" },
    ],
  };
  const ETAPAS = ["início", "diagnóstico", "reparo", "validação", "fim"];
  let total = 0;


  async function responder(comando, args) {
    switch (comando) {
      case "sobre":
        return { versao: "0.2.0", prontas: 75, total: 136 };
      case "definir_idioma":
        return args.codigo;
      case "examinar":
        return Array.from({ length: total }, (_, i) => arquivo(i));
      case "diagnosticar": {
        await esperar(ATRASO_MS);
        return { diagnostico, percentual: 100, eventos: [] };
      }
      case "reparar": {
        for (const etapa of ETAPAS) {
          window.__tesselEvento?.("diario", {
            id: args.id,
            evento: { hora: "2025-03-09 07:05:07", nivel: etapa === "fim" ? "ok" : "info", etapa, mensagem: `Etapa ${etapa}.` },
          });
          await esperar(1);
        }
        await esperar(ATRASO_MS);
        const saida = args.caminho.replace(/\/([^/]*)$/, "/Reparados/$1");
        return {
          saida,
          pasta: "/bancada/Reparados",
          relatorio: `${saida} - relatório.txt`,
          diagnostico,
          percentual: 100,
          validacao: { abriu: true, arquivos_total: 3, arquivos_ok: 3, erro: null },
          original_intacto: true,
          eventos: [],
        };
      }
      default:
        return null;
    }
  }

  // The buttons are found by their Portuguese texts, whatever the engine's own language.
  try {
    localStorage.setItem("idioma", "pt-BR");
  } catch {
    // no storage: the page then follows the engine's language and the run stops at the first button
  }
  const erros = [];
  window.addEventListener("error", (e) => erros.push(String(e.message)));
  window.addEventListener("unhandledrejection", (e) => erros.push(String(e.reason)));
  window.__tesselNativo = { plataforma: "linux", separador: "/" };
  window.webkit = {
    messageHandlers: {
      tessel: {
        postMessage(m) {
          return responder(m.comando, m.args).then((valor) => ({ ok: true, valor }));
        },
      },
    },
  };

  // Waits until `condicao` holds, checking after each task, then lets the browser draw.
  async function ate(condicao, limiteMs = 600_000) {
    const fim = performance.now() + limiteMs;
    while (!condicao()) {
      if (performance.now() > fim) throw new Error(`a página parou em "${document.querySelector(".tela h1")?.textContent}"; erros: ${erros.join("; ")}`);
      await esperar(2);
    }
    await new Promise((ok) => requestAnimationFrame(() => ok()));
  }

  // The time of one user action: the page's script, its draw and the browser's style and layout.
  async function acao(fazer) {
    const t = performance.now();
    fazer();
    await esperar(0);
    document.body.getBoundingClientRect();
    return performance.now() - t;
  }

  const botao = (texto) =>
    [...document.querySelectorAll("button")].find((b) => b.textContent.replace(/[\u2066-\u2069]/g, "") === texto);

  window.__bancada = async function (n) {
    total = n;
    const r = { arquivos: n, atrasoNativoMs: ATRASO_MS };
    // The page subscribes to the shell's events once it has drawn itself, together with asking for
    // its version: a drop sent before that would be lost.
    await ate(() => document.querySelector(".versao-linha")?.textContent.includes("0.2.0"));
    let t = performance.now();
    window.__tesselEvento("arraste", { tipo: "soltar", caminhos: ["/bancada"], x: 0, y: 0 });
    // Long lists draw only the rows in sight: each row tells the list's size.
    await ate(() => document.querySelector(`.lista-arquivos .linha-arquivo[aria-setsize="${n}"]`));
    r.listarMs = performance.now() - t;

    // A row in the middle of those drawn.
    const tirar = document.querySelectorAll(".lista-arquivos .botao-tirar");
    r.tirarUmaLinhaMs = await acao(() => tirar[Math.floor(tirar.length / 2)].click());
    total = n - 1;

    // What the native side's waits alone take here, timers' granularity included.
    const piso = await calibrar(n - 1);
    r.pisoNativoDiagnosticoMs = piso.diagnostico;
    r.pisoNativoReparoMs = piso.reparo;

    await marcar("diagnostico");
    t = performance.now();
    botao("Examinar arquivos").click();
    await ate(() => !botao(`Reparar ${textoN(n - 1)} arquivos`)?.disabled && botao(`Reparar ${textoN(n - 1)} arquivos`));
    r.diagnosticoMs = performance.now() - t;
    await marcar("diagnostico");
    r.diagnosticoMsPorResposta = (r.diagnosticoMs - piso.diagnostico) / (n - 1);

    const opcoes = document.querySelectorAll(".lista-exames [role=option]");
    r.selecionarMs = await acao(() => opcoes[Math.floor(opcoes.length / 2)].click());

    await marcar("reparo");
    t = performance.now();
    botao(`Reparar ${textoN(n - 1)} arquivos`).click();
    await ate(() => botao("Ver o relatório") && !botao("Ver o relatório").disabled);
    r.reparoMs = performance.now() - t;
    await marcar("reparo");
    // Each repair brings five journal entries: the cost per answer counts them with it.
    r.reparoMsPorResposta = (r.reparoMs - piso.reparo) / (n - 1);

    t = performance.now();
    botao("Ver o relatório").click();
    await ate(() => document.querySelector(".tela-relatorio"));
    r.relatorioMs = performance.now() - t;
    // Its file rows may come in batches: until two frames in a row hold the same number.
    for (let antes = -1; ; ) {
      const agora = document.querySelectorAll(".relatorio-nome").length;
      if (agora === antes) break;
      antes = agora;
      await new Promise((ok) => requestAnimationFrame(() => setTimeout(ok, 0)));
    }
    r.relatorioTodasLinhasMs = performance.now() - t;
    for (const k of Object.keys(r)) if (typeof r[k] === "number") r[k] = Math.round(r[k] * 100) / 100;
    return r;
  };

  // Where the driver can read the engine's own counters (chromium), the phases are marked for it.
  async function marcar(fase) {
    if (typeof window.__bancadaMarca === "function") await window.__bancadaMarca(fase);
  }

  async function calibrar(m) {
    let t = performance.now();
    for (let i = 0; i < m; i++) await esperar(ATRASO_MS);
    const diagnostico = performance.now() - t;
    t = performance.now();
    for (let i = 0; i < m; i++) {
      for (let j = 0; j < ETAPAS.length; j++) await esperar(1);
      await esperar(ATRASO_MS);
    }
    return { diagnostico, reparo: performance.now() - t };
  }

  // Counts as the pt-BR catalog writes them: grouped by a full stop.
  function textoN(n) {
    return new Intl.NumberFormat("pt-BR").format(n);
  }
})();
