#!/usr/bin/env node
// The real program, end to end, through its own window.
//
//   node ponta_a_ponta.mjs <tessel-repair> <artefatos folder>
//
// Runs inside an X display (scripts/test-ponta-a-ponta starts it under xvfb-run). WebKitWebDriver
// starts the program with its automation flag; the page is driven by its visible texts, as a person
// would: pick a folder, diagnose, repair, read the report, open the folder. A second road takes a
// folder with one damaged file of every engine through the same screens. Two test-only variables
// of the program stand in for the desktop: one answers the open dialog with our folder, the other
// makes the file manager write down the URIs it is handed instead of opening them.
// Then the files on disk are checked with independent tools, and a restart of the program shows
// that the chosen language and theme were kept.
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, dirname, join, relative } from "node:path";
import { setTimeout as esperar } from "node:timers/promises";
import { fileURLToPath } from "node:url";

import { ambienteDe } from "./ambiente.mjs";
import { criarAmostras, sha256 } from "./amostras.mjs";
import { conferirDisco } from "./disco.mjs";
import { LER, Pagina } from "./pagina.mjs";
import { conferirUmDeCada, criarUmDeCada, hashesDe, telasUmDeCada } from "./um_de_cada.mjs";
import { igual, verificar } from "./verificar.mjs";
import { Driver } from "./webdriver.mjs";

const [programa, artefatos] = process.argv.slice(2);
if (!programa || !artefatos) {
  console.error("uso: ponta_a_ponta.mjs <tessel-repair> <pasta de artefatos>");
  process.exit(2);
}

const ARGUMENTOS_PROGRAMA = ["--automacao"];
const ARABE = /[\u0600-\u06FF]/;

function passo(texto) {
  console.log(`-- ${texto}`);
}

// The program that the driver started: the driver's own child.
function filhosDe(pid) {
  const filhos = [];
  for (const tarefa of readdirSync(`/proc/${pid}/task`)) {
    const texto = readFileSync(`/proc/${pid}/task/${tarefa}/children`, "utf8").trim();
    if (texto) filhos.push(...texto.split(/\s+/).map(Number));
  }
  return filhos;
}

async function fecharEsperandoFim(driver, sessao) {
  const programas = filhosDe(driver.processo.pid);
  await sessao.fechar();
  const limite = Date.now() + 30_000;
  while (programas.some((p) => existsSync(`/proc/${p}`) && !readFileSync(`/proc/${p}/stat`, "utf8").includes(") Z "))) {
    verificar(Date.now() < limite, "o programa não terminou depois do fim da sessão");
    await esperar(100);
  }
}

// Before the repair starts: note every journal event the shell hands the page, and every
// percentage the repair screen shows, so we can tell that progress was shown while it ran.
const GRAVADOR =
  "window.__pontaAPonta = { eventos: [], porcentos: [] };" +
  "const g = window.__pontaAPonta;" +
  "const entregar = window.__tesselEvento;" +
  "window.__tesselEvento = (nome, dados) => {" +
  "  if (nome === 'diario') g.eventos.push({ id: dados.id, ...dados.evento, chegada: performance.now()," +
  "    concluido: document.querySelector('section.tela-reparo h1')?.textContent === 'Reparo concluído' });" +
  "  return entregar(nome, dados);" +
  "};" +
  "new MutationObserver(() => {" +
  "  const p = document.querySelector('section.tela-reparo [role=progressbar]');" +
  "  if (!p) return;" +
  "  const v = Number(p.getAttribute('aria-valuenow'));" +
  "  if (g.porcentos[g.porcentos.length - 1] !== v) g.porcentos.push(v);" +
  "}).observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });";

async function linhasLancador(arquivo, n) {
  const limite = Date.now() + 15_000;
  for (;;) {
    const linhas = existsSync(arquivo) ? readFileSync(arquivo, "utf8").split("\n").filter(Boolean) : [];
    if (linhas.length >= n) return linhas;
    verificar(Date.now() < limite, `o gerenciador de arquivos recebeu ${linhas.length} pedido(s), esperados ${n}`);
    await esperar(100);
  }
}

