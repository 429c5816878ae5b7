// Step 1: bring files in, see what each one is, and go on to the diagnosis.
import { memo } from "preact/compat";
import { useCallback, useLayoutEffect, useRef, useState } from "preact/hooks";
import type { Idioma } from "../catalogo/idiomas";
import { traduzirTela as t } from "../catalogo/telas";
import { Chip } from "../componentes/Chip";
import { useApp } from "../componentes/contexto";
import {
  ArrowRight,
  Clock,
  Eye,
  FilePlus,
  FolderOpen,
  Icone,
  Info,
  LoaderCircle,
  Lock,
  OctagonAlert,
  ShieldCheck,
  Upload,
  WifiOff,
  X,
} from "../componentes/icones";
import { IconeTipo } from "../componentes/IconeTipo";
import { ListaVirtual, atributosLinha, type LugarLinha } from "../componentes/ListaVirtual";
import { carregando, examinavel, type Estado } from "../estado/estado";
import { contagemArquivos, destinoTecla, tiposAlem } from "../estado/figuras";
import { nomeVisivel, textoTamanho } from "../formatar";
import type { ArquivoExaminado } from "../ponte/registros";

// Drawn again only when its own record or the language changes: an answer about one file must
// not redraw the other thousand rows.
const LinhaArquivo = memo(function LinhaArquivo({
  arquivo,
  parada,
  tirar,
  ...lugar
}: {
  arquivo: ArquivoExaminado;
  /** The one remove button the Tab key stops at; the arrows move between the others. */
  parada: boolean;
  tirar: (caminho: string) => void;
  idioma: Idioma;
} & LugarLinha) {
  const ok = examinavel(arquivo);
  const sub = arquivo.erro
    ? arquivo.erro
    : arquivo.suportado
      ? `${arquivo.descricao} · ${textoTamanho(arquivo.tamanho)}`
      : t("arq-proxima-versao", { tipo: arquivo.descricao });
  return (
    <li class="linha-arquivo" {...atributosLinha(lugar)}>
      <IconeTipo extensao={arquivo.extensao} />
      <div class="linha-textos">
        <div class="linha-nome" dir="auto" title={nomeVisivel(arquivo.caminho)}>
          {nomeVisivel(arquivo.nome)}
        </div>
        <div class={ok ? "linha-sub" : "linha-sub aviso"}>{sub}</div>
      </div>
      {ok ? (
        <Chip tipo="neutro">
          <Icone icone={Lock} tamanho={12} />
          {t("so-leitura")}
        </Chip>
      ) : (
        <Chip tipo="aviso">
          <Icone icone={Clock} tamanho={12} />
          {t("em-breve")}
        </Chip>
      )}
      <button
        type="button"
        class="botao-tirar"
        tabIndex={parada ? 0 : -1}
        aria-label={t("arq-tirar", { nome: nomeVisivel(arquivo.nome) })}
        title={t("arq-tirar", { nome: nomeVisivel(arquivo.nome) })}
        onClick={() => tirar(arquivo.caminho)}
      >
        <Icone icone={X} tamanho={15} />
      </button>
    </li>
  );
});

const PROMESSAS = [
  { icone: ShieldCheck, titulo: "promessa-original", texto: "promessa-original-d" },
  { icone: Eye, titulo: "promessa-ver", texto: "promessa-ver-d" },
  { icone: WifiOff, titulo: "promessa-local", texto: "promessa-local-d" },
];

