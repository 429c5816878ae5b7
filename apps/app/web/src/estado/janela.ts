// Which rows of a long list are drawn: those in sight and a margin around them.

/** Rows drawn beyond each edge of the visible part: Tab and the arrow keys always land on a drawn
 * row, which the browser then scrolls into sight, bringing its neighbours in. */
export const MARGEM_LINHAS = 8;
/** Rows drawn before the list has been measured. */
export const LINHAS_INICIAIS = 40;

export interface Janela {
  inicio: number;
  /** One past the last drawn row. */
  fim: number;
}

/**
 * The rows to draw of a list of `total` rows `passo` pixels apart, scrolled to `topo` and `altura`
 * pixels tall. Unmeasured (a zero step or height), the first rows.
 */
export function janelaVisivel(total: number, passo: number, topo: number, altura: number, margem = MARGEM_LINHAS): Janela {
  if (!(passo > 0) || !(altura > 0)) return { inicio: 0, fim: Math.min(total, LINHAS_INICIAIS) };
  const primeira = Math.min(total, Math.max(0, Math.floor(topo / passo)));
  const inicio = Math.max(0, primeira - margem);
  const fim = Math.min(total, Math.ceil((topo + altura) / passo) + margem);
  return { inicio, fim: Math.max(inicio, fim) };
}

/** The scroll position that brings row `i` into sight moving as little as possible. */
export function topoParaVer(i: number, passo: number, topo: number, altura: number): number {
  const cima = i * passo;
  if (cima < topo) return cima;
  if (cima + passo > topo + altura) return Math.max(0, cima + passo - altura);
  return topo;
}

/**
 * The rows to draw when `anterior` is drawn: the same rows as long as they still reach half a margin
 * beyond each edge of the visible part (and hold no more than a margin's worth of extra rows), so
 * that a list following its work down one row at a time, or growing and shrinking by a few pixels
 * with what is above it, is not redrawn at every step but a few rows at a time.
 */
export function manterJanela(
  anterior: Janela,
  total: number,
  passo: number,
  topo: number,
  altura: number,
  margem = MARGEM_LINHAS,
): Janela {
  const nova = janelaVisivel(total, passo, topo, altura, margem);
  if (!(passo > 0) || !(altura > 0) || anterior.fim > total) return nova;
  const precisa = janelaVisivel(total, passo, topo, altura, Math.ceil(margem / 2));
  const cobre = anterior.inicio <= precisa.inicio && anterior.fim >= precisa.fim;
  const enxuta = anterior.fim - anterior.inicio <= nova.fim - nova.inicio + margem;
  return cobre && enxuta ? anterior : nova;
}

/**
 * The scroll position that brings row `i` into sight a page at a time: a row below the visible part
 * comes in at its top, so that work moving down the list one row at a time scrolls it once a page
 * instead of at every row.
 */
export function topoParaVerPagina(i: number, passo: number, topo: number, altura: number): number {
  const cima = i * passo;
  if (cima + passo > topo + altura && cima > topo) return cima;
  return topoParaVer(i, passo, topo, altura);
}
