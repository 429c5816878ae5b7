// The type tile of a file: an icon by the extension's family and a badge with the extension.
import { familiaDaExtensao, seloDaExtensao, type Familia } from "../familias";
import {
  File,
  FileCode,
  FileSpreadsheet,
  FileText,
  Film,
  Icone,
  Image,
  Music,
  Package,
  Presentation,
} from "./icones";

const ICONES: Record<Familia, typeof File> = {
  documento: FileText,
  planilha: FileSpreadsheet,
  apresentacao: Presentation,
  imagem: Image,
  audio: Music,
  video: Film,
  "arquivo-compactado": Package,
  codigo: FileCode,
  outro: File,
};

export function IconeTipo({ extensao }: { extensao: string }) {
  const familia = familiaDaExtensao(extensao);
  const selo = seloDaExtensao(extensao);
  return (
    <span class="icone-tipo" data-familia={familia} aria-hidden="true">
      <Icone icone={ICONES[familia]} tamanho={18} />
      {selo && <span class="icone-tipo-selo">{selo}</span>}
    </span>
  );
}
