// The state of the whole page (`Aplicativo`) and the per-file records of diagnosis and repair.
import type { Idioma } from "../catalogo/idiomas";
import type {
  ArquivoExaminado,
  EntradaDiario,
  InfoSobre,
  ResultadoDiagnostico,
  ResultadoReparo,
} from "../ponte/registros";

export const TELAS = ["arquivos", "diagnostico", "reparo", "relatorio"] as const;
export type Tela = (typeof TELAS)[number];
export type Tema = "claro" | "escuro";

export type EstadoExame =
  | { estado: "fila" }
  | { estado: "lendo" }
  | { estado: "ok"; exame: ResultadoDiagnostico }
  | { estado: "erro"; erro: string };

export type EstadoReparo =
  | { estado: "fila"; eventos: EntradaDiario[] }
  | { estado: "reparando"; eventos: EntradaDiario[] }
  | { estado: "ok"; eventos: EntradaDiario[]; feito: ResultadoReparo }
  | { estado: "erro"; eventos: EntradaDiario[]; erro: string };

/** A sentence of the page catalog with its arguments, translated where it is shown. */
export interface Aviso {
  id: string;
  args?: Record<string, string | number>;
}

export interface Estado {
  tela: Tela;
  itens: ArquivoExaminado[];
  exames: ReadonlyMap<string, EstadoExame>;
  reparos: ReadonlyMap<string, EstadoReparo>;
  selecionado: string | null;
  tecnico: boolean;
  tema: Tema | null;
  arrastando: boolean;
  /** Examinations of added paths still waiting for their answer. */
  examesPendentes: number;
  /** Why the latest examination of added paths brought nothing, until the next one starts. */
  avisoExame: Aviso | null;
  sobre: InfoSobre | null;
  idioma: Idioma;
}

export function estadoInicial(idioma: Idioma, tema: Tema | null): Estado {
  return {
    tela: "arquivos",
    itens: [],
    exames: new Map(),
    reparos: new Map(),
    selecionado: null,
    tecnico: false,
    tema,
    arrastando: false,
    examesPendentes: 0,
    avisoExame: null,
    sobre: null,
    idioma,
  };
}

/** The spinner of the files screen: on while any examination of added paths is running. */
export function carregando(e: Estado): boolean {
  return e.examesPendentes > 0;
}

/** A file is diagnosed only when its type has an engine and it could be read. */
export function examinavel(a: ArquivoExaminado): boolean {
  return a.suportado && !a.erro;
}
