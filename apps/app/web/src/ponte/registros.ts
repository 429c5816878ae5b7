// The records that cross the bridge, as the native side writes them (keys and variant names as sent).

export type Veredito = "Saudavel" | "Reparavel" | "ParcialmenteRecuperavel" | "Irrecuperavel";
export type EstadoParte = "Integro" | "ComErros" | "Parcial" | "Perdido" | "NaoConferido" | "Gerado";
export type Nivel = "info" | "ok" | "aviso" | "erro";

export interface ArquivoExaminado {
  caminho: string;
  nome: string;
  tamanho: number;
  tamanho_legivel: string;
  extensao: string;
  descricao: string;
  suportado: boolean;
  observacoes: string[];
  erro: string | null;
  /** Whether the type was recognised at all, by content or by name; absent from older answers. */
  reconhecido?: boolean;
}

export interface Parte {
  nome: string;
  estado: EstadoParte;
  tamanho_esperado: number | null;
  recuperado: number;
  observacao: string;
}

export interface Contagem {
  integros: number;
  com_erros: number;
  parciais: number;
  perdidos: number;
  nao_conferidos: number;
  refeitos: number;
}

export interface Diagnostico {
  motor: string;
  tamanho: number;
  veredito: Veredito;
  resumo: string;
  achados: string[];
  contagem: Contagem;
  bytes_esperados: number;
  bytes_recuperados: number;
  partes: Parte[];
}

export interface EntradaDiario {
  hora: string;
  nivel: Nivel;
  etapa: string;
  mensagem: string;
  tecnico?: string;
}

export interface ResultadoDiagnostico {
  diagnostico: Diagnostico;
  percentual: number | null;
  eventos: EntradaDiario[];
  /** Why the repaired copy could not be saved beside the original (its folder cannot be written). */
  aviso_pasta?: string | null;
}

export interface Validacao {
  abriu: boolean;
  arquivos_total: number;
  arquivos_ok: number;
  erro: string | null;
}

export interface ResultadoReparo {
  saida: string;
  pasta: string;
  relatorio: string;
  diagnostico: Diagnostico;
  percentual: number | null;
  validacao: Validacao;
  original_intacto: boolean;
  eventos: EntradaDiario[];
}

/** What became of one file of a run, as the written summary of the run tells it. */
export type SituacaoResumo =
  | "completo"
  | "parcial"
  | "nao-conferido"
  | "falhou"
  | "sem-conserto"
  | "saudavel"
  | "sem-motor"
  | "desconhecido";

export interface ItemResumo {
  caminho: string;
  situacao: SituacaoResumo;
  /** Why it failed or could not be saved, or its type when it has no repair yet. */
  motivo?: string;
  saida?: string;
  percentual?: number | null;
}

export interface InfoSobre {
  versao: string;
  prontas: number;
  total: number;
}
