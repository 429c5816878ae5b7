// The folder the end-to-end run picks: a damaged Word document, a file of a type that has no
// repair engine yet, and a hidden file.
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";

const ASSINATURA_FIM_CENTRAL = 0x06054b50;
const TAMANHO_FIM_CENTRAL = 22;

// A small, sound Word document: the parts any reader needs and one paragraph of text.
export const PARTES_DOCX = {
  "[Content_Types].xml":
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n' +
    '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">' +
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>' +
    '<Default Extension="xml" ContentType="application/xml"/>' +
    '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>' +
    "</Types>",
  "_rels/.rels":
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n' +
    '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
    '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>' +
    "</Relationships>",
  "word/document.xml":
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n' +
    '<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>' +
    Array.from({ length: 12 }, (_, i) => `<w:p><w:r><w:t>Parágrafo ${i + 1} do relatório anual.</w:t></w:r></w:p>`).join("") +
    "</w:body></w:document>",
};

export const sha256 = (caminho) => createHash("sha256").update(readFileSync(caminho)).digest("hex");

// Bytes that no detector recognises, the same on every run.
function bytesQuaisquer(n, semente) {
  const b = Buffer.alloc(n);
  let x = semente;
  for (let i = 0; i < n; i++) {
    x = (x * 1103515245 + 12345) >>> 0;
    b[i] = x >>> 24;
  }
  return b;
}

function docxSao() {
  const trabalho = mkdtempSync(join(tmpdir(), "tessel-docx-"));
  try {
    for (const [nome, texto] of Object.entries(PARTES_DOCX)) {
      mkdirSync(dirname(join(trabalho, nome)), { recursive: true });
      writeFileSync(join(trabalho, nome), texto);
    }
    execFileSync("zip", ["-X", "-q", "-D", "pacote.zip", ...Object.keys(PARTES_DOCX)], { cwd: trabalho });
    // The sample itself must be sound before it is damaged.
    execFileSync("unzip", ["-tq", "pacote.zip"], { cwd: trabalho, stdio: ["ignore", "ignore", "inherit"] });
    return readFileSync(join(trabalho, "pacote.zip"));
  } finally {
    rmSync(trabalho, { recursive: true, force: true });
  }
}

// Zeroes the package's tail from the middle of its central directory: the end record and half
// of the directory are gone, every item's own header and data stay.
function zerarCauda(zip) {
  const fim = zip.lastIndexOf(Buffer.from([0x50, 0x4b, 0x05, 0x06]));
  if (fim < 0 || zip.readUInt32LE(fim) !== ASSINATURA_FIM_CENTRAL || zip.length - fim !== TAMANHO_FIM_CENTRAL) {
    throw new Error("o zip de amostra não termina no registro de fim do diretório central");
  }
  const tamanhoCentral = zip.readUInt32LE(fim + 12);
  const inicioCentral = zip.readUInt32LE(fim + 16);
  const danificado = Buffer.from(zip);
  danificado.fill(0, inicioCentral + Math.floor(tamanhoCentral / 2));
  return danificado;
}

/**
 * Makes `pasta` with the three files and returns their paths.
 * The names carry a blank and a non-ASCII letter, so paths and URIs are tested with them.
 */
export function criarAmostras(pasta) {
  mkdirSync(pasta, { recursive: true });
  const docx = join(pasta, "Relatório anual.docx");
  const rar = join(pasta, "fotos antigas.rar");
  const oculto = join(pasta, ".oculto");
  const sao = docxSao();
  writeFileSync(docx, zerarCauda(sao));
  // The start of a RAR 5 archive: a type the program knows but cannot repair yet.
  writeFileSync(rar, Buffer.concat([Buffer.from("Rar!\x1a\x07\x01\x00", "latin1"), bytesQuaisquer(2000, 7)]));
  writeFileSync(oculto, bytesQuaisquer(300, 11));
  return { docx, rar, oculto };
}
