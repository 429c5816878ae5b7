// Step 4: what was saved, what was not, the originals, and links to the copies and reports.
import { useEffect, useMemo, useRef, useState } from "preact/hooks";
import { localeTela } from "../catalogo/idiomas";
import { traduzirTela as t } from "../catalogo/telas";
import { Chip } from "../componentes/Chip";
import { useApp } from "../componentes/contexto";
import {
  Check,
  CircleCheck,
  Clock,
  FileText,
  FolderOpen,
  Icone,
  Info,
  OctagonAlert,
  RefreshCw,
  ShieldCheck,
  TriangleAlert,
} from "../componentes/icones";
import type { Aviso, Estado } from "../estado/estado";
import {
  acaoAbrirPasta,
  conjuntosRelatorio,
  moverNaGrade,
  nomesDasPastas,
  tituloRelatorio,
  verificacaoRelatorio,
} from "../estado/relatorio";
import { executavel, finalDoCaminho, nomeVisivel, textoPorcento, textoQuanto } from "../formatar";
import type { Ponte } from "../ponte/ponte";
import type { ResultadoReparo } from "../ponte/registros";
import logo from "../imagens/logo.svg";
import { Fragment, type ComponentChildren } from "preact";

function Cartao(props: {
  classe: string;
  icone: typeof Check;
  rotulo: string;
  valor: ComponentChildren;
  dica: ComponentChildren;
  titulo?: string;
  perigo?: boolean;
  /** The hint lists names: cut after a few lines, whole in the title. */
  nomes?: boolean;
}) {
  return (
    <div class={`cartao resultado ${props.classe}`}>
      <h2 class="resultado-rotulo">
        <Icone icone={props.icone} classe="resultado-icone" />
        {t(props.rotulo)}
      </h2>
      <div class={props.perigo ? "resultado-valor perigo" : "resultado-valor"}>{props.valor}</div>
      {/* A list of names is cut to a few lines: it takes the focus, and shows whole with it. */}
      <div
        class={props.nomes ? "resultado-dica nomes" : "resultado-dica"}
        dir="auto"
        title={props.titulo}
        tabIndex={props.nomes && props.titulo ? 0 : undefined}
      >
        {props.dica}
      </div>
    </div>
  );
}

/** Names listed in a card's hint, each in an element of its own so that no name can reorder its
 * neighbours, with the separator between them; `nenhum` when there are none. */
function ListaNomes({ itens, separador }: { itens: Array<{ nome: string; depois?: string }>; separador: string }) {
  if (itens.length === 0) return <>{t("nenhum")}</>;
  return (
    <>
      {itens.map((x, i) => (
        <Fragment key={i}>
          {i > 0 && separador}
          <bdi>{nomeVisivel(x.nome)}</bdi>
          {x.depois && (
            <>
              {" "}
              <span class="inteiro">{x.depois}</span>
            </>
          )}
        </Fragment>
      ))}
    </>
  );
}

const comoTitulo = (itens: Array<{ nome: string; depois?: string }>) =>
  itens.length > 0 ? itens.map((x) => (x.depois ? `${nomeVisivel(x.nome)} ${x.depois}` : nomeVisivel(x.nome))).join(", ") : undefined;

/** The last name of a path, whatever the platform's separator. */
function nomeDoCaminho(caminho: string): string {
  return finalDoCaminho(caminho, 1);
}

// A failed open says so where it was asked for: under the file's row, or beside the folder button.
interface FalhaAbrir {
  onde: string;
  aviso: Aviso;
}

function MotivoErro({ aviso }: { aviso: Aviso }) {
  return (
    <div class="relatorio-motivo" role="gridcell">
      <Icone icone={OctagonAlert} tamanho={12} />
      <span role="alert">{t(aviso.id, aviso.args)}</span>
    </div>
  );
}

/** Why a copy failed its check: what the independent reader said, or how many parts it read. */
function MotivoConferencia({ feito }: { feito: ResultadoReparo }) {
  const v = feito.validacao;
  const partes = v && v.abriu === true && v.arquivos_ok < v.arquivos_total;
  return (
    <div class="relatorio-motivo aviso" role="gridcell">
      <Icone icone={TriangleAlert} tamanho={12} />
      <span>
        {partes
          ? t("rel-conferencia-partes", { ok: v.arquivos_ok, total: v.arquivos_total })
          : t("rel-conferencia-falhou")}
        {v?.erro ? ` · ${v.erro}` : ""}
      </span>
    </div>
  );
}

