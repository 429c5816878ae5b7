// The step rail: the four steps, the originals badge, the mode switch and the version box.
import { traduzirTela as t } from "../catalogo/telas";
import { TELAS, type Estado } from "../estado/estado";
import { linhaTrilho, passosTrilho, totalOriginais } from "../estado/figuras";
import { textoTamanho } from "../formatar";
import { useApp } from "./contexto";
import { Check, Files, Icone, LifeBuoy, Lock, Wrench } from "./icones";

export function Trilho({ estado }: { estado: Estado }) {
  const { app } = useApp();
  const passos = passosTrilho(estado);
  const linha = linhaTrilho(estado);
  const originais = totalOriginais(estado.itens);
  return (
    <nav class="trilho">
      <div class="trilho-titulo">{t("trilho-titulo")}</div>
      <ol class="passos">
        {TELAS.map((tela, i) => (
          <li key={tela} class={`passo passo-${passos[i]}`} aria-current={passos[i] === "atual" ? "step" : undefined}>
            <span class="passo-ponto" aria-hidden="true">
              {passos[i] === "feito" ? <Icone icone={Check} tamanho={13} /> : i + 1}
            </span>
            <span class="passo-textos">
              <span class="passo-rotulo">{t(`tela-${tela}`)}</span>
              {/* What the check mark says to those who cannot see it. */}
              {passos[i] === "feito" && <span class="so-leitor">{t("trilho-concluido")}</span>}
              {passos[i] === "atual" && linha && <span class="passo-status">{t(linha.id, linha.args)}</span>}
            </span>
          </li>
        ))}
      </ol>
      {estado.itens.length > 0 && (
        <div class="selo-originais" title={t("originais-dica")}>
          <span class="selo-tile">
            <Icone icone={Files} tamanho={17} />
          </span>
          <span class="selo-textos">
            <span class="selo-rotulo">
              <Icone icone={Lock} tamanho={11} />
              {t("originais")}
            </span>
            <span class="selo-linha">
              <span class="inteiro">{t("arquivos-n", { n: originais.n })}</span> ·{" "}
              <span class="inteiro">{textoTamanho(originais.bytes)}</span>
            </span>
            <span class="selo-nunca">{t("originais-nunca")}</span>
          </span>
        </div>
      )}
      <div class="trilho-pe">
        <div class="modo" role="group" aria-label={t("modo")}>
          <button type="button" aria-pressed={!estado.tecnico} onClick={() => app.definirTecnico(false)}>
            <Icone icone={LifeBuoy} tamanho={14} />
            {t("modo-guiado")}
          </button>
          <button type="button" aria-pressed={estado.tecnico} onClick={() => app.definirTecnico(true)}>
            <Icone icone={Wrench} tamanho={14} />
            {t("modo-tecnico")}
          </button>
        </div>
        <div class="versao">
          <div class="versao-linha">{t("lic-versao", { versao: estado.sobre?.versao ?? "" })}</div>
          {estado.sobre && <div class="versao-tipos">{t("tipos-com-conserto", { n: estado.sobre.prontas })}</div>}
        </div>
      </div>
    </nav>
  );
}
