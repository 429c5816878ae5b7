// The operations of `Aplicativo`: every state change of the page that is not a pure figure.
import { definirIdiomaTela } from "../catalogo/telas";
import type { Idioma } from "../catalogo/idiomas";
import { consertavel } from "../formatar";
import type { Ponte, TipoArraste } from "../ponte/ponte";
import type { EntradaDiario } from "../ponte/registros";
import { examinavel, type Aviso, type Estado, type EstadoExame, type EstadoReparo, type Tela } from "./estado";
import { acrescentarNovos, atualizarPorCaminho, caminhosUnicos } from "./listas";
import { conjuntosRelatorio, itensDoResumo } from "./relatorio";
import { Loja } from "./loja";
import { guardar, type Armazenamento } from "./preferencias";
import { Tabela } from "./tabela";

function comoTexto(erro: unknown): string {
  return erro instanceof Error ? erro.message : String(erro);
}

function comMapa<V>(mapa: ReadonlyMap<string, V>, chave: string, valor: V): ReadonlyMap<string, V> {
  return (mapa instanceof Tabela ? mapa : Tabela.de(mapa)).com(chave, valor);
}

export class Aplicacao {
  readonly loja: Loja<Estado>;
  // Each run of diagnoses, of repairs and of re-examinations carries a number; an answer whose run
  // is no longer the latest is dropped instead of being mixed into the new run.
  private rodadaDiagnostico = 0;
  private rodadaReparo = 0;
  private rodadaReexame = 0;
  // Bumped by `recomecar`: answers of examinations asked before it add nothing to the new list.
  private geracao = 0;

  /**
   * `pausaReexameMs`: how long the language must stay unchanged before the list is examined again.
   * Arrow keys on the closed language select change the language once per key; only the language
   * the user stops at is worth a round trip over every listed file.
   */
  constructor(
    private readonly ponte: Ponte,
    inicial: Estado,
    private readonly armazenamento: Armazenamento | null = null,
    private readonly pausaReexameMs = 0,
  ) {
    this.loja = new Loja(inicial);
    definirIdiomaTela(inicial.idioma);
  }

  get estado(): Estado {
    return this.loja.obter();
  }

  private mudar(mudanca: (e: Estado) => Estado): void {
    this.loja.atualizar(mudanca);
  }

  /** A change brought by running work, not by the user: shown with the others of the same frame. */
  private mudarDeFundo(mudanca: (e: Estado) => Estado): void {
    this.loja.atualizar(mudanca, true);
  }

  /** After the first render: the version, the native language, and the two subscriptions. */
  iniciar(): () => void {
    this.ponte.sobre().then(
      (sobre) => this.mudar((e) => ({ ...e, sobre })),
      () => {},
    );
    this.ponte.definir_idioma(this.estado.idioma).catch(() => {});
    const sairDiario = this.ponte.ouvirDiario((id, evento) => this.aoDiario(id, evento));
    const sairArraste = this.ponte.ouvirArrastar((tipo, caminhos) => this.aoArrastar(tipo, caminhos));
    return () => {
      sairDiario();
      sairArraste();
    };
  }

  // Files screen ---------------------------------------------------------------------------

  async adicionarCaminhos(caminhos: string[]): Promise<void> {
    if (caminhos.length === 0) return;
    const geracao = this.geracao;
    this.mudar((e) => ({ ...e, examesPendentes: e.examesPendentes + 1, avisoExame: null }));
    let aviso: Aviso | null = null;
    try {
      const resposta = await this.ponte.examinar(caminhos);
      if (geracao === this.geracao && Array.isArray(resposta)) {
        this.mudar((e) => ({ ...e, itens: acrescentarNovos(e.itens, resposta) }));
      }
      // Paths that give no file at all (an empty folder, or one the system would not list) would
      // otherwise leave the screen exactly as it was, as if nothing had been dropped.
      if (Array.isArray(resposta) && resposta.length === 0) aviso = { id: "arq-nada-encontrado" };
    } catch (erro) {
      // The list stays as it was, and the screen says why nothing was added.
      aviso = { id: "arq-erro-exame", args: { erro: comoTexto(erro) } };
    } finally {
      this.mudar((e) => ({
        ...e,
        examesPendentes: Math.max(0, e.examesPendentes - 1),
        avisoExame: geracao === this.geracao && aviso ? aviso : e.avisoExame,
      }));
    }
  }

