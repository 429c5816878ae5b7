// A minimal observable store: every change is a function of the latest state, so answers that
// arrive late are merged into what is there now, never into what was there when they were asked.
// A change tells its listeners whether it answers the user (to be shown now) or comes from work
// running on its own (a diagnosis or a repair answer, a journal entry), which may wait for the next
// frame together with the others that arrive meanwhile.

export class Loja<T> {
  private estado: T;
  private readonly ouvintes = new Set<(deFundo: boolean) => void>();

  constructor(inicial: T) {
    this.estado = inicial;
  }

  obter(): T {
    return this.estado;
  }

  atualizar(mudanca: (atual: T) => T, deFundo = false): void {
    const novo = mudanca(this.estado);
    if (novo === this.estado) return;
    this.estado = novo;
    for (const ouvinte of [...this.ouvintes]) ouvinte(deFundo);
  }

  assinar(ouvinte: (deFundo: boolean) => void): () => void {
    this.ouvintes.add(ouvinte);
    return () => {
      this.ouvintes.delete(ouvinte);
    };
  }
}