// Five or more cards go in rows of three, or three above and two or four below, so that no card
// is narrower than its label's longest word.
const CLASSE_CARTOES: Record<number, string> = { 5: "cinco", 6: "seis", 7: "sete" };

// The file rows are drawn a batch at a time: the screen shows at once with its first rows, and a
// thousand files are all in after a few more tasks, none of them long enough to hold the page.
const LINHAS_DE_INICIO = 60;
const LINHAS_POR_VEZ = 200;

function useLinhasDesenhadas(total: number): number {
  const [desenhadas, desenhar] = useState(LINHAS_DE_INICIO);
  useEffect(() => {
    if (desenhadas >= total) return;
    const espera = setTimeout(() => desenhar((n) => n + LINHAS_POR_VEZ), 0);
    return () => clearTimeout(espera);
  }, [desenhadas, total]);
  return desenhadas;
}

export function TelaRelatorio({ estado }: { estado: Estado }) {
  const { ponte, app } = useApp();
  const c = conjuntosRelatorio(estado);
  const algo = c.salvos.length > 0;
  const falhou = c.falhados.length > 0;
  const naoConferiu = c.naoConferidos.length > 0;
  const deixou = c.deixados.length > 0;
  const cartoes = 4 + (falhou ? 1 : 0) + (naoConferiu ? 1 : 0) + (deixou ? 1 : 0);
  const [falha, marcarFalha] = useState<FalhaAbrir | null>(null);
  const titulo = tituloRelatorio(c);
  const desenhadas = useLinhasDesenhadas(
    c.salvos.length + c.falhados.length + c.naoSalvos.length + c.deixados.length,
  );
  // How many of each kind of row are drawn so far, in the order they are listed.
  const salvosAgora = Math.min(c.salvos.length, desenhadas);
  const falhadosAgora = Math.min(c.falhados.length, desenhadas - salvosAgora);
  const naoSalvosAgora = Math.min(c.naoSalvos.length, desenhadas - salvosAgora - falhadosAgora);
  const deixadosAgora = Math.min(c.deixados.length, desenhadas - salvosAgora - falhadosAgora - naoSalvosAgora);
  // The file list is one Tab stop: the arrows move between its rows and a row's stops (its name,
  // then "Open" and "Report" where there are such links).
  const colunas = [
    ...c.salvos.slice(0, salvosAgora).map((s) => (s.feito.relatorio ? 3 : 2)),
    ...new Array<number>(falhadosAgora + naoSalvosAgora + deixadosAgora).fill(1),
  ];
  const [foco, mudarFoco] = useState({ l: 0, c: 0 });
  const grade = useRef<HTMLDivElement>(null);
  const focoL = Math.min(foco.l, Math.max(0, colunas.length - 1));
  const focoC = Math.min(foco.c, Math.max(0, (colunas[focoL] ?? 1) - 1));
  const celula = (l: number, col: number) => ({
    "data-l": l,
    "data-c": col,
    tabIndex: l === focoL && col === focoC ? 0 : -1,
    onFocus: () => mudarFoco({ l, c: col }),
  });
  const aoTeclar = (ev: KeyboardEvent) => {
    const destino = moverNaGrade(ev.key, { l: focoL, c: focoC }, colunas, estado.idioma === "ar");
    if (!destino) return;
    ev.preventDefault();
    mudarFoco(destino);
    grade.current?.querySelector<HTMLElement>(`[data-l="${destino.l}"][data-c="${destino.c}"]`)?.focus();
  };
  const iFalhados = salvosAgora;
  const iNaoSalvos = iFalhados + falhadosAgora;
  const iDeixados = iNaoSalvos + naoSalvosAgora;
  const agora = useMemo(
    () =>
      new Intl.DateTimeFormat(localeTela(estado.idioma), { dateStyle: "short", timeStyle: "short" }).format(new Date()),
    [estado.idioma],
  );
  const nomesCompletos = c.completos.map((s) => ({ nome: s.arquivo.nome }));
  const nomesParciais = c.parciais.map((s) => ({
    nome: s.arquivo.nome,
    depois: typeof s.feito.percentual === "number" ? textoPorcento(s.feito.percentual) : undefined,
  }));
  const nomesPerdidos = c.naoSalvos.map((x) => ({ nome: x.arquivo.nome }));
  const nomesOriginaisProblema = c.originaisComProblema.map((a) => ({ nome: a.nome }));
  const nomesDeixados = c.deixados.map((d) => ({ nome: d.arquivo.nome }));
  const nomesFalhados = c.falhados.map((f) => ({ nome: f.arquivo.nome }));
  const nomesNaoConferidos = c.naoConferidos.map((s) => ({ nome: s.arquivo.nome }));
  // The folders as they are on disk, in the list style of the language when there are several.
  const nomesPastas = nomesDasPastas(c);
  const lista = new Intl.ListFormat(localeTela(estado.idioma), { type: "conjunction" });
  const pasta = nomesPastas.length > 0 ? lista.format(nomesPastas.map(nomeVisivel)) : t("pasta-reparados");
  const pastaCrua = nomesPastas.length > 0 ? lista.format(nomesPastas) : t("pasta-reparados");
  const abrirPasta = acaoAbrirPasta(c);
  const pedir = (onde: string, comando: keyof Pick<Ponte, "abrir" | "mostrar">, caminho: string, nome: string) => {
    marcarFalha(null);
    ponte[comando](caminho).catch((erro: unknown) =>
      marcarFalha({ onde, aviso: { id: "erro-abrir", args: { nome: nomeVisivel(nome), erro: erro instanceof Error ? erro.message : String(erro) } } }),
    );
  };
  return (
    <section class="tela tela-relatorio">
      <div class="rolagem">
        <div class="conteudo">
          <div class="faixa">
            <img class="faixa-logo" src={logo} alt="" />
            <span class="faixa-selo">
              <Icone icone={algo && !falhou && !naoConferiu ? Check : Info} tamanho={26} />
            </span>
            <div>
              <h1 tabIndex={-1}>{t(titulo.id, titulo.args)}</h1>
              <p class="faixa-linha">{algo ? t("rel-onde", { n: c.salvos.length, pasta }) : t("rel-originais-iguais")}</p>
            </div>
          </div>
          <div class={`resultados ${CLASSE_CARTOES[cartoes] ?? ""}`}>
            <Cartao
              classe="completos"
              icone={CircleCheck}
              rotulo="rel-completos"
              valor={c.completos.length}
              dica={<ListaNomes itens={nomesCompletos} separador=", " />}
              titulo={comoTitulo(nomesCompletos)}
              nomes
            />
            <Cartao
              classe="parciais"
              icone={TriangleAlert}
              rotulo="rel-em-parte"
              valor={c.parciais.length}
              dica={<ListaNomes itens={nomesParciais} separador=" · " />}
              titulo={comoTitulo(nomesParciais)}
              nomes
            />
            <Cartao
              classe="perdidos"
              icone={OctagonAlert}
              rotulo="rel-sem-conserto"
              valor={c.naoSalvos.length}
              dica={<ListaNomes itens={nomesPerdidos} separador=", " />}
              titulo={comoTitulo(nomesPerdidos)}
              nomes
            />
            {naoConferiu && (
              <Cartao
                classe="nao-conferidos"
                icone={TriangleAlert}
                rotulo="rel-nao-conferidos"
                valor={c.naoConferidos.length}
                dica={<ListaNomes itens={nomesNaoConferidos} separador=", " />}
                titulo={comoTitulo(nomesNaoConferidos)}
                nomes
              />
            )}
            {falhou && (
              <Cartao
                classe="falhados"
                icone={OctagonAlert}
                rotulo="rel-falharam"
                valor={c.falhados.length}
                dica={<ListaNomes itens={nomesFalhados} separador=", " />}
                titulo={comoTitulo(nomesFalhados)}
                nomes
              />
            )}
            {deixou && (
              <Cartao
                classe="deixados"
                icone={Info}
                rotulo="rel-deixados"
                valor={c.deixados.length}
                dica={<ListaNomes itens={nomesDeixados} separador=", " />}
                titulo={comoTitulo(nomesDeixados)}
                nomes
              />
            )}
            <Cartao
              classe="originais"
              icone={ShieldCheck}
              rotulo="rel-originais"
              valor={t(c.originaisIntactos ? "rel-intactos" : "rel-atencao")}
              perigo={!c.originaisIntactos}
              dica={
                !c.originaisIntactos ? (
                  <ListaNomes itens={nomesOriginaisProblema} separador=", " />
                ) : c.originaisTotal === 0 ? (
                  t("so-leitura")
                ) : c.originaisConferidos === c.originaisTotal ? (
                  t("rel-sha")
                ) : (
                  t("rel-sha-n", { n: c.originaisConferidos, total: c.originaisTotal })
                )
              }
              titulo={c.originaisIntactos ? undefined : comoTitulo(nomesOriginaisProblema)}
              nomes={!c.originaisIntactos}
            />
          </div>
          <div class="cartao relatorio">
            <div class="relatorio-cabeca">
              <Icone icone={FileText} />
              <h2 class="relatorio-titulo">{t("rel-titulo")}</h2>
              <Chip tipo="neutro">{agora}</Chip>
            </div>
            <div class="relatorio-arquivos" role="grid" aria-label={t("rel-titulo")} ref={grade} onKeyDown={aoTeclar}>
              {c.salvos.slice(0, salvosAgora).map((s, i) => (
                <div class="relatorio-linha" role="row" key={s.arquivo.caminho}>
                  {/* The row names the copy its links open: a rescued .xls is an .xlsx now. */}
                  <span
                    class="relatorio-nome"
                    role="gridcell"
                    id={`rel-nome-${i}`}
                    dir="auto"
                    title={nomeVisivel(s.feito.saida)}
                    {...celula(i, 0)}
                  >
                    {nomeVisivel(nomeDoCaminho(s.feito.saida) || s.arquivo.nome)}
                  </span>
                  {s.naoConferido ? (
                    <span role="gridcell" class="marca-estado aviso">
                      <Icone icone={TriangleAlert} tamanho={12} />
                      {t("rel-nao-conferidos")}
                    </span>
                  ) : s.parcial ? (
                    <span role="gridcell" class="marca-estado aviso">
                      <Icone icone={TriangleAlert} tamanho={12} />
                      {textoQuanto(s.feito.percentual)}
                    </span>
                  ) : (
                    <span role="gridcell" class="marca-estado sucesso">
                      <Icone icone={CircleCheck} tamanho={12} />
                      100%
                    </span>
                  )}
                  <span class="relatorio-links" role="gridcell">
                    {/* Each link is named with its file too: a list of "Abrir" read out of context
                        says nothing about which file it opens. */}
                    {executavel(s.feito.saida) ? (
                      // A copy that would run code if opened is only shown, selected, in its folder.
                      <button
                        type="button"
                        class="link"
                        id={`rel-abrir-${i}`}
                        {...celula(i, 1)}
                        aria-labelledby={`rel-abrir-${i} rel-nome-${i}`}
                        onClick={() => pedir(s.arquivo.caminho, "mostrar", s.feito.saida, nomeDoCaminho(s.feito.pasta))}
                      >
                        {t("rel-abrir-pasta", { pasta: nomeVisivel(nomeDoCaminho(s.feito.pasta)) })}
                      </button>
                    ) : (
                      <button
                        type="button"
                        class="link"
                        id={`rel-abrir-${i}`}
                        {...celula(i, 1)}
                        aria-labelledby={`rel-abrir-${i} rel-nome-${i}`}
                        onClick={() => pedir(s.arquivo.caminho, "abrir", s.feito.saida, nomeDoCaminho(s.feito.saida))}
                      >
                        {t("abrir")}
                      </button>
                    )}
                    {s.feito.relatorio && (
                      <>
                        {" · "}
                        <button
                          type="button"
                          class="link"
                          id={`rel-relatorio-${i}`}
                          {...celula(i, 2)}
                          aria-labelledby={`rel-relatorio-${i} rel-nome-${i}`}
                          onClick={() =>
                            pedir(s.arquivo.caminho, "abrir", s.feito.relatorio, nomeDoCaminho(s.feito.relatorio))
                          }
                        >
                          {t("relatorio")}
                        </button>
                      </>
                    )}
                  </span>
                  {s.naoConferido && <MotivoConferencia feito={s.feito} />}
                  {falha?.onde === s.arquivo.caminho && <MotivoErro aviso={falha.aviso} />}
                </div>
              ))}
              {c.falhados.slice(0, falhadosAgora).map((f, k) => (
                <div class="relatorio-linha" role="row" key={f.arquivo.caminho}>
                  <span class="relatorio-nome" role="gridcell" dir="auto" title={nomeVisivel(f.arquivo.caminho)} {...celula(iFalhados + k, 0)}>
                    {nomeVisivel(f.arquivo.nome)}
                  </span>
                  <span role="gridcell" class="marca-estado perigo">
                    <Icone icone={OctagonAlert} tamanho={12} />
                    {t("rel-falharam")}
                  </span>
                  <span role="gridcell" />
                  {f.erro && (
                    <div class="relatorio-motivo" role="gridcell">
                      <span>{f.erro}</span>
                    </div>
                  )}
                  {f.original && (
                    <div class="relatorio-motivo" role="gridcell">
                      <span>{f.original}</span>
                    </div>
                  )}
                </div>
              ))}
              {c.naoSalvos.slice(0, naoSalvosAgora).map(({ arquivo: a, erro }, k) => (
                <div class="relatorio-linha" role="row" key={a.caminho}>
                  <span class="relatorio-nome" role="gridcell" dir="auto" title={nomeVisivel(a.caminho)} {...celula(iNaoSalvos + k, 0)}>
                    {nomeVisivel(a.nome)}
                  </span>
                  <span role="gridcell" class="marca-estado perigo">
                    <Icone icone={OctagonAlert} tamanho={12} />
                    {erro ? t("chip-nao-leu") : t("rel-sem-conteudo")}
                  </span>
                  <span role="gridcell" />
                  {erro && (
                    <div class="relatorio-motivo" role="gridcell">
                      <span>{erro}</span>
                    </div>
                  )}
                </div>
              ))}
              {c.deixados.slice(0, deixadosAgora).map(({ arquivo: a, motivo }, k) => (
                <div class="relatorio-linha" role="row" key={a.caminho}>
                  <span class="relatorio-nome" role="gridcell" dir="auto" title={nomeVisivel(a.caminho)} {...celula(iDeixados + k, 0)}>
                    {nomeVisivel(a.nome)}
                  </span>
                  {motivo === "saudavel" ? (
                    <span role="gridcell" class="marca-estado sucesso">
                      <Icone icone={CircleCheck} tamanho={12} />
                      {t("rel-saudavel")}
                    </span>
                  ) : (
                    <span role="gridcell" class="marca-estado neutro">
                      <Icone icone={Clock} tamanho={12} />
                      {motivo === "sem-motor" ? t("chip-sem-conserto") : t("rel-tipo-desconhecido")}
                    </span>
                  )}
                  <span role="gridcell" />
                  {motivo === "sem-motor" && a.descricao && (
                    <div class="relatorio-motivo neutro" role="gridcell" dir="auto">
                      <span>{a.descricao}</span>
                    </div>
                  )}
                </div>
              ))}
            </div>
            <dl class="relatorio-fatos">
              <dt>{t("rel-pasta")}</dt>
              {/* Only what happened: no folder and no check where nothing was written. */}
              {c.pastas.length === 0 ? (
                <dd>{t("rel-sem-pasta")}</dd>
              ) : (
                <dd class="mono" title={c.pastas.map(nomeVisivel).join("\n")}>
                  {c.pastas.length === 1 ? nomeVisivel(finalDoCaminho(c.pastas[0], 2)) : t("rel-pasta-varias", { pasta })}
                </dd>
              )}
              <dt>{t("rel-verificacao")}</dt>
              <dd>{t(verificacaoRelatorio(c))}</dd>
              <dt>{t("rel-originais")}</dt>
              <dd>
                {t(
                  c.originaisIntactos && c.originaisTotal > 0 && c.originaisConferidos === c.originaisTotal
                    ? "rel-originais-ok"
                    : "rel-originais-ver",
                )}
              </dd>
              <dt>{t("rel-versao")}</dt>
              <dd>{t("rel-versao-v", { versao: "0.2" })}</dd>
            </dl>
          </div>
        </div>
      </div>
      <footer class="rodape">
        <button type="button" class="botao simples" onClick={() => app.recomecar()}>
          <Icone icone={RefreshCw} />
          {t("rel-outros")}
        </button>
        {falha?.onde === "pasta" && (
          <span class="nota perigo" role="alert">
            <Icone icone={OctagonAlert} />
            {t(falha.aviso.id, falha.aviso.args)}
          </span>
        )}
        {abrirPasta && (
          <button
            type="button"
            class="botao primario grande"
            onClick={() => pedir("pasta", abrirPasta.comando, abrirPasta.caminho, pastaCrua)}
          >
            <Icone icone={FolderOpen} />
            {t("rel-abrir-pasta", { pasta })}
          </button>
        )}
      </footer>
    </section>
  );
}
