// The browser-only stand-in for the native side: sample records of the real shapes, with delays,
// so the page can be worked on and tested in a plain browser. Paths use "/".
import type { Ponte } from "./ponte";
import type {
  ArquivoExaminado,
  Diagnostico,
  EntradaDiario,
  Nivel,
  Parte,
  ResultadoDiagnostico,
  ResultadoReparo,
} from "./registros";

export const PASTA_EXEMPLO = "/home/voce/Documentos";

const esperar = (ms: number) => new Promise<void>((r) => setTimeout(r, ms));

function arquivo(nome: string, descricao: string, suportado = true): ArquivoExaminado {
  const ponto = nome.lastIndexOf(".");
  return {
    caminho: `${PASTA_EXEMPLO}/${nome}`,
    nome,
    tamanho: 1,
    tamanho_legivel: "1 B",
    extensao: ponto >= 0 ? nome.slice(ponto + 1).toLowerCase() : "",
    descricao,
    suportado,
    observacoes: [],
    erro: null,
  };
}

function amostras(primeiro: string | undefined): ArquivoExaminado[] {
  const lista = [
    arquivo("Relatório anual.docx", "Documento do Word"),
    arquivo("Orçamento 2019.xls", "Planilha do Excel 97-2003"),
    arquivo("Contrato assinado.pdf", "Documento PDF"),
    arquivo("Planta da casa.dwg", "Desenho DWG", false),
  ];
  if (primeiro?.endsWith("Documentos")) {
    for (let i = 1; i <= 20; i++) lista.push(arquivo(`Proposta ${i}.docx`, "Documento do Word"));
  }
  return lista;
}

function agora(): string {
  const d = new Date();
  const p = (n: number) => String(n).padStart(2, "0");
  return `${d.getFullYear()}-${p(d.getMonth() + 1)}-${p(d.getDate())} ${p(d.getHours())}:${p(d.getMinutes())}:${p(d.getSeconds())}`;
}

function entrada(nivel: Nivel, etapa: string, mensagem: string, tecnico?: string): EntradaDiario {
  const e: EntradaDiario = { hora: agora(), nivel, etapa, mensagem };
  if (tecnico !== undefined) e.tecnico = tecnico;
  return e;
}

function parte(nome: string, estado: Parte["estado"], recuperado: number, observacao = ""): Parte {
  return { nome, estado, tamanho_esperado: recuperado, recuperado, observacao };
}

function diagnostico(motor: string, veredito: Diagnostico["veredito"], resumo: string, partes: Parte[]): Diagnostico {
  const conta = (e: Parte["estado"]) => partes.filter((p) => p.estado === e).length;
  const bytes = partes.reduce((s, p) => s + p.recuperado, 0);
  return {
    motor,
    tamanho: 1,
    veredito,
    resumo,
    achados: veredito === "Saudavel" ? [] : ["Exemplo do simulador: o índice do arquivo está danificado."],
    contagem: {
      integros: conta("Integro"),
      com_erros: conta("ComErros"),
      parciais: conta("Parcial"),
      perdidos: conta("Perdido"),
      nao_conferidos: conta("NaoConferido"),
      refeitos: conta("Gerado"),
    },
    bytes_esperados: bytes,
    bytes_recuperados: bytes,
    partes,
  };
}

function diagnosticoSimulado(caminho: string): ResultadoDiagnostico {
  const ext = caminho.slice(caminho.lastIndexOf(".") + 1).toLowerCase();
  if (ext === "xls") {
    return {
      diagnostico: diagnostico("ole2", "ParcialmenteRecuperavel", "Parte da planilha pode ser recuperada.", [
        parte("Workbook", "Parcial", 48_200, "cortada no fim"),
        parte("[Content_Types].xml", "Gerado", 1_130),
      ]),
      percentual: null,
      eventos: [entrada("info", "diagnóstico", "Examinando o arquivo do Office antigo.")],
    };
  }
  if (ext === "pdf") {
    return {
      diagnostico: diagnostico("pdf", "Irrecuperavel", "Não há conteúdo aproveitável neste PDF.", []),
      percentual: 0,
      eventos: [entrada("info", "diagnóstico", "Examinando o PDF.")],
    };
  }
  return {
    diagnostico: diagnostico("zip", "Reparavel", "O documento pode ser reparado por completo.", [
      parte("word/document.xml", "Integro", 18_422),
      parte("word/styles.xml", "Integro", 6_310),
      parte("[Content_Types].xml", "Gerado", 1_544, "refeito a partir das partes achadas"),
    ]),
    percentual: 100,
    eventos: [entrada("info", "diagnóstico", "Examinando o pacote zip.", "fim do diretório central ausente")],
  };
}

const PASSOS: Array<[string, string]> = [
  ["início", "Original aberto só para leitura; impressão digital SHA-256 guardada."],
  ["diagnóstico", "Todas as partes do arquivo foram conferidas."],
  ["validação", "Conferido com um leitor independente: o arquivo reparado abre sem erro."],
  ["reparo", "Cópia consertada montada."],
  ["fim", "O original não mudou (SHA-256 igual)."],
];

export function criarSimulador(): Ponte {
  let ouvinte: ((id: string, evento: EntradaDiario) => void) | null = null;

  return {
    dentroDoApp: false,
    examinar: async (caminhos) => amostras(caminhos[0]),
    diagnosticar: async (caminho) => {
      await esperar(500);
      return diagnosticoSimulado(caminho);
    },
    reparar: async (id, caminho): Promise<ResultadoReparo> => {
      await esperar(500);
      const exame = diagnosticoSimulado(caminho);
      for (const [etapa, mensagem] of PASSOS) {
        await esperar(450);
        ouvinte?.(id, entrada(etapa === "fim" ? "ok" : "info", etapa, mensagem));
      }
      const barra = caminho.lastIndexOf("/");
      const nome = caminho.slice(barra + 1);
      const ponto = nome.lastIndexOf(".");
      const radical = ponto > 0 ? nome.slice(0, ponto) : nome;
      const ext = ponto > 0 ? nome.slice(ponto) : "";
      return {
        saida: `${caminho.slice(0, barra)}/Reparados/${radical} (reparado)${ext}`,
        pasta: `${PASTA_EXEMPLO}/Reparados`,
        relatorio: "",
        diagnostico: exame.diagnostico,
        percentual: exame.percentual,
        validacao: { abriu: true, arquivos_total: 3, arquivos_ok: 3, erro: null },
        original_intacto: true,
        eventos: [],
      };
    },
    gravarResumo: async () => [`${PASTA_EXEMPLO}/Reparados/resumo do reparo.txt`],
    sobre: async () => ({ versao: "0.2.0", prontas: 75, total: 136 }),
    abrir: async () => {},
    mostrar: async () => {},
    definir_idioma: async () => {},
    ouvirDiario: (f) => {
      ouvinte = f;
      return () => {
        ouvinte = null;
      };
    },
    escolherCaminhos: async (pasta) => [pasta ? PASTA_EXEMPLO : `${PASTA_EXEMPLO}/Relatório anual.docx`],
    ouvirArrastar: () => () => {},
    acaoJanela: async () => {},
    arrastarJanela: async () => {},
  };
}
