// The second road: a folder holding one damaged file of every repair engine, taken through the
// window from the folder's choice to the report, then checked on disk. The files, and the
// readers that judge the repaired copies, come from um_de_cada.py, which the headless driver's
// test uses too.
import { execFileSync } from "node:child_process";
import { readFileSync, readdirSync } from "node:fs";
import { basename, dirname, extname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { sha256 } from "./amostras.mjs";
import { LER } from "./pagina.mjs";
import { igual, verificar } from "./verificar.mjs";

const AQUI = dirname(fileURLToPath(import.meta.url));
const SCRIPT = join(AQUI, "um_de_cada.py");
// The program's own messages: the diagnosis heading of each engine is one of them.
const CATALOGO = join(AQUI, "..", "..", "..", "libs", "nucleo", "locales", "pt-BR", "repair.ftl");
// Debian's own Python (another python3 may come first on PATH).
const PYTHON = "/usr/bin/python3";

const ROTULOS_VEREDITO = { Reparavel: "Reparável", ParcialmenteRecuperavel: "Recuperação parcial" };
// Conclusions some engines share: about a picture, about a sound.
const PREFIXOS_COMUNS = { png: ["imagem-"], bmp: ["imagem-"], wav: ["audio-"] };

/** Makes `pasta` with the damaged files; each with its path, engine, verdict and output extension. */
export function criarUmDeCada(pasta) {
  const saida = execFileSync(PYTHON, [SCRIPT, "criar", pasta], { stdio: ["ignore", "pipe", "inherit"] });
  return JSON.parse(saida.toString("utf8")).map((a) => ({ ...a, caminho: join(pasta, a.nome) }));
}

export function hashesDe(arquivos) {
  return Object.fromEntries(arquivos.map((a) => [a.caminho, sha256(a.caminho)]));
}

// The catalog's messages by id, each with its continuation lines.
function mensagensDoCatalogo() {
  const mensagens = new Map();
  let id = null;
  for (const linha of readFileSync(CATALOGO, "utf8").split("\n")) {
    const m = /^([a-z][\w-]*) = ?(.*)$/.exec(linha);
    if (m) {
      id = m[1];
      mensagens.set(id, m[2]);
    } else if (id && /^(\s|\})/.test(linha) && linha.trim()) {
      mensagens.set(id, `${mensagens.get(id)}\n${linha}`);
    } else {
      id = null;
    }
  }
  return mensagens;
}

// A message as a pattern of every text it can give: an inserted value stands for any text, a
// choice for any of its variants.
function padrao(texto) {
  let r = "";
  for (let i = 0; i < texto.length; ) {
    if (texto[i] !== "{") {
      r += texto[i].replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
      i += 1;
      continue;
    }
    let fundo = 1;
    let j = i + 1;
    for (; fundo > 0 && j < texto.length; j++) {
      if (texto[j] === "{") fundo++;
      else if (texto[j] === "}") fundo--;
    }
    const dentro = texto.slice(i + 1, j - 1);
    const seta = dentro.indexOf("->");
    if (seta < 0) {
      r += ".+?";
    } else {
      const variantes = [...dentro.slice(seta + 2).matchAll(/^\s*\*?\[[^\]]+\]\s*(.*)$/gm)];
      r += `(?:${variantes.map((v) => padrao(v[1].trim())).join("|")})`;
    }
    i = j;
  }
  return r;
}

/** The headings an engine can give a diagnosis: its own messages (and those it shares). */
function cabecalhosDoMotor(motor, mensagens) {
  const prefixos = [`${motor}-`, ...(PREFIXOS_COMUNS[motor] ?? [])];
  return [...mensagens]
    .filter(([id]) => prefixos.some((p) => id.startsWith(p)))
    .map(([, texto]) => new RegExp(`^${padrao(texto)}$`, "s"));
}

async function selecionarLinha(pagina, caminho) {
  const ref = await pagina.aguardar(
    `a linha de ${basename(caminho)}`,
    "return [...document.querySelectorAll('section.tela-diagnostico [role=option]')]" +
      ".find((b) => b.querySelector('.linha-nome')?.title === arguments[0]) ?? null;",
    { args: [caminho] },
  );
  await pagina.sessao.elemento(ref).clicar();
  return pagina.aguardar(
    `o painel de ${basename(caminho)}`,
    `${LER} const b = [...document.querySelectorAll('section.tela-diagnostico [role=option]')]` +
      ".find((b) => b.querySelector('.linha-nome')?.title === arguments[0]);" +
      "const h = document.querySelector('.painel-exame .painel-veredito h2');" +
      "if (b?.getAttribute('aria-selected') !== 'true' || !h) return null;" +
      "return { cabecalho: ler(h), veredito: ler(document.querySelector('.painel-exame .painel-veredito .chip'))," +
      " chipLinha: ler(b.querySelector('.chip')) };",
    { args: [caminho] },
  );
}

/**
 * From a fresh start of the program: picks the folder, diagnoses every file, checks each row's
 * heading and verdict, repairs them all and reads the report. Gives the report's counts.
 */