function caminhoDoUri(linha, modo) {
  const [m, uri] = [linha.slice(0, linha.indexOf(" ")), linha.slice(linha.indexOf(" ") + 1)];
  igual(m, modo, `modo do pedido ao gerenciador de arquivos (${linha})`);
  verificar(/^file:\/\/\/[^\s]*$/.test(uri), `URI inesperado: ${uri}`);
  return fileURLToPath(uri);
}

async function telaArquivos(pagina, amostras) {
  passo("arquivos: escolher a pasta");
  await pagina.aguardarTela("arquivos");
  // Nothing stored yet: the page follows the browser's language (English in the C locale).
  const inicio = await pagina.aparencia();
  igual([inicio.lang, inicio.dir, inicio.seletor], ["en", "ltr", "en"], "idioma ao abrir");
  await pagina.escolherIdioma("pt-BR");
  await pagina.clicar("Escolher pasta");
  const linhas = await pagina.aguardar(
    "os três arquivos examinados",
    `${LER} const l = [...document.querySelectorAll('.lista-arquivos .linha-arquivo')];` +
      "if (l.length !== 3 || ler(document.querySelector('.zona-titulo')) !== 'Arraste os arquivos ou uma pasta para cá') return null;" +
      "return l.map((li) => ({ titulo: li.querySelector('.linha-nome').title," +
      " sub: ler(li.querySelector('.linha-sub')), chip: ler(li.querySelector('.chip')) }));",
  );
  igual(
    linhas.map((l) => l.titulo),
    [amostras.oculto, amostras.docx, amostras.rar],
    "arquivos listados (pela pasta, em ordem de bytes, o oculto também)",
  );
  igual(
    linhas.map((l) => l.chip),
    ["em breve", "só leitura", "em breve"],
    "situação de cada arquivo",
  );
  verificar(linhas[2].sub.endsWith("o conserto deste tipo chega numa próxima versão"), `linha do .rar: ${linhas[2].sub}`);
  igual(
    await pagina.texto(".rodape .nota"),
    "1 arquivo · vamos abrir apenas para leitura. 2 ainda sem conserto nesta versão.",
    "nota do rodapé",
  );
  await pagina.fotografar("1-arquivos-pt-BR");

  // A change of language here examines the list again, in the new language.
  await pagina.escolherIdioma("ar");
  await pagina.aguardar(
    "a lista examinada de novo em árabe",
    `return ${ARABE}.test(document.querySelector('.lista-arquivos')?.textContent ?? '')`,
  );
  igual((await pagina.aparencia()).dir, "rtl", "direção em árabe");
  await pagina.fotografar("1-arquivos-ar");
  await pagina.escolherIdioma("pt-BR");
  await pagina.aguardar(
    "a lista examinada de novo em português",
    `return !${ARABE}.test(document.querySelector('.lista-arquivos')?.textContent ?? 'ا')`,
  );
}

async function telaDiagnostico(pagina) {
  passo("diagnóstico");
  await pagina.clicar("Examinar arquivos");
  await pagina.aguardarTela("diagnostico");
  const titulo = await pagina.fimDoDiagnostico(60_000);
  igual(titulo, "Dá para consertar o arquivo", "título do diagnóstico");
  igual(await pagina.botaoHabilitado("Reparar 1 arquivo"), true, "botão de reparo");
  const chips = await pagina.textos("section.tela-diagnostico [role=listbox] [role=option] .chip");
  igual(chips.length, 3, "arquivos na lista do diagnóstico");
  verificar(["Reparável", "Recuperação parcial"].includes(chips[1]), `veredito do .docx: ${chips[1]}`);
  igual([chips[0], chips[2]], ["Ainda sem conserto", "Ainda sem conserto"], "arquivos sem motor");
  await pagina.fotografarPtBrEAr("2-diagnostico");
}

