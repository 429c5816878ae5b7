// Step 3: the repairable files repaired in turn, followed live through the journal.
import { memo } from "preact/compat";
import type { Idioma } from "../catalogo/idiomas";
import { traduzirTela as t } from "../catalogo/telas";
import { useApp } from "../componentes/contexto";
import { DiarioTecnico } from "../componentes/DiarioTecnico";
import { ArrowRight, Check, Clock, GraduationCap, Icone } from "../componentes/icones";
import { IconeTipo } from "../componentes/IconeTipo";
import { ListaVirtual, atributosLinha, type LugarLinha } from "../componentes/ListaVirtual";
import type { Estado, EstadoReparo } from "../estado/estado";
import { barraFila, figurasReparo, legendaPartes, tituloLicao, type EstadoTarefa } from "../estado/reparo";
import { ETAPAS_REPARO, nomeVisivel, textoQuanto } from "../formatar";
import type { ArquivoExaminado } from "../ponte/registros";

function Tarefa({ id, estado }: { id: string; estado: EstadoTarefa }) {
  return (
    <li class={`tarefa tarefa-${estado}`}>
      <span class="tarefa-circulo" aria-hidden="true">
        {estado === "feita" && <Icone icone={Check} tamanho={13} />}
      </span>
      <span class="tarefa-rotulo">{t(`tarefa-${id}`)}</span>
    </li>
  );
}

// A bar's fill is moved, not resized: a new percentage costs neither layout nor a repaint of what is
// around it, and its easing runs on the compositor (the style sheet turns the share into a shift).
function avanco(percentual: number) {
  return { "--avanco": `${percentual}%` };
}

function situacaoFila(r: EstadoReparo): string {
  switch (r.estado) {
    case "fila":
      return t("chip-fila");
    case "reparando":
      return t("fila-reparando");
    case "erro":
      // The reason travels with the failure; the bare heading only when the native side gave none.
      return r.erro || t("rep-falhou");
    case "ok":
      return t("fila-concluido", { quanto: textoQuanto(r.feito?.percentual) });
  }
}

// Drawn again only when its own repair, its being current or the language changes.
const LinhaFila = memo(function LinhaFila({
  arquivo,
  reparo,
  atual,
  ...lugar
}: {
  arquivo: ArquivoExaminado;
  reparo: EstadoReparo;
  atual: boolean;
  idioma: Idioma;
} & LugarLinha) {
  return (
    <li
      class={atual ? "linha-arquivo atual" : "linha-arquivo"}
      aria-current={atual ? "true" : undefined}
      {...atributosLinha(lugar)}
    >
      <IconeTipo extensao={arquivo.extensao} />
      <div class="linha-textos">
        <div class="linha-nome" dir="auto" title={nomeVisivel(arquivo.caminho)}>
          {nomeVisivel(arquivo.nome)}
        </div>
        <div class={reparo.estado === "erro" ? "linha-sub perigo" : "linha-sub"} title={reparo.estado === "erro" ? reparo.erro : undefined}>
          {situacaoFila(reparo)}
        </div>
      </div>
      <span class={reparo.estado === "erro" ? "barra-fila perigo" : "barra-fila"}>
        <span style={avanco(barraFila(reparo))} />
      </span>
    </li>
  );
});

export function TelaReparo({ estado }: { estado: Estado }) {
  const { app } = useApp();
  const f = figurasReparo(estado);
  const r = f.reparoAtual;
  const licao = tituloLicao(r, f.ultimaMensagem);
  const texto =
    r?.estado === "erro" ? r.erro : f.ultimaMensagem ? f.ultimaMensagem.mensagem : t("rep-abrindo");
  const legenda = legendaPartes(f.partes);
  const iAtual = r?.estado === "reparando" && f.atual ? f.listados.indexOf(f.atual) : -1;
  return (
    <section class="tela tela-reparo">
      <div class="rolagem">
        <div class="conteudo">
          <div class="passo-linha">{t("passo-nome", { n: 3, nome: t("tela-reparo") })}</div>
          <div class="reparo-cabeca">
            <div>
              <h1 tabIndex={-1}>{f.todosFeitos ? t("rep-concluido") : t("rep-reparando", { nome: nomeVisivel(f.atual?.nome ?? "") })}</h1>
              <p class="lead">{t("rep-lead")}</p>
            </div>
            <div class="porcento-grande">
              {Math.round(f.percentual)}
              <small>%</small>
            </div>
          </div>
          <div
            class="progresso"
            role="progressbar"
            aria-label={t("tela-reparo")}
            aria-valuemin={0}
            aria-valuemax={100}
            aria-valuenow={Math.round(f.percentual)}
          >
            <span style={avanco(f.percentual)} />
          </div>
          <div class="cartoes-reparo">
            <ol class="cartao tarefas">
              {ETAPAS_REPARO.map((e, i) => (
                <Tarefa key={e.id} id={e.id} estado={f.tarefas[i]} />
              ))}
            </ol>
            <div class="cartao licao">
              <div class="licao-cabeca">
                <Icone icone={GraduationCap} tamanho={14} />
                {t("rep-acontecendo")}
              </div>
              <div class="licao-titulo">{t(licao)}</div>
              <div class="licao-texto">{texto}</div>
              {f.partes.length > 0 && (
                <ul class="legenda">
                  <li>
                    <span class="amostra integra" />
                    {t("mini-integra")}
                    <b>{legenda.integras}</b>
                  </li>
                  <li>
                    <span class="amostra aproveitada" />
                    {t("mini-aproveitada")}
                    <b>{legenda.aproveitadas}</b>
                  </li>
                  <li>
                    <span class="amostra refeita" />
                    {t("mini-refeita")}
                    <b>{legenda.refeitas}</b>
                  </li>
                </ul>
              )}
              <DiarioTecnico eventos={r?.eventos ?? []} />
            </div>
          </div>
          {/* The list follows the file being repaired. It scrolls by itself and holds nothing to
              press: it is a Tab stop of its own, so that the keyboard can scroll it. */}
          <ListaVirtual
            como="ul"
            class="cartao fila"
            tabIndex={0}
            aria-label={t("fila-rotulo")}
            total={f.listados.length}
            seguir={iAtual}
            seguirPorPagina
            linha={(i) => {
              const a = f.listados[i];
              const reparo = estado.reparos.get(a.caminho)!;
              return (
                <LinhaFila
                  key={a.caminho}
                  arquivo={a}
                  reparo={reparo}
                  atual={i === iAtual}
                  idioma={estado.idioma}
                  posicao={i}
                  total={f.listados.length}
                />
              );
            }}
          />
        </div>
      </div>
      <footer class="rodape">
        <span class="nota">
          <Icone icone={Clock} />
          {t("rep-tempo")}
        </span>
        <button
          type="button"
          class="botao primario grande"
          disabled={!f.todosFeitos}
          onClick={() => app.irPara("relatorio")}
        >
          {t("rep-ver-relatorio")}
          <Icone icone={ArrowRight} espelhar />
        </button>
      </footer>
    </section>
  );
}
