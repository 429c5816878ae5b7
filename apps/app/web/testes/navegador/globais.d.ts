// What the scripted native side puts on the page's window, as the tests read it.
export {};

declare global {
  interface Window {
    __falso: {
      chamadas: Array<{ comando: string; args: Record<string, unknown> }>;
      respostas: Record<string, unknown>;
      segurados: Set<string>;
      pendentes: Array<{ comando: string; args: Record<string, unknown> }>;
      responder(comando: string, valor: unknown, erro?: string): void;
      quantosPendentes(comando: string): number;
      evento(nome: string, dados: unknown): void;
    };
  }
}
