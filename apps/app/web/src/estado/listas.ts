// Merging examination answers into the list of files, by path.
import type { ArquivoExaminado } from "../ponte/registros";

/**
 * Appends the files of an answer that are not listed yet, in the answer's order. A path that
 * appears twice in one answer (a folder and a file inside it) is taken once.
 */
export function acrescentarNovos(lista: ArquivoExaminado[], resposta: ArquivoExaminado[]): ArquivoExaminado[] {
  const vistos = new Set(lista.map((a) => a.caminho));
  const novos: ArquivoExaminado[] = [];
  for (const a of resposta) {
    if (vistos.has(a.caminho)) continue;
    vistos.add(a.caminho);
    novos.push(a);
  }
  return novos.length === 0 ? lista : [...lista, ...novos];
}

/**
 * Replaces the listed records with the answer's records of the same path, keeping the list as
 * it is now: rows removed meanwhile stay removed, rows added meanwhile stay.
 */
export function atualizarPorCaminho(lista: ArquivoExaminado[], resposta: ArquivoExaminado[]): ArquivoExaminado[] {
  const novos = new Map<string, ArquivoExaminado>();
  for (const a of resposta) if (!novos.has(a.caminho)) novos.set(a.caminho, a);
  return lista.map((a) => novos.get(a.caminho) ?? a);
}

/** The paths of a list, each once, in order. */
export function caminhosUnicos(lista: ArquivoExaminado[]): string[] {
  return [...new Set(lista.map((a) => a.caminho))];
}