  async escolher(pasta: boolean): Promise<void> {
    let caminhos: string[];
    try {
      caminhos = await this.ponte.escolherCaminhos(pasta);
    } catch {
      return;
    }
    await this.adicionarCaminhos(caminhos);
  }

  remover(caminho: string): void {
    this.mudar((e) => ({ ...e, itens: e.itens.filter((a) => a.caminho !== caminho) }));
  }

  aoArrastar(tipo: TipoArraste, caminhos: string[]): void {
    if (this.estado.tela !== "arquivos") return;
    if (tipo === "over") {
      if (!this.estado.arrastando) this.mudar((e) => ({ ...e, arrastando: true }));
      return;
    }
    // GTK sends a leave just before the drop: a leave only ends the highlight.
    if (this.estado.arrastando) this.mudar((e) => ({ ...e, arrastando: false }));
    if (tipo === "drop") void this.adicionarCaminhos(caminhos);
  }

  // Screens ----------------------------------------------------------------------------------

  irPara(tela: Tela): void {
    const de = this.estado.tela;
    if (de === "arquivos" && tela === "diagnostico") void this.iniciarDiagnosticos();
    if (de === "diagnostico" && tela === "reparo") void this.iniciarReparos(this.paraReparar());
    this.mudar((e) => ({ ...e, tela, arrastando: false }));
  }

  recomecar(): void {
    this.geracao++;
    this.rodadaDiagnostico++;
    this.rodadaReparo++;
    this.rodadaReexame++;
    this.mudar((e) => ({
      ...e,
      itens: [],
      exames: new Map(),
      reparos: new Map(),
      selecionado: null,
      arrastando: false,
      avisoExame: null,
      tela: "arquivos",
    }));
  }

  selecionar(caminho: string): void {
    this.mudar((e) => ({ ...e, selecionado: caminho }));
  }

  definirTecnico(tecnico: boolean): void {
    this.mudar((e) => (e.tecnico === tecnico ? e : { ...e, tecnico }));
  }

  /** The theme button: the opposite of what is shown now, stored. */
  alternarTema(escuroAgora: boolean): void {
    const tema = escuroAgora ? "claro" : "escuro";
    guardar(this.armazenamento, "tema", tema);
    this.mudar((e) => ({ ...e, tema }));
  }

  /** The language picked by the user: stored, sent to the native side, and on the files screen
   * the listed files are examined again so that their texts come in the new language. */
  async trocarIdioma(idioma: Idioma): Promise<void> {
    definirIdiomaTela(idioma);
    guardar(this.armazenamento, "idioma", idioma);
    this.mudar((e) => ({ ...e, idioma }));
    const { tela, itens } = this.estado;
    if (tela !== "arquivos" || itens.length === 0) {
      this.ponte.definir_idioma(idioma).catch(() => {});
      return;
    }
    const rodada = ++this.rodadaReexame;
    try {
      await this.ponte.definir_idioma(idioma);
    } catch {
      // The native side keeps its language; the list is still examined again.
    }
    if (this.pausaReexameMs > 0) await new Promise((ok) => setTimeout(ok, this.pausaReexameMs));
    if (rodada !== this.rodadaReexame) return;
    const caminhos = caminhosUnicos(this.estado.itens);
    if (caminhos.length === 0) return;
    try {
      const resposta = await this.ponte.examinar(caminhos);
      if (rodada !== this.rodadaReexame || !Array.isArray(resposta)) return;
      this.mudar((e) => ({ ...e, itens: atualizarPorCaminho(e.itens, resposta) }));
    } catch {
      // The list stays as it was.
    }
  }

