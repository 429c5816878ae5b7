// `Ponte`: everything the page asks of the native side, inside the app window or, in a plain
// browser, of the simulator.
import type {
  ArquivoExaminado,
  EntradaDiario,
  InfoSobre,
  ItemResumo,
  ResultadoDiagnostico,
  ResultadoReparo,
} from "./registros";
import { marcarArquivo, marcarEntrada, marcarErro, marcarExame, marcarReparo } from "./marcar";
import { chamar, ouvirEvento, temNativo } from "./shell";
import { criarSimulador } from "./simulador";
import { traduzirTela } from "../catalogo/telas";

export type TipoArraste = "over" | "leave" | "drop";
export type AcaoJanela = "minimizar" | "maximizar" | "fechar";

export interface Ponte {
  readonly dentroDoApp: boolean;
  examinar(caminhos: string[]): Promise<ArquivoExaminado[]>;
  diagnosticar(caminho: string): Promise<ResultadoDiagnostico>;
  reparar(id: string, caminho: string): Promise<ResultadoReparo>;
  /** Writes the run's summary (one line per file given) beside the copies; gives its paths. */
  gravarResumo(arquivos: ItemResumo[]): Promise<string[]>;
  sobre(): Promise<InfoSobre>;
  abrir(caminho: string): Promise<void>;
  mostrar(caminho: string): Promise<void>;
  definir_idioma(codigo: string): Promise<void>;
  ouvirDiario(ouvinte: (id: string, evento: EntradaDiario) => void): () => void;
  escolherCaminhos(pasta: boolean): Promise<string[]>;
  ouvirArrastar(ouvinte: (tipo: TipoArraste, caminhos: string[]) => void): () => void;
  acaoJanela(acao: string): Promise<void>;
  /** Starts moving the window with the pointer (pressed on the title bar's drag region). */
  arrastarJanela(): Promise<void>;
}

function listaDeTextos(v: unknown): string[] {
  return Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : [];
}

function rejeitar(erro: unknown): never {
  throw marcarErro(erro);
}

function criarPonteNativa(): Ponte {
  return {
    dentroDoApp: true,
    examinar: (caminhos) =>
      chamar<ArquivoExaminado[]>("examinar", { caminhos }).then((l) => (Array.isArray(l) ? l.map(marcarArquivo) : l), rejeitar),
    diagnosticar: (caminho) => chamar<ResultadoDiagnostico>("diagnosticar", { caminho }).then(marcarExame, rejeitar),
    reparar: (id, caminho) => chamar<ResultadoReparo>("reparar", { id, caminho }).then(marcarReparo, rejeitar),
    gravarResumo: (arquivos) =>
      chamar<unknown>("gravar_resumo", { arquivos }).then(listaDeTextos, rejeitar),
    sobre: () => chamar<InfoSobre>("sobre"),
    abrir: async (caminho) => {
      await chamar("abrir", { caminho });
    },
    mostrar: async (caminho) => {
      await chamar("mostrar", { caminho });
    },
    definir_idioma: async (codigo) => {
      await chamar("definir_idioma", { codigo });
    },
    ouvirDiario: (ouvinte) =>
      ouvirEvento("diario", (dados) => {
        const d = dados as { id?: unknown; evento?: unknown } | null;
        if (d && typeof d.id === "string" && d.evento && typeof d.evento === "object") {
          ouvinte(d.id, marcarEntrada(d.evento as EntradaDiario));
        }
      }),
    escolherCaminhos: async (pasta) => {
      const titulo = traduzirTela(pasta ? "arq-escolher-pasta" : "arq-escolher-arquivos");
      const resposta = await chamar<unknown>("dialogo_abrir", { pasta, titulo });
      if (typeof resposta === "string") return [resposta];
      return listaDeTextos(resposta);
    },
    ouvirArrastar: (ouvinte) =>
      ouvirEvento("arraste", (dados) => {
        const d = dados as { tipo?: unknown; caminhos?: unknown } | null;
        switch (d?.tipo) {
          case "entrar":
          case "sobre":
            ouvinte("over", []);
            break;
          case "sair":
            ouvinte("leave", []);
            break;
          case "soltar":
            ouvinte("drop", listaDeTextos(d.caminhos));
            break;
        }
      }),
    acaoJanela: async (acao) => {
      const comando =
        acao === "minimizar" ? "janela_minimizar" : acao === "maximizar" ? "janela_maximizar" : "janela_fechar";
      await chamar(comando);
    },
    arrastarJanela: async () => {
      await chamar("janela_arrastar");
    },
  };
}

/** Decided once at load: the shell's handler is there, or the page runs in a plain browser. */
export function criarPonte(): Ponte {
  return temNativo() ? criarPonteNativa() : criarSimulador();
}