export function TelaArquivos({ estado }: { estado: Estado }) {
  const { app } = useApp();
  const ocupado = carregando(estado);
  const vazio = estado.itens.length === 0;
  const { examinaveis, semConserto } = contagemArquivos(estado.itens);
  // One Tab stop for the whole list, on the remove button of the row last reached; the arrows, Home
  // and End move between rows and Delete removes the row, as in the diagnosis list.
  const lista = useRef<HTMLElement>(null);
  const [foco, mudarFoco] = useState<string | null>(null);
  const seguirFoco = useRef(false);
  const iFoco = foco === null ? -1 : estado.itens.findIndex((a) => a.caminho === foco);
  const iParada = iFoco >= 0 ? iFoco : estado.itens.length > 0 ? 0 : -1;
  const parada = iParada >= 0 ? estado.itens[iParada].caminho : null;
  const itens = useRef(estado.itens);
  itens.current = estado.itens;
  // Removing the row that holds the focus hands it to the row that takes its place.
  const tirar = useCallback(
    (caminho: string) => {
      const l = itens.current;
      const i = l.findIndex((a) => a.caminho === caminho);
      const dentro = lista.current?.contains(document.activeElement) ?? false;
      const vizinho = l[i + 1] ?? l[i - 1];
      if (dentro && vizinho) {
        mudarFoco(vizinho.caminho);
        seguirFoco.current = true;
      }
      app.remover(caminho);
    },
    [app],
  );
  useLayoutEffect(() => {
    if (!seguirFoco.current) return;
    seguirFoco.current = false;
    lista.current?.querySelector<HTMLElement>('.botao-tirar[tabindex="0"]')?.focus();
  }, [parada, estado.itens]);
  const zona = ["zona", vazio ? "" : "compacta", estado.arrastando ? "arrastando" : ""].filter(Boolean).join(" ");
  return (
    <section class="tela tela-arquivos">
      <div class="rolagem">
        <div class="conteudo">
          <div class="brilho" aria-hidden="true" />
          <div class="passo-linha">{t("passo", { n: 1 })}</div>
          <h1 tabIndex={-1}>{t("arq-titulo")}</h1>
          <p class="lead">{t("arq-lead")}</p>
          <div class={zona}>
            <span class="zona-tile">
              <Icone icone={ocupado ? LoaderCircle : Upload} tamanho={vazio ? 24 : 20} girar={ocupado} />
            </span>
            <div class="zona-textos">
              <div class="zona-titulo">{t(ocupado ? "arq-identificando" : "arq-arraste")}</div>
              <div class="zona-tipos">{t("arq-tipos", { n: tiposAlem(estado) })}</div>
              {estado.avisoExame && (
                <div class="zona-aviso" role="alert">
                  <Icone icone={OctagonAlert} tamanho={14} />
                  <span>{t(estado.avisoExame.id, estado.avisoExame.args)}</span>
                </div>
              )}
            </div>
            <div class="zona-botoes">
              <button type="button" class="botao contorno" onClick={() => void app.escolher(false)}>
                <Icone icone={FilePlus} />
                {t("arq-escolher-arquivos")}
              </button>
              <button type="button" class="botao simples" onClick={() => void app.escolher(true)}>
                <Icone icone={FolderOpen} />
                {t("arq-escolher-pasta")}
              </button>
            </div>
          </div>
          {vazio ? (
            <div class="promessas">
              {PROMESSAS.map((p) => (
                <div class="promessa" key={p.titulo}>
                  <span class="promessa-tile">
                    <Icone icone={p.icone} />
                  </span>
                  <div class="promessa-titulo">{t(p.titulo)}</div>
                  <div class="promessa-texto">{t(p.texto)}</div>
                </div>
              ))}
            </div>
          ) : (
            <ListaVirtual
              como="ul"
              class="lista-arquivos"
              refLista={lista}
              total={estado.itens.length}
              fixa={iParada}
              seguir={iFoco}
              onKeyDown={(ev) => {
                if (parada === null) return;
                if (ev.key === "Delete") {
                  ev.preventDefault();
                  tirar(parada);
                  return;
                }
                const destino = destinoTecla(ev.key, estado.itens, parada);
                if (destino === null) return;
                ev.preventDefault();
                mudarFoco(destino);
                seguirFoco.current = true;
              }}
              linha={(i, fora) => {
                const a = estado.itens[i];
                return (
                  <LinhaArquivo
                    key={a.caminho}
                    arquivo={a}
                    parada={a.caminho === parada}
                    tirar={tirar}
                    idioma={estado.idioma}
                    posicao={i}
                    total={estado.itens.length}
                    fora={fora}
                  />
                );
              }}
            />
          )}
        </div>
      </div>
      <footer class="rodape">
        {vazio ? (
          <span class="nota">
            <Icone icone={Info} />
            {t("arq-adicione")}
          </span>
        ) : (
          <span class="nota">
            <Icone icone={ShieldCheck} classe="cor-sucesso" />
            <span>
              {t("arq-vamos-abrir", { n: examinaveis })}
              {semConserto > 0 && ` ${t("arq-sem-conserto", { n: semConserto })}`}
            </span>
          </span>
        )}
        <button
          type="button"
          class="botao primario grande"
          disabled={examinaveis === 0 || ocupado}
          onClick={() => app.irPara("diagnostico")}
        >
          {t("arq-examinar")}
          <Icone icone={ArrowRight} espelhar />
        </button>
      </footer>
    </section>
  );
}