async function telaReparo(pagina, amostras) {
  passo("reparo");
  await pagina.script(GRAVADOR);
  await pagina.clicar("Reparar 1 arquivo");
  await pagina.aguardarTela("reparo");
  await pagina.fimDoReparo(90_000);
  igual(await pagina.botaoHabilitado("Ver o relatório"), true, "botão do relatório");
  igual(
    await pagina.script("return document.querySelector('section.tela-reparo [role=progressbar]').getAttribute('aria-valuenow')"),
    "100",
    "percentual final",
  );
  const gravado = await pagina.script("return window.__pontaAPonta");
  const eventos = gravado.eventos;
  verificar(eventos.length >= 3, `eventos do diário recebidos: ${eventos.length}`);
  verificar(eventos.every((e) => e.id === amostras.docx), "cada evento leva o caminho do arquivo como id");
  verificar(eventos.every((e) => !e.concluido), "todos os eventos chegaram antes do fim do reparo");
  const primeiro = eventos[0];
  igual([primeiro.nivel, primeiro.etapa], ["info", "início"], "primeiro evento");
  const sha = sha256(amostras.docx);
  verificar(primeiro.mensagem.includes(`${sha.slice(0, 12)}…`), `primeiro evento sem a impressão digital: ${primeiro.mensagem}`);
  verificar(
    eventos.some((e) => e.nivel === "ok" && e.etapa === "fim"),
    "nenhum evento diz que o original continua igual",
  );
  // Live progress: the screen showed a share between nothing and done before it showed 100. The
  // page draws running work's news at most every 100 ms, so a repair whose whole journal arrived
  // within a few of those intervals may rightly go from nothing to done.
  const p = gravado.porcentos;
  const duracao = eventos[eventos.length - 1].chegada - primeiro.chegada;
  console.log(
    `   ${eventos.length} eventos do diário ao vivo em ${Math.round(duracao)} ms; percentuais mostrados: ${p.join(" ")}`,
  );
  verificar(p.length >= 2 && p[p.length - 1] === 100, `percentuais mostrados: ${JSON.stringify(p)}`);
  if (duracao > 250) {
    verificar(p.slice(0, -1).some((v) => v > 0 && v < 100), `nenhum progresso intermediário mostrado: ${JSON.stringify(p)}`);
  }
  await pagina.fotografarPtBrEAr("3-reparo");
  return eventos;
}

async function telaRelatorio(pagina, lancamentos, esperado) {
  passo("relatório");
  await pagina.clicar("Ver o relatório");
  await pagina.aguardarTela("relatorio");
  igual(await pagina.texto("section.tela-relatorio h1"), "Pronto. Seu arquivo foi reparado.", "título do relatório");
  igual(
    await pagina.texto("section.tela-relatorio .faixa-linha"),
    "Está na pasta Reparados, ao lado do original.",
    "onde estão",
  );
  igual(await pagina.texto(".resultado.originais .resultado-valor"), "Intactos", "originais");
  igual(await pagina.texto(".resultado.perdidos .resultado-valor"), "0", "sem conserto");
  await pagina.fotografarPtBrEAr("4-relatorio");

  // One saved file: the folder button shows it selected in its folder.
  await pagina.clicar("Abrir pasta Reparados");
  const [mostrar] = await linhasLancador(lancamentos, 1);
  igual(caminhoDoUri(mostrar, "mostrar"), esperado.saida, "o que o botão da pasta mostra");
  await pagina.clicar("Relatório");
  const [, abrir] = await linhasLancador(lancamentos, 2);
  igual(caminhoDoUri(abrir, "abrir"), esperado.relatorio, "o que o link do relatório abre");
}

