// The nine page languages, their native names and locales, and the normalisation of a language tag.

export const IDIOMAS = [
  { codigo: "pt-BR", nome: "Português (Brasil)" },
  { codigo: "pt-PT", nome: "Português (Portugal)" },
  { codigo: "en", nome: "English" },
  { codigo: "es", nome: "Español" },
  { codigo: "fr", nome: "Français" },
  { codigo: "de", nome: "Deutsch" },
  { codigo: "it", nome: "Italiano" },
  { codigo: "ja", nome: "日本語" },
  { codigo: "ar", nome: "العربية" },
] as const;

export type Idioma = (typeof IDIOMAS)[number]["codigo"];

export const IDIOMA_PADRAO: Idioma = "pt-BR";

const CODIGOS = new Set<string>(IDIOMAS.map((i) => i.codigo));

export function ehIdioma(v: unknown): v is Idioma {
  return typeof v === "string" && CODIGOS.has(v);
}

/** The locale used for plural rules, numbers and dates of a language (Latin digits in Arabic). */
export function localeTela(codigo: Idioma): string {
  switch (codigo) {
    case "en":
      return "en-US";
    case "ar":
      return "ar-u-nu-latn";
    default:
      return codigo;
  }
}

const REGIOES_PT_PT = new Set(["pt", "ao", "mz", "cv", "gw", "st", "tl"]);
const PRIMARIOS = new Set(["en", "es", "fr", "de", "it", "ja", "ar"]);

/** Any language tag to one of the nine codes (the same rule as the native side's). */
export function normalizarIdiomaTela(tag: string | null | undefined): Idioma {
  const t = (tag ?? "").trim().replace("_", "-").toLowerCase();
  const [primario = "", regiao = ""] = t.split("-");
  if (primario === "pt") return REGIOES_PT_PT.has(regiao) ? "pt-PT" : "pt-BR";
  if (PRIMARIOS.has(primario)) return primario as Idioma;
  return primario === "" ? "pt-BR" : "en";
}
