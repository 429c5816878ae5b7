import type { Estado } from "../estado/estado";

export function TelaDiagnostico(_: { estado: Estado }) {
  return <section class="tela" />;
}
