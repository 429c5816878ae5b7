// The family of a file extension, which picks the icon of its type tile.

export type Familia =
  | "documento"
  | "planilha"
  | "apresentacao"
  | "imagem"
  | "audio"
  | "video"
  | "arquivo-compactado"
  | "codigo"
  | "outro";

const FAMILIAS: Array<[Familia, string[]]> = [
  ["documento", ["doc", "docx", "docm", "dot", "dotx", "odt", "rtf", "txt", "md", "pdf", "pages", "epub"]],
  ["planilha", ["xls", "xlsx", "xlsm", "xlt", "xltx", "ods", "csv", "tsv", "numbers"]],
  ["apresentacao", ["ppt", "pptx", "pps", "ppsx", "pot", "potx", "odp", "key"]],
  ["imagem", ["jpg", "jpeg", "png", "gif", "bmp", "tif", "tiff", "webp", "heic", "svg", "ico", "psd"]],
  ["audio", ["mp3", "wav", "m4a", "flac", "aac", "ogg", "opus", "wma", "aif", "aiff"]],
  ["video", ["mp4", "mov", "m4v", "3gp", "avi", "mkv", "webm", "wmv"]],
  ["arquivo-compactado", ["zip", "rar", "7z", "tar", "gz", "apk", "jar"]],
  ["codigo", ["json", "xml", "htm", "html", "css", "js", "yaml", "yml"]],
];

export function familiaDaExtensao(extensao: string): Familia {
  for (const [familia, extensoes] of FAMILIAS) if (extensoes.includes(extensao)) return familia;
  return "outro";
}

/** The badge of the type tile: the first four characters, in capitals; none for no extension. */
export function seloDaExtensao(extensao: string): string | null {
  return extensao ? [...extensao].slice(0, 4).join("").toUpperCase() : null;
}
