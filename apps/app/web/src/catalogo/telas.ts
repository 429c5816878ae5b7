// The page catalog `telas`: one Fluent resource per language, looked up with `traduzirTela`
// in the current language, then in pt-BR, then the id itself.
import { FluentBundle, FluentResource, type FluentVariable } from "@fluent/bundle";
import { IDIOMA_PADRAO, localeTela, type Idioma } from "./idiomas";
import ptBR from "./locales/pt-BR.ftl?raw";
import ptPT from "./locales/pt-PT.ftl?raw";
import en from "./locales/en.ftl?raw";
import es from "./locales/es.ftl?raw";
import fr from "./locales/fr.ftl?raw";
import de from "./locales/de.ftl?raw";
import it from "./locales/it.ftl?raw";
import ja from "./locales/ja.ftl?raw";
import ar from "./locales/ar.ftl?raw";

export const TEXTOS_FTL: Record<Idioma, string> = {
  "pt-BR": ptBR,
  "pt-PT": ptPT,
  en,
  es,
  fr,
  de,
  it,
  ja,
  ar,
};

export type Argumentos = Record<string, FluentVariable>;

// Message ids as written at the start of a line; the parser skips what it cannot read, so a
// message missing from the bundle but present here was dropped by a syntax error.
const ID_DE_MENSAGEM = /^([a-zA-Z][\w-]*)\s*=/gm;

/** One bundle per language, made on first use and kept. */
export class CatalogoTelas {
  private readonly pacotes = new Map<Idioma, FluentBundle>();

  constructor(private readonly textos: Partial<Record<Idioma, string>>) {}

  private pacote(codigo: Idioma): FluentBundle {
    let p = this.pacotes.get(codigo);
    if (!p) {
      p = this.montar(codigo);
      this.pacotes.set(codigo, p);
    }
    return p;
  }

  private montar(codigo: Idioma): FluentBundle {
    const caminho = `locales/${codigo}/telas.ftl`;
    const texto = this.textos[codigo] ?? "";
    const pacote = new FluentBundle(localeTela(codigo));
    const erros = pacote.addResource(new FluentResource(texto));
    for (const erro of erros) console.error(`${caminho}: ${erro.message}`);
    for (const [, id] of texto.matchAll(ID_DE_MENSAGEM)) {
      if (!pacote.hasMessage(id)) console.error(`${caminho}: erro de sintaxe na mensagem ${id}`);
    }
    return pacote;
  }

  /** The message in the given language, else in pt-BR, else the id itself. */
  traduzir(codigo: Idioma, id: string, args?: Argumentos): string {
    for (const c of codigo === IDIOMA_PADRAO ? [codigo] : [codigo, IDIOMA_PADRAO]) {
      const p = this.pacote(c);
      const mensagem = p.getMessage(id);
      if (mensagem?.value) {
        const erros: Error[] = [];
        const texto = p.formatPattern(mensagem.value, args ?? null, erros);
        for (const erro of erros) console.error(`locales/${c}/telas.ftl: ${id}: ${erro.message}`);
        return texto;
      }
    }
    return id;
  }
}

const catalogo = new CatalogoTelas(TEXTOS_FTL);
let atual: Idioma = IDIOMA_PADRAO;

export function idiomaTela(): Idioma {
  return atual;
}

export function definirIdiomaTela(codigo: Idioma): void {
  atual = codigo;
}

export function traduzirEm(codigo: Idioma, id: string, args?: Argumentos): string {
  return catalogo.traduzir(codigo, id, args);
}

export function traduzirTela(id: string, args?: Argumentos): string {
  return catalogo.traduzir(atual, id, args);
}
