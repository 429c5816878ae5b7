// A read-only map over a set of keys fixed when it is made, changed by copy: a new value for a key
// copies the array of values and shares the index of keys, where copying a `Map` rebuilds every hash.
// At a thousand files, each answer and journal entry of running work makes one such copy.

export class Tabela<V> implements ReadonlyMap<string, V> {
  private constructor(
    private readonly indice: ReadonlyMap<string, number>,
    private readonly valores: readonly V[],
  ) {}

  /** As `new Map(pares)`: a repeated key keeps its first place and its last value. */
  static de<V>(pares: Iterable<readonly [string, V]>): Tabela<V> {
    const indice = new Map<string, number>();
    const valores: V[] = [];
    for (const [chave, valor] of pares) {
      const i = indice.get(chave);
      if (i === undefined) {
        indice.set(chave, valores.length);
        valores.push(valor);
      } else {
        valores[i] = valor;
      }
    }
    return new Tabela(indice, valores);
  }

  /** A copy with `chave` set to `valor`; a key not in the table is added at the end. */
  com(chave: string, valor: V): Tabela<V> {
    const i = this.indice.get(chave);
    if (i === undefined) return Tabela.de([...this.entries(), [chave, valor] as const]);
    const valores = this.valores.slice();
    valores[i] = valor;
    return new Tabela(this.indice, valores);
  }

  get size(): number {
    return this.valores.length;
  }

  get(chave: string): V | undefined {
    const i = this.indice.get(chave);
    return i === undefined ? undefined : this.valores[i];
  }

  has(chave: string): boolean {
    return this.indice.has(chave);
  }

  *entries(): MapIterator<[string, V]> {
    for (const [chave, i] of this.indice) yield [chave, this.valores[i]];
  }

  keys(): MapIterator<string> {
    return this.indice.keys();
  }

  values(): MapIterator<V> {
    return this.valores.values() as MapIterator<V>;
  }

  [Symbol.iterator](): MapIterator<[string, V]> {
    return this.entries();
  }

  forEach(fazer: (valor: V, chave: string, mapa: ReadonlyMap<string, V>) => void): void {
    for (const [chave, i] of this.indice) fazer(this.valores[i], chave, this);
  }
}
