// A list that scrolls on its own and draws only the rows in sight: a thousand files cost the browser
// what twenty do, in style, layout and paint as much as in script.
import type { JSX, RefObject, VNode } from "preact";
import { useEffect, useLayoutEffect, useRef, useState } from "preact/hooks";
import { manterJanela, topoParaVer, topoParaVerPagina, type Janela } from "../estado/janela";

/** Where a row goes: its position and the list's size for screen readers, and for a row drawn out of
 * the window (the keyboard's stop) its offset from the top of the list. */
export interface LugarLinha {
  posicao: number;
  total: number;
  fora?: number;
}

/** The position attributes and the placement of a row, to spread on its root element. */
export function atributosLinha({ posicao, total, fora }: LugarLinha) {
  return {
    "aria-posinset": posicao + 1,
    "aria-setsize": total,
    style: fora === undefined ? undefined : { position: "absolute", top: `${fora}px`, insetInline: 0 },
  } as const;
}

type Atributos = Omit<JSX.HTMLAttributes<HTMLElement>, "ref" | "style">;

interface Props extends Atributos {
  como: "ul" | "div";
  total: number;
  linha: (i: number, fora?: number) => VNode;
  /** A row drawn even out of sight: the one Tab stops at, so that it never vanishes with its focus. */
  fixa?: number;
  /** A row brought into sight whenever it changes (the file being worked on). */
  seguir?: number;
  /** The followed row moves down by itself, one row at a time: the list follows it a page at a time. */
  seguirPorPagina?: boolean;
  refLista?: RefObject<HTMLElement>;
}

export function ListaVirtual({ como, total, linha, fixa = -1, seguir = -1, seguirPorPagina = false, refLista, ...resto }: Props) {
  const proprio = useRef<HTMLElement>(null);
  const lista = refLista ?? proprio;
  // Measures of the scrolled list, taken from its events: a draw asks the browser for no layout,
  // except to set the scroll position when following a row.
  const medida = useRef({ topo: 0, altura: 0, passo: 0 });
  const desenhada = useRef<Janela>({ inicio: 0, fim: 0 });
  const [, redesenhar] = useState(0);
  const m = medida.current;
  // A new row to follow moves the window before it is drawn, so that the list is laid out once, with
  // the scroll position set right after.
  const seguido = useRef(-1);
  const rolarPara = useRef<number | null>(null);
  if (seguir !== seguido.current) {
    seguido.current = seguir;
    if (seguir >= 0 && m.passo > 0) {
      const topo = (seguirPorPagina ? topoParaVerPagina : topoParaVer)(seguir, m.passo, m.topo, m.altura);
      if (topo !== m.topo) {
        m.topo = topo;
        rolarPara.current = topo;
      }
    }
  }
  const janela = manterJanela(desenhada.current, total, m.passo, m.topo, m.altura);
  desenhada.current = janela;
  const totalAtual = useRef(total);
  totalAtual.current = total;

  useEffect(() => {
    const el = lista.current;
    if (!el) return;
    const conferir = () => {
      if (manterJanela(desenhada.current, totalAtual.current, m.passo, m.topo, m.altura) !== desenhada.current) {
        redesenhar((n) => n + 1);
      }
    };
    const rolar = () => {
      m.topo = el.scrollTop;
      conferir();
    };
    // The list's box changes height with what is around it (the lesson card above the repair queue
    // grows and shrinks with its text). Its outer box is watched, not what it holds, which changes
    // with every scroll. Read in the notice, the height costs no layout.
    const observador =
      typeof ResizeObserver === "function"
        ? new ResizeObserver(() => {
            // Layout is done when this is called: measuring here costs nothing more.
            const altura = el.clientHeight;
            const passo = m.passo;
            medir(el, m);
            if (altura === m.altura && passo === m.passo) return;
            // A list that got lower keeps the row it follows in sight if it was (the scroll event
            // that follows brings the window along).
            const visto = seguido.current >= 0 && m.passo > 0 && topoParaVer(seguido.current, m.passo, m.topo, m.altura) === m.topo;
            m.altura = altura;
            if (visto) {
              const topo = topoParaVer(seguido.current, m.passo, m.topo, m.altura);
              if (topo !== m.topo) el.scrollTop = topo;
            }
            conferir();
          })
        : null;
    observador?.observe(el, { box: "border-box" });
    el.addEventListener("scroll", rolar, { passive: true });
    return () => {
      observador?.disconnect();
      el.removeEventListener("scroll", rolar);
    };
  }, [lista]);

  // The row step is measured when the first rows are drawn (and again whenever the list's box
  // changes size, above); the rows all have the same height.
  useLayoutEffect(() => {
    const el = lista.current;
    if (!el || total === 0 || m.passo > 0) return;
    if (m.altura === 0) m.altura = el.clientHeight;
    medir(el, m);
    if (m.passo > 0) redesenhar((n) => n + 1);
  });

  useLayoutEffect(() => {
    const el = lista.current;
    if (!el || rolarPara.current === null) return;
    el.scrollTop = rolarPara.current;
    rolarPara.current = null;
  });

  // The rows out of sight stand in as two blocks of their height before and after the drawn ones,
  // outside the accessibility tree. They are elements of their own, so that a new height restyles
  // them alone and not every drawn row (as a style variable on the list would).
  const Espaco = como === "ul" ? "li" : "div";
  const linhas: VNode[] = [<Espaco key="\0antes" class="lista-espaco" aria-hidden="true" style={{ height: `${janela.inicio * m.passo}px` }} />];
  const temFixa = fixa >= 0 && fixa < total && (fixa < janela.inicio || fixa >= janela.fim);
  if (temFixa && fixa < janela.inicio) linhas.push(linha(fixa, fixa * m.passo));
  for (let i = janela.inicio; i < janela.fim; i++) linhas.push(linha(i));
  if (temFixa && fixa >= janela.fim) linhas.push(linha(fixa, fixa * m.passo));
  linhas.push(<Espaco key="\0depois" class="lista-espaco" aria-hidden="true" style={{ height: `${Math.max(0, total - janela.fim) * m.passo}px` }} />);
  const Elemento = como as "div";
  return (
    <Elemento
      {...(resto as JSX.HTMLAttributes<HTMLDivElement>)}
      class={`${resto.class ?? ""} lista-virtual`}
      ref={lista as RefObject<HTMLDivElement>}
    >
      {linhas}
    </Elemento>
  );
}

/** The distance between two drawn rows in the flow (gaps included), or one row's height. */
function medir(el: HTMLElement, m: { passo: number }): void {
  const filhos = [...el.children].filter(
    (f) => (f as HTMLElement).style.position !== "absolute" && !f.classList.contains("lista-espaco"),
  ) as HTMLElement[];
  if (filhos.length >= 2) m.passo = filhos[1].offsetTop - filhos[0].offsetTop;
  else if (filhos.length === 1) m.passo = filhos[0].offsetHeight;
}
