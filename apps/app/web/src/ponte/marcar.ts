// Every sentence the native side wrote (descriptions, diagnoses, journal entries, check results,
// errors) is marked once, where it enters the page: a name or path it quotes cannot hide characters
// or reorder what the screen shows. Names and paths of their own are marked where they are drawn
// (`nomeVisivel`), since the page also hands them back to the native side.
import { temMarcavel, textoVisivel } from "../formatar";
import type { ArquivoExaminado, Diagnostico, EntradaDiario, ResultadoDiagnostico, ResultadoReparo } from "./registros";

// Most texts hold nothing to mark: those keep their object, so a large answer is not copied.
function texto<T extends string | null | undefined>(s: T): T {
  return (typeof s === "string" && temMarcavel(s) ? textoVisivel(s) : s) as T;
}

function lista(l: string[] | undefined): string[] | undefined {
  if (!Array.isArray(l) || !l.some((s) => texto(s) !== s)) return l;
  return l.map(texto);
}

export function marcarArquivo(a: ArquivoExaminado): ArquivoExaminado {
  const descricao = texto(a.descricao);
  const erro = texto(a.erro);
  const observacoes = lista(a.observacoes) as string[];
  if (descricao === a.descricao && erro === a.erro && observacoes === a.observacoes) return a;
  return { ...a, descricao, erro, observacoes };
}

export function marcarEntrada(e: EntradaDiario): EntradaDiario {
  if (!e || typeof e !== "object") return e;
  const mensagem = texto(e.mensagem);
  const tecnico = texto(e.tecnico);
  if (mensagem === e.mensagem && tecnico === e.tecnico) return e;
  return { ...e, mensagem, ...(tecnico === undefined ? {} : { tecnico }) };
}

function marcarDiagnostico(d: Diagnostico): Diagnostico {
  if (!d || typeof d !== "object") return d;
  const partes = Array.isArray(d.partes)
    ? d.partes.map((p) => (p && texto(p.observacao) !== p.observacao ? { ...p, observacao: texto(p.observacao) } : p))
    : d.partes;
  return { ...d, resumo: texto(d.resumo), achados: lista(d.achados) as string[], partes };
}

const eventos = (l: EntradaDiario[]) => (Array.isArray(l) ? l.map(marcarEntrada) : l);

export function marcarExame(r: ResultadoDiagnostico): ResultadoDiagnostico {
  return { ...r, diagnostico: marcarDiagnostico(r.diagnostico), eventos: eventos(r.eventos) };
}

export function marcarReparo(r: ResultadoReparo): ResultadoReparo {
  const validacao = r.validacao && { ...r.validacao, erro: texto(r.validacao.erro) };
  return { ...r, diagnostico: marcarDiagnostico(r.diagnostico), validacao, eventos: eventos(r.eventos) };
}

/** A command's error, a plain string, marked like any other sentence. */
export function marcarErro(erro: unknown): unknown {
  return typeof erro === "string" ? textoVisivel(erro) : erro;
}
