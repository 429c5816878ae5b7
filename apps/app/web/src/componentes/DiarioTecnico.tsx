// The journal log of technical mode: one monospaced line per entry that says something.
import { useEffect, useRef } from "preact/hooks";
import { traduzirTela as t } from "../catalogo/telas";
import { rotuloEtapa } from "../formatar";
import type { EntradaDiario } from "../ponte/registros";

export function linhasDiario(eventos: EntradaDiario[]): EntradaDiario[] {
  return eventos.filter((e) => e && (e.mensagem || e.tecnico));
}

export function DiarioTecnico({ eventos }: { eventos: EntradaDiario[] }) {
  const linhas = linhasDiario(eventos);
  const bloco = useRef<HTMLDivElement>(null);
  // Kept scrolled to the newest line. Asking for the height makes the browser lay out the page
  // there and then: done only where the log is shown (technical mode) and when it has grown.
  const rolado = useRef(-1);
  useEffect(() => {
    const b = bloco.current;
    if (!b || !document.body.classList.contains("tech")) {
      rolado.current = -1;
      return;
    }
    if (rolado.current === linhas.length) return;
    rolado.current = linhas.length;
    b.scrollTop = b.scrollHeight;
  });
  return (
    // It scrolls by itself: a Tab stop of its own lets the keyboard scroll it too.
    <div class="diario so-tecnico" ref={bloco} role="log" tabIndex={0} aria-label={t("diario-rotulo")}>
      {linhas.map((e, i) => (
        <div key={i} class={`diario-linha nivel-${e.nivel}`}>
          [{rotuloEtapa(e.etapa)}] {e.mensagem}
          {e.tecnico ? ` · ${e.tecnico}` : ""}
        </div>
      ))}
    </div>
  );
}
