// A minimal observable store: every change is a function of the latest state, so answers that
// arrive late are merged into what is there now, never into what was there when they were asked.

export class Loja<T> {
  private estado: T;
  private readonly ouvintes = new Set<() => void>();

  constructor(inicial: T) {
    this.estado = inicial;
  }

  obter(): T {
    return this.estado;
  }

  atualizar(mudanca: (atual: T) => T): void {
    const novo = mudanca(this.estado);
    if (novo === this.estado) return;
    this.estado = novo;
    for (const ouvinte of [...this.ouvintes]) ouvinte();
  }

  assinar(ouvinte: () => void): () => void {
    this.ouvintes.add(ouvinte);
    return () => {
      this.ouvintes.delete(ouvinte);
    };
  }
}