// Posts one message to the program as the page's bridge does, from whatever the view shows; the
// envelope that comes back, or the rejection as an error envelope.
function postar(sessao, comando, args) {
  return sessao.scriptAssincrono(
    "const fim = arguments[arguments.length - 1];" +
      "const canal = window.webkit?.messageHandlers?.tessel;" +
      "if (!canal) return fim({ ok: false, erro: 'sem canal' });" +
      "canal.postMessage({ comando: arguments[0], args: arguments[1] })" +
      "  .then(fim, (e) => fim({ ok: false, erro: 'rejeitada: ' + String(e) }));",
    comando,
    args,
  );
}

// A page that misbehaves reaches no file of the machine through the file manager: only what this
// run examined or wrote, and only while it is there.
async function caminhosDeFora(sessao, lancamentos, original) {
  const pasta = dirname(original);
  passo("abrir e mostrar recusam caminhos que este uso não viu");
  const casos = [
    ["abrir", "/etc/passwd"],
    ["mostrar", "/etc/passwd"],
    ["abrir", "Reparados"],
    ["abrir", `${pasta}/Reparados/../${basename(original)}`],
    ["mostrar", join(pasta, "não existe.docx")],
  ];
  for (const [comando, caminho] of casos) {
    const r = await postar(sessao, comando, { caminho });
    igual(r.ok, false, `${comando} ${caminho}`);
    verificar(String(r.erro).startsWith(`The command "${comando}"`), `${comando} ${caminho}: ${r.erro}`);
  }
  igual((await linhasLancador(lancamentos, 2)).length, 2, "pedidos ao gerenciador de arquivos");
}

// Under automation the view may be sent to a blank page; the bridge does not answer it there.
async function paginaVazia(sessao) {
  passo("a ponte não responde fora da página do programa");
  igual((await postar(sessao, "sobre", {})).ok, true, "sobre na página do programa");
  await sessao.pedir("POST", "/url", { url: "about:blank" });
  igual(await sessao.script("return location.href"), "about:blank", "página vazia");
  const r = await postar(sessao, "sobre", {});
  igual([r.ok, r.erro], [false, "mensagem recusada: a janela não mostra a página do programa"], "sobre na página vazia");
}

async function primeiraExecucao(driver, amostras, lancamentos, esperado) {
  const sessao = await driver.sessao(programa, ARGUMENTOS_PROGRAMA);
  const pagina = new Pagina(sessao, artefatos);
  try {
    await pagina.pronta();
    await telaArquivos(pagina, amostras);
    await telaDiagnostico(pagina);
    const eventos = await telaReparo(pagina, amostras);
    await telaRelatorio(pagina, lancamentos, esperado);
    await caminhosDeFora(sessao, lancamentos, amostras.docx);

    passo("idioma e tema guardados");
    await pagina.escolherIdioma("de");
    const antes = await pagina.aparencia();
    await pagina.alternarTema();
    const guardada = await pagina.aparencia();
    verificar(guardada.escuro !== antes.escuro && guardada.claro !== antes.claro, "o botão de tema não mudou o tema");
    await fecharEsperandoFim(driver, sessao);
    return { eventos, guardada };
  } catch (erro) {
    await pagina.fotografar("falha").catch(() => {});
    await sessao.fechar().catch(() => {});
    throw erro;
  }
}

async function reinicio(driver, guardada) {
  passo("reinício do programa");
  const sessao = await driver.sessao(programa, ARGUMENTOS_PROGRAMA);
  const pagina = new Pagina(sessao, artefatos);
  try {
    await pagina.pronta();
    await pagina.aguardarTela("arquivos");
    igual(await pagina.aparencia(), guardada, "idioma e tema depois de reiniciar");
    igual(guardada.lang, "de", "idioma guardado");
    await pagina.fotografar("5-reinicio-de");
    await paginaVazia(sessao);
    await fecharEsperandoFim(driver, sessao);
  } catch (erro) {
    await pagina.fotografar("falha-reinicio").catch(() => {});
    await sessao.fechar().catch(() => {});
    throw erro;
  }
}

// The first line of a sanitizer report in the program's output, if any.
function sanitizador(registro) {
  const texto = existsSync(registro) ? readFileSync(registro, "utf8") : "";
  return texto.match(/.*(AddressSanitizer|LeakSanitizer|runtime error:).*/)?.[0];
}

