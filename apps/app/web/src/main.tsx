// Start of the page: language and theme first, then `Aplicativo` into #root.
import { render } from "preact";
import "./ponte/shell";
import "./estilo/fontes.css";
import "./estilo/tokens.css";
import "./estilo/base.css";
import "./estilo/moldura.css";
import "./estilo/telas.css";
import { Aplicativo } from "./componentes/Aplicativo";
import { Aplicacao } from "./estado/aplicacao";
import { estadoInicial } from "./estado/estado";
import { idiomaInicial, temaInicial, type Armazenamento } from "./estado/preferencias";
import { criarPonte } from "./ponte/ponte";

function armazenamento(): Armazenamento | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

// A language held this long is the one the user chose, not one passed on the way with the arrows.
const PAUSA_REEXAME_MS = 400;

const guardado = armazenamento();
const ponte = criarPonte();
const app = new Aplicacao(
  ponte,
  estadoInicial(idiomaInicial(guardado, navigator.language), temaInicial(guardado)),
  guardado,
  PAUSA_REEXAME_MS,
);

render(<Aplicativo contexto={{ app, ponte }} />, document.getElementById("root")!);