export async function telasUmDeCada(pagina, arquivos, passo) {
  const n = arquivos.length;
  passo("um de cada motor: escolher a pasta");
  await pagina.aguardarTela("arquivos");
  await pagina.escolherIdioma("pt-BR");
  await pagina.clicar("Escolher pasta");
  const linhas = await pagina.aguardar(
    "os arquivos da pasta examinados",
    `${LER} const l = [...document.querySelectorAll('.lista-arquivos .linha-arquivo')];` +
      "if (l.length !== arguments[0]) return null;" +
      "return l.map((li) => ({ titulo: li.querySelector('.linha-nome').title, chip: ler(li.querySelector('.chip')) }));",
    { args: [n] },
  );
  igual(linhas.map((l) => l.titulo).sort(), arquivos.map((a) => a.caminho).sort(), "arquivos listados");
  igual(
    linhas.map((l) => l.chip),
    linhas.map(() => "só leitura"),
    "situação de cada arquivo (todos têm motor)",
  );

  passo("um de cada motor: diagnóstico");
  await pagina.clicar("Examinar arquivos");
  await pagina.aguardarTela("diagnostico");
  const titulo = await pagina.fimDoDiagnostico(120_000);
  igual(titulo, `Dá para consertar os ${n} arquivos`, "título do diagnóstico");
  const mensagens = mensagensDoCatalogo();
  for (const a of arquivos) {
    const visto = await selecionarLinha(pagina, a.caminho);
    const rotulo = ROTULOS_VEREDITO[a.veredito];
    igual([visto.veredito, visto.chipLinha], [rotulo, rotulo], `veredito de ${a.nome}`);
    verificar(
      cabecalhosDoMotor(a.motor, mensagens).some((p) => p.test(visto.cabecalho)),
      `${a.nome}: o cabeçalho "${visto.cabecalho}" não é do motor ${a.motor}`,
    );
    console.log(`   ${a.nome}: ${visto.veredito} · ${visto.cabecalho}`);
  }
  await pagina.fotografarPtBrEAr("6-motores-diagnostico");

  passo("um de cada motor: reparo");
  await pagina.clicar(`Reparar ${n} arquivos`);
  await pagina.aguardarTela("reparo");
  await pagina.fimDoReparo(180_000);

  passo("um de cada motor: relatório");
  await pagina.clicar("Ver o relatório");
  await pagina.aguardarTela("relatorio");
  igual(await pagina.texto("section.tela-relatorio h1"), "Pronto. Seus arquivos foram reparados.", "título do relatório");
  igual(await pagina.texto(".resultado.originais .resultado-valor"), "Intactos", "originais");
  const valor = async (classe) => {
    const texto = await pagina.texto(`.resultado.${classe} .resultado-valor`);
    return texto === null ? null : Number(texto);
  };
  const cartoes = {
    completos: await valor("completos"),
    parciais: await valor("parciais"),
    perdidos: await valor("perdidos"),
    falhados: await valor("falhados"),
    // Copies written although their own check refused them: a card of their own, absent here.
    naoConferidos: await valor("nao-conferidos"),
  };
  await pagina.fotografarPtBrEAr("7-motores-relatorio");
  return cartoes;
}

/** What the road left on disk, checked with tools that are not ours, against the report's counts. */
export function conferirUmDeCada({ pasta, arquivos, hashes, cartoes }) {
  for (const [caminho, hash] of Object.entries(hashes)) {
    verificar(sha256(caminho) === hash, `o original mudou: ${caminho}`);
  }
  // Beside the originals only Reparados; in it one copy, one report and one journal per file:
  // no temporary file was left behind.
  igual(readdirSync(pasta).sort(), [...arquivos.map((a) => a.nome), "Reparados"].sort(), "arquivos na pasta");
  const reparados = join(pasta, "Reparados");
  const nomes = readdirSync(reparados).sort();
  const copias = [];
  for (const a of arquivos) {
    const inicio = `${basename(a.nome, extname(a.nome))} (`;
    const achadas = nomes.filter((n) => n.startsWith(inicio) && extname(n) === a.extensao_saida);
    igual(achadas.length, 1, `cópias de ${a.nome} em Reparados (${JSON.stringify(nomes)})`);
    copias.push(achadas[0]);
  }
  // Beside the copies and their reports, the run's summary, with a line for every file given.
  const resumo = ["resumo do reparo.txt", "resumo do reparo.json"];
  const esperados = [...copias.flatMap((c) => [c, `${c} - relatório.txt`, `${c} - relatório.jsonl`]), ...resumo].sort();
  igual(nomes, esperados, "arquivos em Reparados");
  const linhas = JSON.parse(readFileSync(join(reparados, resumo[1]), "utf8")).arquivos;
  igual(linhas.map((l) => basename(l.caminho)).sort(), arquivos.map((a) => a.nome).sort(), "arquivos no resumo");

  const quantos = (veredito) => arquivos.filter((a) => a.veredito === veredito).length;
  igual(
    cartoes,
    { completos: quantos("Reparavel"), parciais: quantos("ParcialmenteRecuperavel"), perdidos: 0, falhados: null, naoConferidos: null },
    "cartões do relatório",
  );
  igual(cartoes.completos + cartoes.parciais, copias.length, "cópias no disco e nos cartões");

  // Each copy is accepted by its format's reader; the script says which one refused what.
  execFileSync(PYTHON, [SCRIPT, "ler", ...copias.map((c) => join(reparados, c))], {
    stdio: ["ignore", "inherit", "inherit"],
  });
}