function conferirRegistro(registro) {
  const achado = sanitizador(registro);
  verificar(!achado, `o programa relatou um erro: ${achado} (veja ${registro})`);
}

// The second road, from a fresh home: the dialog answers a folder with one damaged file of every
// engine. The program's output goes to `registro`.
async function umDeCadaMotor(raiz, registro) {
  passo("um de cada motor: criar a pasta");
  const pasta = join(raiz, "Arquivos estragados");
  const arquivos = criarUmDeCada(pasta);
  const hashes = hashesDe(arquivos);
  const ambiente = ambienteDe(join(raiz, "casa-motores"), pasta, join(raiz, "gerenciador-motores.txt"));
  const driver = await Driver.iniciar({ ambiente, registro });
  let cartoes;
  try {
    const sessao = await driver.sessao(programa, ARGUMENTOS_PROGRAMA);
    const pagina = new Pagina(sessao, artefatos);
    try {
      await pagina.pronta();
      cartoes = await telasUmDeCada(pagina, arquivos, passo);
      await fecharEsperandoFim(driver, sessao);
    } catch (erro) {
      await pagina.fotografar("falha-motores").catch(() => {});
      await sessao.fechar().catch(() => {});
      throw erro;
    }
  } finally {
    await driver.encerrar();
  }
  conferirRegistro(registro);
  passo("um de cada motor: arquivos no disco");
  conferirUmDeCada({ pasta, arquivos, hashes, cartoes });
}

async function main() {
  rmSync(artefatos, { recursive: true, force: true });
  mkdirSync(artefatos, { recursive: true });
  const raiz = mkdtempSync(join(tmpdir(), "tessel-ponta-a-ponta-"));
  const pasta = join(raiz, "Documentos da Ana");
  const amostras = criarAmostras(pasta);
  const hashes = Object.fromEntries(Object.values(amostras).map((c) => [c, sha256(c)]));
  const reparados = join(pasta, "Reparados");
  const nomeSaida = "Relatório anual (reparado).docx";
  const esperado = {
    saida: join(reparados, nomeSaida),
    relatorio: join(reparados, `${nomeSaida} - relatório.txt`),
    diario: join(reparados, `${nomeSaida} - relatório.jsonl`),
    resumo: join(reparados, "resumo do reparo.txt"),
    resumoJson: join(reparados, "resumo do reparo.json"),
  };
  const casa = join(raiz, "casa");
  const lancamentos = join(raiz, "gerenciador-de-arquivos.txt");
  const registro = join(artefatos, "registro.txt");
  const registroMotores = join(artefatos, "registro-motores.txt");

  const ambiente = ambienteDe(casa, pasta, lancamentos);

  try {
    const driver = await Driver.iniciar({ ambiente, registro });
    let eventos;
    try {
      const primeira = await primeiraExecucao(driver, amostras, lancamentos, esperado);
      eventos = primeira.eventos;
      await reinicio(driver, primeira.guardada);
    } finally {
      await driver.encerrar();
    }
    conferirRegistro(registro);
    passo("arquivos no disco");
    conferirDisco({ pasta, amostras, hashes, esperado, eventos });
    await umDeCadaMotor(raiz, registroMotores);
  } catch (erro) {
    // A fault the sanitizers saw explains a window that stopped answering.
    for (const r of [registro, registroMotores]) {
      const achado = sanitizador(r);
      if (achado) console.error(`o programa relatou: ${achado}`);
    }
    console.error(`a pasta da execução ficou em ${raiz}; a saída do programa em ${registro} e ${registroMotores}`);
    throw erro;
  }
  rmSync(raiz, { recursive: true, force: true });
  console.log(`ok: ponta a ponta; fotos em ${relative(process.cwd(), artefatos) || "."}`);
}

main().catch((erro) => {
  console.error(`FALHA: ${erro.stack ?? erro}`);
  process.exit(1);
});