  // Diagnosis --------------------------------------------------------------------------------

  /** The listed files whose diagnosis says they can be repaired, in list order. */
  paraReparar(e: Estado = this.estado): string[] {
    return caminhosUnicos(e.itens).filter((c) => {
      const x = e.exames.get(c);
      return x?.estado === "ok" && consertavel(x.exame.diagnostico?.veredito);
    });
  }

  async iniciarDiagnosticos(): Promise<void> {
    const rodada = ++this.rodadaDiagnostico;
    const { itens } = this.estado;
    const fila = caminhosUnicos(itens.filter(examinavel));
    const exames = Tabela.de<EstadoExame>(fila.map((c) => [c, { estado: "fila" }]));
    this.mudar((e) => ({ ...e, exames, selecionado: fila[0] ?? itens[0]?.caminho ?? null }));

    for (const caminho of fila) {
      if (rodada !== this.rodadaDiagnostico) return;
      this.mudarExame(caminho, { estado: "lendo" });
      let novo: EstadoExame;
      try {
        novo = { estado: "ok", exame: await this.ponte.diagnosticar(caminho) };
      } catch (erro) {
        novo = { estado: "erro", erro: comoTexto(erro) };
      }
      if (rodada !== this.rodadaDiagnostico) return;
      this.mudarExame(caminho, novo);
    }
  }

  private mudarExame(caminho: string, exame: EstadoExame): void {
    this.mudarDeFundo((e) => (e.exames.has(caminho) ? { ...e, exames: comMapa(e.exames, caminho, exame) } : e));
  }

  // Repair -----------------------------------------------------------------------------------

  async iniciarReparos(lista: string[]): Promise<void> {
    const rodada = ++this.rodadaReparo;
    const fila = [...new Set(lista)];
    const reparos = Tabela.de<EstadoReparo>(fila.map((c) => [c, { estado: "fila", eventos: [] }]));
    this.mudar((e) => ({ ...e, reparos }));

    for (const caminho of fila) {
      if (rodada !== this.rodadaReparo) return;
      this.mudarReparo(caminho, () => ({ estado: "reparando", eventos: [] }));
      let fim: { feito: Awaited<ReturnType<Ponte["reparar"]>> } | { erro: string };
      try {
        fim = { feito: await this.ponte.reparar(caminho, caminho) };
      } catch (erro) {
        fim = { erro: comoTexto(erro) };
      }
      if (rodada !== this.rodadaReparo) return;
      // The entries that arrived meanwhile are kept: they are read from the latest map.
      this.mudarReparo(caminho, (atual) =>
        "feito" in fim
          ? { estado: "ok", eventos: atual.eventos, feito: fim.feito }
          : { estado: "erro", eventos: atual.eventos, erro: fim.erro },
      );
    }
    if (rodada !== this.rodadaReparo) return;
    await this.gravarResumo();
  }

  /** Once the run's repairs have ended: the summary of every file given, written beside the copies
   * (there is no folder of the run's own when nothing was written). A failure changes nothing on
   * the screen: each copy keeps its own report. */
  private async gravarResumo(): Promise<void> {
    const c = conjuntosRelatorio(this.estado);
    if (c.salvos.length === 0) return;
    try {
      await this.ponte.gravarResumo(itensDoResumo(c, this.estado.itens));
    } catch {
      // Nothing to show: the report screen already names every file.
    }
  }

  private mudarReparo(caminho: string, mudanca: (atual: EstadoReparo) => EstadoReparo): void {
    this.mudarDeFundo((e) => {
      const atual = e.reparos.get(caminho);
      return atual ? { ...e, reparos: comMapa(e.reparos, caminho, mudanca(atual)) } : e;
    });
  }

  /** A journal entry of a running repair; entries of files not being repaired are dropped. */
  aoDiario(id: string, evento: EntradaDiario): void {
    if (!evento || typeof evento !== "object") return;
    this.mudarReparo(id, (atual) => ({ ...atual, eventos: [...atual.eventos, evento] }));
  }
}
