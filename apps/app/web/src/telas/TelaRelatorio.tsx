import type { Estado } from "../estado/estado";

export function TelaRelatorio(_: { estado: Estado }) {
  return <section class="tela" />;
}
