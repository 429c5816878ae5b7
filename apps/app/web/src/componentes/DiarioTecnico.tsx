// The journal log of technical mode: one monospaced line per entry that says something.
import { useEffect, useRef } from "preact/hooks";
import { rotuloEtapa } from "../formatar";
import type { EntradaDiario } from "../ponte/registros";

export function linhasDiario(eventos: EntradaDiario[]): EntradaDiario[] {
  return eventos.filter((e) => e && (e.mensagem || e.tecnico));
}

export function DiarioTecnico({ eventos }: { eventos: EntradaDiario[] }) {
  const linhas = linhasDiario(eventos);
  const bloco = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const b = bloco.current;
    if (b) b.scrollTop = b.scrollHeight;
  }, [linhas.length]);
  return (
    <div class="diario so-tecnico" ref={bloco} role="log">
      {linhas.map((e, i) => (
        <div key={i} class={`diario-linha nivel-${e.nivel}`}>
          [{rotuloEtapa(e.etapa)}] {e.mensagem}
          {e.tecnico ? ` · ${e.tecnico}` : ""}
        </div>
      ))}
    </div>
  );
}
