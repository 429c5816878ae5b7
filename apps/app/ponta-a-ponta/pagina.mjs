// The program's page as a person sees it: screens, buttons by their visible text, the language
// select and the theme button of the title bar, and photographs of the window.
import { writeFileSync } from "node:fs";
import { join } from "node:path";

// In the page: an element's text as read, without the invisible bidirectional isolation marks
// the page's catalog puts around inserted values.
export const LER = "const ler = (e) => e ? e.textContent.replace(/[\\u2066-\\u2069\\u200e\\u200f]/g, '').trim() : null;";

// The page's first paint can take a while on a fresh home under load.
const ESPERA_PAGINA_MS = 60_000;

export class Pagina {
  constructor(sessao, pastaFotos) {
    this.sessao = sessao;
    this.pastaFotos = pastaFotos;
  }

  aguardar(descricao, condicao, opcoes) {
    return this.sessao.aguardar(descricao, condicao, opcoes);
  }

  script(corpo, ...args) {
    return this.sessao.script(corpo, ...args);
  }

  /** Waits for the title bar and a screen, with the page's fonts loaded. */
  async pronta() {
    await this.aguardar(
      "a página desenhada",
      "return document.readyState === 'complete' && document.fonts.status === 'loaded' &&" +
        " document.querySelector('.barra-titulo') !== null && document.querySelector('section.tela') !== null",
      { espera_ms: ESPERA_PAGINA_MS },
    );
  }

  /** The screen shown: arquivos, diagnostico, reparo or relatorio. */
  tela() {
    return this.script(
      "const s = document.querySelector('section.tela');" +
        "if (!s) return null;" +
        "const c = [...s.classList].find((c) => c.startsWith('tela-'));" +
        "return c ? c.slice(5) : null;",
    );
  }

  async aguardarTela(id, espera_ms = 30_000) {
    await this.aguardar(`a tela ${id}`, "return document.querySelector('section.tela.tela-' + arguments[0]) !== null", {
      args: [id],
      espera_ms,
    });
  }

  /** Text of the first element matching `css`, or null. */
  texto(css) {
    return this.script(`${LER} return ler(document.querySelector(arguments[0]));`, css);
  }

  /** Texts of every element matching `css`. */
  textos(css) {
    return this.script(`${LER} return [...document.querySelectorAll(arguments[0])].map(ler);`, css);
  }

  /**
   * Clicks the button whose visible text is `texto`, once it is there and enabled, with the
   * pointer, as a person would.
   */
  async clicar(texto, espera_ms = 30_000) {
    const ref = await this.aguardar(
      `o botão "${texto}" habilitado`,
      `${LER} const b = [...document.querySelectorAll('button')].find((b) => ler(b) === arguments[0]);` +
        "return b && !b.disabled ? b : null;",
      { args: [texto], espera_ms },
    );
    await this.sessao.elemento(ref).clicar();
  }

  /** Whether the button with that visible text exists and is enabled; null when absent. */
  botaoHabilitado(texto) {
    return this.script(
      `${LER} const b = [...document.querySelectorAll('button')].find((b) => ler(b) === arguments[0]);` +
        "return b ? !b.disabled : null;",
      texto,
    );
  }

  /** Picks a language in the title bar's select, by its option. */
  async escolherIdioma(codigo) {
    const [opcao] = await this.sessao.elementos(`.barra-titulo select option[value="${codigo}"]`);
    if (!opcao) throw new Error(`o seletor de idioma não tem a opção ${codigo}`);
    await opcao.clicar();
    await this.aguardar(
      `a página em ${codigo}`,
      "return document.documentElement.lang === arguments[0] && document.querySelector('.barra-titulo select').value === arguments[0]",
      { args: [codigo] },
    );
  }

  /** Language, direction and theme as the document shows them. */
  aparencia() {
    return this.script(
      "const h = document.documentElement;" +
        "return { lang: h.lang, dir: h.dir, escuro: h.classList.contains('dark'), claro: h.classList.contains('light')," +
        " seletor: document.querySelector('.barra-titulo select')?.value ?? null };",
    );
  }

  async alternarTema() {
    const [botao] = await this.sessao.elementos(".barra-titulo .botao-tema");
    if (!botao) throw new Error("a barra de título não tem o botão de tema");
    await botao.clicar();
  }

  /** Waits for the diagnosis of every file; gives the screen's heading. */
  fimDoDiagnostico(espera_ms) {
    return this.aguardar(
      "o fim do diagnóstico",
      `${LER} const h = ler(document.querySelector('section.tela-diagnostico h1'));` +
        "return h && h !== 'Examinando seus arquivos…' ? h : null;",
      { espera_ms },
    );
  }

  fimDoReparo(espera_ms) {
    return this.aguardar(
      "o fim do reparo",
      "return document.querySelector('section.tela-reparo h1')?.textContent === 'Reparo concluído'",
      { espera_ms },
    );
  }

  /**
   * Photographs the screen in Portuguese and in Arabic, and comes back to Portuguese: the
   * repair's files are named in the language of the moment.
   */
  async fotografarPtBrEAr(nome) {
    await this.fotografar(`${nome}-pt-BR`);
    await this.escolherIdioma("ar");
    await this.fotografar(`${nome}-ar`);
    await this.escolherIdioma("pt-BR");
  }

  async fotografar(nome) {
    const png = await this.sessao.foto();
    writeFileSync(join(this.pastaFotos, `${nome}.png`), png);
  }
}
