// How verdicts and part states are shown: colour, icon and label.
import { traduzirTela as t } from "../catalogo/telas";
import type { EstadoParte, Veredito } from "../ponte/registros";
import { Chip, type TipoChip } from "./Chip";
import { CircleCheck, Icone, OctagonAlert, TriangleAlert } from "./icones";

export type Lampada = "verde" | "ambar" | "vermelho";

export const VEREDITOS: Record<Veredito, { tipo: TipoChip; icone: typeof CircleCheck; lampada: Lampada; rotulo: string }> = {
  Saudavel: { tipo: "sucesso", icone: CircleCheck, lampada: "verde", rotulo: "veredito-saudavel" },
  Reparavel: { tipo: "sucesso", icone: CircleCheck, lampada: "verde", rotulo: "veredito-reparavel" },
  ParcialmenteRecuperavel: { tipo: "aviso", icone: TriangleAlert, lampada: "ambar", rotulo: "veredito-parcial" },
  Irrecuperavel: { tipo: "perigo", icone: OctagonAlert, lampada: "vermelho", rotulo: "veredito-irrecuperavel" },
};

export function ChipVeredito({ veredito }: { veredito: Veredito }) {
  const v = VEREDITOS[veredito] ?? VEREDITOS.Irrecuperavel;
  return (
    <Chip tipo={v.tipo}>
      <Icone icone={v.icone} tamanho={12} />
      {t(v.rotulo)}
    </Chip>
  );
}

export const ESTADOS_PARTE: Record<EstadoParte, { rotulo: string; tipo: "sucesso" | "aviso" | "perigo" | "neutro" }> = {
  Integro: { rotulo: "estado-integro", tipo: "sucesso" },
  ComErros: { rotulo: "estado-com-erros", tipo: "aviso" },
  Parcial: { rotulo: "estado-parcial", tipo: "aviso" },
  Perdido: { rotulo: "estado-perdido", tipo: "perigo" },
  NaoConferido: { rotulo: "estado-nao-conferido", tipo: "neutro" },
  Gerado: { rotulo: "estado-refeito", tipo: "neutro" },
};
