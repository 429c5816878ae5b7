// Step 2: each examinable file diagnosed in turn; the list, the panel of the selected file, and the
// way on to the repair.
import { memo } from "preact/compat";
import { useLayoutEffect, useRef } from "preact/hooks";
import type { Idioma } from "../catalogo/idiomas";
import { traduzirTela as t } from "../catalogo/telas";
import { Chip } from "../componentes/Chip";
import { useApp } from "../componentes/contexto";
import { ArrowLeft, ArrowRight, ChevronRight, Clock, Icone, LoaderCircle, OctagonAlert, ShieldCheck, TriangleAlert } from "../componentes/icones";
import { IconeTipo } from "../componentes/IconeTipo";
import { ListaVirtual, atributosLinha, type LugarLinha } from "../componentes/ListaVirtual";
import { ChipVeredito } from "../componentes/Veredito";
import type { Estado, EstadoExame } from "../estado/estado";
import { cabecalhoDiagnostico, destinoTecla, diagnosticosProntos, quantosParaReparar, quantosSemLugar } from "../estado/figuras";
import type { ArquivoExaminado } from "../ponte/registros";
import { nomeVisivel } from "../formatar";
import { PainelExame } from "./PainelExame";

function ChipExame({ arquivo, exame }: { arquivo: ArquivoExaminado; exame: EstadoExame | undefined }) {
  if (!exame) {
    return arquivo.erro ? (
      <Chip tipo="perigo">
        <Icone icone={OctagonAlert} tamanho={12} />
        {t("chip-nao-leu")}
      </Chip>
    ) : (
      <Chip tipo="neutro">
        <Icone icone={Clock} tamanho={12} />
        {t("chip-sem-conserto")}
      </Chip>
    );
  }
  switch (exame.estado) {
    case "fila":
      return <Chip tipo="neutro">{t("chip-fila")}</Chip>;
    case "lendo":
      return (
        <Chip tipo="marca">
          <Icone icone={LoaderCircle} tamanho={12} girar />
          {t("chip-examinando")}
        </Chip>
      );
    case "erro":
      return (
        <Chip tipo="perigo">
          <Icone icone={OctagonAlert} tamanho={12} />
          {t("chip-nao-leu")}
        </Chip>
      );
    case "ok":
      return <ChipVeredito veredito={exame.exame.diagnostico?.veredito} />;
  }
}

// Drawn again only when its own diagnosis, its selection or the language changes.
const LinhaExame = memo(function LinhaExame({
  arquivo,
  exame,
  selecionado,
  parada,
  ...lugar
}: {
  arquivo: ArquivoExaminado;
  exame: EstadoExame | undefined;
  selecionado: boolean;
  /** The one row the Tab key stops at; the arrows move between the others. */
  parada: boolean;
  idioma: Idioma;
} & LugarLinha) {
  const { app } = useApp();
  return (
    <button
      type="button"
      role="option"
      tabIndex={parada ? 0 : -1}
      aria-selected={selecionado}
      {...atributosLinha(lugar)}
      class={selecionado ? "linha-exame selecionada" : "linha-exame"}
      onClick={() => app.selecionar(arquivo.caminho)}
    >
      <IconeTipo extensao={arquivo.extensao} />
      <span class="linha-exame-textos">
        <span class="linha-nome" dir="auto" title={nomeVisivel(arquivo.caminho)}>
          {nomeVisivel(arquivo.nome)}
        </span>
        <ChipExame arquivo={arquivo} exame={exame} />
      </span>
      <Icone icone={ChevronRight} espelhar classe="seta-linha" />
    </button>
  );
});

export function TelaDiagnostico({ estado }: { estado: Estado }) {
  const { app } = useApp();
  const cabecalho = cabecalhoDiagnostico(estado);
  const para = quantosParaReparar(estado);
  const semLugar = quantosSemLugar(estado);
  const prontos = diagnosticosProntos(estado);
  const lista = useRef<HTMLElement>(null);
  const seguirFoco = useRef(false);
  const iSelecionado = estado.itens.findIndex((a) => a.caminho === estado.selecionado);
  const iParada = iSelecionado >= 0 ? iSelecionado : estado.itens.length > 0 ? 0 : -1;
  const parada = iParada >= 0 ? estado.itens[iParada].caminho : null;
  // After an arrow key the focus follows the selection to its row, once that row is drawn.
  useLayoutEffect(() => {
    if (!seguirFoco.current) return;
    seguirFoco.current = false;
    lista.current?.querySelector<HTMLElement>('[role="option"][aria-selected="true"]')?.focus();
  }, [estado.selecionado]);
  return (
    <section class="tela tela-diagnostico">
      <div class="rolagem">
        <div class="conteudo">
          <div class="passo-linha">{t("passo-nome", { n: 2, nome: t("tela-diagnostico") })}</div>
          <h1 tabIndex={-1}>{t(cabecalho.id, cabecalho.args)}</h1>
          <p class="lead">{t("diag-lead")}</p>
          {semLugar > 0 && (
            <p class="aviso-lead" role="note">
              <Icone icone={TriangleAlert} tamanho={14} />
              <span>{t("diag-sem-lugar", { n: semLugar })}</span>
            </p>
          )}
          <div class="colunas-diagnostico">
            <ListaVirtual
              como="div"
              class="lista-exames"
              role="listbox"
              aria-label={t("tela-arquivos")}
              refLista={lista}
              total={estado.itens.length}
              fixa={iParada}
              seguir={iSelecionado}
              onKeyDown={(ev) => {
                const destino = destinoTecla(ev.key, estado.itens, estado.selecionado);
                if (destino === null) return;
                ev.preventDefault();
                app.selecionar(destino);
                seguirFoco.current = true;
              }}
              linha={(i, fora) => {
                const a = estado.itens[i];
                return (
                  <LinhaExame
                    key={a.caminho}
                    arquivo={a}
                    exame={estado.exames.get(a.caminho)}
                    selecionado={a.caminho === estado.selecionado}
                    parada={a.caminho === parada}
                    idioma={estado.idioma}
                    posicao={i}
                    total={estado.itens.length}
                    fora={fora}
                  />
                );
              }}
            />
            <PainelExame estado={estado} />
          </div>
        </div>
      </div>
      <footer class="rodape">
        <button type="button" class="botao simples" onClick={() => app.irPara("arquivos")}>
          <Icone icone={ArrowLeft} espelhar />
          {t("voltar")}
        </button>
        <span class="nota">
          <Icone icone={ShieldCheck} classe="cor-sucesso" />
          {t("diag-nada-gravado")}
        </span>
        <button
          type="button"
          class="botao primario grande"
          disabled={!prontos || para === 0}
          onClick={() => app.irPara("reparo")}
        >
          {t("diag-reparar", { n: para })}
          <Icone icone={ArrowRight} espelhar />
        </button>
      </footer>
    </section>
  );
}
