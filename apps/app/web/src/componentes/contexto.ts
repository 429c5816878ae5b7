// What every component may reach: the page's operations and the bridge.
import { createContext } from "preact";
import { useContext } from "preact/hooks";
import type { Aplicacao } from "../estado/aplicacao";
import type { Ponte } from "../ponte/ponte";

export interface Contexto {
  app: Aplicacao;
  ponte: Ponte;
}

export const ContextoApp = createContext<Contexto | null>(null);

export function useApp(): Contexto {
  const c = useContext(ContextoApp);
  if (!c) throw new Error("componente fora do Aplicativo");
  return c;
}
