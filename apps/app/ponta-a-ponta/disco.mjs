// What the run left on disk, checked with tools that are not ours.
import { execFileSync } from "node:child_process";
import { readFileSync, readdirSync } from "node:fs";
import { join, relative } from "node:path";

import { PARTES_DOCX, sha256 } from "./amostras.mjs";
import { verificar } from "./verificar.mjs";

// Debian's own Python (another python3 may come first on PATH).
const PYTHON = "/usr/bin/python3";
const LER_PARTES =
  "import json, sys, zipfile\n" +
  "with zipfile.ZipFile(sys.argv[1]) as z:\n" +
  "    print(json.dumps({n: z.read(n).decode('utf-8') for n in z.namelist()}))\n";

function todosOsArquivos(pasta) {
  return readdirSync(pasta, { recursive: true, withFileTypes: true })
    .filter((e) => !e.isDirectory())
    .map((e) => relative(pasta, join(e.parentPath ?? e.path, e.name)))
    .sort();
}

/**
 * `eventos`: the journal entries the page received live during the repair.
 * `esperado`: the paths of the repaired copy, the report and the journal file.
 */
export function conferirDisco({ pasta, amostras, hashes, esperado, eventos }) {
  // Exactly the originals, the copy with its report and journal, and the run's summary: nothing
  // temporary was left behind.
  const esperados = [
    ...Object.values(amostras),
    esperado.saida,
    esperado.relatorio,
    esperado.diario,
    esperado.resumo,
    esperado.resumoJson,
  ]
    .map((c) => relative(pasta, c))
    .sort();
  const achados = todosOsArquivos(pasta);
  verificar(
    JSON.stringify(achados) === JSON.stringify(esperados),
    `arquivos na pasta: ${JSON.stringify(achados)}, esperados ${JSON.stringify(esperados)}`,
  );

  // The run's summary names every file given, the one left as it is too.
  const resumo = readFileSync(esperado.resumo, "utf8");
  for (const caminho of [amostras.docx, amostras.rar]) {
    const nome = caminho.split("/").pop();
    verificar(resumo.includes(nome), `o resumo não nomeia ${nome}:\n${resumo}`);
  }
  JSON.parse(readFileSync(esperado.resumoJson, "utf8"));

  for (const [caminho, hash] of Object.entries(hashes)) {
    verificar(sha256(caminho) === hash, `o original mudou: ${caminho}`);
  }

  // The repaired package passes unzip's own test, and Python's reader finds every part of the
  // sound document in it, byte for byte.
  execFileSync("unzip", ["-tq", esperado.saida], { stdio: ["ignore", "pipe", "inherit"] });
  const partes = JSON.parse(execFileSync(PYTHON, ["-c", LER_PARTES, esperado.saida]).toString("utf8"));
  for (const [nome, texto] of Object.entries(PARTES_DOCX)) {
    verificar(partes[nome] === texto, `a parte ${nome} da cópia reparada não é a original: ${JSON.stringify(partes[nome])}`);
  }

  const relatorio = readFileSync(esperado.relatorio, "utf8").split("\n");
  verificar(relatorio[0] === "TESSEL REPAIR - RELATÓRIO DE REPARO", `título do relatório: ${relatorio[0]}`);
  const fato = (rotulo) => relatorio.find((l) => l.startsWith(`${rotulo}:`))?.slice(rotulo.length + 1).trim();
  verificar(fato("Original") === amostras.docx, `relatório, Original: ${fato("Original")}`);
  verificar(fato("SHA-256") === hashes[amostras.docx], `relatório, SHA-256: ${fato("SHA-256")}`);
  verificar(fato("Resultado") === esperado.saida, `relatório, Resultado: ${fato("Resultado")}`);

  // The journal file holds the entries the page saw live, in the same order.
  const linhas = readFileSync(esperado.diario, "utf8").split("\n");
  verificar(linhas.pop() === "", "o diário não termina com uma quebra de linha");
  const diario = linhas.map((l) => JSON.parse(l));
  verificar(
    JSON.stringify(diario.map((e) => [e.nivel, e.etapa, e.mensagem])) ===
      JSON.stringify(eventos.map((e) => [e.nivel, e.etapa, e.mensagem])),
    `o diário gravado difere dos eventos vistos pela página:\n${JSON.stringify(diario, null, 1)}\n${JSON.stringify(eventos, null, 1)}`,
  );
}
