// A scripted bridge for the tests of the page's operations: every call waits until the test answers it.
import type { Ponte, TipoArraste } from "../ponte/ponte";
import type {
  ArquivoExaminado,
  Diagnostico,
  ItemResumo,
  EntradaDiario,
  ResultadoDiagnostico,
  ResultadoReparo,
  Veredito,
} from "../ponte/registros";

export interface Chamada {
  comando: string;
  args: unknown[];
  responder(valor: unknown): Promise<void>;
  falhar(erro: unknown): Promise<void>;
}

/** Lets the awaiting code run after an answer. */
export const assentar = () => new Promise<void>((r) => setTimeout(r, 0));

export class PonteFalsa implements Ponte {
  readonly dentroDoApp = true;
  readonly chamadas: Chamada[] = [];
  private ouvinteDiario: ((id: string, e: EntradaDiario) => void) | null = null;
  private ouvinteArraste: ((t: TipoArraste, c: string[]) => void) | null = null;

  private registrar<T>(comando: string, ...args: unknown[]): Promise<T> {
    return new Promise<T>((resolve, reject) => {
      this.chamadas.push({
        comando,
        args,
        responder: async (v) => {
          resolve(v as T);
          await assentar();
        },
        falhar: async (e) => {
          reject(e);
          await assentar();
        },
      });
    });
  }

  /** The calls of one command not answered yet, oldest first. */
  pendentes(comando: string): Chamada[] {
    return this.chamadas.filter((c) => c.comando === comando);
  }

  /** Takes the oldest call of a command out of the list. */
  proxima(comando: string): Chamada {
    const i = this.chamadas.findIndex((c) => c.comando === comando);
    if (i < 0) throw new Error(`nenhuma chamada de ${comando}`);
    return this.chamadas.splice(i, 1)[0];
  }

  examinar = (caminhos: string[]) => this.registrar<ArquivoExaminado[]>("examinar", caminhos);
  diagnosticar = (caminho: string) => this.registrar<ResultadoDiagnostico>("diagnosticar", caminho);
  reparar = (id: string, caminho: string) => this.registrar<ResultadoReparo>("reparar", id, caminho);
  gravarResumo = (arquivos: ItemResumo[]) => this.registrar<string[]>("gravarResumo", arquivos);
  sobre = () => this.registrar<{ versao: string; prontas: number; total: number }>("sobre");
  abrir = (caminho: string) => this.registrar<void>("abrir", caminho);
  mostrar = (caminho: string) => this.registrar<void>("mostrar", caminho);
  definir_idioma = (codigo: string) => this.registrar<void>("definir_idioma", codigo);
  escolherCaminhos = (pasta: boolean) => this.registrar<string[]>("escolherCaminhos", pasta);
  acaoJanela = (acao: string) => this.registrar<void>("acaoJanela", acao);
  arrastarJanela = () => this.registrar<void>("arrastarJanela");

  ouvirDiario(f: (id: string, e: EntradaDiario) => void) {
    this.ouvinteDiario = f;
    return () => {
      this.ouvinteDiario = null;
    };
  }

  ouvirArrastar(f: (t: TipoArraste, c: string[]) => void) {
    this.ouvinteArraste = f;
    return () => {
      this.ouvinteArraste = null;
    };
  }

  diario(id: string, e: EntradaDiario) {
    this.ouvinteDiario?.(id, e);
  }

  arraste(t: TipoArraste, c: string[] = []) {
    this.ouvinteArraste?.(t, c);
  }
}

export function arquivo(caminho: string, extra: Partial<ArquivoExaminado> = {}): ArquivoExaminado {
  const nome = caminho.slice(caminho.lastIndexOf("/") + 1);
  return {
    caminho,
    nome,
    tamanho: 100,
    tamanho_legivel: "100 B",
    extensao: nome.includes(".") ? nome.slice(nome.lastIndexOf(".") + 1) : "",
    descricao: "Documento",
    suportado: true,
    observacoes: [],
    erro: null,
    ...extra,
  };
}

export function diagnostico(veredito: Veredito, partes: Diagnostico["partes"] = []): Diagnostico {
  return {
    motor: "zip",
    tamanho: 100,
    veredito,
    resumo: `resumo ${veredito}`,
    achados: [],
    contagem: { integros: 0, com_erros: 0, parciais: 0, perdidos: 0, nao_conferidos: 0, refeitos: 0 },
    bytes_esperados: 0,
    bytes_recuperados: 0,
    partes,
  };
}

export function resultadoDiagnostico(veredito: Veredito, percentual: number | null = 100): ResultadoDiagnostico {
  return { diagnostico: diagnostico(veredito), percentual, eventos: [] };
}

export function resultadoReparo(
  caminho: string,
  veredito: Veredito = "Reparavel",
  extra: Partial<ResultadoReparo> = {},
): ResultadoReparo {
  const pasta = caminho.slice(0, caminho.lastIndexOf("/")) + "/Reparados";
  return {
    saida: `${pasta}/${caminho.slice(caminho.lastIndexOf("/") + 1)}`,
    pasta,
    relatorio: `${pasta}/relatorio.txt`,
    diagnostico: diagnostico(veredito),
    percentual: 100,
    validacao: { abriu: true, arquivos_total: 1, arquivos_ok: 1, erro: null },
    original_intacto: true,
    eventos: [],
    ...extra,
  };
}

export function entrada(etapa: string, mensagem = `em ${etapa}`): EntradaDiario {
  return { hora: "2025-03-09 07:05:07", nivel: "info", etapa, mensagem };
}
