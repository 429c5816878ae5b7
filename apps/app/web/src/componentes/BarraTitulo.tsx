// The title bar drawn by the page: logo, originals chip, language, theme and the window buttons.
import { IDIOMAS, ehIdioma } from "../catalogo/idiomas";
import { traduzirTela as t } from "../catalogo/telas";
import type { Estado } from "../estado/estado";
import logo from "../imagens/logo.svg";
import { useApp } from "./contexto";
import { Icone, Languages, Moon, ShieldCheck, Sun } from "./icones";

// Pressing the mouse here moves the window, unless it lands on a control.
function aoPressionar(ev: MouseEvent, arrastar: () => void) {
  if (ev.button !== 0) return;
  const alvo = ev.target as Element | null;
  if (!alvo || alvo.closest("button, select, a, input, label")) return;
  if (!alvo.closest("[data-arrastar]")) return;
  arrastar();
}

export function BarraTitulo({ estado, escuro }: { estado: Estado; escuro: boolean }) {
  const { app, ponte } = useApp();
  const janela = (acao: string) => () => void ponte.acaoJanela(acao).catch(() => {});
  return (
    <header
      class="barra-titulo"
      data-arrastar
      onMouseDown={(ev) => aoPressionar(ev, () => void ponte.arrastarJanela().catch(() => {}))}
    >
      <div class="marca-grupo" data-arrastar>
        <img class="logo" src={logo} alt="" draggable={false} />
        <span class="marca">
          Tessel <b>Repair</b>
        </span>
      </div>
      <span class="separador" aria-hidden="true" />
      <span class="chip-originais">
        <Icone icone={ShieldCheck} tamanho={14} />
        {t("tb-originais")}
      </span>
      <div class="barra-meio" data-arrastar />
      <div class="acoes" data-arrastar>
        <label class="botao-barra seletor-idioma" title={t("tb-idioma")}>
          <Icone icone={Languages} tamanho={15} />
          <select
            aria-label={t("tb-idioma")}
            title={t("tb-idioma")}
            value={estado.idioma}
            onChange={(ev) => {
              const v = (ev.currentTarget as HTMLSelectElement).value;
              if (ehIdioma(v)) void app.trocarIdioma(v);
            }}
          >
            {IDIOMAS.map((i) => (
              <option key={i.codigo} value={i.codigo} lang={i.codigo}>
                {i.nome}
              </option>
            ))}
          </select>
        </label>
        <button
          type="button"
          class="botao-barra botao-tema"
          title={t("tb-tema")}
          aria-label={t("tb-tema")}
          onClick={() => app.alternarTema(escuro)}
        >
          <Icone icone={escuro ? Sun : Moon} tamanho={15} />
        </button>
      </div>
      <div class="janela">
        <button type="button" class="botao-janela" aria-label={t("tb-minimizar")} title={t("tb-minimizar")} onClick={janela("minimizar")}>
          <svg viewBox="0 0 10 10" width="10" height="10" aria-hidden="true">
            <path d="M0 5.5H10" />
          </svg>
        </button>
        <button type="button" class="botao-janela" aria-label={t("tb-maximizar")} title={t("tb-maximizar")} onClick={janela("maximizar")}>
          <svg viewBox="0 0 10 10" width="10" height="10" aria-hidden="true">
            <rect x="0.5" y="0.5" width="9" height="9" />
          </svg>
        </button>
        <button
          type="button"
          class="botao-janela fechar"
          aria-label={t("tb-fechar")}
          title={t("tb-fechar")}
          onClick={janela("fechar")}
        >
          <svg viewBox="0 0 10 10" width="10" height="10" aria-hidden="true">
            <path d="M0 0L10 10M10 0L0 10" />
          </svg>
        </button>
      </div>
    </header>
  );
}
