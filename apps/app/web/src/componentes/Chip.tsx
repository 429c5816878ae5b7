import type { ComponentChildren } from "preact";

export type TipoChip = "neutro" | "sucesso" | "aviso" | "perigo" | "marca";

export function Chip({ tipo, children, titulo }: { tipo: TipoChip; children: ComponentChildren; titulo?: string }) {
  return (
    <span class={`chip chip-${tipo}`} title={titulo}>
      {children}
    </span>
  );
}
