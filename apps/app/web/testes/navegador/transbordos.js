// Runs in the page (a browser test's page, or the real window through WebDriver): whole, with no
// reference to anything outside it, since it is handed to the page as its source text.

/**
 * Texts that spill out of the box drawn around them (a card, a badge, a button) or that a box cuts
 * (hidden overflow, an ellipsis, clamped lines). Only names the person gave may be cut, where the
 * box that cuts them shows them whole on hover (a title); a word or a number of the page never is.
 * What a box lets scroll can be reached, and is not counted; but the step rail must hold all it has
 * without a scrollbar of its own, which would hide the version box.
 */
export function transbordosNaPagina() {
  const achados = [];
  const lados = ["Top", "Right", "Bottom", "Left"];
  const desenhada = (s) =>
    lados.some((l) => s[`border${l}Style`] !== "none" && parseFloat(s[`border${l}Width`]) > 0) ||
    s.backgroundColor !== "rgba(0, 0, 0, 0)" ||
    s.backgroundImage !== "none";
  const nome = (e) => `${e.tagName.toLowerCase()}${[...e.classList].map((c) => `.${c}`).join("")}`;
  const px = (v) => parseFloat(v) || 0;
  const andador = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let n = andador.nextNode(); n; n = andador.nextNode()) {
    const texto = (n.textContent ?? "").trim();
    const pai = n.parentElement;
    if (!texto || !pai || pai.closest(".so-leitor, select, script, style")) continue;
    if (getComputedStyle(pai).visibility !== "visible") continue;
    const faixa = document.createRange();
    faixa.selectNodeContents(n);
    const partes = [...faixa.getClientRects()].filter((q) => q.width > 0 && q.height > 0);
    if (partes.length === 0) continue;
    let comTitulo = false;
    let rolavel = false;
    let soCortes = false;
    for (let a = pai; a && a !== document.documentElement; a = a.parentElement) {
      comTitulo ||= a.hasAttribute("title");
      const s = getComputedStyle(a);
      if (/auto|scroll/.test(s.overflowX) || /auto|scroll/.test(s.overflowY)) {
        rolavel = true;
        break;
      }
      const corta = /hidden|clip/.test(s.overflowX) || /hidden|clip/.test(s.overflowY);
      const caixa = !soCortes && desenhada(s);
      if (!corta && !caixa) continue;
      if (corta && comTitulo) break;
      // A box cuts at its padding's edge; text drawn in a box stays within its content.
      const b = a.getBoundingClientRect();
      const dentro = (l) => px(s[`border${l}Width`]) + (corta && !caixa ? 0 : px(s[`padding${l}`]));
      const [esq, dir, topo, base] = [
        b.left + dentro("Left"),
        b.right - dentro("Right"),
        b.top + dentro("Top"),
        b.bottom - dentro("Bottom"),
      ];
      // Sideways to the pixel; up and down by the middle of each line, since a face's ascent and
      // descent may reach past a line's own height without anything being cut.
      const fora = partes.some((q) => {
        const meio = (q.top + q.bottom) / 2;
        return q.left < esq - 1 || q.right > dir + 1 || meio < topo || meio > base;
      });
      if (fora) {
        achados.push(`"${texto.slice(0, 40)}" ${corta ? "cortado por" : "fora de"} ${nome(a)}`);
        break;
      }
      // A badge placed over its parent's edge on purpose answers only to what cuts it.
      if (caixa && /absolute|fixed/.test(s.position)) soCortes = true;
    }
    if (!rolavel && partes.some((q) => q.left < -1 || q.right > innerWidth + 1)) {
      achados.push(`"${texto.slice(0, 40)}" fora da janela`);
    }
  }
  const trilho = document.querySelector(".trilho");
  if (trilho && trilho.scrollHeight > trilho.clientHeight + 1) {
    achados.push(`o trilho rola (${trilho.scrollHeight} em ${trilho.clientHeight})`);
  }
  return [...new Set(achados)];
}
