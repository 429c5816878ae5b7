// The root of the page: title bar, step rail and the current screen, over the state of `Aplicacao`.
import { useEffect, useRef, useState } from "preact/hooks";
import { traduzirTela as t } from "../catalogo/telas";
import type { Estado } from "../estado/estado";
import { textoStatus } from "../estado/figuras";
import { temaEscuro } from "../estado/preferencias";
import { TelaArquivos } from "../telas/TelaArquivos";
import { TelaDiagnostico } from "../telas/TelaDiagnostico";
import { TelaRelatorio } from "../telas/TelaRelatorio";
import { TelaReparo } from "../telas/TelaReparo";
import { BarraTitulo } from "./BarraTitulo";
import { ContextoApp, type Contexto } from "./contexto";
import { Trilho } from "./Trilho";

function sistemaEscuro(): boolean {
  return typeof matchMedia === "function" && matchMedia("(prefers-color-scheme: dark)").matches;
}

/** Language and theme live on the document element, technical mode on the body. Each is written
 * only when it differs: any write there makes the browser restyle the whole page, which at a
 * thousand listed files costs more than the answer that caused the draw. */
export function aplicarNoDocumento(estado: Estado, escuro: boolean): void {
  const raiz = document.documentElement;
  const dir = estado.idioma === "ar" ? "rtl" : "ltr";
  if (raiz.lang !== estado.idioma) raiz.lang = estado.idioma;
  if (raiz.dir !== dir) raiz.dir = dir;
  if (raiz.classList.contains("dark") !== escuro) raiz.classList.toggle("dark", escuro);
  if (raiz.classList.contains("light") === escuro) raiz.classList.toggle("light", !escuro);
  if (document.body.classList.contains("tech") !== estado.tecnico) document.body.classList.toggle("tech", estado.tecnico);
}

/** Longest wait for a frame: a hidden window gets none, and must still catch up. */
const RESERVA_MS = 100;
/** Shortest time between two draws of running work's news: a repair sends an answer and its journal
 * entries every few milliseconds, and a progress display gains nothing from being drawn more than ten
 * times a second (the bars ease between their shares), while every draw costs the browser style,
 * layout and paint of the screen. */
const INTERVALO_FUNDO_MS = 100;

/**
 * Answers and journal entries are drawn together, at the first frame at least `INTERVALO_FUNDO_MS`
 * after the previous draw: those that arrive meanwhile make one draw of the latest state, not one
 * each. What the user does is drawn at once.
 */
function useEstado(contexto: Contexto): Estado {
  const [, contar] = useState(0);
  useEffect(() => {
    let pedido = false;
    let ultimo = -Infinity;
    let quadro = 0;
    let espera: ReturnType<typeof setTimeout> | undefined;
    let reserva: ReturnType<typeof setTimeout> | undefined;
    const desenhar = () => {
      if (!pedido) return;
      pedido = false;
      cancelAnimationFrame(quadro);
      clearTimeout(espera);
      clearTimeout(reserva);
      ultimo = performance.now();
      contar((n) => n + 1);
    };
    const sair = contexto.app.loja.assinar((deFundo) => {
      if (!deFundo) {
        // What the user did shows at once (the focus follows an arrow key before the next one).
        pedido = true;
        desenhar();
        return;
      }
      if (pedido) return;
      pedido = true;
      const falta = Math.max(0, ultimo + INTERVALO_FUNDO_MS - performance.now());
      espera = setTimeout(() => (quadro = requestAnimationFrame(desenhar)), falta);
      reserva = setTimeout(desenhar, falta + RESERVA_MS);
    });
    return () => {
      sair();
      pedido = false;
      cancelAnimationFrame(quadro);
      clearTimeout(espera);
      clearTimeout(reserva);
    };
  }, [contexto]);
  return contexto.app.estado;
}

function Tela({ estado }: { estado: Estado }) {
  switch (estado.tela) {
    case "arquivos":
      return <TelaArquivos estado={estado} />;
    case "diagnostico":
      return <TelaDiagnostico estado={estado} />;
    case "reparo":
      return <TelaReparo estado={estado} />;
    case "relatorio":
      return <TelaRelatorio estado={estado} />;
  }
}

export function Aplicativo({ contexto }: { contexto: Contexto }) {
  const estado = useEstado(contexto);
  // The system's preference is asked on every draw; its changes are not listened to.
  const escuro = temaEscuro(estado.tema, sistemaEscuro());
  aplicarNoDocumento(estado, escuro);
  useEffect(() => contexto.app.iniciar(), [contexto]);
  // At each change of step the keyboard and the screen reader start at the new screen's heading,
  // not at the top of the document.
  const telaAnterior = useRef(estado.tela);
  useEffect(() => {
    if (telaAnterior.current === estado.tela) return;
    telaAnterior.current = estado.tela;
    document.querySelector<HTMLElement>(".palco .tela h1")?.focus();
  }, [estado.tela]);
  const status = textoStatus(estado)
    .map((x) => t(x.id, x.args))
    .join(" ");
  return (
    <ContextoApp.Provider value={contexto}>
      <div class="app">
        <BarraTitulo estado={estado} escuro={escuro} />
        <div class="corpo">
          <Trilho estado={estado} />
          <main class="palco">
            <Tela key={estado.tela} estado={estado} />
          </main>
        </div>
        <div class="so-leitor" role="status" aria-live="polite">
          {status}
        </div>
      </div>
    </ContextoApp.Provider>
  );
}
